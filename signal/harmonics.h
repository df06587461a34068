#pragma once

// Value of a harmonic voltage, the step between labelled axis divisions and
// the rounding of values to pixels. Stateless; shared by every stand.

namespace sig {

// Um * sin(2*pi*F*t + fi*pi/180), computed at extended precision.
double HarmonicValue(double t, double Um, double F, double fi);

// Volts (or any unit) per 25-pixel division for a magnitude x; -1 above 10000.
double AxisStep(double x);

// Nearest integer, halves to the even neighbour. Saturates far outside any
// surface so that callers never meet an undefined conversion.
int PixelRound(long double value);

} // namespace sig
