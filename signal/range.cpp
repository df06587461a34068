/*
 * Adds in extended precision, so the range check sees the sum before it becomes a double.
 */
#include "signal/range.h"

#include "signal/fperror.h"

namespace sig {

double Stepped(double value, double step)
{
    return CheckedStore(static_cast<Extended>(value) + step);
}

} // namespace sig
