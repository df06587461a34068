// Stand 3's two parts without a window: part one's checks, highlight,
// demonstration and knowledge check; part two's steps in both directions,
// its demonstration played phase by phase with its waits, and its knowledge
// check; what each reset keeps; and which part counts as running.

#include "signal/harmonics.h"
#include "stands/stend3/part1model.h"
#include "stands/stend3/part2model.h"
#include "tests/support/rangemessages.h"
#include "toolkit/teaching/fieldrules.h"

#include <QObject>
#include <QTest>

#include <cmath>

using stend3::Action2;
using stend3::DemoAction2;
using stend3::Highlight1;
using stend3::PartOne;
using stend3::PartOneInput;
using stend3::PartOneSteps;
using stend3::PartTwo;
using stend3::PartTwoInput;

Q_DECLARE_METATYPE(PartOneInput)
Q_DECLARE_METATYPE(PartOneSteps)

namespace {

const PartOneInput kDefaults { "8", "0", "8", "90" };

// The highlight as one letter group per tick: c copies n rows, r and l turn
// the right-hand and left-hand fields of n rows white, ? asks the question.
QString playHighlight(PartOne &m)
{
    QStringList ticks;
    for (int guard = 0; guard < 10 && m.highlightRuns(); ++guard) {
        const Highlight1 h = m.highlightTick();
        QString t;
        if (h.copyRows)
            t += QStringLiteral("c%1").arg(h.copyRows);
        if (h.rightWhiteRows)
            t += QStringLiteral("r%1").arg(h.rightWhiteRows);
        if (h.leftWhiteRows)
            t += QStringLiteral("l%1").arg(h.leftWhiteRows);
        if (h.ask)
            t += u'?';
        ticks << t;
    }
    return ticks.join(u' ');
}

// Ticks part two's highlight until it stops; the ticks and the last action.
std::pair<int, Action2> runSteps(PartTwo &m)
{
    int ticks = 0;
    Action2 last = Action2::Halt;
    while (m.highlightRuns() && ticks < 1000) {
        const stend3::Tick2 tick = m.highlightTick();
        if (!tick.state)
            break;
        last = tick.next.action;
        ++ticks;
    }
    return { ticks, last };
}

// What the window does with a phase of the demonstration, without drawing.
void completePhase(PartTwo &m)
{
    const stend3::Phase2 *phase = m.currentPhase();
    if (phase->example != 0)
        m.setUpExample(stend3::DemoExamples2()[size_t(phase->example - 1)]);
    m.phaseCompleted();
}

// Plays the demonstration as the window does, waits included, up to the
// hand-over into `phase`, whose RunDemo2Step is the caller's.
void playUntilPhase(PartTwo &m, std::uint8_t phase)
{
    while (m.Demo2Step() < phase) {
        if (m.RunDemo2Step(false) == DemoAction2::Wait)
            (void)m.waitOver();
        completePhase(m);
        runSteps(m);
    }
}

} // namespace

class tst_Stend3Model : public QObject {
    Q_OBJECT

private slots:
    void messagesAsShown();
    void partOneChecks_data();
    void partOneChecks();
    void partOneHighlights();
    void partOneDemonstration_data();
    void partOneDemonstration();
    void partOneCheck();
    void partOneReset();

    void partTwoDirections_data();
    void partTwoDirections();
    void partTwoRefusedReading();
    void partTwoDemonstration();
    void partTwoPausedWait();
    void partTwoCheckAndReset();
};

void tst_Stend3Model::messagesAsShown()
{
    QCOMPARE(hstest::rangeMessage3(0),
        QStringLiteral("Вы неправильно ввели количество вольт в функции U1. Это значение должно быть в интервале от "
                       "0,001 до 10000"));
    QCOMPARE(hstest::rangeMessage3(1),
        QStringLiteral("Вы неправильно ввели количество градусов в функции U1. Это значение должно быть в интервале "
                       "от -1000 до 1000"));
    QCOMPARE(hstest::rangeMessage3(2),
        QStringLiteral("Вы неправильно ввели количество вольт в функции U2. Это значение должно быть в интервале от "
                       "0,001 до 10000"));
    QCOMPARE(hstest::rangeMessage3(3),
        QStringLiteral("Вы неправильно ввели количество градусов в функции U2. Это значение должно быть в интервале "
                       "от -1000 до 1000"));
    QCOMPARE(tk::amplitudeRule().message,
        QStringLiteral(
            "Вы неправильно ввели количество вольт. Это значение должно быть в интервале от 0,001 до 10000"));
    QCOMPARE(tk::phaseRule().message,
        QStringLiteral(
            "Вы неправильно ввели количество градусов. Это значение должно быть в интервале от -1000 до 1000"));
}

