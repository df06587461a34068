// The desktop's extended precision in the browser. On Linux and Windows a
// long double is the x87 extended format, with a 64-bit mantissa, and the
// program's arithmetic is meant at that precision. WebAssembly's long double
// is IEEE quadruple precision (113 bits), computed in software by calls to
// __addtf3, __multf3 and the like. The browser's link (signal/CMakeLists.txt)
// sends every such call through the wrappers below (wasm-ld --wrap), which
// round each quadruple result to 64 bits, to nearest with ties to even: the
// sum, difference, product and quotient of two extended numbers come out as
// the x87 unit gives them. The quadruple result is exact or correctly
// rounded first; rounding it again to 64 bits differs from rounding the
// exact result only where the first rounding lands exactly on a halfway
// point of the second, about once in 2^48 products or quotients.
//
// The C library's own long double functions (sinl, powl, strtold, ...)
// compute with the same operations and rely on their full quadruple
// precision: while one of them runs, the wrapped operations are exact, and
// its result is rounded to 64 bits when it returns.

#include "signal/fperror.h"

#include <cstdint>
#include <cstring>
#include <locale.h>

namespace {

// Above zero while a library function computes at quadruple precision.
int g_quadrupleDepth = 0;

struct QuadrupleScope {
    QuadrupleScope() { ++g_quadrupleDepth; }
    ~QuadrupleScope() { --g_quadrupleDepth; }
    QuadrupleScope(const QuadrupleScope &) = delete;
    QuadrupleScope &operator=(const QuadrupleScope &) = delete;
};

long double rounded(long double x)
{
    return g_quadrupleDepth > 0 ? x : sig::RoundToExtended(x);
}

} // namespace

namespace sig {

long double RoundToExtended(long double x)
{
    static_assert(sizeof(long double) == 16, "quadruple precision expected");
    // Little-endian: the low word holds the mantissa's 64 lowest bits; the
    // high word its 48 highest, the exponent and the sign.
    std::uint64_t words[2];
    std::memcpy(words, &x, sizeof words);
    const std::uint64_t exponent = (words[1] >> 48) & 0x7fff;
    if (exponent == 0x7fff) // infinity or NaN
        return x;
    // Of the 112 stored bits, 63 stay below the leading one.
    constexpr int kDropped = 112 - 63;
    constexpr std::uint64_t kMask = (std::uint64_t(1) << kDropped) - 1;
    constexpr std::uint64_t kHalf = std::uint64_t(1) << (kDropped - 1);
    const std::uint64_t rest = words[0] & kMask;
    words[0] &= ~kMask;
    const bool odd = (words[0] >> kDropped) & 1;
    if (rest > kHalf || (rest == kHalf && odd)) {
        const std::uint64_t before = words[0];
        words[0] += std::uint64_t(1) << kDropped;
        if (words[0] < before)
            ++words[1]; // a carry into the high word, and on into the exponent
    }
    long double r;
    std::memcpy(&r, words, sizeof r);
    return r;
}

} // namespace sig

extern "C" {

long double __real___addtf3(long double, long double);
long double __real___subtf3(long double, long double);
long double __real___multf3(long double, long double);
long double __real___divtf3(long double, long double);

long double __wrap___addtf3(long double a, long double b)
{
    return rounded(__real___addtf3(a, b));
}

long double __wrap___subtf3(long double a, long double b)
{
    return rounded(__real___subtf3(a, b));
}

long double __wrap___multf3(long double a, long double b)
{
    return rounded(__real___multf3(a, b));
}

long double __wrap___divtf3(long double a, long double b)
{
    return rounded(__real___divtf3(a, b));
}

// The library's functions of long double that the program calls, and those
// that compute with long double inside (the readings of numbers).
#define HS_QUADRUPLE_1(name)                                                                                           \
    long double __real_##name(long double);                                                                            \
    long double __wrap_##name(long double x)                                                                           \
    {                                                                                                                  \
        long double r;                                                                                                 \
        {                                                                                                              \
            QuadrupleScope scope;                                                                                      \
            r = __real_##name(x);                                                                                      \
        }                                                                                                              \
        return rounded(r);                                                                                             \
    }
#define HS_QUADRUPLE_2(name)                                                                                           \
    long double __real_##name(long double, long double);                                                               \
    long double __wrap_##name(long double x, long double y)                                                            \
    {                                                                                                                  \
        long double r;                                                                                                 \
        {                                                                                                              \
            QuadrupleScope scope;                                                                                      \
            r = __real_##name(x, y);                                                                                   \
        }                                                                                                              \
        return rounded(r);                                                                                             \
    }

HS_QUADRUPLE_1(sinl)
HS_QUADRUPLE_1(cosl)
HS_QUADRUPLE_1(tanl)
HS_QUADRUPLE_1(atanl)
HS_QUADRUPLE_1(sqrtl)
HS_QUADRUPLE_1(expl)
HS_QUADRUPLE_1(logl)
HS_QUADRUPLE_1(log10l)
HS_QUADRUPLE_1(rintl)
HS_QUADRUPLE_1(roundl)
HS_QUADRUPLE_1(floorl)
HS_QUADRUPLE_1(ceill)
HS_QUADRUPLE_1(truncl)
HS_QUADRUPLE_2(atan2l)
HS_QUADRUPLE_2(hypotl)
HS_QUADRUPLE_2(powl)
HS_QUADRUPLE_2(fmodl)

#undef HS_QUADRUPLE_1
#undef HS_QUADRUPLE_2

long double __real_strtold(const char *, char **);
long double __wrap_strtold(const char *text, char **end)
{
    long double r;
    {
        QuadrupleScope scope;
        r = __real_strtold(text, end);
    }
    return rounded(r);
}

long double __real_strtold_l(const char *, char **, locale_t);
long double __wrap_strtold_l(const char *text, char **end, locale_t locale)
{
    long double r;
    {
        QuadrupleScope scope;
        r = __real_strtold_l(text, end, locale);
    }
    return rounded(r);
}

// Readings of doubles and floats go through the same long double code.
double __real_strtod(const char *, char **);
double __wrap_strtod(const char *text, char **end)
{
    QuadrupleScope scope;
    return __real_strtod(text, end);
}

float __real_strtof(const char *, char **);
float __wrap_strtof(const char *text, char **end)
{
    QuadrupleScope scope;
    return __real_strtof(text, end);
}

} // extern "C"
