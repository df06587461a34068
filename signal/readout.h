#pragma once

// The texts of the measuring cursors: a value read off a plot's scale, with
// as many digits as such a reading deserves, and the readouts of a point and
// of a pair of markers. Times are given in seconds and written in the unit
// of the plot's time axis (10^unitCode seconds: с, мс, мкс, нс).

#include <QString>

namespace sig {

// A scale reading: three significant digits, four from 1000 up, fixed
// notation with the separator of the current language ("0,707", "-12,5",
// "2500", "0,00035" in Russian); never "-0".
QString ReadingText(long double value);

// "с", "мс", "мкс", "нс" for 0, -3, -6, -9; seconds for any other code.
QString TimeUnitName(int unitCode);

// "t = 2,35 с   U = 0,707 В", the time written in the axis unit.
QString TimeReadout(double seconds, double volts, int unitCode);
// "φ = 30°   |U| = 5 В": the angle from the 0° axis, the length in volts.
QString VectorReadout(double degrees, double volts);

// Between marker A and marker B (B minus A): "Δt = 20 мс   ΔU = 1,5 В
// 1/Δt = 50 Гц". 1/Δt is the frequency whose period is the distance
// between the markers, so it is positive whichever of them is on the left;
// it is left out when Δt is 0.
QString TimeDifference(double dtSeconds, double dVolts, int unitCode);
// "Δφ = 45°": the angle from A to B, anticlockwise, between -180° and 180°.
QString AngleDifference(double degreesA, double degreesB);

} // namespace sig
