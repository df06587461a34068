// Part two of stand 3, the step-by-step calculation, through the real
// controls: both directions press by press (texts, colours, buttons, the
// state numbers and the finishing box), the warnings, the numbers of the
// mended direction 2, the projection lines by their pixels, the reset in the
// middle of a step, and the end of part one's highlight at a part two start.

#include "signal/harmonics.h"
#include "tests/support/scriptedboxes.h"
#include "tests/support/standtestcase.h"
#include "tests/support/stend3_part2_fixture.h"
#include "toolkit/platform/look.h"
#include "toolkit/widgets/fields.h"

#include <QTest>

#include <memory>

using namespace hstest;

namespace {

// One press of the step button: what shows once its step has run.
struct Press {
    // Starts at 1 or 7 with the direction and is one higher after each of the first five presses.
    // The sixth press leaves it at 6 or 12, so the rows here stop at the fifth.
    std::uint32_t calcStep; // after the press
    // HighlightStep() read straight after the click, before a tick. Where the steps of one
    // direction follow on, it is the previous first state plus its ticks: 11 + 12 = 23, 23 + 12 =
    // 35, 35 + 3 = 38.
    std::uint32_t firstState;
    // What runHighlight() must return for the step, so a state too many or too few in the sequence
    // fails the row.
    int ticks;
    QStringList texts; // partTwoTexts() at the end of the step
};

// "name=text" pairs in the order partTwoTexts() lists them.
QStringList inFieldOrder(const QStringList &pairs)
{
    // The outer loop walks the names and the inner one the pairs, so the result takes the order of
    // partTwoNames() however the rows below are put together. A pair whose name is not in that
    // list is dropped without notice, and the comparison then fails on the length.
    QStringList out;
    for (const QString &name : partTwoNames()) {
        for (const QString &t : pairs) {
            // The equals sign belongs to the match: without it "Edit2_5Um" would also take
            // "Edit2_5Uma=4,33012701892219", and that text would come out twice.
            if (t.startsWith(name + u'='))
                out << t;
        }
    }
    return out;
}

} // namespace

// Lets a whole list of presses travel through one QTest data column and come back by QFETCH.
Q_DECLARE_METATYPE(QList<Press>)

class tst_Stend3Part2Steps : public StandTestCase {
    Q_OBJECT

public:
    // The unary plus turns the captureless lambda into a plain function pointer. The base class is
    // handed a way to get the window, not a window that must exist already.
    tst_Stend3Part2Steps()
        : StandTestCase(+[]() -> QWidget * { return window3(); })
    {
    }

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row, so
    // the two must be renamed together.
    void starts_data();
    void starts();
    void directions_data();
    void directions();
    void failedReads_data();
    void failedReads();
    void argumentOfDirection2_data();
    void argumentOfDirection2();
    void typedPhaseShown_data();
    void typedPhaseShown();
    void productsWrittenInFull_data();
    void productsWrittenInFull();
    void editingUmAfterFirstPress();
    void projectionLines();
    void stopInTheMiddle_data();
    void stopInTheMiddle();
    void startEndsPartOneHighlight_data();
    void startEndsPartOneHighlight();
};

void tst_Stend3Part2Steps::starts_data()
{
    QTest::addColumn<int>("direction");
    QTest::newRow("from Um and phase") << 1;
    QTest::newRow("from Uma and Ump") << 2;
}

