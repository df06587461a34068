#include "toolkit/platform/handler.h"

#include <QtGlobal>

namespace tk {

void reportHandlerError(QWidget *window, const QString &message)
{
    // The box itself must not throw out of the boundary either.
    try {
        if (Boxes *boxes = Boxes::of(window))
            boxes->errorBox(window, message);
        else
            qWarning("error in a window without services: %s", qPrintable(message));
    } catch (...) {
    }
}

} // namespace tk
