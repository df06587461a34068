#pragma once

// The one error type that ends an event handler. Raised by strict number
// reading and by the arithmetic checks below; caught once at the boundary of
// every handler, which shows it in the error box and lets the program go on.

#include <QString>

#include <stdexcept>

namespace sig {

class Error : public std::runtime_error {
public:
    explicit Error(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

inline constexpr const char *kDivisionByZero = "Floating point division by zero";
inline constexpr const char *kInvalidOperation = "Invalid floating point operation";
inline constexpr const char *kOverflow = "Floating point overflow";

// The arithmetic of the stands runs at extended precision (64-bit mantissa).
using Extended = long double;

#ifdef Q_OS_WASM
// The browser's long double has a 113-bit mantissa: x rounded to 64 bits, to
// nearest with ties to even (signal/extendedwasm.cpp, which rounds every
// result of the arithmetic so).
long double RoundToExtended(long double x);
#endif

// Division that treats x/0 and 0/0 as errors instead of infinities or NaN.
Extended CheckedDivide(Extended numerator, Extended denominator);

// Stores an extended result as a double; NaN and results beyond the double
// range are errors.
double CheckedStore(Extended value);

// The same checks for a result that is written out as it is, without being
// stored first: it keeps all its digits, but it still has to fit a double.
Extended CheckedResult(Extended value);

} // namespace sig