// Checks the state between the start button and the first press of the step button: the prompt
// box, the two input fields of the chosen direction, the emptied inputs of the other one, and the
// single tick that ends the blue marks.
void tst_Stend3Part2Steps::starts()
{
    QFETCH(int, direction);
    const Controls3 *f = stand3();
    QLineEdit *mine[]
        = { direction == 1 ? f->Edit2_4Um : f->Edit2_1Uma, direction == 1 ? f->Edit2_4fi : f->Edit2_1Ump };
    QLineEdit *other[]
        = { direction == 1 ? f->Edit2_1Uma : f->Edit2_4Um, direction == 1 ? f->Edit2_1Ump : f->Edit2_4fi };
    // Leaves text in the inputs of the direction that is not chosen, so that finding them empty
    // further down shows the start has cleared them.
    typeInto(other[0], QStringLiteral("1"));
    typeInto(other[1], QStringLiteral("2"));

    QStringList blueWhileOpen;
    // Starts as true, the failing value: if no box opens, the hook does not run and the check for
    // a stopped timer fails instead of passing by default.
    bool timerWhileOpen = true;
    // The hook runs while the box is up, inside the click below. It is the one place to see that
    // the fields are already blue and the timer has not been started yet.
    m_boxes->setWhileOpen([&](const ShownBox &) {
        blueWhileOpen = partTwoBlue();
        timerWhileOpen = anyStandTimerRuns();
    });
    click(direction == 1 ? f->BitBtn2_Build1 : f->BitBtn2_Build2);

    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->shown()[0].kind, tk::BoxKind::Information);
    QCOMPARE(m_boxes->texts()[0],
        QStringLiteral("Введите исходные значения параметров в поля, помеченые цветом, и нажмите "
                       "\"Следующий шаг рассчетов.\""));
    // Two names, and both input fields among them, means exactly these two are blue, in whichever
    // order partTwoBlue() lists them.
    QCOMPARE(blueWhileOpen.size(), 2);
    QVERIFY(blueWhileOpen.contains(mine[0]->objectName()) && blueWhileOpen.contains(mine[1]->objectName()));
    QVERIFY(!timerWhileOpen);

    QCOMPARE(
        part2().CalcMode(), (direction == 1 ? stend3::CalcMode2::FromExponential : stend3::CalcMode2::FromAlgebraic));
    QCOMPARE(part2().CalcStep(), direction == 1 ? 1u : 7u);
    QCOMPARE(part2().HighlightStep(), direction == 1 ? 10u : 70u);
    QVERIFY(window3()->Timer_Mig2->isActive());
    QCOMPARE(enabledStartButtons(), QStringList());
    QVERIFY(f->BitBtn2_Next->isEnabled());
    QVERIFY(f->BitBtn2_reset->isEnabled());
    for (QLineEdit *e : other) {
        QVERIFY(e->text().isEmpty());
        QVERIFY(e->isReadOnly());
        QCOMPARE(colour(e), stend3::kWhite);
    }
    for (QLineEdit *e : mine) {
        QVERIFY(!e->isReadOnly());
        QCOMPARE(colour(e), stend3::kBlue);
    }

    // One tick later the marks are gone and the step button waits.
    QCOMPARE(runHighlight(), 1);
    QCOMPARE(partTwoBlue(), QStringList());
    QVERIFY(f->BitBtn2_Next->isEnabled());
    // The end of the highlight stops the timer but leaves both numbers where they were. The next
    // press goes by CalcStep().
    QCOMPARE(part2().HighlightStep(), direction == 1 ? 10u : 70u);
    QCOMPARE(part2().CalcStep(), direction == 1 ? 1u : 7u);
    QCOMPARE(m_boxes->count(), 1);
}

// Each row builds its expected texts by adding one formula line per press. The third press of
// either direction draws the vector and writes no field, so its texts equal those of the second.
// The line filled by the sixth press appears in finalTexts alone.
void tst_Stend3Part2Steps::directions_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QList<Press>>("presses");
    QTest::addColumn<QStringList>("finalTexts"); // under the box "Расчет закончен."

    {
        const QStringList in { "Edit2_4fi=30", "Edit2_4Um=5" };
        // 5·cos 30° = 4,33012701892219 to 15 significant digits, and 5·sin 30° = 2,5 exactly.
        const QStringList line5 { "Edit2_5fi=30", "Edit2_5Um=5", "Edit2_5Uma=4,33012701892219" };
        const QStringList line6 { "Edit2_6fi=30", "Edit2_6Um=5", "Edit2_6Ump=2,5" };
        const QStringList line1 { "Edit2_1Uma=4,33012701892219", "Edit2_1Ump=2,5" };
        const QStringList line2 { "Edit2_2Um=5", "Edit2_2Uma=4,33012701892219", "Edit2_2Ump=2,5" };
        const QStringList line3 { "Edit2_3fi=30", "Edit2_3Uma=4,33012701892219", "Edit2_3Ump=2,5" };
        const QList<Press> presses {
            { 2, 11, 12, inFieldOrder(in + line5) },
            { 3, 23, 12, inFieldOrder(in + line5 + line6) },
            { 4, 35, 3, inFieldOrder(in + line5 + line6) },
            { 5, 38, 8, inFieldOrder(in + line5 + line6 + line1) },
            { 6, 46, 12, inFieldOrder(in + line5 + line6 + line1 + line2) },
        };
        QTest::newRow("5 V at 30°") << 1 << "5"
                                    << "30" << presses << inFieldOrder(in + line5 + line6 + line1 + line2 + line3);
    }
    {
        // -3 + j·4 = 5·exp(j·126,87°): lines 5 and 6 give back -3 and 4.
        const QStringList in { "Edit2_1Uma=-3", "Edit2_1Ump=4" };
        const QStringList line2 { "Edit2_2Um=5", "Edit2_2Uma=-3", "Edit2_2Ump=4" };
        // The arctangent of 4 / -3 alone is -53,13°, which points to the opposite quadrant. With
        // -3 to the left and 4 up, the angle is 180° more: 126,87°.
        const QStringList line3 { "Edit2_3fi=126,869897645844", "Edit2_3Uma=-3", "Edit2_3Ump=4" };
        const QStringList line4 { "Edit2_4fi=126,869897645844", "Edit2_4Um=5" };
        const QStringList line5 { "Edit2_5fi=126,869897645844", "Edit2_5Um=5", "Edit2_5Uma=-3" };
        const QStringList line6 { "Edit2_6fi=126,869897645844", "Edit2_6Um=5", "Edit2_6Ump=4" };
        const QList<Press> presses {
            { 8, 46, 12, inFieldOrder(in + line2) },
            { 9, 58, 12, inFieldOrder(in + line2 + line3) },
            { 10, 71, 1, inFieldOrder(in + line2 + line3) },
            { 11, 72, 8, inFieldOrder(in + line2 + line3 + line4) },
            { 12, 11, 12, inFieldOrder(in + line2 + line3 + line4 + line5) },
        };
        QTest::newRow("-3 + j4") << 2 << "-3"
                                 << "4" << presses << inFieldOrder(in + line2 + line3 + line4 + line5 + line6);
    }
}

