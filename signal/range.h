#pragma once

// The allowed interval of a value that a student types, and the step of a
// value in a demonstration.

namespace sig {

// Both ends belong to the interval. NaN lies outside.
struct Range {
    double low;
    double high;

    constexpr bool contains(double value) const { return value >= low && value <= high; }
};

// The ranges that every stand shares.
inline constexpr Range kAmplitudeRange { 0.001, 10000 }; // volts
inline constexpr Range kPhaseRange { -1000, 1000 }; // degrees

// value + step, added at extended precision and stored as a double; a sum
// beyond the double range raises sig::Error (signal/fperror.h).
double Stepped(double value, double step);

} // namespace sig
