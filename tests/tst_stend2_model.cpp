// Stand 2's state and transitions without a window: the builds and their
// checks, a run ticked to its end and what follows it, when the run's timer
// is due, the demonstration's steps and limits, and the knowledge check from
// its draws to the answer.

#include "signal/harmonics.h"
#include "stands/stend2/model2.h"
#include "tests/support/rangemessages.h"
#include "toolkit/teaching/fieldrules.h"

#include <QTest>

#include <tuple>

using sig::HarmonicSteps;
using stend2::AfterTick2;
using stend2::Model2;

// Exercises Model2 alone, with no window and no real timer. A build checks and stores the signals,
// startRun() begins a run at step 1, and tickDrawing() and advance() move through it until
// advance() answers something other than Running. That answer says what follows: nothing more, a
// step of the demonstration or the question of the knowledge check. Calls that can refuse their
// input return the message to show, so an empty optional means success. The two registrations here
// let signals and steps be columns of the data tables.
Q_DECLARE_METATYPE(sig::Harmonic)
Q_DECLARE_METATYPE(sig::HarmonicSteps)

namespace {

// These are the values the window's fields start with, 1 0,1 0 and 1 0,1 90.
const sig::Harmonic kDefault1 { 1, 0.1, 0 };
const sig::Harmonic kDefault2 { 1, 0.1, 90 };
// The steps the lists are reset to.
const sig::HarmonicSteps kDefaultSteps1 { 1, 0.05, 10 };
const sig::HarmonicSteps kDefaultSteps2 { 1, -0.01, -10 };

// Ticks the run to its end; the number of ticks and what followed the last.
std::pair<int, AfterTick2> tickToEnd(Model2 &m)
{
    int ticks = 0;
    AfterTick2 next = AfterTick2::Running;
    // tickDrawing() describes the step that advance() then leaves, so they are called in this
    // order. The cap lies far above the 479 ticks of a run and ends the loop if the run itself
    // does not.
    while (next == AfterTick2::Running && ticks < 100000) {
        (void)m.tickDrawing();
        next = m.advance();
        ++ticks;
    }
    return { ticks, next };
}

} // namespace

class tst_Stend2Model : public QObject {
    Q_OBJECT

private slots:
    void build_data();
    void build();
    void failedBuildKeepsTheReadValues();
    void runToItsEnd();
    void whatFollowsARun_data();
    void whatFollowsARun();
    void buildTimerDue_data();
    void buildTimerDue();
    void demonstrationSteps_data();
    void demonstrationSteps();
    void demonstrationGoChecksWhatTakesPart();
    void checkStartsFromTheDraws();
    void checkTexts_data();
    void checkTexts();
    void checkAnswer();
    void resetKeepsSignalsAndScale();
};

