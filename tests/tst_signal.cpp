// The numeric rules every stand shares: the harmonic value, the axis step,
// reading and writing number texts, pixel rounding and the arithmetic checks.

#include "signal/fperror.h"
#include "signal/harmonics.h"
#include "signal/numbertext.h"

#include <QTest>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <limits>
#include <random>
#include <string>

using namespace sig;

namespace {

// QCOMPARE on doubles is fuzzy; these values are exact, so compare their
// shortest round-trip texts, which also shows them readably on failure.
QString exact(double value)
{
    // Seventeen significant digits are enough to tell any two different doubles apart, so equal
    // texts mean equal values. The double nearest 0.1, for example, is written
    // 0.10000000000000001.
    return QString::number(value, 'g', 17);
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table first, and its
// namesake then runs once per row, fetching the columns by name and type. The slots share no
// members, so a test can be added or run alone without regard to the others.
class tst_Signal : public QObject {
    Q_OBJECT

private slots:
    void harmonicValue_data();
    void harmonicValue();
    void harmonicValuePeriodicInPhase();

    void axisStep_data();
    void axisStep();
    void axisStepOfTypedBound();

    void parseNumber_data();
    void parseNumber();
    void textToNumberError_data();
    void textToNumberError();
    void textToNumberIgnoresLocale_data();
    void textToNumberIgnoresLocale();

    void numberToText_data();
    void numberToText();
    void extendedToText_data();
    void extendedToText();
    void numberTextRoundTrip();

    void pixelRound_data();
    void pixelRound();
    void pixelRoundSaturates();

    void checkedDivide_data();
    void checkedDivide();
    void checkedStore_data();
    void checkedStore();
    void checkedResult_data();
    void checkedResult();
};

// The expected values follow Um·sin(2π·F·t + fi), with fi in degrees. "negative phase", for
// instance, has t = 0 and fi = -90, which leaves 5·sin(-90°) = -5.
void tst_Signal::harmonicValue_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("Um");
    QTest::addColumn<double>("F");
    QTest::addColumn<double>("fi");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance"); // 0: the value must be exact

    QTest::newRow("cosine at zero") << 0.0 << 1.0 << 1.0 << 90.0 << 1.0 << 0.0;
    // A quarter of a 1 Hz period puts the sine at its peak, so the result must be the amplitude
    // itself, to the last bit.
    QTest::newRow("quarter period") << 0.25 << 2.0 << 1.0 << 0.0 << 2.0 << 0.0;
    QTest::newRow("start of sine") << 0.0 << 5.0 << 50.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("negative phase") << 0.0 << 5.0 << 50.0 << -90.0 << -5.0 << 0.0;
    QTest::newRow("zero amplitude") << 0.3 << 0.0 << 50.0 << 30.0 << 0.0 << 0.0;
    // 10·sin(30°) is 5 on paper, but π/6 has no exact binary form, so the last bits may differ and
    // a small tolerance is given.
    QTest::newRow("thirty degrees") << 0.0 << 10.0 << 1.0 << 30.0 << 5.0 << 1e-14;
    // Time comes first: swapping t and Um would give 0 here.
    QTest::newRow("argument order") << 0.005 << 3.0 << 50.0 << 0.0 << 3.0 << 1e-14;
    // Three quarters of a turn gives a sine of -1, hence -2 for an amplitude of 2.
    QTest::newRow("three quarters") << 0.75 << 2.0 << 1.0 << 0.0 << -2.0 << 1e-15;
    // 2.5e-7 · 1e6 = 0.25 of a turn: a tiny time and a large frequency must still meet at the
    // peak.
    QTest::newRow("megahertz") << 2.5e-7 << 1.0 << 1e6 << 0.0 << 1.0 << 1e-15;
}

void tst_Signal::harmonicValue()
{
    QFETCH(double, t);
    QFETCH(double, Um);
    QFETCH(double, F);
    QFETCH(double, fi);
    QFETCH(double, expected);
    QFETCH(double, tolerance);

    const double value = HarmonicValue(t, Um, F, fi);
    // Zero selects the bit-exact comparison; any other value is an absolute error, not one
    // relative to the amplitude.
    if (tolerance == 0)
        QCOMPARE(exact(value), exact(expected));
    else
        QVERIFY2(std::abs(value - expected) <= tolerance, qPrintable(QString::number(value, 'g', 17)));
}

// A phase and the same phase plus a full turn must give the same value. Equality to the bit can't
// be asked for, because adding 360° changes how the sine's argument is rounded; 1e-13 is small
// beside the amplitude of 7.
void tst_Signal::harmonicValuePeriodicInPhase()
{
    for (const double fi : { -180.0, -45.0, 0.0, 30.0, 90.0, 137.5 }) {
        // At 50 Hz the period is 0.02, so these times are the start, an uneven point, the half
        // period and the full period.
        for (const double t : { 0.0, 0.0013, 0.01, 0.02 }) {
            const double a = HarmonicValue(t, 7.0, 50.0, fi);
            const double b = HarmonicValue(t, 7.0, 50.0, fi + 360);
            QVERIFY2(std::abs(a - b) <= 1e-13, qPrintable(QStringLiteral("fi=%1 t=%2").arg(fi).arg(t)));
        }
    }
}

// Every bound in the table gives three rows: the double just below it, the bound itself and the
// double just above. This pins down which side of the bound belongs to which step, where a <
// changed to <= would otherwise go unnoticed.
void tst_Signal::axisStep_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");