void tst_Stend3Model::partOneChecks_data()
{
    QTest::addColumn<int>("signalCount");
    QTest::addColumn<PartOneInput>("input");
    QTest::addColumn<int>("message"); // rangeMessage3, -1 none
    QTest::addColumn<QList<double>>("stored"); // Um1, fi1, Um2, fi2 afterwards

    QTest::newRow("defaults, one") << 1 << kDefaults << -1 << QList<double> { 8, 0, 0, 0 };
    QTest::newRow("defaults, two") << 2 << kDefaults << -1 << QList<double> { 8, 0, 8, 90 };
    QTest::newRow("bounds") << 2 << PartOneInput { "0,001", "-1000", "10000", "1000" } << -1
                            << QList<double> { 0.001, -1000, 10000, 1000 };
    QTest::newRow("Um1 below") << 2 << PartOneInput { "0,0009", "0", "8", "90" } << 0
                               << QList<double> { 0.0009, 0, 0, 0 };
    QTest::newRow("Um1 empty") << 1 << PartOneInput { "", "0", "", "" } << 0 << QList<double> { 0, 0, 0, 0 };
    QTest::newRow("fi1 not a number") << 1 << PartOneInput { "5", "abc", "", "" } << 1
                                      << QList<double> { 5, -1001, 0, 0 };
    QTest::newRow("signal 2 ignored by one")
        << 1 << PartOneInput { "5", "30", "x", "y" } << -1 << QList<double> { 5, 30, 0, 0 };
    QTest::newRow("both bad: U1 reported")
        << 2 << PartOneInput { "0", "0", "0", "0" } << 0 << QList<double> { 0, 0, 0, 0 };
    QTest::newRow("Um2 above") << 2 << PartOneInput { "5", "30", "10000,5", "0" } << 2
                               << QList<double> { 5, 30, 10000.5, 0 };
    QTest::newRow("fi2 above, kept") << 2 << PartOneInput { "5", "30", "8", "1001" } << 3
                                     << QList<double> { 5, 30, 8, 1001 };
}

void tst_Stend3Model::partOneChecks()
{
    QFETCH(int, signalCount);
    QFETCH(PartOneInput, input);
    QFETCH(int, message);
    QFETCH(QList<double>, stored);

    PartOne m;
    const std::optional<QString> shown = m.CheckPartOneInput(signalCount, input);
    QCOMPARE(shown.has_value(), message >= 0);
    if (shown)
        QCOMPARE(*shown, hstest::rangeMessage3(message));
    QCOMPARE(QList<double>({ m.Um1(), m.fi1(), m.Um2(), m.fi2() }), stored);

    // A refused build starts nothing; an accepted one its highlight.
    PartOne b;
    const bool refused = (signalCount == 1 ? b.build1(input) : b.build2(input)).has_value();
    QCOMPARE(refused, message >= 0);
    QCOMPARE(b.highlightRuns(), !refused);
    QCOMPARE(b.HighlightStep(), refused ? 0u : signalCount == 1 ? 1u : 4u);
}

void tst_Stend3Model::partOneHighlights()
{
    PartOne m;
    QVERIFY(!m.build1(kDefaults));
    QCOMPARE(m.build1SignalCount(), 1);
    QCOMPARE(playHighlight(m), QStringLiteral("c1 r1 l1"));
    QCOMPARE(m.HighlightStep(), 3u);
    QVERIFY(!m.build2(kDefaults));
    QCOMPARE(playHighlight(m), QStringLiteral("c2 r2 l2"));
    QCOMPARE(m.HighlightStep(), 6u);

    // A build during a sequence starts it again at the next tick.
    QVERIFY(!m.build2(kDefaults));
    (void)m.highlightTick();
    QVERIFY(!m.build1(kDefaults));
    QCOMPARE(playHighlight(m), QStringLiteral("c1 r1 l1"));

    // Before any build there is no state to show.
    PartOne fresh;
    const Highlight1 h = fresh.highlightTick();
    QVERIFY(!h.copyRows && !h.rightWhiteRows && !h.leftWhiteRows && !h.ask);
    QCOMPARE(fresh.HighlightStep(), 0u);
    QVERIFY(!fresh.highlightRuns());

    QVERIFY(!m.build1(kDefaults));
    QVERIFY(m.highlightRuns());
    m.endHighlight();
    QVERIFY(!m.highlightRuns());
}