void tst_Stend2Model::build_data()
{
    QTest::addColumn<bool>("both");
    QTest::addColumn<sig::Harmonic>("read1");
    QTest::addColumn<sig::Harmonic>("read2");
    QTest::addColumn<QString>("message");
    // The scale expected after an accepted build; the 0.0 of the refused rows is not compared.
    QTest::addColumn<double>("voltStep");

    // Written out in full, so the rows also hold the wording and the bounds quoted in it.
    const QString u1Volts = QStringLiteral(
        "Вы неправильно ввели количество вольт в функции U1. Это значение должно быть в интервале от 0,001 до 10000");
    const QString u1Hertz = QStringLiteral(
        "Вы неправильно ввели количество герц в функции U1. Это значение должно быть в интервале от 0,0625 до 0,5");
    const QString u1Degrees = QStringLiteral("Вы неправильно ввели количество градусов в функции U1. Это значение "
                                             "должно быть в интервале от -1000 до 1000");
    const QString u2Volts = QStringLiteral(
        "Вы неправильно ввели количество вольт в функции U2. Это значение должно быть в интервале от 0,001 до 10000");
    const QString u2Hertz = QStringLiteral(
        "Вы неправильно ввели количество герц в функции U2. Это значение должно быть в интервале от 0,0625 до 0,5");
    const QString u2Degrees = QStringLiteral("Вы неправильно ввели количество градусов в функции U2. Это значение "
                                             "должно быть в интервале от -1000 до 1000");
    // Stands for fields that are not numbers. Passed as the second signal to a row that builds the
    // first alone, it must make no difference.
    const sig::Harmonic nonsense { tk::kUnreadableAmplitude, tk::kUnreadableFrequency, tk::kUnreadablePhase };

    QTest::newRow("first, defaults") << false << kDefault1 << nonsense << QString() << 0.25;
    // The bounds themselves are accepted, here and in the next row.
    QTest::newRow("first, bounds low") << false << sig::Harmonic { 0.001, 0.0625, -1000 } << nonsense << QString()
                                       << 0.001;
    QTest::newRow("first, bounds high") << false << sig::Harmonic { 10000, 0.5, 1000 } << nonsense << QString()
                                        << 2500.0;
    QTest::newRow("first, 10001 V") << false << sig::Harmonic { 10001, 0.1, 0 } << kDefault2 << u1Volts << 0.0;
    QTest::newRow("first, below 0,001 V") << false << sig::Harmonic { 0.00099, 0.1, 0 } << kDefault2 << u1Volts << 0.0;
    QTest::newRow("first, 0,06 Hz") << false << sig::Harmonic { 1, 0.06, 0 } << kDefault2 << u1Hertz << 0.0;
    QTest::newRow("first, 0,51 Hz") << false << sig::Harmonic { 1, 0.51, 0 } << kDefault2 << u1Hertz << 0.0;
    QTest::newRow("first, -1001°") << false << sig::Harmonic { 1, 0.1, -1001 } << kDefault2 << u1Degrees << 0.0;
    QTest::newRow("first, 1001°") << false << sig::Harmonic { 1, 0.1, 1001 } << kDefault2 << u1Degrees << 0.0;
    // All three values are bad, but volts, hertz and degrees are checked in that order and the
    // first failure is reported, so volts are named.
    QTest::newRow("first, not numbers") << false << nonsense << kDefault2 << u1Volts << 0.0;
    QTest::newRow("both, defaults") << true << kDefault1 << kDefault2 << QString() << 0.25;
    // One scale serves both signals and follows the larger amplitude: 5 V gives 2.5 whichever
    // signal has it.
    QTest::newRow("both, larger second") << true << kDefault1 << sig::Harmonic { 5, 0.1, 0 } << QString() << 2.5;
    QTest::newRow("both, larger first") << true << sig::Harmonic { 5, 0.1, 0 } << kDefault2 << QString() << 2.5;
    QTest::newRow("both, second volts") << true << kDefault1 << sig::Harmonic { 0, 0.1, 0 } << u2Volts << 0.0;
    QTest::newRow("both, second hertz") << true << kDefault1 << sig::Harmonic { 1, 0.6, 0 } << u2Hertz << 0.0;
    QTest::newRow("both, second phase") << true << kDefault1 << sig::Harmonic { 1, 0.1, -1001 } << u2Degrees << 0.0;
    // The first signal is checked before the second, so the message names U1.
    QTest::newRow("both, both wrong") << true << nonsense << nonsense << u1Volts << 0.0;
}

void tst_Stend2Model::build()
{
    QFETCH(bool, both);
    QFETCH(sig::Harmonic, read1);
    QFETCH(sig::Harmonic, read2);
    QFETCH(QString, message);
    QFETCH(double, voltStep);

    Model2 m;
    const std::optional<QString> said = both ? m.buildBoth(read1, read2) : m.buildFirst(read1);
    QCOMPARE(said.value_or(QString()), message);
    // The mode and the first signal are taken over even when the build is refused, so these
    // comparisons hold for accepted and refused rows alike.
    QCOMPARE(m.PlotMode(), both ? stend2::PlotMode2::Both : stend2::PlotMode2::First);
    QCOMPARE(m.Um1(), read1.Um);
    QCOMPARE(m.F1(), read1.F);
    QCOMPARE(m.fi1(), read1.fi);
    if (message.isEmpty()) {
        QCOMPARE(m.VoltStep(), voltStep);
        m.startRun();
        QCOMPARE(m.BuildStep(), 1);
        // ShownRun() records what startRun() began to trace, apart from the values that later
        // builds store.
        QCOMPARE(m.ShownRun().plotMode, m.PlotMode());
        QCOMPARE(m.ShownRun().first.Um, read1.Um);
    }
    // The first graph alone never takes in the second signal's fields.
    if (!both)
        QCOMPARE(m.Um2(), 0.0);
}

