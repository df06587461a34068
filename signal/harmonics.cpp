#include "signal/harmonics.h"

#include "signal/fperror.h"
#include "signal/numbertext.h"
#include "signal/range.h"

#include <cmath>

namespace sig {

namespace {
constexpr long double kPixelLimit = 1 << 30;
} // namespace

Harmonic Stepped(const Harmonic &h, const HarmonicSteps &steps)
{
    // Braces evaluate in order: a step that overflows reports the first value.
    return { Stepped(h.Um, steps.dUm), Stepped(h.F, steps.dF), Stepped(h.fi, steps.dfi) };
}

QString PeriodText(double F)
{
    return NumberToText(CheckedResult(CheckedDivide(1, F)));
}

QString ShiftText(double fi, double F)
{
    return NumberToText(CheckedResult(CheckedDivide(fi, 360 * static_cast<Extended>(F))));
}

double HarmonicValue(double t, double Um, double F, double fi)
{
#ifdef Q_OS_WASM
    // The browser's compiler folds the constant at 113 bits, the desktop's
    // at 64.
    static const long double kRadiansPerDegree = RoundToExtended(kPi / 180.0L);
    const long double phase = static_cast<long double>(fi) * kRadiansPerDegree;
#else
    const long double phase = static_cast<long double>(fi) * (kPi / 180.0L);
#endif
    const long double omega = 2.0L * kPi * static_cast<long double>(F);
    const long double angle = omega * static_cast<long double>(t) + phase;
    return static_cast<double>(static_cast<long double>(Um) * std::sin(angle));
}

double AxisStep(double x)
{
    // The five lowest bounds belong to the bucket above them, the others to
    // the bucket below: an amplitude then always spans one to four steps.
    if (x < 0.004)
        return 0.001;
    if (x < 0.01)
        return 0.0025;
    if (x < 0.04)
        return 0.01;
    if (x < 0.1)
        return 0.025;
    if (x < 0.4)
        return 0.1;
    if (x <= 1)
        return 0.25;
    if (x <= 4)
        return 1;
    if (x <= 10)
        return 2.5;
    if (x <= 40)
        return 10;
    if (x <= 100)
        return 25;
    if (x <= 400)
        return 100;
    if (x <= 1000)
        return 250;
    if (x <= 4000)
        return 1000;
    if (x <= 10000)
        return 2500;
    return -1;
}

int PixelRound(long double value)
{
    if (std::isnan(value))
        return 0;
    if (value > kPixelLimit)
        return static_cast<int>(kPixelLimit);
    if (value < -kPixelLimit)
        return -static_cast<int>(kPixelLimit);
    // rintl follows the current rounding mode, which nothing here changes
    // from round-to-nearest-even.
    return static_cast<int>(std::rint(value));
}

Polar PolarOf(long double right, long double up)
{
    long double degrees = std::atan2(up, right) * 180 / kPi;
    if (degrees < 0)
        degrees += 360;
    return { degrees, std::hypot(right, up) };
}

Offset OffsetOf(long double degrees, long double length)
{
    const long double angle = degrees * kPi / 180;
    return { length * std::cos(angle), length * std::sin(angle) };
}

} // namespace sig
