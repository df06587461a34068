/*
 * Turns NaN and infinite results into thrown Errors, so a value that comes back from these checks
 * is finite.
 */
#include "signal/fperror.h"

#include <cfloat>
#include <cmath>

namespace sig {

Error::Error(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

Extended CheckedDivide(Extended numerator, Extended denominator)
{
    // Tested before the zero check, or NaN over 0 would be reported as a division by zero.
    if (std::isnan(numerator) || std::isnan(denominator))
        throw Error(QString::fromLatin1(kInvalidOperation));
    if (denominator == 0) {
        if (numerator == 0)
            throw Error(QString::fromLatin1(kInvalidOperation));
        throw Error(QString::fromLatin1(kDivisionByZero));
    }
    const Extended q = numerator / denominator;
    if (std::isnan(q)) // infinity by infinity
        throw Error(QString::fromLatin1(kInvalidOperation));
    if (std::isinf(q))
        throw Error(QString::fromLatin1(kOverflow));
    return q;
}

double CheckedStore(Extended value)
{
    if (std::isnan(value))
        throw Error(QString::fromLatin1(kInvalidOperation));
    // 1e400 is finite as Extended but infinite as a double, so overflow is tested after narrowing;
    // 1e-400 passes as 0.
    const double d = static_cast<double>(value);
    if (std::isinf(d))
        throw Error(QString::fromLatin1(kOverflow));
    return d;
}

Extended CheckedResult(Extended value)
{
    // Called only for its throws; the narrowed double is dropped.
    CheckedStore(value);
    return value;
}

} // namespace sig