void tst_Stend2Model::failedBuildKeepsTheReadValues()
{
    Model2 m;
    QVERIFY(!m.buildBoth(kDefault1, kDefault2));
    m.startRun();
    // The rejected amplitude stays stored, the second signal untouched; the
    // record of the run on screen still names the one that was traced.
    QCOMPARE(m.buildBoth(sig::Harmonic { 20000, 0.2, 5 }, sig::Harmonic { 3, 0.3, 3 }), hstest::rangeMessage2(0));
    QCOMPARE(m.Um1(), 20000.0);
    // The check ended at the first signal's 20000 V, so the second was not taken over: it is still
    // 1 V and 90°, not the 3 and 3 just passed in. When the first signal is in range, the second
    // is stored even if it is refused, and demonstrationSteps() relies on that.
    QCOMPARE(m.Um2(), 1.0);
    QCOMPARE(m.fi2(), 90.0);
    QCOMPARE(m.ShownRun().first.Um, 1.0);
    // A refused build does not change the scale either.
    QCOMPARE(m.VoltStep(), 0.25);
}

void tst_Stend2Model::runToItsEnd()
{
    Model2 m;
    QVERIFY(!m.buildBoth(kDefault1, kDefault2));
    m.startRun();

    stend2::TickDrawing2 d = m.tickDrawing();
    QVERIFY(!d.firstRed);
    QVERIFY(d.second);
    // The axis lies at y = 135, where the first signal starts with phase 0. The second starts at y
    // = 35, because sin 90° is 1 and 1 V at 0.25 V a step is 100 pixels.
    QCOMPARE(d.firstFrom, QPoint(320, 135));
    QCOMPARE(d.secondFrom, QPoint(320, 35));
    // Both tips fit a circle of 100 pixels around (110, 135) that is turned by 1.44° a tick. The
    // first is now at 1.44° and the second at 91.44°.
    QCOMPARE(d.firstTip, QPoint(210, 132));
    QCOMPARE(d.secondTip, QPoint(107, 35));
    QCOMPARE(d.firstTo.x(), 321);
    QVERIFY(d.firstTo.y() < 135); // the first curve rises

    int ticks = 0;
    AfterTick2 next = AfterTick2::Running;
    while (next == AfterTick2::Running) {
        d = m.tickDrawing();
        next = m.advance();
        ++ticks;
    }
    QCOMPARE(ticks, stend2::kTicksPerRun);
    QCOMPARE(next, AfterTick2::Ended);
    // The counter stands one past the last tick.
    QCOMPARE(m.BuildStep(), 480);
    // A tick covers one pixel column: 320 + 479 = 799.
    QCOMPARE(d.firstTo.x(), 799);
    // 479 ticks of 1.44° make 689.76°, which is 329.76° on the circle: 110 + 100·cos gives 196 and
    // 135 - 100·sin gives 185. The second tip, 90° ahead, is at 59.76°, which gives (160, 49).
    QCOMPARE(d.firstTip, QPoint(196, 185));
    QCOMPARE(d.secondTip, QPoint(160, 49));

    // A new run starts from t = 0 again.
    m.startRun();
    QCOMPARE(m.tickDrawing().firstFrom, QPoint(320, 135));
}

