#pragma once

// Reading and writing of number texts. The comma is the decimal separator
// whatever the locale: every fixed text of the windows ("0,1", "-0,1") is
// written with it.

#include <QString>

#include <optional>

namespace sig {

inline constexpr QChar kDecimalSeparator = u',';

// The exact reading grammar: blanks, optional sign, digits with an optional
// separator (either side may be empty, but not both together with no
// separator), optional exponent, blanks. The value is computed at extended
// precision; nullopt when the text is not a number.
std::optional<long double> ParseNumber(const QString &text);

// The number a text denotes, or fallback when the text is not a number.
double TextToNumberDef(const QString &text, double fallback);

// The number a text denotes; raises sig::Error with
// "'<text>' is not a valid floating point value" otherwise.
double TextToNumber(const QString &text);

// General format with 15 significant digits: fixed notation for magnitudes
// from 0.0001 to below 1E15, scientific notation otherwise.
QString NumberToText(double value);

} // namespace sig
