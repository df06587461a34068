#pragma once

// The kinds of message box the program shows, and their answers. The boxes
// are shown through the services (toolkit/services.h): the real ones are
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

// Thrown when a box's stand has closed instead of the box being answered:
// the stand's close request came while the handler ran, before the box could
// be seen. The handler ends there, as the stand has (toolkit/handler.h).
struct WindowClosed { };

// The title the error box and the task bar show.
QString applicationTitle();

} // namespace tk
