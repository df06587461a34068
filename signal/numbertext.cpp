#include "signal/numbertext.h"

#include "signal/fperror.h"

#include <QCoreApplication>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>
#include <vector>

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

#ifndef __cpp_lib_to_chars
// The browser's standard library (libc++ 14) has no to_chars of
// floating-point numbers, and its printf writes a long double as the double
// nearest to it. value (finite, not zero) written as to_chars writes it in
// the scientific format with 14 digits after the point, from its exact
// decimal expansion: the mantissa M of value = M * 2^e as a big integer, times
// 5^-e where e is negative (then value = M * 5^-e * 10^e).
std::string exactScientific(long double value)
{
    // The bits themselves: the library's frexp and ldexp compute, and their
    // results are rounded to 64 bits (signal/extendedwasm.cpp).
    static_assert(LDBL_MANT_DIG == 113, "quadruple precision expected");
    std::uint64_t words[2];
    std::memcpy(words, &value, sizeof words);
    const bool negative = (words[1] >> 63) != 0;
    const int biased = static_cast<int>((words[1] >> 48) & 0x7fff);
    std::uint64_t high = words[1] & ((std::uint64_t(1) << 48) - 1);
    if (biased != 0)
        high |= std::uint64_t(1) << 48;
    unsigned __int128 mantissa = (static_cast<unsigned __int128>(high) << 64) | words[0];
    int exponent = std::max(biased, 1) - 16383 - 112;

    // Little-endian base 2^32.
    std::vector<std::uint32_t> big;
    while (mantissa != 0) {
        big.push_back(static_cast<std::uint32_t>(mantissa));
        mantissa >>= 32;
    }
    const auto multiply = [&big](std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t &limb : big) {
            const std::uint64_t product = std::uint64_t(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            big.push_back(static_cast<std::uint32_t>(carry));
    };
    int decimalExponent = 0;
    for (; exponent >= 31; exponent -= 31)
        multiply(std::uint32_t(1) << 31);
    if (exponent > 0)
        multiply(std::uint32_t(1) << exponent);
    for (; exponent <= -13; exponent += 13, decimalExponent -= 13)
        multiply(1220703125); // 5^13
    for (; exponent < 0; ++exponent, --decimalExponent)
        multiply(5);

    // The decimal digits of the big integer, nine at a time from the lowest.
    std::string digits;
    while (!big.empty()) {
        std::uint64_t remainder = 0;
        for (size_t k = big.size(); k-- > 0;) {
            const std::uint64_t part = (remainder << 32) | big[k];
            big[k] = static_cast<std::uint32_t>(part / 1000000000);
            remainder = part % 1000000000;
        }
        while (!big.empty() && big.back() == 0)
            big.pop_back();
        for (int k = 0; k < 9; ++k) {
            digits.insert(digits.begin(), char('0' + remainder % 10));
            remainder /= 10;
        }
    }
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    int scientific = decimalExponent + static_cast<int>(digits.size()) - 1;

    // 15 significant digits, an exact tie to the even digit.
    constexpr size_t kDigits = 15;
    if (digits.size() > kDigits) {
        const std::string rest = digits.substr(kDigits);
        digits.resize(kDigits);
        const bool aboveHalf = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
        const bool half = rest[0] == '5' && !aboveHalf;
        if (aboveHalf || (half && (digits.back() - '0') % 2 == 1)) {
            size_t k = kDigits;
            while (k > 0 && digits[k - 1] == '9')
                digits[--k] = '0';
            if (k == 0) {
                digits.insert(digits.begin(), '1');
                digits.pop_back();
                ++scientific;
            } else {
                ++digits[k - 1];
            }
        }
    }
    digits.append(kDigits - std::min(kDigits, digits.size()), '0');

    std::string out;
    if (negative)
        out += '-';
    out += digits[0];
    out += '.';
    out.append(digits, 1, std::string::npos);
    out += 'e';
    out += scientific < 0 ? '-' : '+';
    out += std::to_string(std::abs(scientific));
    return out;
}
#endif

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
#ifdef __cpp_lib_to_chars
    const auto res = asDouble == value
        ? std::to_chars(buf, buf + sizeof buf, asDouble, std::chars_format::scientific, 14)
        : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const std::string sci(buf, res.ptr);
#else
    Q_UNUSED(buf);
    Q_UNUSED(asDouble);
    const std::string sci = exactScientific(value);
#endif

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