    // One bound with the step expected on each side of it. When at equals above, the bound belongs
    // to the upper bucket; when at equals below, it belongs to the lower one.
    struct Bound {
        double value;
        double below; // step just under the bound
        double at; // step on the bound
        double above; // step just over the bound
    };
    // The five lowest bounds open the bucket above them, the others close
    // the bucket below them.
    const Bound bounds[] = {
        { 0.004, 0.001, 0.0025, 0.0025 },
        { 0.01, 0.0025, 0.01, 0.01 },
        { 0.04, 0.01, 0.025, 0.025 },
        { 0.1, 0.025, 0.1, 0.1 },
        { 0.4, 0.1, 0.25, 0.25 },
        { 1, 0.25, 0.25, 1 },
        { 4, 1, 1, 2.5 },
        { 10, 2.5, 2.5, 10 },
        { 40, 10, 10, 25 },
        { 100, 25, 25, 100 },
        { 400, 100, 100, 250 },
        { 1000, 250, 250, 1000 },
        { 4000, 1000, 1000, 2500 },
        { 10000, 2500, 2500, -1 },
    };
    const double inf = std::numeric_limits<double>::infinity();
    for (const Bound &b : bounds) {
        const QByteArray name = QByteArray::number(b.value);
        // nextafter gives the neighbouring double, the closest value that is still under the
        // bound, so no gap is left in which a slightly wrong bound could hide.
        QTest::newRow(name + " below") << std::nextafter(b.value, -inf) << b.below;
        QTest::newRow(name) << b.value << b.at;
        QTest::newRow(name + " above") << std::nextafter(b.value, inf) << b.above;
    }
    // There is no lower limit: zero and negative values fall into the lowest bucket and get its
    // step, 0.001.
    QTest::newRow("zero") << 0.0 << 0.001;
    QTest::newRow("negative zero") << -0.0 << 0.001;
    QTest::newRow("negative") << -5.0 << 0.001;
    QTest::newRow("large negative") << -20000.0 << 0.001;
    QTest::newRow("inside 1..4") << 2.0 << 1.0;
    QTest::newRow("inside 4000..10000") << 7000.0 << 2500.0;
    // Past 10000 there is no step, and -1 is returned instead. A caller has to tell this from a
    // real step, as the real ones are all positive.
    QTest::newRow("far above") << 1e300 << -1.0;
    QTest::newRow("infinity") << inf << -1.0;
}

void tst_Signal::axisStep()
{
    QFETCH(double, x);
    QFETCH(double, expected);
    QCOMPARE(exact(AxisStep(x)), exact(expected));
}

