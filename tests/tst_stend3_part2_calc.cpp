// Part two of stand 3 without a window: the state table walked as the timer
// walks it, the step button's rows, the reading and checking of both
// directions, the result texts and the end of the student's vector.

#include "stands/stend3/calc2.h"
#include "toolkit/teaching/fieldrules.h"

#include <QTest>

#include <cfloat>
#include <cmath>
#include <map>
#include <set>

using namespace stend3;

// Lets Action2 travel through the data columns of QTest. The macro has to stand at global scope
// and before the first use of the type there.
Q_DECLARE_METATYPE(stend3::Action2)

namespace {

// The record of one chain. The states are listed in the order visited, the last one included. When
// a walk breaks off with a problem, the end keeps its initial Halt, so the problem has to be
// looked at before the end.
struct Walk {
    QList<std::uint32_t> states;
    Action2 end = Action2::Halt;
    QString problem; // a colour left blue at the end, or a carry from a field that was never blue
};

// Runs the states from `first` as the timer would, until one does not
// continue; keeps the colours of the fields to check that every highlight
// ends white and that every carry is shown on a marked source.
Walk walk(std::uint32_t first, bool demo, int direction)
{
    Walk w;
    // Holds the fields touched so far, true for those that are blue at the moment.
    std::map<Field2, bool> blue;
    std::uint32_t number = first;
    // The longest expected chain has 59 states, so 200 is reached only when the successors form a
    // loop.
    for (int guard = 0; guard < 200; ++guard) {
        const State2 *s = FindState2(number);
        if (!s) {
            w.problem = QStringLiteral("state %1 does not exist").arg(number);
            return w;
        }
        w.states << number;
        // White is applied before blue, so a field named in both lists of one state ends up blue.
        for (Field2 f : s->white)
            blue[f] = false;
        for (Field2 f : s->blue)
            blue[f] = true;
        // None fills the unused places of the colour lists and must not be taken for a field left
        // blue.
        blue.erase(Field2::None);
        // Checked after this state's own colours are applied: the source must be blue in the very
        // state that carries from it. A field never seen before reads as false.
        if (s->carryFrom != Field2::None && !blue[s->carryFrom])
            w.problem = QStringLiteral("state %1 carries from a field that is not marked").arg(number);
        // The targets of a write are the fields turned blue in the same state, so a carry or a
        // result with an empty blue list would have nowhere to go.
        if ((s->carryFrom != Field2::None || s->result != Result2::None) && s->blue[0] == Field2::None)
            w.problem = QStringLiteral("state %1 writes into no field").arg(number);
        // Both directions share states, so the state alone does not determine its successor. After
        // state 34 direction 1 stops, or in the demonstration goes on to 35, whereas direction 2
        // is finished there.
        const Successor2 next = SuccessorOf2(
            *s, demo, (direction == 1 ? stend3::CalcMode2::FromExponential : stend3::CalcMode2::FromAlgebraic));
        if (next.action != Action2::Continue) {
            w.end = next.action;
            // A highlight must have run out wherever a chain ends, because no later tick of that
            // chain would clear it. An earlier problem is kept in preference to this one.
            for (const auto &[field, isBlue] : blue) {
                if (isBlue && w.problem.isEmpty())
                    w.problem = QStringLiteral("field %1 still blue after state %2").arg(int(field)).arg(number);
            }
            return w;
        }
        number = next.next;
    }
    w.problem = QStringLiteral("no end");
    return w;
}

// Both ends are included: range(71, 71) is the single state 71, and range(11, 22) has 12 states.
QList<std::uint32_t> range(std::uint32_t from, std::uint32_t to)
{
    QList<std::uint32_t> out;
    for (std::uint32_t n = from; n <= to; ++n)
        out << n;
    return out;
}

} // namespace

// Checks the tables and the arithmetic of part two apart from any window. The tables are tested
// through walk, which follows the successors from a given state and watches the colours on the
// way; the step rows and the phases supply the states where such walks begin. The remaining tests
// follow the numbers: typed texts become an amplitude and a phase or a message, these become the
// result texts, and the student's projections become a pixel.
class tst_Stend3Part2Calc : public QObject {
    Q_OBJECT

private slots:
    void statesOutsideDoNothing();
    void manualSteps_data();
    void manualSteps();
    void demonstrationChains();
    void demonstrationPhases();
    void readDirection1_data();
    void readDirection1();
    void readDirection2_data();
    void readDirection2();
    void resultTexts_data();
    void resultTexts();
    void answerEnd_data();
    void answerEnd();
};

