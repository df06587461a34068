#pragma once

// Reading and writing of number texts. The decimal separator follows the
// program's language, not the desktop's regional settings: the comma of the
// Russian texts ("0,1", "-0,1"), the point of the English ones. The language
// is the translation installed in the application; with none (and in every
// language but English) it is the comma.

#include <QString>

#include <optional>

namespace sig {

// The Russian separator, which is also the one without a translation.
inline constexpr QChar kDecimalSeparator = u',';

// The separator of the current language: every number text the program
// reads or writes uses this one.
QChar DecimalSeparator();

// A fixed number text of the windows written with the comma ("-0,1",
// "+0,05"), given in the current language's separator.
QString LocalNumberText(const QString &commaText);

// The exact reading grammar: blanks, optional sign, digits with an optional
// separator (either side may be empty, but not both together with no
// separator), optional exponent, blanks. The value is computed at extended
// precision; nullopt when the text is not a number.
std::optional<long double> ParseNumber(const QString &text);
// The same with a given separator.
std::optional<long double> ParseNumber(const QString &text, QChar separator);

// The number a text denotes, or fallback when the text is not a number.
double TextToNumberDef(const QString &text, double fallback);

// The number a text denotes; raises sig::Error with
// "'<text>' is not a valid floating point value" otherwise.
double TextToNumber(const QString &text);

// General format with 15 significant digits: fixed notation for magnitudes
// from 0.0001 to below 1E15, scientific notation otherwise. The digits are
// rounded once, from the exact value given. A result of extended arithmetic
// is passed as it is: rounded to a double first, it loses the 15th digit
// whenever the double lies just below a half (84 / (360 * 0.45) writes as
// 0,518518518518519, its double as 0,518518518518518). A stored double
// widens without any change.
QString NumberToText(long double value);

} // namespace sig