void tst_Stend3Model::partOneDemonstration_data()
{
    QTest::addColumn<PartOneSteps>("steps");
    QTest::addColumn<int>("lastStep"); // the step that leaves a range
    QTest::addColumn<QList<double>>("values"); // after it

    QTest::newRow("defaults: φ2 +10 to 1010") << PartOneSteps { 0, 0, 0, 10 } << 92 << QList<double> { 8, 0, 8, 1010 };
    QTest::newRow("Um1 -1 to 0") << PartOneSteps { -1, 0, 0, 10 } << 8 << QList<double> { 0, 0, 8, 170 };
    QTest::newRow("Um2 +100 beyond 10000")
        << PartOneSteps { 0, -45, 100, 0 } << 23 << QList<double> { 8, -1035, 2308, 90 };
}

void tst_Stend3Model::partOneDemonstration()
{
    QFETCH(PartOneSteps, steps);
    QFETCH(int, lastStep);
    QFETCH(QList<double>, values);

    PartOne m;
    QVERIFY(!m.startDemonstration(kDefaults));
    QVERIFY(m.busy());
    QVERIFY(m.demonstrationTicks());
    QCOMPARE(m.HighlightStep(), 4u);

    // Paused and released: the same values go on.
    m.pause(true);
    QVERIFY(!m.demonstrationTicks());
    m.pause(false);
    QVERIFY(m.demonstrationTicks());

    int step = 0;
    bool goesOn = true;
    while (goesOn && step < 200) {
        // The transfer of both signals is over before the next step.
        for (int tick = 0; tick < 3; ++tick)
            (void)m.highlightTick();
        goesOn = m.demonstrationStep(steps);
        ++step;
        if (goesOn) {
            QCOMPARE(m.HighlightStep(), 4u);
            QVERIFY(m.highlightRuns());
        }
    }
    QCOMPARE(step, lastStep);
    QCOMPARE(QList<double>({ m.Um1(), m.fi1(), m.Um2(), m.fi2() }), values);
    QVERIFY(!m.demonstrationTicks());
    QCOMPARE(m.HighlightStep(), 6u);
}

void tst_Stend3Model::partOneCheck()
{
    PartOne m;
    m.showCheck();
    QVERIFY(m.busy());
    QVERIFY(!m.Part1ExamActive());
    m.startCheck(6, 90);
    QVERIFY(m.Part1ExamActive());
    QCOMPARE(QList<double>({ m.Um1(), m.fi1(), m.Um2(), m.fi2() }), QList<double>({ 7, 90, 7, 90 }));
    QVERIFY(m.signals3().exercise);
    QCOMPARE(m.periodText(), QStringLiteral("0,02"));
    QCOMPARE(m.shiftText(), QStringLiteral("0,005"));
    for (const auto &[fi, text] :
        { std::pair { 0, "0" }, std::pair { 360, "0,02" }, std::pair { 1, "5,55555555555556E-5" } }) {
        m.startCheck(0, fi);
        QCOMPARE(m.shiftText(), QString::fromUtf8(text));
    }

    // The student's build: signal 1 replaced, the exercise kept, both drawn,
    // and the question at the end of the highlight.
    QVERIFY(!m.build1({ "3", "40", "nonsense", "" }));
    QCOMPARE(m.build1SignalCount(), 2);
    QCOMPARE(QList<double>({ m.Um1(), m.fi1(), m.Um2(), m.fi2() }), QList<double>({ 3, 40, 1, 1 }));
    QCOMPARE(m.largerAmplitude(), 3.0);
    QCOMPARE(playHighlight(m), QStringLiteral("c1 r1 l1?"));
}

void tst_Stend3Model::partOneReset()
{
    PartOne m;
    QVERIFY(!m.startDemonstration({ "3", "45", "2", "-30" }));
    m.startCheck(1, 2);
    m.reset();
    QVERIFY(!m.busy());
    QVERIFY(!m.Part1ExamActive());
    QVERIFY(!m.demonstrationTicks());
    QVERIFY(!m.highlightRuns());
    // The values and the state number stay for the next activity to set.
    QCOMPARE(QList<double>({ m.Um1(), m.fi1(), m.Um2(), m.fi2() }), QList<double>({ 2, 2, 2, 2 }));
    QCOMPARE(m.HighlightStep(), 4u);
}