// Plays a whole calculation. After each click it checks the numbers set at once, then runs the
// step's highlight to its end and checks the texts. The sixth press is handled apart because it
// ends in a box and a reset.
void tst_Stend3Part2Steps::directions()
{
    QFETCH(int, direction);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QList<Press>, presses);
    QFETCH(QStringList, finalTexts);
    const Controls3 *f = stand3();

    click(direction == 1 ? f->BitBtn2_Build1 : f->BitBtn2_Build2);
    // Uses up the prompt's tick, so that the ticks counted below belong to the presses.
    runHighlight();
    typeInto(direction == 1 ? f->Edit2_4Um : f->Edit2_1Uma, first);
    typeInto(direction == 1 ? f->Edit2_4fi : f->Edit2_1Ump, second);
    // Drops the prompt from the record; otherwise the count of 0 boxes inside the loop could not
    // hold.
    m_boxes->clear();

    for (int i = 0; i < presses.size(); ++i) {
        const Press &p = presses[i];
        click(f->BitBtn2_Next);
        // The step button is locked while its step is being shown, so a second press cannot start
        // the next step early. The message is the number of the press, counted from 1.
        QVERIFY2(!f->BitBtn2_Next->isEnabled(), qPrintable(QString::number(i + 1)));
        QVERIFY(window3()->Timer_Mig2->isActive());
        QCOMPARE(part2().CalcStep(), p.calcStep);
        QCOMPARE(part2().HighlightStep(), p.firstState);
        QCOMPARE(runHighlight(), p.ticks);
        QCOMPARE(partTwoTexts(), p.texts);
        QCOMPARE(partTwoBlue(), QStringList());
        QVERIFY(f->BitBtn2_Next->isEnabled());
        QVERIFY(f->BitBtn2_reset->isEnabled());
        // The start buttons stay locked between the steps too; a calculation under way is left by
        // the reset button or by finishing it.
        QCOMPARE(enabledStartButtons(), QStringList());
        QCOMPARE(m_boxes->count(), 0);
    }

    // The sixth press finishes: the box over the full calculation, with no
    // timer running, then the reset.
    QStringList textsUnderBox;
    bool timerUnderBox = true;
    m_boxes->setWhileOpen([&](const ShownBox &) {
        // The texts must be taken here, under the box: the reset that follows its closing clears
        // the fields before runHighlight() returns.
        textsUnderBox = partTwoTexts();
        timerUnderBox = anyStandTimerRuns();
    });
    click(f->BitBtn2_Next);
    QCOMPARE(part2().CalcStep(), direction == 1 ? 6u : 12u);
    QCOMPARE(runHighlight(), 12);
    QCOMPARE(m_boxes->texts(), QStringList { QStringLiteral("Расчет закончен.") });
    QCOMPARE(m_boxes->shown()[0].kind, tk::BoxKind::Information);
    QCOMPARE(textsUnderBox, finalTexts);
    QVERIFY(!timerUnderBox);
    QCOMPARE(resetStateMismatch(), QString());
    // The reset restores the window but not the step number, which still tells of the finished
    // calculation until a start sets it again.
    QCOMPARE(part2().CalcStep(), direction == 1 ? 6u : 12u);
}

