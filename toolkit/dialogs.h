#pragma once

// Every message box of the program goes through here. The real boxes are
// QMessageBoxes; tests install a handler that records and answers them.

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

// Installs a replacement for the real boxes (nullptr restores them) and
// returns the one that was installed before.
BoxHandler setBoxHandler(BoxHandler handler);

// Thrown by showBox when the stand the box was for has closed instead: its
// close request came while the handler ran. The handler ends there, as the
// stand has (toolkit/handler.h).
struct WindowClosed { };

// Shows a box over parent's window. While it is open, the window's timers
// (tk::Timer) are held: they do not tick, and they resume afterwards unless
// the program switched them off meanwhile (toolkit/timer.h). Throws
// WindowClosed when a stand's close request made before the box could be
// seen closes the stand instead.
Answer showBox(BoxKind kind, QWidget *parent, const QString &text);

inline void warningYes(QWidget *parent, const QString &text)
{
    showBox(BoxKind::Warning, parent, text);
}
inline void informationOk(QWidget *parent, const QString &text)
{
    showBox(BoxKind::Information, parent, text);
}
// True only for Yes; No and a closed box both count as "no".
inline bool askYesNo(QWidget *parent, const QString &text)
{
    return showBox(BoxKind::Question, parent, text) == Answer::Yes;
}
// The error box for an error that ended a handler; appends the full stop.
void errorBox(QWidget *parent, const QString &message);

// Number of boxes open at this moment (nested modal loops included).
int openBoxCount();

// The title the error box and the task bar show.
QString applicationTitle();

} // namespace tk
