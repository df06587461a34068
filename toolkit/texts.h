#pragma once

// The texts that more than one window shows.

#include "signal/range.h"

#include <QString>

namespace tk {

inline const QString kSatisfiedQuestion = QStringLiteral("Вы довольны результатом?");
inline const QString kDemoLimitMessage = QStringLiteral("Один из параметров достиг предела, демонстрация завершена.");

// "Вы неправильно ввели количество <units><where>. Это значение должно быть
// в интервале от <low> до <high>", the bounds written as number texts;
// where is empty or names the function (" в функции U1").
QString RangeMessage(const QString &units, const QString &where, sig::Range range);

} // namespace tk