// Ties the number reader to the step table. If "0,1" were read as a double even one place below
// 0.1, AxisStep would answer 0.025 instead of 0.1.
void tst_Signal::axisStepOfTypedBound()
{
    // What the user types for a bound lands exactly on it, hence in the
    // bucket above for the lower bounds.
    QCOMPARE(AxisStep(TextToNumber(QStringLiteral("0,1"))), 0.1);
    QCOMPARE(AxisStep(TextToNumber(QStringLiteral("0,004"))), 0.0025);
    QCOMPARE(AxisStep(TextToNumber(QStringLiteral("0,4"))), 0.25);
    // From 1 upwards a bound closes the bucket below, so 1 still gets 0.25 and 10000 still gets
    // 2500 rather than -1.
    QCOMPARE(AxisStep(TextToNumber(QStringLiteral("1"))), 0.25);
    QCOMPARE(AxisStep(TextToNumber(QStringLiteral("10000"))), 2500.0);
}

// The accepted form is optional spaces, an optional sign, digits with at most one comma, an
// optional exponent and optional spaces. In the refused rows the value column is only a filler
// that the test does not compare.
void tst_Signal::parseNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value"); // as stored by TextToNumber

    // Accepted forms
    QTest::newRow("integer") << "14" << true << 14.0;
    QTest::newRow("blanks around") << "  1,5   " << true << 1.5;
    QTest::newRow("exponent") << "1,5e2" << true << 150.0;
    QTest::newRow("capital exponent") << "1,5E2" << true << 150.0;
    QTest::newRow("exponent plus") << "2e+3" << true << 2000.0;
    QTest::newRow("exponent minus") << "25e-3" << true << 0.025;
    QTest::newRow("plus sign") << "+7" << true << 7.0;
    QTest::newRow("minus sign") << "-0,75" << true << -0.75;
    QTest::newRow("blanks before sign") << "   -3" << true << -3.0;
    QTest::newRow("leading separator") << ",5" << true << 0.5;
    QTest::newRow("trailing separator") << "5," << true << 5.0;
    // No digit is required beside the comma, so a comma alone reads as zero. A sign alone or an
    // exponent alone is refused further down.
    QTest::newRow("separator only") << "," << true << 0.0;
    QTest::newRow("separator with exponent") << ",5e1" << true << 5.0;
    QTest::newRow("signed separator") << "-,25" << true << -0.25;
    QTest::newRow("leading zeros") << "007" << true << 7.0;
    QTest::newRow("tenth") << "0,1" << true << 0.1;
    QTest::newRow("many digits") << "0,333333333333333333333333" << true << 1.0 / 3;
    // 1e400 fits the extended type but not a double. It counts as a number and is stored as the
    // largest double, not as infinity.
    QTest::newRow("beyond double") << "1e400" << true << DBL_MAX;
    QTest::newRow("beyond double negative") << "-1e400" << true << -DBL_MAX;
    QTest::newRow("below double") << "1e-400" << true << 0.0;
    // Too small even for the extended type, yet accepted as zero. The two directions differ:
    // 1e99999, too large for that type, is refused below.
    QTest::newRow("underflow of extended") << "1e-99999" << true << 0.0;
    QTest::newRow("largest double") << "1,7976931348623157e308" << true << DBL_MAX;
    QTest::newRow("near the extended limit") << "1e4932" << true << DBL_MAX;
    // The digits are zero, so the value is zero however large the exponent; an overflow check that
    // looked at the exponent alone would refuse it.
    QTest::newRow("zero with huge exponent") << "0e99999" << true << 0.0;

    // Refused forms
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks only") << "   " << false << 0.0;
    // The comma is the only decimal separator; a point is never taken as one.
    QTest::newRow("point") << "1.5" << false << 0.0;
    QTest::newRow("sign only") << "+" << false << 0.0;
    QTest::newRow("minus only") << "-" << false << 0.0;
    QTest::newRow("double sign") << "--1" << false << 0.0;
    QTest::newRow("sign after blank") << "- 1" << false << 0.0;
    QTest::newRow("exponent only") << "e5" << false << 0.0;
    QTest::newRow("exponent without digits") << "1e" << false << 0.0;
    QTest::newRow("exponent sign without digits") << "1e+" << false << 0.0;
    QTest::newRow("exponent with separator") << "1e2,5" << false << 0.0;
    QTest::newRow("two separators") << "1,,5" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("trailing letter") << "12a" << false << 0.0;
    QTest::newRow("unit") << "5 V" << false << 0.0;
    QTest::newRow("thousands separator") << "1 000" << false << 0.0;
    // Only the plain space is skipped around a number. Tabs and the no-break space make the text
    // invalid.
    QTest::newRow("leading tab") << "\t1" << false << 0.0;
    QTest::newRow("trailing tab") << "1\t" << false << 0.0;
    QTest::newRow("no-break space") << QStringLiteral("\u00a01") << false << 0.0;
    // This character counts as a digit in Unicode, so a test by Unicode class would let it in;
    // only 0 to 9 may pass.
    QTest::newRow("full-width digit") << QStringLiteral("\uff11") << false << 0.0;
    QTest::newRow("hexadecimal") << "0x10" << false << 0.0;
    QTest::newRow("infinity") << "inf" << false << 0.0;
    QTest::newRow("nan") << "nan" << false << 0.0;
    QTest::newRow("beyond extended") << "1e99999" << false << 0.0;
    QTest::newRow("beyond extended negative") << "-1e99999" << false << 0.0;
    // The largest extended value is about 1,19e4932, so this is just over it, while 1e4932 above
    // is still accepted.
    QTest::newRow("just beyond extended") << "1,2e4932" << false << 0.0;
}