void tst_Stend3Model::partTwoDirections_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QList<int>>("ticks"); // of each of the six steps
    QTest::addColumn<double>("Um");
    QTest::addColumn<double>("fi");

    QTest::newRow("from Um and φ") << 1 << QList<int> { 12, 12, 3, 8, 12, 12 } << 5.0 << 30.0;
    QTest::newRow("from Uma and Ump") << 2 << QList<int> { 12, 12, 1, 8, 12, 12 } << 5.0
                                      << std::atan2(3.0, 4.0) * 180 / M_PI;
}

void tst_Stend3Model::partTwoDirections()
{
    QFETCH(int, direction);
    QFETCH(QList<int>, ticks);
    QFETCH(double, Um);
    QFETCH(double, fi);

    PartTwo m;
    m.startDirection(direction == 1 ? stend3::CalcMode2::FromExponential : stend3::CalcMode2::FromAlgebraic);
    QVERIFY(m.busy());
    QCOMPARE(m.CalcMode(), (direction == 1 ? stend3::CalcMode2::FromExponential : stend3::CalcMode2::FromAlgebraic));
    QVERIFY(!m.highlightRuns()); // not before the prompt is closed
    m.directionPrompted();
    QCOMPARE(m.HighlightStep(), direction == 1 ? 10u : 70u);
    QCOMPARE(m.CalcStep(), direction == 1 ? 1u : 7u);
    // The inputs lose their mark and the step button waits.
    QCOMPARE(runSteps(m), std::make_pair(1, Action2::Halt));
    QVERIFY(!m.stepRuns());

    // Each step holds the step button until it stops; the last one ends
    // the calculation, and the reset with it.
    const PartTwoInput input { "5", "30", "4", "3" };
    for (int press = 0; press < 6; ++press) {
        const stend3::NextStep2 step = m.next(input);
        QVERIFY(step.runs);
        QVERIFY(step.message.isEmpty());
        QCOMPARE(step.read != stend3::Read2::None, press == 0);
        QVERIFY(m.stepRuns());
        const auto [count, last] = runSteps(m);
        QCOMPARE(count, ticks[press]);
        QCOMPARE(last, press == 5 ? Action2::Finish : Action2::Stop);
        QVERIFY(!m.highlightRuns());
        QCOMPARE(m.stepRuns(), last == Action2::Finish);
    }
    QVERIFY(std::abs(m.Um1() - Um) < 1e-12);
    QVERIFY(std::abs(m.fi1() - fi) < 1e-12);
    QCOMPARE(m.CalcStep(), direction == 1 ? 6u : 12u);
    // A press after the finish would repeat the last step; the window resets first.
    m.reset();
    QVERIFY(!m.busy());
    QVERIFY(!m.stepRuns());
    QCOMPARE(m.CalcStep(), direction == 1 ? 6u : 12u);
    QCOMPARE(m.CalcMode(), (direction == 1 ? stend3::CalcMode2::FromExponential : stend3::CalcMode2::FromAlgebraic));
}

void tst_Stend3Model::partTwoRefusedReading()
{
    PartTwo m;
    m.startDirection(stend3::CalcMode2::FromExponential);
    m.directionPrompted();
    runSteps(m);
    stend3::NextStep2 step = m.next({ "", "30", "", "" });
    QVERIFY(!step.runs);
    QCOMPARE(step.message, tk::amplitudeRule().message);
    QCOMPARE(m.Um1(), 0.0); // kept as read
    QCOMPARE(m.CalcStep(), 1u);
    QVERIFY(!m.stepRuns()); // the step button stays usable
    QVERIFY(!m.highlightRuns());
    step = m.next({ "5", "1000,5", "", "" });
    QCOMPARE(step.message, tk::phaseRule().message);
    QCOMPARE(m.fi1(), 1000.5);

    m.startDirection(stend3::CalcMode2::FromAlgebraic);
    m.directionPrompted();
    runSteps(m);
    step = m.next({ "", "", "abc", "3" });
    QCOMPARE(step.message, stend3::BadParametersMessage2());
    QCOMPARE(m.CalcStep(), 7u);
    // Before a direction is chosen the step button does nothing.
    PartTwo fresh;
    step = fresh.next({ "5", "30", "4", "3" });
    QVERIFY(!step.runs && step.message.isEmpty());
    QCOMPARE(fresh.CalcStep(), 0u);
    QVERIFY(!fresh.highlightRuns());
}