void tst_Stend3Part2Calc::statesOutsideDoNothing()
{
    // The numbers include both neighbours of the valid range 10 to 79 and the largest unsigned
    // value, which a subtraction below zero would produce.
    for (std::uint32_t n : { 0u, 1u, 6u, 7u, 9u, 80u, 4294967295u })
        QVERIFY2(!FindState2(n), qPrintable(QString::number(n)));
    // Every number in the range must find a state that carries that same number, so a gap or a
    // shifted row is noticed.
    for (std::uint32_t n = 10; n <= 79; ++n)
        QCOMPARE(FindState2(n)->number, n);
    // Rows 1 to 12 exist. A missing row is returned by value with valid unset, whereas missing
    // states and phases are null pointers.
    for (std::uint32_t n : { 0u, 13u, 100u })
        QVERIFY(!StepRowOf2(n).valid);
    QVERIFY(!FindPhase2(0));
    QVERIFY(!FindPhase2(8));
}

// Steps 1 to 6 belong to direction 1 and 7 to 12 to direction 2. The fields are read only at the
// first step of each, 1 and 7. The last steps, 6 and 12, leave the step number unchanged, as
// nothing follows them. Four ranges occur twice, for example 58 to 69: it finishes direction 1 in
// step 6 but merely stops in step 8.
void tst_Stend3Part2Calc::manualSteps_data()
{
    QTest::addColumn<int>("calcStep");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("read"); // 0 none, 1, 2
    QTest::addColumn<int>("calcStepAfter");
    QTest::addColumn<QList<std::uint32_t>>("states");
    QTest::addColumn<Action2>("end");

    QTest::newRow("1: line 5") << 1 << 1 << 1 << 2 << range(11, 22) << Action2::Stop;
    QTest::newRow("2: line 6") << 2 << 1 << 0 << 3 << range(23, 34) << Action2::Stop;
    QTest::newRow("3: projections, vector") << 3 << 1 << 0 << 4 << range(35, 37) << Action2::Stop;
    QTest::newRow("4: line 1") << 4 << 1 << 0 << 5 << range(38, 45) << Action2::Stop;
    QTest::newRow("5: line 2") << 5 << 1 << 0 << 6 << range(46, 57) << Action2::Stop;
    QTest::newRow("6: line 3, finished") << 6 << 1 << 0 << 6 << range(58, 69) << Action2::Finish;
    QTest::newRow("7: line 2") << 7 << 2 << 2 << 8 << range(46, 57) << Action2::Stop;
    QTest::newRow("8: line 3") << 8 << 2 << 0 << 9 << range(58, 69) << Action2::Stop;
    QTest::newRow("9: curve") << 9 << 2 << 0 << 10 << range(71, 71) << Action2::Stop;
    QTest::newRow("10: line 4") << 10 << 2 << 0 << 11 << range(72, 79) << Action2::Stop;
    QTest::newRow("11: line 5") << 11 << 2 << 0 << 12 << range(11, 22) << Action2::Stop;
    QTest::newRow("12: line 6, finished") << 12 << 2 << 0 << 12 << range(23, 34) << Action2::Finish;
}

void tst_Stend3Part2Calc::manualSteps()
{
    QFETCH(int, calcStep);
    QFETCH(int, direction);
    QFETCH(int, read);
    QFETCH(int, calcStepAfter);
    QFETCH(QList<std::uint32_t>, states);
    QFETCH(Action2, end);

    const StepRow2 row = StepRowOf2(std::uint32_t(calcStep));
    QVERIFY(row.valid);
    QCOMPARE(int(row.read), read);
    QCOMPARE(int(row.calcStepAfter), calcStepAfter);
    QCOMPARE(row.firstState, states.first());

    // Outside the demonstration a chain ends with its own step and waits for the next press of the
    // button.
    const Walk w = walk(row.firstState, false, direction);
    QVERIFY2(w.problem.isEmpty(), qPrintable(w.problem));
    QCOMPARE(w.states, states);
    QCOMPARE(w.end, end);

    // The marks of the two starts last one tick and hand nothing over.
    for (std::uint32_t start : { 10u, 70u }) {
        const Walk s = walk(start, false, direction);
        QCOMPARE(s.states, QList<std::uint32_t> { start });
        QCOMPARE(s.end, Action2::Halt);
    }
}

