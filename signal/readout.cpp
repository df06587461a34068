/*
 * Turns measured numbers into the texts of the cursors. A time is first scaled from seconds to the
 * axis unit, then every number is rounded to three or four significant digits and put into a
 * translated template. Nothing is stored: the separator and the words are looked up at each call,
 * so a text built earlier keeps the language it was built in.
 */
#include "signal/readout.h"

#include "signal/numbertext.h"

#include <QCoreApplication>

#include <cmath>

namespace sig {

namespace {

// The three spaces between the values of one readout.
const QString kGap = QStringLiteral("   ");

long double inUnit(double seconds, int unitCode)
{
    // Code -3 multiplies by 10^3, so 0.02 s becomes 20. Other codes leave seconds, as the default
    // of TimeUnitName does, so number and unit agree.
    switch (unitCode) {
    case -3:
    case -6:
    case -9:
        return static_cast<long double>(seconds) * std::pow(10.0L, -unitCode);
    default:
        return seconds;
    }
}

} // namespace

QString ReadingText(long double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("?");
    // Zero must leave here, since its logarithm is minus infinity and has no int value.
    if (value == 0)
        return QStringLiteral("0");
    const int exponent = int(std::floor(std::log10(std::fabs(value))));
    const int digits = exponent >= 3 ? 4 : 3;
    long double rounded = value;
    // 0.70711 has exponent -1, so 3 - 1 + 1 = 3 decimals give 0.707.
    int decimals = digits - 1 - exponent;
    if (decimals < 0) {
        // Digits beyond the fourth of a large value become zeros.
        const long double unit = std::pow(10.0L, -decimals);
        // For 12345 decimals is -1 and unit 10: 1234.5 rounds away from zero to 1235, giving
        // 12350.
        rounded = std::round(value / unit) * unit;
        decimals = 0;
    }
    QString text = QString::number(static_cast<double>(rounded), 'f', decimals);
    // Without a point the zeros are significant: 2500 must not shrink to 25. The separator is
    // replaced last because the trimming looks for a point.
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
        text.replace(u'.', DecimalSeparator());
    }
    if (text == QLatin1String("-0"))
        return QStringLiteral("0");
    return text;
}

QString TimeUnitName(int unitCode)
{
    switch (unitCode) {
    case -3:
        return QCoreApplication::translate("sig::Readout", "мс");
    case -6:
        return QCoreApplication::translate("sig::Readout", "мкс");
    case -9:
        return QCoreApplication::translate("sig::Readout", "нс");
    default:
        return QCoreApplication::translate("sig::Readout", "с");
    }
}

QString TimeReadout(double seconds, double volts, int unitCode)
{
    return QStringLiteral("t = %1 %2").arg(ReadingText(inUnit(seconds, unitCode)), TimeUnitName(unitCode)) + kGap
        + QCoreApplication::translate("sig::Readout", "U = %1 В").arg(ReadingText(volts));
}

QString VectorReadout(double degrees, double volts)
{
    return QStringLiteral("φ = %1°").arg(ReadingText(degrees)) + kGap
        + QCoreApplication::translate("sig::Readout", "|U| = %1 В").arg(ReadingText(volts));
}

QString TimeDifference(double dtSeconds, double dVolts, int unitCode)
{
    QString text = QStringLiteral("Δt = %1 %2").arg(ReadingText(inUnit(dtSeconds, unitCode)), TimeUnitName(unitCode))
        + kGap + QCoreApplication::translate("sig::Readout", "ΔU = %1 В").arg(ReadingText(dVolts));
    // Divides the unscaled seconds, so the result is in hertz whatever the axis unit: 0.02 s gives
    // 50.
    if (dtSeconds != 0)
        text += kGap
            + QCoreApplication::translate("sig::Readout", "1/Δt = %1 Гц")
                  .arg(ReadingText(1.0L / std::fabs(static_cast<long double>(dtSeconds))));
    return text;
}

QString AngleDifference(double degreesA, double degreesB)
{
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough. From 350°
    // to 10° it gives -340, then 20; exactly -180 becomes 180.
    long double d = std::fmod(static_cast<long double>(degreesB) - degreesA, 360.0L);
    if (d > 180)
        d -= 360;
    else if (d <= -180)
        d += 360;
    return QStringLiteral("Δφ = %1°").arg(ReadingText(d));
}

} // namespace sig