void tst_Stend2Model::whatFollowsARun_data()
{
    QTest::addColumn<int>("mode"); // 0 build, 1 demonstration, 2 hidden graph of the check, 3 the student's
    QTest::addColumn<AfterTick2>("after");
    QTest::newRow("build") << 0 << AfterTick2::Ended;
    QTest::newRow("demonstration") << 1 << AfterTick2::DemonstrationStep;
    QTest::newRow("hidden graph") << 2 << AfterTick2::Ended;
    QTest::newRow("student's graph") << 3 << AfterTick2::AskSatisfied;
}

void tst_Stend2Model::whatFollowsARun()
{
    QFETCH(int, mode);
    QFETCH(AfterTick2, after);
    Model2 m;
    if (mode == 0) {
        QVERIFY(!m.buildFirst(kDefault1));
        m.startRun();
    } else if (mode == 1) {
        m.startDemonstration();
        QVERIFY(!m.demonstrationGo(true, kDefault1, kDefault2));
        m.startRun();
    } else {
        // startCheck() sets up the hidden run itself, so mode 2 can be ticked without startRun().
        // Mode 3 adds the student's answer: during a check buildFirst() leads to the mode Both,
        // and the end of that run brings the question.
        m.startCheck(3, 1000, 45);
        if (mode == 3) {
            QVERIFY(!m.buildFirst(kDefault1));
            QCOMPARE(m.PlotMode(), stend2::PlotMode2::Both);
            m.startRun();
        }
    }
    const auto [ticks, next] = tickToEnd(m);
    QCOMPARE(ticks, stend2::kTicksPerRun);
    QCOMPARE(next, after);
}

void tst_Stend2Model::buildTimerDue_data()
{
    // Each step is an action and whether Timer_Build is due after it.
    QTest::addColumn<QString>("script");
    QTest::newRow("a build's run ticked to its end") << "buildBoth=0 run=1 tick=1 end=0";
    QTest::newRow("a refused build stops the run") << "buildBoth=0 run=1 tick=1 refused=0";
    // Between the build and startRun() the timer has to rest, or the old run would tick on with
    // the new values.
    QTest::newRow("an accepted build stops it until its own run") << "buildFirst=0 run=1 tick=1 buildFirst=0 run=1";
    QTest::newRow("the pause halts the run, which goes on") << "demo=0 go=0 run=1 down=0 up=1 end=0";
    QTest::newRow("a demonstration step ends the run") << "demo=0 go=0 run=1 tick=1 step=0 run=1";
    // The closing run=1 shows that the pause is gone; were it still in force, the new run would
    // not be due.
    QTest::newRow("the reset stops the run and lifts the pause")
        << "demo=0 go=0 run=1 down=0 reset=0 buildBoth=0 run=1";
    // After startCheck() the timer is still not due, which leaves room for the start box to be
    // shown and closed before the run begins.
    QTest::newRow("the check's run starts when the window starts it") << "check=0 run=1 end=0";
}

void tst_Stend2Model::buildTimerDue()
{
    QFETCH(QString, script);
    Model2 m;
    QVERIFY(!m.buildTicks());
    const QStringList steps = script.split(u' ');
    for (const QString &step : steps) {
        const QString action = step.section(u'=', 0, 0);
        if (action == u"buildFirst") {
            QVERIFY(!m.buildFirst(kDefault1));
        } else if (action == u"buildBoth") {
            QVERIFY(!m.buildBoth(kDefault1, kDefault2));
        } else if (action == u"refused") {
            QVERIFY(m.buildFirst(sig::Harmonic { 20000, 0.1, 0 }));
        } else if (action == u"run") {
            m.startRun();
        } else if (action == u"tick") {
            (void)m.tickDrawing();
            QCOMPARE(m.advance(), AfterTick2::Running);
        } else if (action == u"end") {
            // The ticks left in a run already under way: after one tick the step is 2, so 479 - 1
            // = 478 remain.
            const int left = stend2::kTicksPerRun - (m.BuildStep() - 1);
            QCOMPARE(tickToEnd(m).first, left);
        } else if (action == u"demo") {
            m.startDemonstration();
        } else if (action == u"go") {
            QVERIFY(!m.demonstrationGo(false, kDefault1, kDefault2));
        } else if (action == u"step") {
            QVERIFY(m.demonstrationStep(false, kDefaultSteps1, kDefaultSteps2));
        } else if (action == u"down" || action == u"up") {
            m.pause(action == u"down");
        } else if (action == u"check") {
            m.startCheck(3, 1000, 45);
        } else if (action == u"reset") {
            m.reset();
        } else {
            // A mistyped action has to fail here, as it would otherwise be passed over without
            // testing anything.
            QFAIL(qPrintable(QStringLiteral("no such action: ") + action));
        }
        QVERIFY2(m.buildTicks() == (step.section(u'=', 1) == u"1"), qPrintable(QStringLiteral("after ") + step));
    }
}