// Checks that the three readers agree on each text: where ParseNumber finds a number the other two
// return the same double, and where it doesn't one returns the fallback and the other throws.
void tst_Signal::parseNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);

    QCOMPARE(ParseNumber(text).has_value(), isNumber);
    // No row expects -1001, so a fallback returned by mistake can't pass for a number that was
    // read.
    const double fallback = -1001;
    if (isNumber) {
        QCOMPARE(exact(TextToNumberDef(text, fallback)), exact(value));
        QCOMPARE(exact(TextToNumber(text)), exact(value));
    } else {
        QCOMPARE(exact(TextToNumberDef(text, fallback)), exact(fallback));
        QVERIFY_THROWS_EXCEPTION(Error, TextToNumber(text));
    }
}

void tst_Signal::textToNumberError_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("letters") << "abc"
                             << "'abc' is not a valid floating point value";
    QTest::newRow("empty") << ""
                           << "'' is not a valid floating point value";
    // The message quotes the text as it was given, outer blanks included, although the reader
    // skips such blanks.
    QTest::newRow("blanks kept") << " 1.5 "
                                 << "' 1.5 ' is not a valid floating point value";
    // The text looks like a QString::arg marker and must come out in the message unchanged.
    QTest::newRow("placeholder-like") << "%1"
                                      << "'%1' is not a valid floating point value";
    QTest::newRow("cyrillic") << QStringLiteral("пять") << QStringLiteral("'пять' is not a valid floating point value");
}

void tst_Signal::textToNumberError()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    try {
        TextToNumber(text);
        QFAIL("no error raised");
    } catch (const Error &e) {
        QCOMPARE(e.message(), message);
    }
}

// Russian and German write a decimal comma, en_US and C a decimal point. Reading or writing
// through locale-dependent C functions would give different results between these rows.
void tst_Signal::textToNumberIgnoresLocale_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::newRow("ru_RU") << QByteArray("ru_RU.UTF-8");
    QTest::newRow("de_DE") << QByteArray("de_DE.UTF-8");
    QTest::newRow("en_US") << QByteArray("en_US.UTF-8");
    QTest::newRow("C") << QByteArray("C");
#ifdef Q_OS_WIN
    // The C run-time's names of the same locales on Windows.
    QTest::newRow("Russian_Russia") << QByteArray("Russian_Russia.1251");
    QTest::newRow("German_Germany") << QByteArray("German_Germany.1252");
#endif
}