void tst_Stend3Part2Calc::demonstrationChains()
{
    // Examples 1 and 2: the mark (state 10), then lines 5, 6, the
    // projections, lines 1, 2, 3 without a stop: 60 ticks.
    const Walk mark = walk(10, true, 1);
    QCOMPARE(mark.states, QList<std::uint32_t> { 10 });
    QCOMPARE(mark.end, Action2::HandOver);
    const Walk example = walk(11, true, 1);
    QVERIFY2(example.problem.isEmpty(), qPrintable(example.problem));
    // States 11 to 69 are 59 ticks, and the mark adds one.
    QCOMPARE(example.states, range(11, 69));
    QCOMPARE(example.end, Action2::HandOver);

    // Example 3: the mark (state 70), lines 2, 3, the curve, lines 4, 5, 6:
    // 58 ticks.
    const Walk mark3 = walk(70, true, 2);
    QCOMPARE(mark3.states, QList<std::uint32_t> { 70 });
    QCOMPARE(mark3.end, Action2::HandOver);
    const Walk example3 = walk(46, true, 2);
    QVERIFY2(example3.problem.isEmpty(), qPrintable(example3.problem));
    // The chain leaves numerical order twice: from 69 to 71, passing over the mark 70, and from 79
    // back to 11. It ends at 34, although direction 1 goes on from there. The parts have 24, 9 and
    // 24 states, 57 in all, and the mark makes 58.
    QCOMPARE(example3.states, range(46, 69) + range(71, 79) + range(11, 34));
    QCOMPARE(example3.end, Action2::HandOver);
    QCOMPARE(1 + example3.states.size(), 58);
}

void tst_Stend3Part2Calc::demonstrationPhases()
{
    // Which phase waits, which example it sets up and where its chain starts.
    const struct {
        bool wait;
        int example;
        std::uint32_t first;
        // The seven rows are phases 1 to 7. Phases 1, 3 and 5 set up an example and show its mark,
        // 2, 4 and 6 run its chain, and 7 finishes. Only the marks of the second and third example
        // are preceded by a wait. Example 0 means that none is set up.
        bool finish;
    } expected[] = { { false, 1, 10, false }, { false, 0, 11, false }, { true, 2, 10, false }, { false, 0, 11, false },
        { true, 3, 70, false }, { false, 0, 46, false }, { false, 0, 0, true } };
    for (std::uint32_t n = 1; n <= 7; ++n) {
        const Phase2 *p = FindPhase2(n);
        // Has to come before the fields are read, as the lookup returns null for a missing phase.
        QVERIFY(p);
        QCOMPARE(p->wait, expected[n - 1].wait);
        QCOMPARE(p->example, expected[n - 1].example);
        QCOMPARE(p->firstState, expected[n - 1].first);
        QCOMPARE(p->finish, expected[n - 1].finish);
        QCOMPARE(p->redrawAxes, n == 5);
    }
    // The array counts from 0, so index 2 is the third example.
    const auto &examples = DemoExamples2();
    // QCOMPARE allows a small relative difference between doubles and would accept 8 here as well.
    QCOMPARE(examples[2].Um1, 7.999999999999999);
    // Pins the exact value: less than 8, with 8 as the very next double. The line below does the
    // same for 60.
    QVERIFY(examples[2].Um1 < 8 && std::nextafter(examples[2].Um1, 9.0) == 8);
    QVERIFY(examples[2].fi1 < 60 && std::nextafter(examples[2].fi1, 61.0) == 60);
}

