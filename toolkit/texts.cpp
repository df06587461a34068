#include "toolkit/texts.h"

#include "signal/numbertext.h"

namespace tk {

QString RangeMessage(const QString &units, const QString &where, sig::Range range)
{
    return QStringLiteral("Вы неправильно ввели количество %1%2. Это значение должно быть в интервале от %3 до %4")
        .arg(units, where, sig::NumberToText(range.low), sig::NumberToText(range.high));
}

} // namespace tk
