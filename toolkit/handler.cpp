#include "toolkit/handler.h"

namespace tk {

void reportHandlerError(QWidget *window, const QString &message)
{
    // The box itself must not throw out of the boundary either.
    try {
        errorBox(window, message);
    } catch (...) {
    }
}

} // namespace tk
