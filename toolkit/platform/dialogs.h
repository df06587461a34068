#pragma once

// The message boxes of the program's windows: their kinds and answers, and
// the one way every box is shown (Boxes). The real ones are QMessageBoxes;
// tests install a handler that records and answers them. The services own
// the boxes and hand them to the windows (toolkit/features/services.h).

#include <QString>

#include <functional>

class QWidget;

namespace tk {

enum class BoxKind {
    Warning, // warning icon, a single Yes button
    Information, // information icon, a single OK button
    Question, // information icon, Yes and No
    Error, // error icon, OK; title is the application title
};

enum class Answer { Yes, No, Ok, Closed };

using BoxHandler = std::function<Answer(BoxKind kind, QWidget *parent, const QString &text)>;

// Thrown when a box's stand has closed instead of the box being answered:
// the stand's close request came while the handler ran, before the box could
// be seen. The handler ends there, as the stand has (toolkit/platform/handler.h).
struct WindowClosed { };

// The title the error box and the task bar show.
QString applicationTitle();

class Boxes {
public:
    // Shows a box over parent's window. While it is open the window's timers
    // (tk::Timer) are held: they do not tick, and they resume afterwards
    // unless the program switched them off meanwhile (toolkit/platform/timer.h).
    Answer show(BoxKind kind, QWidget *parent, const QString &text);
    void warningYes(QWidget *parent, const QString &text) { show(BoxKind::Warning, parent, text); }
    void informationOk(QWidget *parent, const QString &text) { show(BoxKind::Information, parent, text); }
    // True only for Yes; No and a closed box both count as "no".
    bool askYesNo(QWidget *parent, const QString &text) { return show(BoxKind::Question, parent, text) == Answer::Yes; }
    // The error box for an error that ended a handler; appends the full stop.
    void errorBox(QWidget *parent, const QString &message);
    // Boxes open at this moment (nested modal loops included).
    int openCount() const { return m_open; }
    // Replaces the real boxes (nullptr restores them); returns the one
    // installed before.
    BoxHandler setHandler(BoxHandler handler);

    // The window and every widget in it show their boxes here.
    void serve(QWidget *window);
    // The boxes of widget's window; null for a window never served.
    static Boxes *of(const QWidget *widget);

private:
    BoxHandler m_handler;
    int m_open = 0;
};

// A window whose close request comes while one of its handlers runs, before
// the user can have seen the box that handler opens, has the box closed and
// then itself (X11, where the window manager's request is a client message):
// the stands (toolkit/widgets/standwindow.h). Any other window's request waits for
// the box, as Qt has it.
void closeBoxOnEarlyClose(QWidget *window);

} // namespace tk