void tst_Stend3Part2Steps::failedReads_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("message");

    // The expected messages come from the program's own rules, so the rows check which message
    // appears for which input and do not pin its wording.
    const QString volts = tk::amplitudeRule().message;
    const QString degrees = tk::phaseRule().message;
    const QString bad = stend3::BadParametersMessage2();
    QTest::newRow("Um empty") << 1 << ""
                              << "30" << volts;
    // The point is refused as a decimal sign: the fields take a comma, as in the other rows.
    QTest::newRow("Um not a number") << 1 << "5.5"
                                     << "30" << volts;
    QTest::newRow("Um below") << 1 << "0,0009"
                              << "30" << volts;
    QTest::newRow("Um above") << 1 << "10000,5"
                              << "30" << volts;
    QTest::newRow("Um negative") << 1 << "-1"
                                 << "30" << volts;
    // Both fields are wrong, yet a single box is expected, with the message for the amplitude. The
    // amplitude is read first and its failure ends the press.
    QTest::newRow("both bad: volts first") << 1 << "0"
                                           << "" << volts;
    QTest::newRow("phase empty") << 1 << "5"
                                 << "" << degrees;
    QTest::newRow("phase above") << 1 << "5"
                                 << "1000,01" << degrees;
    QTest::newRow("phase below") << 1 << "5"
                                 << "-1001" << degrees;
    QTest::newRow("Uma empty") << 2 << ""
                               << "3" << bad;
    QTest::newRow("Ump not a number") << 2 << "3"
                                      << "abc" << bad;
    // Zero in both parts leaves a vector without length, and so without a direction to take an
    // angle from.
    QTest::newRow("both zero") << 2 << "0"
                               << "0" << bad;
    // 1e400 does not fit a double, whose largest value is about 1,8e308, so the text looks like a
    // number but gives no finite one.
    QTest::newRow("beyond doubles") << 2 << "1e400"
                                    << "1e400" << bad;
    // Each part alone is below 10000 in size; it is the modulus that is refused: the root of 8000²
    // + 6000,1² is about 10000,06.
    QTest::newRow("too large") << 2 << "-8000"
                               << "6000,1" << bad;
    QTest::newRow("too small") << 2 << "0,0001"
                               << "-0,0001" << bad;
}

// A refused first press must leave no trace: same step, same state, same picture, no timer and no
// blue field. The second half shows that correcting the fields is enough to go on, without a new
// start.
void tst_Stend3Part2Steps::failedReads()
{
    QFETCH(int, direction);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, message);
    const Controls3 *f = stand3();

    click(direction == 1 ? f->BitBtn2_Build1 : f->BitBtn2_Build2);
    runHighlight();
    typeInto(direction == 1 ? f->Edit2_4Um : f->Edit2_1Uma, first);
    typeInto(direction == 1 ? f->Edit2_4fi : f->Edit2_1Ump, second);
    m_boxes->clear();
    const QImage before = surfaceImage3();
    // The state is still that of the prompt here, 10 or 70, and a refused press must not move it.
    const std::uint32_t highlight = part2().HighlightStep();

    click(f->BitBtn2_Next);
    QCOMPARE(m_boxes->texts(), QStringList { message });
    QCOMPARE(m_boxes->shown()[0].kind, tk::BoxKind::Warning);
    QVERIFY(f->BitBtn2_Next->isEnabled());
    QCOMPARE(part2().CalcStep(), direction == 1 ? 1u : 7u);
    QCOMPARE(part2().HighlightStep(), highlight);
    QVERIFY(!anyStandTimerRuns());
    QCOMPARE(surfaceImage3(), before);
    QCOMPARE(partTwoBlue(), QStringList());

    // Corrected, the same press goes ahead.
    typeInto(direction == 1 ? f->Edit2_4Um : f->Edit2_1Uma, QStringLiteral("3"));
    typeInto(direction == 1 ? f->Edit2_4fi : f->Edit2_1Ump, QStringLiteral("4"));
    click(f->BitBtn2_Next);
    // Still the one warning from before: the accepted press adds no box of its own.
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(part2().CalcStep(), direction == 1 ? 2u : 8u);
    QVERIFY(window3()->Timer_Mig2->isActive());
}