void tst_Stend2Model::demonstrationSteps_data()
{
    QTest::addColumn<bool>("firstOnly");
    QTest::addColumn<sig::HarmonicSteps>("steps1");
    QTest::addColumn<sig::HarmonicSteps>("steps2");
    QTest::addColumn<sig::Harmonic>("start2");
    QTest::addColumn<int>("steps"); // steps that start a run before the limit
    QTest::addColumn<sig::Harmonic>("atLimit1");

    // Go has already started one run before these steps, so 8 steps make nine runs in all. The
    // step that fails is still applied, which leaves the first signal at 0.55 Hz, past the bound
    // of 0.5.
    QTest::newRow("first only, defaults")
        << true << kDefaultSteps1 << kDefaultSteps2 << kDefault2 << 8 << sig::Harmonic { 10, 0.55, 90 };
    // The second frequency ends this one: 0.1 - 4·0.01 = 0.06 is below 0.0625, while the first
    // signal is still in range at 0.3 Hz.
    QTest::newRow("both, defaults") << false << kDefaultSteps1 << kDefaultSteps2 << kDefault2 << 3
                                    << sig::Harmonic { 5, 0.3, 40 };
    QTest::newRow("amplitude step -100") << true << sig::HarmonicSteps { -100, 0.05, 10 } << kDefaultSteps2 << kDefault2
                                         << 0 << sig::Harmonic { -99, 0.15, 10 };
    // The second signal plays no part with the first alone, even out of range.
    QTest::newRow("first only, second out of range")
        << true << sig::HarmonicSteps { 0, 0, 100 } << kDefaultSteps2 << sig::Harmonic { 0, 0, -1001 } << 10
        << sig::Harmonic { 1, 0.1, 1100 };
}

void tst_Stend2Model::demonstrationSteps()
{
    QFETCH(bool, firstOnly);
    QFETCH(sig::HarmonicSteps, steps1);
    QFETCH(sig::HarmonicSteps, steps2);
    QFETCH(sig::Harmonic, start2);
    QFETCH(int, steps);
    QFETCH(sig::Harmonic, atLimit1);

    Model2 m;
    m.startDemonstration();
    QVERIFY(m.DemoActive2());
    // The second signal as the demonstration finds it: a build stores it
    // even when it is refused.
    (void)m.buildBoth(kDefault1, start2);
    QVERIFY(!m.demonstrationGo(firstOnly, kDefault1, start2));
    m.startRun();
    int runs = 0;
    // In the row with steps of 100° the loop starts ten runs, up to 1000°, which is still
    // accepted; the eleventh step gives 1100° and returns false. The bound on runs ends the loop
    // if no step ever fails.
    while (m.demonstrationStep(firstOnly, steps1, steps2) && runs < 1000) {
        ++runs;
        m.startRun();
        QVERIFY(stend2::InRange2(m.first()));
        // The scale is worked out anew for each step, and the second amplitude is left out of it
        // when the first signal runs alone.
        QCOMPARE(
            m.VoltStep(), stend2::VoltStepFor2(m.Um1(), firstOnly ? std::nullopt : std::optional<double>(m.Um2())));
    }
    QCOMPARE(runs, steps);
    // The values stepped past the limit are what the fields show meanwhile.
    QCOMPARE(m.Um1(), atLimit1.Um);
    QCOMPARE(m.F1(), atLimit1.F);
    QCOMPARE(m.fi1(), atLimit1.fi);
    if (firstOnly) {
        // The second signal was neither checked nor stepped, so it keeps what the build above
        // stored.
        QCOMPARE(m.Um2(), start2.Um);
        QCOMPARE(m.fi2(), start2.fi);
    }
}

