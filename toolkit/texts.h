#pragma once

// The texts that more than one window shows.

#include "signal/range.h"

#include <QString>

namespace tk {

// In the current language.
QString satisfiedQuestion(); // "Вы довольны результатом?"
QString demoLimitMessage(); // "Один из параметров достиг предела, демонстрация завершена."

// A range message from its translated text, which holds %1 and %2 for the
// bounds; they are written as number texts of the current language.
QString rangeMessage(const QString &text, sig::Range range);

} // namespace tk