void tst_Signal::textToNumberIgnoresLocale()
{
    QFETCH(QByteArray, locale);
    // Copied into a string because a later setlocale call may overwrite the buffer that the
    // returned pointer refers to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, locale.constData()))
        QSKIP("locale not installed");
    // All results are collected before the first QCOMPARE. A failing QCOMPARE returns from the
    // test at once, and the changed locale would then stay in force for the tests that follow.
    const double comma = TextToNumberDef(QStringLiteral("1,5"), -1);
    const double point = TextToNumberDef(QStringLiteral("1.5"), -1);
    const QString written = NumberToText(2.25);
    const QString writtenExtended = NumberToText(1.0L / 3); // no double holds it
    std::setlocale(LC_ALL, previous.c_str());

    QCOMPARE(exact(comma), exact(1.5));
    // The point is refused under each locale, en_US included, so the fallback -1 comes back.
    QCOMPARE(exact(point), exact(-1.0));
    QCOMPARE(written, QStringLiteral("2,25"));
    QCOMPARE(writtenExtended, QStringLiteral("0,333333333333333"));
}

// The text has at most 15 significant digits, a decimal comma and no trailing zeros. Values from
// 0,0001 up to but not including 1E15 are written in full, others with an exponent that has no
// plus sign and no padding zeros.
void tst_Signal::numberToText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("0.0025") << 0.0025 << "0,0025";
    QTest::newRow("-0.75") << -0.75 << "-0,75";
    QTest::newRow("14") << 14.0 << "14";
    QTest::newRow("1.1") << 1.1 << "1,1";
    QTest::newRow("1/3") << 1.0 / 3 << "0,333333333333333";
    QTest::newRow("2/3") << 2.0 / 3 << "0,666666666666667";
    QTest::newRow("0.0001") << 0.0001 << "0,0001";
    QTest::newRow("0.00001") << 0.00001 << "1E-5";
    QTest::newRow("1/359640") << 1.0 / 359640 << "2,78055833611389E-6";
    QTest::newRow("1e15") << 1e15 << "1E15";
    QTest::newRow("-1000") << -1000.0 << "-1000";
    // The double product is 0.30000000000000004; the stray digit lies beyond the fifteenth and
    // disappears.
    QTest::newRow("3*0.1") << 3 * 0.1 << "0,3";
    QTest::newRow("0") << 0.0 << "0";
    // The sign of a negative zero is dropped, so the user never sees "-0".
    QTest::newRow("-0") << -0.0 << "0";
    QTest::newRow("largest fixed") << 999999999999999.0 << "999999999999999";
    // Rounded to 15 digits these reach the next power of ten, which decides
    // the notation.
    QTest::newRow("rounds up to 1E15") << 999999999999999.5 << "1E15";
    QTest::newRow("rounds up to 0,0001") << 0.00009999999999999999 << "0,0001";
    // Only twelve nines, so rounding to 15 digits changes nothing and the value stays below the
    // switch to full notation.
    QTest::newRow("just below 0,0001") << 0.0000999999999999 << "9,99999999999E-5";
    // The first 15 digits are 123456789012345 and the next is 6, so the last one kept goes up to
    // 6.
    QTest::newRow("18 digits") << 123456789012345678.0 << "1,23456789012346E17";
    QTest::newRow("1e-300") << 1e-300 << "1E-300";
    QTest::newRow("negative scientific") << -1.5e-7 << "-1,5E-7";
    QTest::newRow("negative large") << -2.5e20 << "-2,5E20";
    QTest::newRow("largest double") << DBL_MAX << "1,79769313486232E308";
    QTest::newRow("smallest denormal") << 4.9406564584124654e-324 << "4,94065645841247E-324";
    QTest::newRow("fraction zeros") << 100.05 << "100,05";
    QTest::newRow("integer zeros") << 5000000.0 << "5000000";
    QTest::newRow("trailing zeros dropped") << 2.50 << "2,5";
    QTest::newRow("0.1+0.2") << 0.1 + 0.2 << "0,3";
}

void tst_Signal::numberToText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(NumberToText(value), text);
}

