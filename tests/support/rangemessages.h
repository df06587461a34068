#pragma once

// The range warnings of the stands by the order in which their checks
// report them.

#include "stands/stend2/vectors2.h"
#include "toolkit/teaching/fieldrules.h"

#include <QString>

namespace hstest {

// Stand 2's six, 0 .. 5: the volts, hertz and degrees of U1, then of U2.
inline QString rangeMessage2(int k)
{
    const int signal = k / 3 + 1;
    switch (k % 3) {
    case 0:
        return tk::amplitudeRule(signal).message;
    case 1:
        return tk::frequencyRule(stend2::kFrequencyRange2, signal).message;
    default:
        return tk::phaseRule(signal).message;
    }
}

// Stand 3 part one's four, 0 .. 3: the volts and degrees of U1, then of U2.
inline QString rangeMessage3(int k)
{
    const int signal = k / 2 + 1;
    return k % 2 == 0 ? tk::amplitudeRule(signal).message : tk::phaseRule(signal).message;
}

} // namespace hstest