void tst_Stend3Part2Calc::readDirection1_data()
{
    QTest::addColumn<QString>("Um");
    QTest::addColumn<QString>("fi");
    QTest::addColumn<double>("wantUm");
    QTest::addColumn<double>("wantFi");
    QTest::addColumn<QString>("message");

    // An accepted reading carries no message.
    const QString ok;
    QTest::newRow("5, 30") << "5"
                           << "30" << 5.0 << 30.0 << ok;
    QTest::newRow("lowest volts") << "0,001"
                                  << "0" << 0.001 << 0.0 << ok;
    QTest::newRow("highest volts") << "10000"
                                   << "-1000" << 10000.0 << -1000.0 << ok;
    QTest::newRow("highest degrees") << "1"
                                     << "1000" << 1.0 << 1000.0 << ok;
    // A refused number is still returned as it was read, so the rows expect a value next to the
    // message.
    QTest::newRow("below volts") << "0,00099"
                                 << "0" << 0.00099 << 0.0 << tk::amplitudeRule().message;
    QTest::newRow("above volts") << "10000,01"
                                 << "0" << 10000.01 << 0.0 << tk::amplitudeRule().message;
    QTest::newRow("negative volts") << "-5"
                                    << "0" << -5.0 << 0.0 << tk::amplitudeRule().message;
    // Unreadable volts are read as 0, which lies below the lowest permitted 0,001 and is refused
    // by the ordinary range check.
    QTest::newRow("empty volts") << ""
                                 << "0" << 0.0 << 0.0 << tk::amplitudeRule().message;
    // The decimal sign is a comma, so a text with a point is not a number.
    QTest::newRow("volts not a number") << "5.5"
                                        << "0" << 0.0 << 0.0 << tk::amplitudeRule().message;
    // With both fields wrong, only the message about the volts is given.
    QTest::newRow("volts before degrees") << ""
                                          << "" << 0.0 << -1001.0 << tk::amplitudeRule().message;
    QTest::newRow("above degrees") << "1"
                                   << "1000,5" << 1.0 << 1000.5 << tk::phaseRule().message;
    QTest::newRow("below degrees") << "1"
                                   << "-1000,5" << 1.0 << -1000.5 << tk::phaseRule().message;
    // Unreadable degrees are read as -1001, just outside the range. A 0 would not do here, because
    // it is a valid phase.
    QTest::newRow("empty degrees") << "1"
                                   << "" << 1.0 << -1001.0 << tk::phaseRule().message;
    // A number beyond the range of a double is held at DBL_MAX instead of becoming infinite, and
    // then fails the upper limit.
    QTest::newRow("huge") << "1e4000"
                          << "0" << DBL_MAX << 0.0 << tk::amplitudeRule().message;
}

void tst_Stend3Part2Calc::readDirection1()
{
    QFETCH(QString, Um);
    QFETCH(QString, fi);
    QFETCH(double, wantUm);
    QFETCH(double, wantFi);
    QFETCH(QString, message);

    const Reading2 r = ReadDirection1(Um, fi);
    QCOMPARE(r.Um, wantUm);
    QCOMPARE(r.fi, wantFi);
    QCOMPARE(r.message, message);
}

void tst_Stend3Part2Calc::readDirection2_data()
{
    QTest::addColumn<QString>("Uma");
    QTest::addColumn<QString>("Ump");
    QTest::addColumn<double>("wantUm");
    QTest::addColumn<double>("wantFi");
    QTest::addColumn<bool>("accepted");

    // The argument of Uma + j·Ump, not the principal arctangent of the
    // quotient: every quadrant keeps its signs, and Uma = 0 is no division.
    QTest::newRow("second quadrant") << "-4"
                                     << "6,9282" << 7.99999720249951 << 120.000011567576 << true;
    QTest::newRow("first quadrant") << "3"
                                    << "4" << 5.0 << 53.1301023541560 << true;
    QTest::newRow("third quadrant") << "-3"
                                    << "-4" << 5.0 << -126.869897645844 << true;
    QTest::newRow("fourth quadrant") << "3"
                                     << "-4" << 5.0 << -53.1301023541560 << true;
    QTest::newRow("negative real axis") << "-2"
                                        << "0" << 2.0 << 180.0 << true;
    QTest::newRow("Uma 0, Ump positive") << "0"
                                         << "5" << 5.0 << 90.0 << true;
    QTest::newRow("Uma 0, Ump negative") << "0"
                                         << "-5" << 5.0 << -90.0 << true;
    // The length 0 is below the lowest permitted amplitude; the angle is still defined as 0.
    QTest::newRow("both 0") << "0"
                            << "0" << 0.0 << 0.0 << false;
    // An unreadable projection is read as 10000000, so the length exceeds 10000 whatever the other
    // one is. Here it is the root of 1e14 + 1.
    QTest::newRow("Uma empty") << ""
                               << "1" << 10000000.00000005 << 0.00000572957795130823 << false;
    QTest::newRow("Ump not a number") << "1"
                                      << "x" << 10000000.00000005 << 89.9999942704220 << false;
    // The limits apply to the length, not to each projection: 6000 and 8000 give exactly 10000 and
    // pass, and 0,01 more on one of them is too much.
    QTest::newRow("highest") << "6000"
                             << "8000" << 10000.0 << 53.1301023541560 << true;
    QTest::newRow("too large") << "6000"
                               << "8000,01" << 10000.0080000018 << 53.1301367315962 << false;
    QTest::newRow("lowest") << "0,0006"
                            << "0,0008" << 0.001 << 53.1301023541560 << true;
    // The length is held at DBL_MAX, and the equal sizes of the projections still give an angle of
    // -45.
    QTest::newRow("beyond doubles") << "1e400"
                                    << "-1e400" << DBL_MAX << -45.0 << false;
}