void tst_Signal::extendedToText_data()
{
    QTest::addColumn<Extended>("value");
    QTest::addColumn<QString>("text");

    // 84 / (360 · 0,45) and 1 / 0,4532 of stand 2's check: the extended
    // values lie just above a half in the 15th digit, their doubles just
    // below it. Written from the double, the last digit would go down.
    const Extended shift = 84 / (360 * static_cast<Extended>(0.45));
    const Extended period = 1 / static_cast<Extended>(0.4532);
    QTest::newRow("84/(360*0,45)") << shift << "0,518518518518519";
    // The same quotient sent through a double and back loses its low bits, falls below the half
    // and ends in 8 instead of 9.
    QTest::newRow("84/(360*0,45) as a double") << Extended(double(shift)) << "0,518518518518518";
    QTest::newRow("1/0,4532") << period << "2,20653133274493";
    QTest::newRow("1/0,4532 as a double") << Extended(double(period)) << "2,20653133274492";
    // Values just either side of a half in the 15th digit.
    QTest::newRow("just above a half") << 0.5185185185185185001L << "0,518518518518519";
    QTest::newRow("just below a half") << 0.5185185185185184999L << "0,518518518518518";
    QTest::newRow("negative, just above") << -0.68199836006249850044L << "-0,681998360062499";
    QTest::newRow("negative, just below") << -0.68199836006249849956L << "-0,681998360062498";
    QTest::newRow("small, just above") << 6.9809625749134051278e-2L << "0,0698096257491341";
    QTest::newRow("large, just below") << 123456789012345.49999L << "123456789012345";
    QTest::newRow("large, just above") << 123456789012345.50001L << "123456789012346";
    QTest::newRow("1/3") << 1.0L / 3 << "0,333333333333333";
    QTest::newRow("2/3") << 2.0L / 3 << "0,666666666666667";
    // Exact in binary: written as they are; an exact tie goes to the even
    // digit, as it does for a double.
    QTest::newRow("0,0625") << 0.0625L << "0,0625";
    QTest::newRow("-2,5") << -2.5L << "-2,5";
    QTest::newRow("1048576,125") << 1048576.125L << "1048576,125";
    // The value has 16 digits and the last is an exact 5. The digit before it is 2, already even,
    // so it stays.
    QTest::newRow("2^-22, a tie") << 2.384185791015625e-7L << "2,38418579101562E-7";
    // 1000000000000035 ends in an exact half after an odd 3, which goes up to 4; in the next row
    // the 2 is even and stays.
    QTest::newRow("tie, odd digit") << 1000000000000035.0L << "1,00000000000004E15";
    QTest::newRow("tie, even digit") << 1000000000000025.0L << "1,00000000000002E15";
    // The same for ties that no double holds.
    QTest::newRow("tie beyond a double, even") << 9100000000000005.0L << "9,1E15";
    // Above 2^53, about 9,007E15, doubles are 2 apart, so this odd integer exists only in the
    // extended type. The digit before the 5 is an odd 1 and goes up to 2.
    QTest::newRow("tie beyond a double, odd") << 9100000000000015.0L << "9,10000000000002E15";
    // One more than the largest unsigned 64-bit integer, so a conversion that passed the whole
    // value through such an integer would fail here.
    QTest::newRow("2^64") << 18446744073709551616.0L << "1,84467440737096E19";
    // The excess over 1 is about 1,1E-19, far beyond the fifteenth digit, so nothing of it may
    // show.
    QTest::newRow("1+2^-63") << 1.0L + 0x1p-63L << "1";
    QTest::newRow("0") << 0.0L << "0";
    QTest::newRow("-0") << -0.0L << "0";
    // The notation is chosen after the rounding.
    QTest::newRow("rounds up to 1E15") << 999999999999999.5L << "1E15";
    QTest::newRow("rounds up to 0,0001") << 0.000099999999999999995L << "0,0001";
    QTest::newRow("1/359640") << 1.0L / 359640 << "2,78055833611389E-6";
    // Outside the double range the text is still written; the range is the
    // arithmetic checks' business.
    QTest::newRow("1E400") << 1e400L << "1E400";
    QTest::newRow("-1,5E-4000") << -1.5e-4000L << "-1,5E-4000";
}

void tst_Signal::extendedToText()
{
    QFETCH(Extended, value);
    QFETCH(QString, text);
    QCOMPARE(NumberToText(value), text);
}

