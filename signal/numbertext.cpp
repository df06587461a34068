#include "signal/numbertext.h"

#include "signal/fperror.h"

#include <QCoreApplication>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

namespace sig {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

#ifdef Q_OS_WIN
// The same number with its significant digits only, as d.ddd e±N: MinGW's
// strtold gives up on a long run of zeros before its exponent
// ("1000…0e-39992", a pasted text) that glibc's reads exactly. text is
// [-]digits[.digits][e[±]digits], as ParseNumber writes it.
std::string significantForm(const std::string &text)
{
    size_t i = 0;
    std::string out;
    if (i < text.size() && text[i] == '-')
        out += text[i++];
    std::string digits;
    long long point = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        digits += text[i++];
        ++point;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            digits += text[i++];
    }
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negative = text[i++] == '-';
        // Far beyond any long double: saturated, the reading is the same.
        constexpr long long kLimit = 1000000000;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            exponent = std::min(kLimit, exponent * 10 + (text[i++] - '0'));
        }
        if (negative)
            exponent = -exponent;
    }
    const size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return out + "0";
    const size_t last = digits.find_last_not_of('0');
    point -= static_cast<long long>(first);
    out += digits[first];
    out += '.';
    out.append(digits, first + 1, last - first);
    out += 'e';
    out += std::to_string(exponent + point - 1);
    return out;
}
#endif

long double parseInCLocale(const std::string &text, bool *outOfRange)
{
#ifdef Q_OS_WIN
    // MinGW's strtold reads the full extended precision, with the decimal
    // separator of the C run-time's LC_NUMERIC (Qt leaves it "C" on
    // Windows, but a setlocale() elsewhere would change it): the text's
    // point becomes that separator.
    std::string local = significantForm(text);
    const char *separator = std::localeconv()->decimal_point;
    if (separator && separator[0] != '\0' && std::strcmp(separator, ".") != 0) {
        if (const size_t point = local.find('.'); point != std::string::npos)
            local.replace(point, 1, separator);
    }
    errno = 0;
    const long double value = std::strtold(local.c_str(), nullptr);
#else
    // strtold follows LC_NUMERIC, which QApplication sets from the user's
    // environment; a private C locale keeps the point as the separator.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    errno = 0;
    const long double value = strtold_l(text.c_str(), nullptr, cLocale);
#endif
    *outOfRange = (errno == ERANGE && std::isinf(value));
    return value;
}

// Beyond the double range but within the extended one: stored as the largest
// double, so the text still reads as a number and every range check rejects it.
double toDouble(long double value)
{
    if (value > static_cast<long double>(DBL_MAX))
        return DBL_MAX;
    if (value < -static_cast<long double>(DBL_MAX))
        return -DBL_MAX;
    return static_cast<double>(value);
}

} // namespace

QChar DecimalSeparator()
{
    // The separator is part of the translation, so the numbers change their
    // language together with the words and nothing else has to be told.
    const QString translated = QCoreApplication::translate("sig::Number", ",", "decimal separator");
    return translated == u"." ? QChar(u'.') : kDecimalSeparator;
}

QString LocalNumberText(const QString &commaText)
{
    const QChar separator = DecimalSeparator();
    if (separator == kDecimalSeparator)
        return commaText;
    QString text = commaText;
    text.replace(kDecimalSeparator, separator);
    return text;
}

std::optional<long double> ParseNumber(const QString &text)
{
    return ParseNumber(text, DecimalSeparator());
}

std::optional<long double> ParseNumber(const QString &text, QChar decimal)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text[i] == u' ')
        ++i;

    std::string normal;
    normal.reserve(static_cast<size_t>(n) + 4);
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            normal += '-';
        ++i;
    }

    bool anyDigit = false;
    bool separator = false;
    normal += '0'; // lets an empty integer part through to strtold
    while (i < n && isDigit(text[i])) {
        normal += char(text[i].unicode());
        anyDigit = true;
        ++i;
    }
    if (i < n && text[i] == decimal) {
        separator = true;
        normal += '.';
        ++i;
        while (i < n && isDigit(text[i])) {
            normal += char(text[i].unicode());
            anyDigit = true;
            ++i;
        }
        normal += '0';
    }
    if (!anyDigit && !separator)
        return std::nullopt;

    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        normal += 'e';
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            normal += char(text[i].unicode());
            ++i;
        }
        bool expDigit = false;
        while (i < n && isDigit(text[i])) {
            normal += char(text[i].unicode());
            expDigit = true;
            ++i;
        }
        if (!expDigit)
            return std::nullopt;
    }
    while (i < n && text[i] == u' ')
        ++i;
    if (i != n)
        return std::nullopt;

    bool outOfRange = false;
    const long double value = parseInCLocale(normal, &outOfRange);
    if (outOfRange || std::isinf(value) || std::isnan(value))
        return std::nullopt;
    return value;
}

double TextToNumberDef(const QString &text, double fallback)
{
    const auto value = ParseNumber(text);
    return value ? toDouble(*value) : fallback;
}

double TextToNumber(const QString &text)
{
    const auto value = ParseNumber(text);
    if (!value)
        throw Error(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return toDouble(*value);
}

QString NumberToText(long double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0)
        return QStringLiteral("0");

    // 15 significant digits, rounded from the exact binary value (an exact
    // tie to the even digit). Both conversions round exactly, so a value that
    // a double holds takes the double's, which is several times faster.
    char buf[80];
    const double asDouble = static_cast<double>(value);
    const auto res = asDouble == value
        ? std::to_chars(buf, buf + sizeof buf, asDouble, std::chars_format::scientific, 14)
        : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const std::string sci(buf, res.ptr);

    const bool negative = sci[0] == '-';
    const size_t ePos = sci.find('e');
    std::string digits;
    for (size_t k = negative ? 1 : 0; k < ePos; ++k) {
        // Digits only: MinGW's to_chars of a long double goes through the C
        // run-time's printf, whose point follows LC_NUMERIC.
        if (sci[k] >= '0' && sci[k] <= '9')
            digits += sci[k];
    }
    const int exponent = std::stoi(sci.substr(ePos + 1));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out;
    if (negative)
        out += '-';
    const char sep = char(DecimalSeparator().unicode());
    if (exponent >= -4 && exponent < 15) {
        if (exponent >= 0) {
            const size_t intLen = static_cast<size_t>(exponent) + 1;
            if (digits.size() <= intLen) {
                out += digits;
                out.append(intLen - digits.size(), '0');
            } else {
                out += digits.substr(0, intLen);
                out += sep;
                out += digits.substr(intLen);
            }
        } else {
            out += '0';
            out += sep;
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out += digits;
        }
    } else {
        out += digits[0];
        if (digits.size() > 1) {
            out += sep;
            out += digits.substr(1);
        }
        out += 'E';
        if (exponent < 0)
            out += '-';
        out += std::to_string(std::abs(exponent));
    }
    return QString::fromLatin1(out);
}

} // namespace sig