void tst_Stend3Part2Calc::readDirection2()
{
    QFETCH(QString, Uma);
    QFETCH(QString, Ump);
    QFETCH(double, wantUm);
    QFETCH(double, wantFi);
    QFETCH(bool, accepted);

    const Reading2 r = ReadDirection2(Uma, Ump);
    // The tolerance grows with the amplitude: 1e-9 up to 1 V, 1e-5 at 10000 V. The angle below has
    // a fixed one of 1e-6 degrees.
    QVERIFY2(std::fabs(r.Um - wantUm) <= 1e-9 * std::max(1.0, wantUm), qPrintable(QString::number(r.Um, 'g', 17)));
    QVERIFY2(std::fabs(r.fi - wantFi) <= 1e-6, qPrintable(QString::number(r.fi, 'g', 17)));
    // One message serves both projections, since it is their combination that is judged.
    QCOMPARE(r.message, accepted ? QString() : BadParametersMessage2());
    if (!accepted)
        return;
    // Lines 5 and 6 give back what the student typed, signs included.
    const double Uma2 = QString(ResultText2(Result2::UmCos, r.Um, r.fi)).replace(u',', u'.').toDouble();
    const double Ump2 = QString(ResultText2(Result2::UmSin, r.Um, r.fi)).replace(u',', u'.').toDouble();
    QVERIFY2(std::fabs(Uma2 - QString(Uma).replace(u',', u'.').toDouble()) < 1e-9, qPrintable(QString::number(Uma2)));
    QVERIFY2(std::fabs(Ump2 - QString(Ump).replace(u',', u'.').toDouble()) < 1e-9, qPrintable(QString::number(Ump2)));
}

void tst_Stend3Part2Calc::resultTexts_data()
{
    QTest::addColumn<double>("Um");
    QTest::addColumn<double>("fi");
    QTest::addColumn<QString>("um");
    QTest::addColumn<QString>("phase");
    QTest::addColumn<QString>("uma");
    QTest::addColumn<QString>("ump");

    QTest::newRow("5, 30") << 5.0 << 30.0 << "5"
                           << "30"
                           << "4,33012701892219"
                           << "2,5";
    QTest::newRow("9, 45") << 9.0 << 45.0 << "9"
                           << "45"
                           << "6,36396103067893"
                           << "6,36396103067893";
    // Both inputs are one double below 8 and 60. Rounding to 15 significant digits hides the
    // difference, and the student sees whole numbers.
    QTest::newRow("example 3") << std::nextafter(8.0, 0.0) << std::nextafter(60.0, 0.0) << "8"
                               << "60"
                               << "4"
                               << "6,92820323027551";
    // The phase is written as it was given, while the signs of the projections follow the
    // quadrant: 2·cos 120° = -1.
    QTest::newRow("120 stays 120") << 2.0 << 120.0 << "2"
                                   << "120"
                                   << "-1"
                                   << "1,73205080756888";
    // Angles beyond a full turn are not reduced in the text; the projections equal those of 40°.
    QTest::newRow("400 stays 400") << 1.0 << 400.0 << "1"
                                   << "400"
                                   << "0,766044443118978"
                                   << "0,642787609686539";
    QTest::newRow("0") << 10000.0 << 0.0 << "10000"
                       << "0"
                       << "10000"
                       << "0";
    // The extended products lie just beside a half in the 15th digit and
    // their doubles on the other side (3,99939078062557, 0,069809625749134,
    // 4,24264068711928): written from the product as it is.
    QTest::newRow("4, 1") << 4.0 << 1.0 << "4"
                          << "1"
                          << "3,99939078062556"
                          << "0,0698096257491341";
    QTest::newRow("6, 45") << 6.0 << 45.0 << "6"
                           << "45"
                           << "4,24264068711929"
                           << "4,24264068711929";
}

