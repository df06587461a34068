// Number texts from arbitrary bytes, read both as UTF-8 and as Latin-1. The
// reader never crashes and accepts exactly the grammar below, checked here by
// a separate loop; the strict and the defaulting reading agree; and whatever
// is accepted writes to a text that reads back to itself.

#include "signal/fperror.h"
#include "signal/numbertext.h"

#include <QString>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

// Decimal order of magnitude from which a value may exceed the extended
// format (its largest value is about 1.19E4932).
constexpr long long kExtendedOverflowOrder = 4932;

struct GrammarResult {
    bool accepted = false;
    bool mayOverflow = false;
};

// blanks* [+-]? digits* (',' digits*)? ([eE] [+-]? digits+)? blanks*, with at
// least one digit or the comma in the mantissa; blanks are U+0020 only.
GrammarResult checkGrammar(const QString &t)
{
    const qsizetype n = t.size();
    qsizetype i = 0;
    auto isDigit = [&](qsizetype k) { return k < n && t[k] >= u'0' && t[k] <= u'9'; };

    while (i < n && t[i] == u' ')
        ++i;
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        ++i;

    // Order of the first significant digit, to know when a value is too large.
    long long order = 0;
    bool significant = false;
    qsizetype mantissaChars = 0;
    long long integerDigits = 0;
    for (; isDigit(i); ++i, ++mantissaChars) {
        if (!significant && t[i] != u'0') {
            significant = true;
            integerDigits = 0;
        }
        if (significant)
            ++integerDigits;
    }
    if (significant)
        order = integerDigits - 1;
    if (i < n && t[i] == u',') {
        ++i;
        ++mantissaChars;
        long long position = 0;
        for (; isDigit(i); ++i) {
            ++position;
            if (!significant && t[i] != u'0') {
                significant = true;
                order = -position;
            }
        }
    }
    if (mantissaChars == 0)
        return {};

    long long exponent = 0;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        bool negative = false;
        if (i < n && (t[i] == u'+' || t[i] == u'-')) {
            negative = t[i] == u'-';
            ++i;
        }
        if (!isDigit(i))
            return {};
        for (; isDigit(i); ++i) {
            if (exponent < 1000000000LL)
                exponent = exponent * 10 + (t[i].unicode() - u'0');
        }
        if (negative)
            exponent = -exponent;
    }
    while (i < n && t[i] == u' ')
        ++i;
    if (i != n)
        return {};
    return { true, significant && order + exponent >= kExtendedOverflowOrder };
}

[[noreturn]] void fail(const char *what, const QString &text, const QString &detail = QString())
{
    std::fprintf(
        stderr, "%s\n  text:   \"%s\"\n  detail: %s\n", what, text.toUtf8().constData(), detail.toUtf8().constData());
    std::abort();
}

void checkText(const QString &text)
{
    const std::optional<long double> parsed = sig::ParseNumber(text);
    const GrammarResult grammar = checkGrammar(text);
    if (parsed && !grammar.accepted)
        fail("a text outside the grammar was read as a number", text);
    if (!parsed && grammar.accepted && !grammar.mayOverflow)
        fail("a text of the grammar was refused", text);

    // Two fallbacks: a reading that returns either one was not a number.
    const double withOne = sig::TextToNumberDef(text, 1.0);
    const double withTwo = sig::TextToNumberDef(text, 2.0);
    double strict = 0;
    bool threw = false;
    try {
        strict = sig::TextToNumber(text);
    } catch (const sig::Error &e) {
        threw = true;
        const QString expected = QStringLiteral("'%1' is not a valid floating point value").arg(text);
        if (e.message() != expected)
            fail("wrong conversion message", text, e.message());
    }
    if (!parsed) {
        if (!threw)
            fail("TextToNumber read a text that is not a number", text);
        if (withOne != 1.0 || withTwo != 2.0)
            fail("TextToNumberDef ignored its fallback", text);
        return;
    }
    if (threw)
        fail("TextToNumber refused a number", text);
    if (std::memcmp(&strict, &withOne, sizeof strict) != 0 || std::memcmp(&strict, &withTwo, sizeof strict) != 0)
        fail("TextToNumber and TextToNumberDef disagree", text);
    if (!std::isfinite(strict))
        fail("a number read as infinite or NaN", text);

    // Written once, the text is a fixed point of reading and writing.
    const QString once = sig::NumberToText(strict);
    if (!checkGrammar(once).accepted)
        fail("a written number is outside the grammar", text, once);
    double again = 0;
    try {
        again = sig::TextToNumber(once);
    } catch (const sig::Error &) {
        fail("a written number does not read", text, once);
    }
    const QString twice = sig::NumberToText(again);
    if (twice != once)
        fail("writing is not stable", text, once + QStringLiteral(" -> ") + twice);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *bytes = reinterpret_cast<const char *>(data);
    checkText(QString::fromUtf8(bytes, qsizetype(size)));
    checkText(QString::fromLatin1(bytes, qsizetype(size)));
    return 0;
}