void tst_Stend3Part2Steps::argumentOfDirection2_data()
{
    QTest::addColumn<QString>("Uma");
    QTest::addColumn<QString>("Ump");
    QTest::addColumn<double>("Um");
    QTest::addColumn<double>("fi");
    QTest::addColumn<QPoint>("tip");

    // 8 V is drawn at 2,5 V per 25 pixels, that is 10 pixels a volt: -4 V is 40 pixels left and
    // 6,9282 V is 69 pixels up. Screen y grows downwards, hence the subtraction.
    QTest::newRow("-4 + j6,9282") << "-4"
                                  << "6,9282" << 8.0 << 120.0 << QPoint(110 - 40, 135 - 69);
    // With a real part of zero the quotient Ump / Uma does not exist, so these two rows check that
    // the angle is still 90° or -90° by the sign of Ump.
    QTest::newRow("j5") << "0"
                        << "5" << 5.0 << 90.0 << QPoint(110, 135 - 50);
    QTest::newRow("-j5") << "0"
                         << "-5" << 5.0 << -90.0 << QPoint(110, 135 + 50);
}

// Checks the angle at its three outlets: the calculated value and the drawn length after the first
// press, and the texts of the finished lines under the last box.
void tst_Stend3Part2Steps::argumentOfDirection2()
{
    QFETCH(QString, Uma);
    QFETCH(QString, Ump);
    QFETCH(double, Um);
    QFETCH(double, fi);
    QFETCH(QPoint, tip);
    const Controls3 *f = stand3();

    click(f->BitBtn2_Build2);
    runHighlight();
    typeInto(f->Edit2_1Uma, Uma);
    typeInto(f->Edit2_1Ump, Ump);
    m_boxes->clear();
    QStringList under;
    m_boxes->setWhileOpen([&](const ShownBox &) { under = partTwoTexts(); });
    for (int press = 0; press < 6; ++press) {
        click(f->BitBtn2_Next);
        runHighlight();
        if (press == 0) {
            // The vector at once, in the quadrant of what was typed.
            QVERIFY(std::fabs(part2().Um1() - Um) < 1e-4);
            QVERIFY(std::fabs(part2().fi1() - fi) < 1e-4);
            const QPoint end = stend3::VectorEnd3(part2().Um1(), part2().fi1(), sig::AxisStep(part2().Um1()));
            QCOMPARE(end, tip);
            // A one-pixel line has one pixel for each step along its longer side, and its tip is
            // not coloured. For the tip 40 left and 69 up that makes 69 blue pixels.
            QCOMPARE(countPixels(surfaceImage3(), kBluePixel, stend3::kVectorArea),
                std::max(std::abs(tip.x() - 110), std::abs(tip.y() - 135)));
        }
    }
    QCOMPARE(m_boxes->texts(), QStringList { QStringLiteral("Расчет закончен.") });

    // Lines 5 and 6 give back the typed values with their signs.
    auto value = [&](const char *name) {
        for (const QString &t : under) {
            if (t.startsWith(QLatin1String(name) + u'='))
                return t.section(u'=', 1).replace(u',', u'.').toDouble();
        }
        // A field that is not in the list gives NaN. Comparisons with NaN are false, so the checks
        // below fail for a missing field instead of reading it as 0.
        return qQNaN();
    };
    // Tighter than the checks of angle and amplitude, because these values should return to the
    // typed number itself, not to a rounded ideal. The typed Uma texts hold no comma, so they
    // convert directly; Ump needs its comma replaced.
    QVERIFY(std::fabs(value("Edit2_5Uma") - Uma.toDouble()) < 1e-9);
    QVERIFY(std::fabs(value("Edit2_6Ump") - QString(Ump).replace(u',', u'.').toDouble()) < 1e-9);
    QVERIFY(std::fabs(value("Edit2_3fi") - fi) < 1e-4);
    QVERIFY(std::fabs(value("Edit2_2Um") - Um) < 1e-4);
    QCOMPARE(resetStateMismatch(), QString());
}

// 400° and -1000° lie outside one turn and point the same way as 40° and 80°. The fields must
// repeat what was typed and not the reduced angle.
void tst_Stend3Part2Steps::typedPhaseShown_data()
{
    QTest::addColumn<QString>("fi");
    QTest::newRow("120") << "120";
    QTest::newRow("400") << "400";
    QTest::newRow("-1000") << "-1000";
}