void tst_Stend3Part2Calc::resultTexts()
{
    QFETCH(double, Um);
    QFETCH(double, fi);
    QFETCH(QString, um);
    QFETCH(QString, phase);
    QFETCH(QString, uma);
    QFETCH(QString, ump);

    QCOMPARE(ResultText2(Result2::Um, Um, fi), um);
    QCOMPARE(ResultText2(Result2::Fi, Um, fi), phase);
    QCOMPARE(ResultText2(Result2::UmCos, Um, fi), uma);
    QCOMPARE(ResultText2(Result2::UmSin, Um, fi), ump);
    // The value for no result gives an empty text whatever the numbers are.
    QCOMPARE(ResultText2(Result2::None, Um, fi), QString());
}

// The vector starts at (110, 135) and has 25 pixels to a step; y grows downwards. For -1,5 and
// 2,598 at step 1 the end is 110 - 37,5 = 72,5, rounded to 72, and 135 - 64,95 = 70,05, rounded to
// 70.
void tst_Stend3Part2Calc::answerEnd_data()
{
    QTest::addColumn<double>("Uma");
    QTest::addColumn<double>("Ump");
    QTest::addColumn<double>("step");
    QTest::addColumn<QPoint>("end");

    // The longest offset allowed along an axis, 1048576 pixels. It keeps the coordinates well
    // within an int.
    constexpr int far = 1 << 20;
    QTest::newRow("nothing") << 0.0 << 0.0 << 1.0 << QPoint(110, 135);
    QTest::newRow("3 at 120") << -1.5 << 2.598 << 1.0 << QPoint(72, 70);
    // Halves go to the even pixel after the offset: 135 - 2,5 is 132,5 -> 132.
    QTest::newRow("halves after the offset") << 1.0 << 1.0 << 10.0 << QPoint(112, 132);
    QTest::newRow("quarter volts") << 1.0 << -1.0 << 0.25 << QPoint(210, 235);
    QTest::newRow("huge real part") << 1e300 << 0.0 << 1.0 << QPoint(110 + far, 135);
    // When one offset is too long, both are shortened by the same factor, so the direction stays:
    // the other becomes a tenth of the limit, 104857,6.
    QTest::newRow("huge, slope kept") << -1e300 << 1e299 << 1.0 << QPoint(110 - far, -104723); // 135 - 104857,6
    // Dividing by 0,25 would overflow a double here, yet the end must still lie on the diagonal.
    QTest::newRow("largest doubles") << DBL_MAX << -DBL_MAX << 0.25 << QPoint(110 + far, 135 + far);
    // 40000·25 is 1000000, below the limit, so nothing is shortened and the small part keeps its
    // full 25 pixels.
    QTest::newRow("just inside the limit") << 40000.0 << 1.0 << 1.0 << QPoint(110 + 1000000, 110);
}

void tst_Stend3Part2Calc::answerEnd()
{
    QFETCH(double, Uma);
    QFETCH(double, Ump);
    QFETCH(double, step);
    QFETCH(QPoint, end);
    QCOMPARE(AnswerEnd2(Uma, Ump, step), end);
}

// Runs the tests without creating an application object, which suffices as long as the tested code
// needs neither widgets nor an event loop.
QTEST_APPLESS_MAIN(tst_Stend3Part2Calc)
#include "tst_stend3_part2_calc.moc"
