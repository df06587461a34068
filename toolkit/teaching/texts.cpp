/*
 * Composes the shared messages, axis titles, range warnings and curve formulas in the current
 * language. The phase term feeds the formula, and the formula feeds the curve header, so a change
 * to the sign or spacing of the phase shows in both. Numbers go through sig::NumberToText.
 */
#include "toolkit/teaching/texts.h"

#include "signal/numbertext.h"

#include <QCoreApplication>

namespace tk {

namespace {

// The shared texts, under one translation context.
struct Texts {
    // Supplies tr() with the context tk::Texts. The QT_TRANSLATE_NOOP entries below must name the
    // same context, or their lookup finds no translation.
    Q_DECLARE_TR_FUNCTIONS(tk::Texts)
};

} // namespace

QString satisfiedQuestion()
{
    return Texts::tr("Вы довольны результатом?");
}

QString demoLimitMessage()
{
    return Texts::tr("Один из параметров достиг предела, демонстрация завершена.");
}

QString examStartMessage()
{
    return Texts::tr("Проверьте себя, по готовому графику определите его параметры, и постройте свой график. "
                     "Посмотрите насколько Ваш график отличается от исходного.");
}

QString voltAxisTitle()
{
    return Texts::tr("U(t),вольт");
}

// signal picks the row and quantity the column, so the columns must keep the order of the Quantity
// enumerators. signal must be 0, 1 or 2, as nothing here checks it.
QString rangeMessage(Quantity quantity, sig::Range range, int signal)
{
    // The whole sentences, since a translation names the quantity and puts
    // the unit after the bounds. Rows: no function, U1, U2.
    static const char *const texts[3][3] = {
        {
            QT_TRANSLATE_NOOP(
                "tk::Texts", "Вы неправильно ввели количество вольт. Это значение должно быть в интервале от %1 до %2"),
            QT_TRANSLATE_NOOP(
                "tk::Texts", "Вы неправильно ввели количество герц. Это значение должно быть в интервале от %1 до %2"),
            QT_TRANSLATE_NOOP("tk::Texts",
                "Вы неправильно ввели количество градусов. Это значение должно быть в интервале от %1 до %2"),
        },
        {
            QT_TRANSLATE_NOOP("tk::Texts",
                "Вы неправильно ввели количество вольт в функции U1. Это значение должно быть в интервале от %1 до %2"),
            QT_TRANSLATE_NOOP("tk::Texts",
                "Вы неправильно ввели количество герц в функции U1. Это значение должно быть в интервале от %1 до %2"),
            QT_TRANSLATE_NOOP("tk::Texts",
                "Вы неправильно ввели количество градусов в функции U1. Это значение должно быть в интервале от %1 до "
                "%2"),
        },
        {
            QT_TRANSLATE_NOOP("tk::Texts",
                "Вы неправильно ввели количество вольт в функции U2. Это значение должно быть в интервале от %1 до %2"),
            QT_TRANSLATE_NOOP("tk::Texts",
                "Вы неправильно ввели количество герц в функции U2. Это значение должно быть в интервале от %1 до %2"),
            QT_TRANSLATE_NOOP("tk::Texts",
                "Вы неправильно ввели количество градусов в функции U2. Это значение должно быть в интервале от %1 до "
                "%2"),
        },
    };
    // The table holds untranslated sources, so the lookup happens here on each call and follows
    // the current language.
    return Texts::tr(texts[signal][int(quantity)]).arg(sig::NumberToText(range.low), sig::NumberToText(range.high));
}

QString phaseTerm(double fi)
{
    // The sign is written apart from the number, so the number text gets the magnitude: -30 gives
    // " − 30" and 0 gives " + 0".
    return fi < 0 ? QStringLiteral(" \u2212 ") + sig::NumberToText(-fi) : QStringLiteral(" + ") + sig::NumberToText(fi);
}

QString formulaText(const QString &name, double Um, double F, double fi)
{
    // No operator stands before %4, because the phase term brings its own sign and spaces.
    return QStringLiteral("%1(t) = %2·sin(2·π·%3·t%4°)")
        .arg(name, sig::NumberToText(Um), sig::NumberToText(F), phaseTerm(fi));
}

QString curveHeader(const QString &name, double Um, double F, double fi)
{
    // Only the unit pattern is translated; the formula goes in as a finished text.
    return Texts::tr("%1, В").arg(formulaText(name, Um, F, fi));
}

QString hiddenCurveHeader()
{
    return Texts::tr("U(t) задания (параметры скрыты), В");
}

} // namespace tk