void tst_Stend3Part2Steps::typedPhaseShown()
{
    QFETCH(QString, fi);
    const Controls3 *f = stand3();
    click(f->BitBtn2_Build1);
    runHighlight();
    typeInto(f->Edit2_4Um, QStringLiteral("4"));
    typeInto(f->Edit2_4fi, fi);
    QStringList under;
    m_boxes->setWhileOpen([&](const ShownBox &) { under = partTwoTexts(); });
    for (int press = 0; press < 6; ++press) {
        click(f->BitBtn2_Next);
        runHighlight();
        // The third press draws the vector. At 1 V per 25 pixels, 4 V is 100 pixels long, and the
        // blue count is the longer of its two projections.
        if (press == 2) {
            // The vector follows the sine and cosine of the typed angle.
            const QPoint end = stend3::VectorEnd3(4, fi.toDouble(), 1);
            QCOMPARE(countPixels(surfaceImage3(), kBluePixel, stend3::kVectorArea),
                std::max(std::abs(end.x() - 110), std::abs(end.y() - 135)));
            // The axes cross at this pixel, so blue here means the vector is painted over them.
            // Setting the alpha byte leaves the comparison to the colour alone.
            QCOMPARE(surfaceImage3().pixel(110, 135) | 0xff000000u, kBluePixel);
        }
    }
    QVERIFY(under.contains(QStringLiteral("Edit2_3fi=") + fi));
    QVERIFY(under.contains(QStringLiteral("Edit2_5fi=") + fi));
}

void tst_Stend3Part2Steps::productsWrittenInFull_data()
{
    QTest::addColumn<QString>("Um");
    QTest::addColumn<QString>("fi");
    QTest::addColumn<QString>("uma");
    QTest::addColumn<QString>("ump");
    // Um·cos φ and Um·sin φ lie just beside a half in the 15th digit, their
    // doubles on the other side (3,99939078062557, 0,069809625749134,
    // 4,24264068711928).
    QTest::newRow("4 V at 1°") << "4"
                               << "1"
                               << "3,99939078062556"
                               << "0,0698096257491341";
    QTest::newRow("6 V at 45°") << "6"
                                << "45"
                                << "4,24264068711929"
                                << "4,24264068711929";
}

void tst_Stend3Part2Steps::productsWrittenInFull()
{
    QFETCH(QString, Um);
    QFETCH(QString, fi);
    QFETCH(QString, uma);
    QFETCH(QString, ump);
    const Controls3 *f = stand3();
    click(f->BitBtn2_Build1);
    runHighlight();
    typeInto(f->Edit2_4Um, Um);
    typeInto(f->Edit2_4fi, fi);
    click(f->BitBtn2_Next);
    runHighlight();
    QCOMPARE(f->Edit2_5Uma->text(), uma);
    click(f->BitBtn2_Next);
    runHighlight();
    QCOMPARE(f->Edit2_6Ump->text(), ump);
    QCOMPARE(m_boxes->count(), 1); // the prompt only
}

// Separates the texts that are carried from a field at the moment of a press from the values that
// were read once at the first press.
void tst_Stend3Part2Steps::editingUmAfterFirstPress()
{
    const Controls3 *f = stand3();
    click(f->BitBtn2_Build1);
    runHighlight();
    typeInto(f->Edit2_4Um, QStringLiteral("5"));
    typeInto(f->Edit2_4fi, QStringLiteral("30"));
    click(f->BitBtn2_Next);
    runHighlight();
    const QImage curve = surfaceImage3().copy(stend3::kTimeArea);

    // The carries show the new text; the results and the plots keep the
    // values of the first press.
    typeInto(f->Edit2_4Um, QStringLiteral("7"));
    click(f->BitBtn2_Next);
    runHighlight();
    QCOMPARE(f->Edit2_6Um->text(), QStringLiteral("7"));
    // 5·sin 30° = 2,5; a fresh read of the field would have given 3,5.
    QCOMPARE(f->Edit2_6Ump->text(), QStringLiteral("2,5"));
    QCOMPARE(f->Edit2_5Um->text(), QStringLiteral("5"));
    click(f->BitBtn2_Next);
    runHighlight();
    QCOMPARE(surfaceImage3().copy(stend3::kTimeArea), curve);
    // At 2,5 V per 25 pixels, 5 V at 30° ends 43 pixels right and 25 up of the origin (110, 135),
    // so the line has 43 blue pixels.
    const QPoint end = stend3::VectorEnd3(5, 30, 2.5);
    QCOMPARE(end, QPoint(153, 110));
    QCOMPARE(countPixels(surfaceImage3(), kBluePixel, stend3::kVectorArea), 43);
    click(f->BitBtn2_Next);
    runHighlight();
    click(f->BitBtn2_Next);
    runHighlight();
    QCOMPARE(f->Edit2_2Um->text(), QStringLiteral("5"));
}

