#pragma once

// The texts that more than one window shows.

#include "signal/range.h"

#include <QString>

namespace tk {

// In the current language.
QString satisfiedQuestion(); // "Вы довольны результатом?"
QString demoLimitMessage(); // "Один из параметров достиг предела, демонстрация завершена."

// The same two in Russian alone, for the windows whose texts are not
// translated yet (stands 1 and 3); they go once those windows use the two
// functions above.
inline const QString kSatisfiedQuestion = QStringLiteral("Вы довольны результатом?");
inline const QString kDemoLimitMessage = QStringLiteral("Один из параметров достиг предела, демонстрация завершена.");

// A range message from its translated text, which holds %1 and %2 for the
// bounds; they are written as number texts of the current language.
QString rangeMessage(const QString &text, sig::Range range);

// "Вы неправильно ввели количество <units><where>. Это значение должно быть
// в интервале от <low> до <high>", the bounds written as number texts;
// where is empty or names the function (" в функции U1"). Russian alone, like
// the two constants above: a translated window gives its whole message to
// rangeMessage instead, since other languages put the words in another order.
QString RangeMessage(const QString &units, const QString &where, sig::Range range);

} // namespace tk