void tst_Stend3Model::partTwoDemonstration()
{
    PartTwo m;
    m.startDemonstration();
    QVERIFY(m.busy());
    QCOMPARE(m.highlightIntervalMs(), 500);

    // Phase by phase, as the window plays it: the ticks of each chain and
    // the waits between the examples.
    QList<int> chains;
    int waits = 0;
    int ticks = 0;
    DemoAction2 action = m.RunDemo2Step(false);
    for (int guard = 0; guard < 20 && action != DemoAction2::Finish; ++guard) {
        if (action == DemoAction2::Wait) {
            QVERIFY(m.waitRuns());
            QVERIFY(!m.highlightRuns());
            QVERIFY(m.waitOver());
            ++waits;
        }
        completePhase(m);
        QVERIFY(m.highlightRuns());
        for (;;) {
            const stend3::Tick2 tick = m.highlightTick();
            QVERIFY(tick.state);
            ++ticks;
            QVERIFY(tick.next.action == Action2::Continue || tick.next.action == Action2::HandOver);
            if (tick.next.action == Action2::HandOver)
                break;
        }
        QVERIFY(!m.highlightRuns());
        if (m.Demo2Step() % 2 == 1 || m.Demo2Step() == 7) {
            chains << ticks;
            ticks = 0;
        }
        action = m.RunDemo2Step(false);
    }
    QCOMPARE(action, DemoAction2::Finish);
    QCOMPARE(chains, (QList<int> { 1 + 59, 1 + 59, 1 + 57 }));
    QCOMPARE(waits, 2);
    QCOMPARE(m.Um1(), std::nextafter(8.0, 0.0));
    QCOMPARE(m.CalcMode(), stend3::CalcMode2::FromAlgebraic);

    m.reset();
    QVERIFY(!m.busy());
    QCOMPARE(m.highlightIntervalMs(), 250);
    QCOMPARE(m.RunDemo2Step(false), DemoAction2::Finish); // Demo2Step stays
}

void tst_Stend3Model::partTwoPausedWait()
{
    PartTwo m;
    m.startDemonstration();
    playUntilPhase(m, 3);
    // A pause already down holds the wait from its start.
    QCOMPARE(m.RunDemo2Step(true), DemoAction2::Wait);
    QVERIFY(m.Demo2Waiting());
    QVERIFY(!m.waitRuns());
    m.pause(false);
    QVERIFY(m.waitRuns());
    QVERIFY(!m.highlightRuns());
    m.pause(true);
    QVERIFY(!m.waitRuns());
    m.pause(false);
    QVERIFY(m.waitOver());
    QVERIFY(!m.Demo2Waiting());
    QVERIFY(!m.waitOver()); // nothing left to complete
    completePhase(m);
    QCOMPARE(m.Demo2Step(), std::uint8_t(4));
    QCOMPARE(m.HighlightStep(), 10u);
    QCOMPARE(m.Um1(), 9.0);
    // Outside a wait the pause holds the highlight.
    m.pause(true);
    QVERIFY(!m.highlightRuns());
    m.pause(false);
    QVERIFY(m.highlightRuns());
    // A stop in a wait ends it.
    runSteps(m);
    playUntilPhase(m, 5);
    QCOMPARE(m.RunDemo2Step(false), DemoAction2::Wait);
    m.reset();
    QVERIFY(!m.waitRuns());
    QVERIFY(!m.waitOver());
}

void tst_Stend3Model::partTwoCheckAndReset()
{
    PartTwo m;
    m.showCheck();
    QVERIFY(m.busy());
    m.startCheck(2, 120);
    QCOMPARE(m.Um1(), 3.0);
    QCOMPARE(m.fi1(), 120.0);
    QVERIFY(!m.signals3().exercise);
    // The correct answer ends on the tip of the reference vector, give or
    // take the rounding of a half pixel.
    const QPoint tip = stend3::VectorEnd3(3, 120, sig::AxisStep(3));
    const QPoint end = m.answerEnd(-1.5, 3 * std::sin(120 * M_PI / 180));
    QVERIFY2((end - tip).manhattanLength() <= 1, qPrintable(QStringLiteral("%1,%2").arg(end.x()).arg(end.y())));
    QCOMPARE(m.answerEnd(0, 0), QPoint(110, 135));
    m.reset();
    QVERIFY(!m.busy());
    QCOMPARE(m.Um1(), 3.0);
}

QTEST_GUILESS_MAIN(tst_Stend3Model)
#include "tst_stend3_model.moc"
