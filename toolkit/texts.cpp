/*
 * Translates two shared messages and fills in a warning's bounds, both in one arg call, so that
 * text put in for %1 is not searched for %2.
 */
#include "toolkit/texts.h"

#include "signal/numbertext.h"

#include <QCoreApplication>

namespace tk {

QString satisfiedQuestion()
{
    return QCoreApplication::translate("tk::Texts", "Вы довольны результатом?");
}

QString demoLimitMessage()
{
    return QCoreApplication::translate("tk::Texts", "Один из параметров достиг предела, демонстрация завершена.");
}

QString rangeMessage(const QString &text, sig::Range range)
{
    return text.arg(sig::NumberToText(range.low), sig::NumberToText(range.high));
}

} // namespace tk
