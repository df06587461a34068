#include "toolkit/handler.h"

#include "toolkit/services.h"

#include <QtGlobal>

namespace tk {

void reportHandlerError(QWidget *window, const QString &message)
{
    // The box itself must not throw out of the boundary either.
    try {
        if (Services *services = Services::of(window))
            services->errorBox(window, message);
        else
            qWarning("error in a window without services: %s", qPrintable(message));
    } catch (...) {
    }
}

} // namespace tk
