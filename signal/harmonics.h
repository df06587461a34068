#pragma once

// A harmonic voltage: its value, its step in a demonstration and the texts
// of its period and time shift; the step between labelled axis divisions and
// the rounding of values to pixels. Stateless; shared by every stand.

#include <QString>

namespace sig {

#ifdef Q_OS_WASM
// π in the x87 extended format the desktop reads the decimal into; the
// browser's compiler would keep 113 bits of it.
inline constexpr long double kPi = 0xc.90fdaa22168c235p-2L;
#else
inline constexpr long double kPi = 3.141592653589793238462643383279502884L;
#endif

// A harmonic voltage Um·sin(2·π·F·t + fi): volts, the frequency (hertz, or
// the unit a stand's list chose), degrees.
struct Harmonic {
    double Um = 0;
    double F = 0;
    double fi = 0;
};

// Um * sin(2*pi*F*t + fi*pi/180), computed at extended precision.
double HarmonicValue(double t, double Um, double F, double fi);

// One step of each of its values, as the demonstrations' step lists give
// them, and each value plus its step, in the order Um, F, fi (Stepped,
// signal/range.h).
struct HarmonicSteps {
    double dUm = 0;
    double dF = 0;
    double dfi = 0;
};
Harmonic Stepped(const Harmonic &h, const HarmonicSteps &steps);

// The period T = 1 / F and the time shift ΔT = fi / (360 · F) that the
// knowledge checks show, in seconds: the extended quotients, written without
// a detour through a double (signal/numbertext.h).
QString PeriodText(double F);
QString ShiftText(double fi, double F);

// Volts (or any unit) per 25-pixel division for a magnitude x; -1 above 10000.
double AxisStep(double x);

// Nearest integer, halves to the even neighbour. Saturates far outside any
// surface so that callers never meet an undefined conversion.
int PixelRound(long double value);

// A vector of a vector diagram, given by its tip's offset from the origin
// (right and up, in the diagram's unit): its angle from the 0° axis, from 0
// up to 360 degrees, and its length. OffsetOf is the way back.
struct Polar {
    long double degrees = 0;
    long double length = 0;
};
struct Offset {
    long double right = 0;
    long double up = 0;
};
Polar PolarOf(long double right, long double up);
Offset OffsetOf(long double degrees, long double length);

} // namespace sig