void tst_Stend2Model::demonstrationGoChecksWhatTakesPart()
{
    Model2 m;
    m.startDemonstration();
    const sig::Harmonic badSecond { 1, 0, 90 };
    // Message 4 is the one for the second signal's frequency, here 0 Hz. The next line passes the
    // same signal with the first one alone taking part, and it is not checked.
    QCOMPARE(m.demonstrationGo(false, kDefault1, badSecond), hstest::rangeMessage2(4));
    QVERIFY(!m.demonstrationGo(true, kDefault1, badSecond));
    QCOMPARE(m.PlotMode(), stend2::PlotMode2::First);

    // Steps of nothing redraw the same graphs run after run.
    m.startRun();
    // Empty steps add 0, so no value moves towards a bound and each of the 50 steps may start a
    // run.
    for (int k = 0; k < 50; ++k) {
        QVERIFY(m.demonstrationStep(true, sig::HarmonicSteps {}, sig::HarmonicSteps {}));
        QCOMPARE(m.F1(), 0.1);
    }
    // 0,1 + 0,05 is kept as the nearest double of 0,15.
    QVERIFY(m.demonstrationStep(true, sig::HarmonicSteps { 0, 0.05, 0 }, sig::HarmonicSteps {}));
    QCOMPARE(m.F1(), 0.15);
}

void tst_Stend2Model::checkStartsFromTheDraws()
{
    Model2 m;
    // A failed build before the check leaves nothing behind in it.
    QVERIFY(m.buildFirst(sig::Harmonic { 0, 0, 0 }));
    m.reset();
    // The draws become 6 + 1 = 7 V, 0.0625 + 3375/10000 = 0.4 Hz and 200°.
    m.startCheck(6, 3375, 200);
    QVERIFY(m.ExamActive2());
    QVERIFY(!m.DemoActive2());
    QCOMPARE(m.PlotMode(), stend2::PlotMode2::Hidden);
    QCOMPARE(m.Um2(), 7.0);
    QCOMPARE(m.F2(), 0.4);
    QCOMPARE(m.fi2(), 200.0);
    // The hidden signal is stored in the first signal's place as well. That is the curve the
    // hidden run draws, in red and without a second one.
    QCOMPARE(m.Um1(), 7.0);
    QCOMPARE(m.F1(), 0.4);
    QCOMPARE(m.fi1(), 200.0);
    QCOMPARE(m.VoltStep(), 2.5);
    QCOMPARE(m.BuildStep(), 1);
    QCOMPARE(m.ShownRun().plotMode, stend2::PlotMode2::Hidden);
    QVERIFY(m.ShownRun().exam);
    QVERIFY(m.tickDrawing().firstRed);
    QVERIFY(!m.tickDrawing().second);

    // The extremes of the draws stay inside what the check accepts.
    for (const auto &[um, f, fi] : { std::tuple { 0, 0, 0 }, std::tuple { 9, 4375, 360 } }) {
        Model2 e;
        e.startCheck(um, f, fi);
        // The lowest draws give 1 V, 0.0625 Hz and 0°, the highest 10 V, 0.5 Hz and 360°. Both
        // frequencies sit exactly on a bound, so rounding must not push them past it.
        QVERIFY(stend2::InRange2(e.second()));
    }

    // A wrong answer value leaves the hidden signal for the next attempt.
    QCOMPARE(m.buildFirst(sig::Harmonic { 1, 0.7, 0 }), hstest::rangeMessage2(1));
    // The answer goes into the first signal, so refusing it leaves the hidden one, kept in the
    // second, untouched.
    QCOMPARE(m.Um2(), 7.0);
    QCOMPARE(m.F2(), 0.4);
    QCOMPARE(m.fi2(), 200.0);
    // The answer is traced beside it, on the larger one's scale.
    QVERIFY(!m.buildFirst(sig::Harmonic { 1, 0.4, 200 }));
    QCOMPARE(m.PlotMode(), stend2::PlotMode2::Both);
    // An answer of 1 V would give 0.25 by itself; the hidden 7 V keeps the scale at 2.5.
    QCOMPARE(m.VoltStep(), 2.5);
}