void tst_Signal::numberTextRoundTrip()
{
    // Any text the program writes reads back as a number that writes the
    // same text again.
    std::mt19937_64 gen(20240611);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-300, 300);
    // These exponents lie around both changes of notation, at 1E-4 and 1E15, which the wide range
    // would seldom hit.
    std::uniform_int_distribution<int> smallExponent(-6, 16);
    for (int i = 0; i < 600; ++i) {
        // Odd passes draw from the wide range and even ones from the narrow, 300 of each.
        const int e = (i % 2) ? exponent(gen) : smallExponent(gen);
        double value = mantissa(gen) * std::pow(10.0, e);
        if (gen() & 1)
            value = -value;
        const QString text = NumberToText(value);
        const auto read = ParseNumber(text);
        QVERIFY2(read.has_value(), qPrintable(text));
        // The texts are compared, not the numbers: 15 digits do not keep every bit of the first
        // value, but a decimal of 15 digits does survive the trip through a double.
        QCOMPARE(NumberToText(TextToNumber(text)), text);
    }
}

// Halves go to the even neighbour, not away from zero: 2.5 gives 2 and 3.5 gives 4, and the
// negative values mirror them.
void tst_Signal::pixelRound_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");

    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("3.5") << 3.5 << 4;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("-3.5") << -3.5 << -4;
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("-0.5") << -0.5 << 0;
    QTest::newRow("1.5") << 1.5 << 2;
    // Close to a half but not on it, the nearer integer wins: 2.4999999 gives 2 and 2.5000001
    // gives 3.
    QTest::newRow("below half") << 2.4999999 << 2;
    QTest::newRow("above half") << 2.5000001 << 3;
    QTest::newRow("negative above half") << -2.5000001 << -3;
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("integer") << 137.0 << 137;
    QTest::newRow("surface size") << 600.5 << 600;
    QTest::newRow("surface size odd") << 601.5 << 602;
}

void tst_Signal::pixelRound()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(PixelRound(value), expected);
}

void tst_Signal::pixelRoundSaturates()
{
    // Values far off any surface stay far off, in the right direction, and
    // never overflow the conversion to int.
    const long double inf = std::numeric_limits<long double>::infinity();
    // 1e4000 is finite only in long double, and infinity has no integer at all, so the limit has
    // to be applied before the conversion to int.
    for (const long double v : { 1e12L, 1e300L, 1e4000L, inf }) {
        QVERIFY(PixelRound(v) >= 1000000);
        QVERIFY(PixelRound(-v) <= -1000000);
    }
    // No pixel for NaN, but no undefined conversion either: some value no
    // farther off than the saturated ones.
    const int nan = PixelRound(std::numeric_limits<long double>::quiet_NaN());
    QVERIFY(std::abs(nan) <= PixelRound(inf));
}

// An empty error text means the division must succeed. In rows that name an error the quotient is
// a filler and is not compared.
void tst_Signal::checkedDivide_data()
{
    QTest::addColumn<double>("numerator");
    QTest::addColumn<double>("denominator");
    QTest::addColumn<QString>("error");
    QTest::addColumn<double>("quotient");

    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("plain") << 6.0 << 3.0 << QString() << 2.0;
    // 1e-600 is still within the extended range and turns into zero only when the test narrows it
    // to a double; a result that small is no error.
    QTest::newRow("underflow is fine") << 1e-300 << 1e300 << QString() << 0.0;
    QTest::newRow("by zero") << 1.0 << 0.0 << kDivisionByZero << 0.0;
    QTest::newRow("negative by zero") << -1.0 << 0.0 << kDivisionByZero << 0.0;
    QTest::newRow("by negative zero") << 1.0 << -0.0 << kDivisionByZero << 0.0;
    // Zero by zero has no defined value and is reported as an invalid operation, so a check of the
    // denominator alone is not enough to pick the message.
    QTest::newRow("zero by zero") << 0.0 << 0.0 << kInvalidOperation << 0.0;
    QTest::newRow("nan") << nan << 1.0 << kInvalidOperation << 0.0;
    QTest::newRow("infinity by infinity") << inf << inf << kInvalidOperation << 0.0;
}