// Goes through the third press one tick at a time, since each of its three states adds one thing:
// the line for Ump, the line for Uma, the vector.
void tst_Stend3Part2Steps::projectionLines()
{
    const Controls3 *f = stand3();
    click(f->BitBtn2_Build1);
    runHighlight();
    typeInto(f->Edit2_4Um, QStringLiteral("5"));
    typeInto(f->Edit2_4fi, QStringLiteral("30"));
    click(f->BitBtn2_Next);
    runHighlight();
    click(f->BitBtn2_Next);
    runHighlight();
    const QImage before = surfaceImage3();

    // 5 V at 30° on 2,5 V a step: Ump 2,5 V is 25 pixels up, Uma 4,33 V is
    // 43 pixels right.
    const int lineY = 135 - 25;
    const int lineX = 110 + 43;
    click(f->BitBtn2_Next);
    QVERIFY(tickMig()); // state 35
    QImage image = surfaceImage3();
    for (int x = 10; x < 210; ++x) {
        // The pattern alone would give white here, as 100 leaves 4 when divided by 6, but the axis
        // is black.
        if (x == 110)
            continue; // the vertical axis
        // Dashes of three black and three white pixels, counted from the start of the line: x 10
        // to 12 black, 13 to 15 white.
        const QRgb want = (x - 10) % 6 < 3 ? kBlackPixel : kWhitePixel;
        QVERIFY2((image.pixel(x, lineY) | 0xff000000u) == want, qPrintable(QStringLiteral("x %1").arg(x)));
    }
    // By the pattern this pixel would be black, as 200 leaves 2 when divided by 6. White shows
    // that the line stops before it.
    QCOMPARE(image.pixel(210, lineY) | 0xff000000u, kWhitePixel);
    QCOMPARE(labelMismatch(image, 80, lineY - 15, QStringLiteral("Ump")), QString());
    // The projections belong to the vector diagram, so the oscillogram beside it must stay the
    // same to the pixel.
    QCOMPARE(image.copy(stend3::kTimeArea), before.copy(stend3::kTimeArea));

    QVERIFY(tickMig()); // state 36
    image = surfaceImage3();
    for (int y = 10; y < 260; ++y) {
        if (y == 135 || y == lineY)
            continue; // the horizontal axis, the other projection
        const QRgb want = (y - 10) % 6 < 3 ? kBlackPixel : kWhitePixel;
        QVERIFY2((image.pixel(lineX, y) | 0xff000000u) == want, qPrintable(QStringLiteral("y %1").arg(y)));
    }
    QCOMPARE(image.pixel(lineX, 260) | 0xff000000u, kWhitePixel);
    QCOMPARE(labelMismatch(image, lineX + 2, 120, QStringLiteral("Uma")), QString());
    QCOMPARE(countPixels(image, kBluePixel, stend3::kVectorArea), 0);

    // State 37: the vector over the dotted lines, to where they cross.
    QVERIFY(tickMig());
    image = surfaceImage3();
    QCOMPARE(countPixels(image, kBluePixel, stend3::kVectorArea), 43);
    QCOMPARE(image.pixel(110, 135) | 0xff000000u, kBluePixel);
    // At step 42 of 43 the line has risen 42·25/43 = 24,4 pixels, which puts it at y 111, one
    // below the tip's row.
    QCOMPARE(image.pixel(lineX - 1, lineY + 1) | 0xff000000u, kBluePixel); // the last step before the tip
    QVERIFY(!window3()->Timer_Mig2->isActive());
    QVERIFY(f->BitBtn2_Next->isEnabled());
}

// A count of ticks stops the last press in the middle of its highlight; -1 lets it run out, so
// that the stop comes while no step is running. With 0 presses the stop falls into the prompt's
// own highlight.
void tst_Stend3Part2Steps::stopInTheMiddle_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("how");

    QTest::newRow("prompt tick, reset button") << 1 << 0 << 0 << "reset";
    QTest::newRow("line 5, reset button") << 1 << 1 << 5 << "reset";
    QTest::newRow("projections, reset button") << 1 << 3 << 2 << "reset";
    // 10 of the 12 ticks of the last step, so the window is left shortly before the finishing box
    // would open.
    QTest::newRow("line 3, exit button") << 1 << 6 << 10 << "exit";
    QTest::newRow("line 2, close box") << 2 << 1 << 3 << "close";
    QTest::newRow("waiting, reset button") << 2 << 2 << -1 << "reset";
}