void tst_Stend2Model::checkTexts_data()
{
    QTest::addColumn<int>("drawF");
    QTest::addColumn<int>("drawFi");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("shift");
    // The shift is φ/(360·F), so 0° gives 0, 360° a whole period, and 180° at 0,5 Hz half of the 2
    // s.
    QTest::newRow("0,3 Hz, 0°") << 2375 << 0 << "3,33333333333333"
                                << "0";
    QTest::newRow("0,3 Hz, 360°") << 2375 << 360 << "3,33333333333333"
                                  << "3,33333333333333";
    QTest::newRow("0,0625 Hz, 90°") << 0 << 90 << "16"
                                    << "4";
    QTest::newRow("0,5 Hz, 180°") << 4375 << 180 << "2"
                                  << "1";
}

void tst_Stend2Model::checkTexts()
{
    QFETCH(int, drawF);
    QFETCH(int, drawFi);
    QFETCH(QString, period);
    QFETCH(QString, shift);
    Model2 m;
    // The amplitude draw is 0 throughout, as neither text depends on it.
    m.startCheck(0, drawF, drawFi);
    QCOMPARE(m.periodText(), period);
    QCOMPARE(m.shiftText(), shift);
}

void tst_Stend2Model::checkAnswer()
{
    Model2 m;
    // The draws hide 3 V, 0.0725 Hz and 30°. The answer below differs in frequency and phase,
    // which shows that the question comes even when the answer is wrong.
    m.startCheck(2, 100, 30);
    QVERIFY(!m.buildFirst(sig::Harmonic { 3, 0.2, 10 }));
    m.startRun();
    QCOMPARE(tickToEnd(m).second, AfterTick2::AskSatisfied);

    // No keeps the check and both graphs; the student may build again.
    QVERIFY(!m.answerSatisfied(false));
    QVERIFY(m.ExamActive2());
    QCOMPARE(m.PlotMode(), stend2::PlotMode2::Both);
    // No leaves the counter where the run ended, so tracing again takes another build and
    // startRun().
    QCOMPARE(m.BuildStep(), 480);
    QVERIFY(!m.buildFirst(sig::Harmonic { 3, 0.2, 10 }));
    m.startRun();
    QCOMPARE(tickToEnd(m).second, AfterTick2::AskSatisfied);

    // Yes ends it.
    QVERIFY(m.answerSatisfied(true));
    QVERIFY(!m.ExamActive2());
    // Yes also puts the counter back to the start, as reset() does.
    QCOMPARE(m.BuildStep(), 1);
}

// A reset ends the mode and the run but not the data. Code that needs the starting signals after
// it has to store them anew.
void tst_Stend2Model::resetKeepsSignalsAndScale()
{
    Model2 m;
    m.startDemonstration();
    QVERIFY(!m.demonstrationGo(false, sig::Harmonic { 2, 0.2, 20 }, sig::Harmonic { 30, 0.3, 30 }));
    m.startRun();
    (void)m.advance();
    m.reset();
    QVERIFY(!m.DemoActive2());
    QVERIFY(!m.ExamActive2());
    QCOMPARE(m.BuildStep(), 1);
    QCOMPARE(m.PlotMode(), stend2::PlotMode2::Both);
    // This is still the scale of the larger amplitude, the second signal's 30 V.
    QCOMPARE(m.VoltStep(), sig::AxisStep(30));
    QCOMPARE(m.Um1(), 2.0);
    QCOMPARE(m.fi2(), 30.0);
}

// No window is opened here, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(tst_Stend2Model)
#include "tst_stend2_model.moc"