void tst_Signal::checkedDivide()
{
    QFETCH(double, numerator);
    QFETCH(double, denominator);
    QFETCH(QString, error);
    QFETCH(double, quotient);

    try {
        const Extended q = CheckedDivide(numerator, denominator);
        // Getting this far means nothing was thrown, which is a failure if the row names an error.
        // The reverse case fails in the handler, where the message is compared with an empty text.
        QVERIFY2(error.isEmpty(), "no error raised");
        QCOMPARE(exact(double(q)), exact(quotient));
    } catch (const Error &e) {
        QCOMPARE(e.message(), error);
    }
}

void tst_Signal::checkedStore_data()
{
    QTest::addColumn<Extended>("value");
    QTest::addColumn<QString>("error");
    QTest::addColumn<double>("stored");

    QTest::newRow("plain") << Extended(1.5) << QString() << 1.5;
    QTest::newRow("rounded") << 1.0L / 3 << QString() << 1.0 / 3;
    // A value too small for a double is stored as zero without complaint; only the upper end of
    // the range raises an error.
    QTest::newRow("below double is fine") << 1e-400L << QString() << 0.0;
    QTest::newRow("largest double") << Extended(DBL_MAX) << QString() << DBL_MAX;
    // Finite in the extended type but beyond a double: here it is an overflow, whereas
    // TextToNumber quietly limits a typed 1e400 to the largest double.
    QTest::newRow("above double") << 1e400L << kOverflow << 0.0;
    QTest::newRow("below -double") << -1e400L << kOverflow << 0.0;
    QTest::newRow("infinity") << std::numeric_limits<Extended>::infinity() << kOverflow << 0.0;
    // NaN is not ordered against any limit, so a range comparison alone would not single it out;
    // it has its own message.
    QTest::newRow("nan") << std::numeric_limits<Extended>::quiet_NaN() << kInvalidOperation << 0.0;
}

void tst_Signal::checkedStore()
{
    QFETCH(Extended, value);
    QFETCH(QString, error);
    QFETCH(double, stored);

    try {
        const double d = CheckedStore(value);
        QVERIFY2(error.isEmpty(), "no error raised");
        QCOMPARE(exact(d), exact(stored));
    } catch (const Error &e) {
        QCOMPARE(e.message(), error);
    }
}

// The same limits as for a stored value, but there is no expected column, because a value that
// passes must come back unchanged.
void tst_Signal::checkedResult_data()
{
    QTest::addColumn<Extended>("value");
    QTest::addColumn<QString>("error");

    QTest::newRow("keeps every bit") << 84 / (360 * static_cast<Extended>(0.45)) << QString();
    QTest::newRow("1/3") << 1.0L / 3 << QString();
    // 1e-400 must come back as it is, not as the zero that CheckedStore makes of it.
    QTest::newRow("below double is fine") << 1e-400L << QString();
    QTest::newRow("largest double") << Extended(DBL_MAX) << QString();
    QTest::newRow("above double") << 1e400L << kOverflow;
    QTest::newRow("below -double") << -1e400L << kOverflow;
    QTest::newRow("infinity") << std::numeric_limits<Extended>::infinity() << kOverflow;
    QTest::newRow("nan") << std::numeric_limits<Extended>::quiet_NaN() << kInvalidOperation;
}

void tst_Signal::checkedResult()
{
    QFETCH(Extended, value);
    QFETCH(QString, error);

    // The checks of a stored value, without the rounding to a double.
    try {
        const Extended r = CheckedResult(value);
        QVERIFY2(error.isEmpty(), "no error raised");
        // Compared directly in the extended type, since exact() takes a double and would hide a
        // loss of the low bits. The NaN row can't reach this line without failing first, as it
        // must throw.
        QVERIFY(r == value);
    } catch (const Error &e) {
        QCOMPARE(e.message(), error);
    }
}

// Supplies a main with a QCoreApplication, so these tests need no display. The moc include after
// it is required because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(tst_Signal)

#include "tst_signal.moc"