void tst_Stend3Part2Steps::stopInTheMiddle()
{
    QFETCH(int, direction);
    QFETCH(int, presses);
    QFETCH(int, ticks);
    QFETCH(QString, how);
    const Controls3 *f = stand3();

    click(direction == 1 ? f->BitBtn2_Build1 : f->BitBtn2_Build2);
    if (presses > 0) {
        runHighlight();
        typeInto(direction == 1 ? f->Edit2_4Um : f->Edit2_1Uma, QStringLiteral("3"));
        typeInto(direction == 1 ? f->Edit2_4fi : f->Edit2_1Ump, QStringLiteral("4"));
    }
    for (int p = 0; p < presses; ++p) {
        click(f->BitBtn2_Next);
        // The presses before the last run to their end, because the step button is locked until
        // then. The last one is left for the loop below to tick, unless the row asks for the full
        // run.
        if (p + 1 < presses || ticks < 0)
            runHighlight();
    }
    for (int t = 0; t < ticks; ++t)
        QVERIFY(tickMig());
    const std::uint32_t highlight = part2().HighlightStep();
    const std::uint32_t calcStep = part2().CalcStep();

    if (how == QLatin1String("reset"))
        click(f->BitBtn2_reset);
    else if (how == QLatin1String("exit"))
        click(f->BitBtn_Exit);
    else
        window3()->close();
    QCOMPARE(resetStateMismatch(), QString());
    // Both numbers survive the stop. What makes the calculation end is the stopped timer and the
    // reset controls, which the two checks below confirm.
    QCOMPARE(part2().HighlightStep(), highlight);
    QCOMPARE(part2().CalcStep(), calcStep);
    QVERIFY(!tickMig());
    QVERIFY(!anyStandTimerRuns());
}

void tst_Stend3Part2Steps::startEndsPartOneHighlight_data()
{
    QTest::addColumn<QString>("button");
    // The sign chooses the build button and the size gives the ticks. Zero falls on the side of
    // BitBtn1_Build2, as the test is for greater than zero. The sizes stay below three, so the
    // highlight is still on at the start of part two.
    QTest::addColumn<int>("partOneTicks");
    QTest::newRow("Build1, one signal") << "BitBtn2_Build1" << 1;
    QTest::newRow("Build1, both signals") << "BitBtn2_Build1" << -1;
    QTest::newRow("Build2, both signals") << "BitBtn2_Build2" << -2;
    QTest::newRow("Build2, before a tick") << "BitBtn2_Build2" << 0;
    QTest::newRow("Examination, both signals") << "BitBtn2_Examination" << -1;
}

void tst_Stend3Part2Steps::startEndsPartOneHighlight()
{
    QFETCH(QString, button);
    QFETCH(int, partOneTicks);
    const Controls3 *f = stand3();

    // Part one's build marks its fields and highlights them for three ticks;
    // a negative count builds both signals (blue and red).
    typePartOne(QStringLiteral("3"), QStringLiteral("20"), QStringLiteral("5"), QStringLiteral("70"));
    click(partOneTicks > 0 ? f->BitBtn1_Build1 : f->BitBtn1_Build2);
    for (int t = 0; t < std::abs(partOneTicks); ++t)
        QVERIFY(tickMig());
    QVERIFY(window3()->Timer_Mig->isActive());
    QVERIFY(partOneColours().contains(u'b'));

    // Left empty, so that a start without a box fails the comparison with eight white fields.
    QString coloursUnderBox;
    bool timerUnderBox = true;
    m_boxes->setWhileOpen([&](const ShownBox &) {
        coloursUnderBox = partOneColours();
        timerUnderBox = anyStandTimerRuns();
    });
    // The buttons are found by object name, so the names in the rows must match those in the
    // window.
    click(window3()->findChild<QAbstractButton *>(button));
    QCOMPARE(coloursUnderBox, QStringLiteral("wwwwwwww"));
    QVERIFY(!timerUnderBox);
    QCOMPARE(partOneColours(), QStringLiteral("wwwwwwww"));

    // Whatever runs now is part two's own.
    while (tickMig()) {
        // Part two's states begin at 10. A smaller number during this run would mean that the tick
        // was not part two's.
        QVERIFY2(part2().HighlightStep() >= 10, qPrintable(QString::number(part2().HighlightStep())));
        QCOMPARE(partOneColours(), QStringLiteral("wwwwwwww"));
    }
    QCOMPARE(partOneColours(), QStringLiteral("wwwwwwww"));
    QCOMPARE(partTwoBlue(), QStringList());
}

QTEST_MAIN(tst_Stend3Part2Steps)
#include "moc_standtestcase.cpp"
#include "tst_stend3_part2_steps.moc"
