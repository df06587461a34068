// Stand 1's demonstration: set-up, the sweep driven tick by tick (the timer's
// handler is called directly), its end at a limit, pause and stop, and a
// build field that stops holding a number while the sweep runs.

#include "app/unit1.h"
#include "signal/numbertext.h"
#include "tests/support/appwindows.h"
#include "tests/support/scriptedboxes.h"
#include "tests/support/standtestcase.h"
#include "tests/support/stend1_fixture.h"
#include "toolkit/platform/dialogs.h"
#include "toolkit/platform/look.h"
#include "toolkit/widgets/fields.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace hstest;

namespace {

// The tests work the stand through its own widgets and then compare fields, timer, message boxes
// and the drawn surface with what is expected. A test usually opens the set-up, fills in start
// values, presses play and calls tick(), which runs the timer's handler at once, so a hundred
// ticks need no waiting. Each tick takes its running values from the texts of the build fields and
// writes the new ones back there. The link between tests is m_defaultImage, taken afresh before
// each one and used to tell whether the stand has really returned to rest.
const QString kEndMessage = QStringLiteral("Один из параметров достиг предела, демонстрация завершена.");

// The handler runs whether or not the timer is active, so a call says nothing about the timer
// itself. Tests that care about it ask isActive() separately.
void tick()
{
    window1()->Timer_demonstrationTimer();
}

// Item indexes of the step lists.
enum StepItem { Minus100, Minus10, Minus1, MinusTenth, Zero, Tenth, One, Ten, Hundred };
// The values are list indexes, not degrees: Minus45 is 0 and ZeroDeg is 4. Unscoped enumerators
// share the namespace with StepItem, hence the "deg" endings where Minus10 and Minus1 are already
// taken.
enum PhaseItem { Minus45, Minus30, Minus10deg, Minus1deg, ZeroDeg, OneDeg, TenDeg, ThirtyDeg, FortyFiveDeg };

} // namespace

// Tests of the sweep as the user sees it. The rules for steps and limits are tested without a
// window in tst_stend1_model.cpp.
class tst_Stend1Demo : public StandTestCase {
    Q_OBJECT

public:
    // The unary plus turns the captureless lambda into a plain function pointer. window1() runs
    // when that pointer is called, not while the argument is being built.
    tst_Stend1Demo()
        : StandTestCase(+[]() -> QWidget * { return window1(); })
    {
    }

private slots:
    // Qt Test calls initTestCase once, and init and cleanup around each test function and each
    // data row. All three run the StandTestCase version first and add their own part after it.
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test runs these slots in the order declared, but none may lean on the one before, since
    // cleanup and init come in between.
    void setUpState();
    // Qt Test finds the table by the ending _data and then runs badStartValues once for each row.
    void badStartValues_data();
    void badStartValues();
    void sweepFromStartingValuesEndsAtPhaseLimit();
    void amplitudeStepsDownToZero();
    void tenthStepsStayExact();
    void frequencyCrossingFifteenSwitchesToMilliseconds();
    void kilohertzStartUnit();
    void stepListsTakeEffectAtNextTick();
    void pauseAndResume();
    void pauseThenStop();
    void closingDuringSweepStopsIt();
    void fieldNotANumberSkipsTicks();

private:
    // Demonstration button, the start values typed, play.
    void startSweep(const QString &Um, const QString &F, const QString &fi, int unit = 0);

    // The surface at rest. Comparisons with it are pixel by pixel, so a leftover of an earlier
    // curve or other axes would show.
    QImage m_defaultImage;
};

void tst_Stend1Demo::initTestCase()
{
    StandTestCase::initTestCase();
    // One tick a second. pauseAndResume relies on the same figure when it looks at the time
    // remaining.
    QCOMPARE(window1()->Timer_demonstration->interval(), 1000);
    QVERIFY(!window1()->Timer_demonstration->isActive());
}

void tst_Stend1Demo::init()
{
    StandTestCase::init();
    // Taken after the base init, so it shows the state in which the test body begins.
    m_defaultImage = surfaceImage1();
}

void tst_Stend1Demo::cleanup()
{
    StandTestCase::cleanup();
    // Several tests, tenthStepsStayExact among them, end with the sweep still running. This holds
    // only if the base cleanup has stopped it, so that no late tick can reach the next test.
    QVERIFY(!window1()->Timer_demonstration->isActive());
}

// Does not check that the sweep began: badStartValues uses it for starts that are refused, and the
// others look at the boxes or the timer themselves. The step lists are left alone, so a tick adds
// 1 to amplitude, 1 to frequency and 10 to phase. Unit 0 is hertz and 1 is kilohertz.
void tst_Stend1Demo::startSweep(const QString &Um, const QString &F, const QString &fi, int unit)
{
    // This click has to come first, because it opens the set-up in which the start fields and the
    // play button are enabled.
    click(stand1()->BitBtn_demonstration);
    stand1()->ComboBox_demo_Hz->setCurrentIndex(unit);
    typeInto(stand1()->Edit_D_Um, Um);
    typeInto(stand1()->Edit_D_F, F);
    typeInto(stand1()->Edit_D_fi, fi);
    click(stand1()->BitBtn_D_Go);
}

void tst_Stend1Demo::setUpState()
{
    click(stand1()->BitBtn_demonstration);
    const Controls1 *f = stand1();
    // The element type is spelled out because the members are of different widget classes, from
    // which a bare braced list could not deduce one type.
    for (QWidget *w : std::initializer_list<QWidget *> { f->ComboBox_demo_Hz, f->Edit_D_Um, f->Edit_D_F, f->Edit_D_fi,
             f->ComboBox_D_dUm, f->ComboBox_D_dF, f->ComboBox_D_dfi, f->BitBtn_D_Go, f->BitBtn_D_exit, f->Edit_B_Um,
             f->Edit_B_F, f->Edit_B_fi, f->ComboBox_Build_Hz, f->BitBtn_exit })
        QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
    // The other modes are shut while the set-up is open, and pause has nothing to act on before
    // play. The build fields above stay open even though the build button is not.
    for (QWidget *w : std::initializer_list<QWidget *> { f->BitBtn_demonstration, f->BitBtn_BuildDiagram,
             f->BitBtn_examination, f->SpeedButton_D_Pause, f->BitBtn_Ex_exit })
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    QVERIFY(!window1()->Timer_demonstration->isActive());
    QVERIFY(surfaceImage1() == m_defaultImage);
    QCOMPARE(m_boxes->count(), 0);

    // The step lists hold their fixed items.
    QStringList steps;
    for (int i = 0; i < f->ComboBox_D_dUm->count(); ++i)
        steps << f->ComboBox_D_dUm->itemText(i);
    // The order counts as much as the texts, since tests choose by StepItem index: MinusTenth is 3
    // and must be "-0,1", Tenth is 5 and must be "0,1".
    QCOMPARE(steps, QStringList({ "-100", "-10", "-1", "-0,1", "0", "0,1", "1", "10", "100" }));
    QStringList phaseSteps;
    for (int i = 0; i < f->ComboBox_D_dfi->count(); ++i)
        phaseSteps << f->ComboBox_D_dfi->itemText(i);
    // The same tie to PhaseItem: Minus45 must find "-45" at index 0 and ZeroDeg must find "0" at
    // index 4.
    QCOMPARE(phaseSteps, QStringList({ "-45", "-30", "-10", "-1", "0", "1", "10", "30", "45" }));

    // Stop from the set-up goes back to idle.
    click(f->BitBtn_D_exit);
    // The helper answers with a text that is empty when nothing differs, so a failed comparison
    // prints the difference itself.
    QCOMPARE(startingStateMismatch(), QString());
}

void tst_Stend1Demo::badStartValues_data()
{
    // The expected message is taken from the rule objects, so a change of wording needs no change
    // here. The literal texts are pinned in the model's tests.
    QTest::addColumn<QString>("Um");
    QTest::addColumn<QString>("F");
    QTest::addColumn<QString>("fi");
    QTest::addColumn<QString>("message");

    // clang-format off
    QTest::newRow("amplitude 0") << "0" << "1" << "0" << tk::amplitudeRule().message;
    // Two fields are bad but one message is expected: checking goes amplitude, frequency, phase
    // and stops at the first failure.
    QTest::newRow("amplitude letters, frequency too") << "x" << "y" << "0" << tk::amplitudeRule().message;
    // The upper bound is 999, so 1000 is the first whole number past it.
    QTest::newRow("frequency 1000") << "1" << "1000" << "0" << tk::frequencyRule(stend1::kFrequencyRange1).message;
    // The decimal sign is the comma. "1.5" is therefore not a number at all, and such a text gets
    // the same range message as a number out of range.
    QTest::newRow("frequency with a point") << "1" << "1.5" << "0" << tk::frequencyRule(stend1::kFrequencyRange1).message;
    QTest::newRow("empty phase") << "1" << "1" << "" << tk::phaseRule().message;
    QTest::newRow("phase 1001") << "1" << "1" << "1001" << tk::phaseRule().message;
    // clang-format on
}

void tst_Stend1Demo::badStartValues()
{
    QFETCH(QString, Um);
    QFETCH(QString, F);
    QFETCH(QString, fi);
    QFETCH(QString, message);

    // Kilohertz is chosen on purpose: if a refused start still copied its unit, the build list
    // would stand at 1 instead of the 0 expected below.
    startSweep(Um, F, fi, 1);
    QCOMPARE(m_boxes->texts(), QStringList { message });
    QCOMPARE(int(m_boxes->shown().front().kind), int(tk::BoxKind::Warning));

    // Still in set-up; nothing copied, nothing drawn.
    const Controls1 *f = stand1();
    QVERIFY(f->BitBtn_D_Go->isEnabled());
    QVERIFY(!f->SpeedButton_D_Pause->isEnabled());
    QVERIFY(f->Edit_D_Um->isEnabled());
    QVERIFY(f->ComboBox_Build_Hz->isEnabled());
    QCOMPARE(f->ComboBox_Build_Hz->currentIndex(), 0);
    QVERIFY(!window1()->Timer_demonstration->isActive());
    // These are the starting texts of the build fields. In each row at least one typed text
    // differs from them, so a copy made before the check would be noticed.
    QCOMPARE(f->Edit_B_Um->text(), QStringLiteral("1"));
    QCOMPARE(f->Edit_B_F->text(), QStringLiteral("1"));
    QCOMPARE(f->Edit_B_fi->text(), QStringLiteral("0"));
    // The refused text stays where it was typed, so the user can correct it.
    QCOMPARE(f->Edit_D_Um->text(), Um);
    QVERIFY(surfaceImage1() == m_defaultImage);
}

// Play is pressed with the starting values 1, 1 and 0 and the starting steps 1, 1 and 10. Tick k
// must then show 1 + k, 1 + k and 10·k.
void tst_Stend1Demo::sweepFromStartingValuesEndsAtPhaseLimit()
{
    const Controls1 *f = stand1();
    click(f->BitBtn_demonstration);
    click(f->BitBtn_D_Go);
    QCOMPARE(m_boxes->count(), 0);
    QVERIFY(window1()->Timer_demonstration->isActive());
    QVERIFY(!f->BitBtn_D_Go->isEnabled());
    QVERIFY(f->SpeedButton_D_Pause->isEnabled());
    QVERIFY(f->BitBtn_D_exit->isEnabled());
    // The unit is locked while the sweep runs, since the running frequency is a number in that
    // unit. The step lists stay open and may be changed on the way.
    QVERIFY(!f->ComboBox_Build_Hz->isEnabled());
    QVERIFY(f->ComboBox_D_dUm->isEnabled());
    // The start graph is the default one, drawn again.
    QVERIFY(surfaceImage1() == m_defaultImage);

    for (int k = 1; k <= 100; ++k) {
        // Taken anew in each round, so a tick is compared with the graph just before it and not
        // merely with the first one.
        const QImage before = surfaceImage1();
        tick();
        QCOMPARE(f->Edit_B_Um->text(), QString::number(1 + k));
        QCOMPARE(f->Edit_B_F->text(), QString::number(1 + k));
        QCOMPARE(f->Edit_B_fi->text(), QString::number(10 * k));
        QVERIFY(surfaceImage1() != before);
    }
    QCOMPARE(m_boxes->count(), 0);
    QCOMPARE(f->Edit_B_Um->text(), QStringLiteral("101"));
    QCOMPARE(f->Edit_B_F->text(), QStringLiteral("101"));
    QCOMPARE(f->Edit_B_fi->text(), QStringLiteral("1000"));
    // Limits are inclusive: at tick 100 the phase is exactly 1000, which is drawn, and the sweep
    // goes on.
    QVERIFY(window1()->Timer_demonstration->isActive());

    // 1010 degrees: the sweep ends, and the box opens over the reset stand.
    bool timerActiveWhileOpen = true;
    // The three variables start with values that the checks below refuse, so a box that never
    // opens fails the test instead of slipping through.
    QString stateWhileOpen = QStringLiteral("box not seen");
    bool defaultGraphWhileOpen = false;
    // Looking at the stand while the box is open tests the order of events: timer stopped and
    // stand reset first, message second.
    m_boxes->setWhileOpen([&](const ShownBox &) {
        timerActiveWhileOpen = window1()->Timer_demonstration->isActive();
        stateWhileOpen = startingStateMismatch();
        defaultGraphWhileOpen = surfaceImage1() == m_defaultImage;
    });
    tick();
    QCOMPARE(m_boxes->texts(), QStringList { kEndMessage });
    QCOMPARE(int(m_boxes->shown().front().kind), int(tk::BoxKind::Information));
    QVERIFY(!timerActiveWhileOpen);
    QCOMPARE(stateWhileOpen, QString());
    QVERIFY(defaultGraphWhileOpen);
    QCOMPARE(startingStateMismatch(), QString());
}

void tst_Stend1Demo::amplitudeStepsDownToZero()
{
    const Controls1 *f = stand1();
    click(f->BitBtn_demonstration);
    // Only the amplitude step is changed. After ten ticks frequency would be 11 and phase 100,
    // both well inside their ranges, so the amplitude alone can end this sweep.
    f->ComboBox_D_dUm->setCurrentIndex(MinusTenth);
    click(f->BitBtn_D_Go);
    QCOMPARE(m_boxes->count(), 0);

    const QStringList expected = { "0,9", "0,8", "0,7", "0,6", "0,5", "0,4", "0,3", "0,2", "0,1" };
    for (const QString &text : expected) {
        tick();
        QCOMPARE(f->Edit_B_Um->text(), text);
    }
    QCOMPARE(m_boxes->count(), 0);
    // The tenth tick goes from 0,1 to 0, which is below the least amplitude of 0,001. Nothing is
    // drawn for it and the sweep ends.
    tick();
    QCOMPARE(m_boxes->texts(), QStringList { kEndMessage });
    QCOMPARE(startingStateMismatch(), QString());
    QVERIFY(surfaceImage1() == m_defaultImage);
}

// A tenth has no exact binary form, so a sum kept in binary could drift. As each tick starts from
// the text the last one wrote, a wrong digit would also be carried forward.
void tst_Stend1Demo::tenthStepsStayExact()
{
    const Controls1 *f = stand1();
    click(f->BitBtn_demonstration);
    f->ComboBox_D_dUm->setCurrentIndex(Tenth);
    f->ComboBox_D_dF->setCurrentIndex(Tenth);
    f->ComboBox_D_dfi->setCurrentIndex(ZeroDeg);
    click(f->BitBtn_D_Go);

    for (int k = 1; k <= 50; ++k) {
        tick();
        // The expected text is built from whole tenths, free of rounding: k = 1 gives 11 and
        // "1,1", k = 10 gives 20 and plain "2" without a comma.
        const int tenths = 10 + k;
        QString text = QString::number(tenths / 10);
        if (tenths % 10)
            text += u',' + QString::number(tenths % 10);
        QCOMPARE(f->Edit_B_Um->text(), text);
        QCOMPARE(f->Edit_B_F->text(), text);
        QCOMPARE(f->Edit_B_fi->text(), QStringLiteral("0"));
    }
    QCOMPARE(m_boxes->count(), 0);
}

void tst_Stend1Demo::frequencyCrossingFifteenSwitchesToMilliseconds()
{
    startSweep(QStringLiteral("1"), QStringLiteral("15"), QStringLiteral("0"));
    QCOMPARE(m_boxes->count(), 0);
    // The arguments after the image are the power of ten of the time unit (0 for seconds, -3 for
    // milliseconds), the time per division and the volts per division.
    QCOMPARE(axesMismatch(surfaceImage1(), 0, 0.1, 0.25), QString());

    tick();
    QCOMPARE(stand1()->Edit_B_F->text(), QStringLiteral("16"));
    QCOMPARE(stand1()->Edit_B_Um->text(), QStringLiteral("2"));
    const QImage image = surfaceImage1();
    // One tick changes both scales: 16 Hz moves the time axis to 5 ms per division, and 2 V moves
    // the other from 0,25 V to 1 V.
    QCOMPARE(axesMismatch(image, -3, 5, 1), QString());
    QCOMPARE(stend1::TimeLabels1(5).front().text, QStringLiteral("-15"));
    // The counter-check: the picture must not also pass for the axes in seconds, or the match
    // above would prove little.
    QVERIFY(!axesMismatch(image, 0, 0.1, 1).isEmpty());
}

void tst_Stend1Demo::kilohertzStartUnit()
{
    startSweep(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0"), 1);
    QCOMPARE(m_boxes->count(), 0);
    const Controls1 *f = stand1();
    // An accepted start copies the unit into the build list, which badStartValues shows a refused
    // one does not.
    QCOMPARE(f->ComboBox_Build_Hz->currentIndex(), 1);
    QCOMPARE(f->ComboBox_Build_Hz->currentText(), QStringLiteral("килогерц"));
    QVERIFY(!f->ComboBox_Build_Hz->isEnabled());
    // The period at 2 kHz is 0,5 ms, so a division is 0,1 ms; the same number in hertz would be
    // drawn in seconds.
    QCOMPARE(axesMismatch(surfaceImage1(), -3, 0.1, 0.25), QString());

    // The frequency step is in kilohertz too: 3 kHz, still milliseconds.
    tick();
    // A step of 1 Hz would have given 2,001 here.
    QCOMPARE(f->Edit_B_F->text(), QStringLiteral("3"));
    QCOMPARE(f->ComboBox_Build_Hz->currentIndex(), 1);
    QCOMPARE(axesMismatch(surfaceImage1(), -3, 0.1, 1), QString());
}

void tst_Stend1Demo::stepListsTakeEffectAtNextTick()
{
    startSweep(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"));
    tick();
    const Controls1 *f = stand1();
    QCOMPARE(f->Edit_B_Um->text(), QStringLiteral("2"));
    QCOMPARE(f->Edit_B_F->text(), QStringLiteral("2"));
    QCOMPARE(f->Edit_B_fi->text(), QStringLiteral("10"));

    f->ComboBox_D_dUm->setCurrentIndex(Ten);
    f->ComboBox_D_dF->setCurrentIndex(Tenth);
    f->ComboBox_D_dfi->setCurrentIndex(Minus45);
    // Choosing a step moves nothing by itself; the lists are read when a tick runs.
    QCOMPARE(f->Edit_B_Um->text(), QStringLiteral("2"));
    tick();
    // Each quantity uses its new step from the values of the last tick: 2 + 10 = 12, 2 + 0,1 = 2,1
    // and 10 - 45 = -35.
    QCOMPARE(f->Edit_B_Um->text(), QStringLiteral("12"));
    QCOMPARE(f->Edit_B_F->text(), QStringLiteral("2,1"));
    QCOMPARE(f->Edit_B_fi->text(), QStringLiteral("-35"));

    // A number typed into a build field is the running value of the next tick.
    typeInto(f->Edit_B_F, QStringLiteral("100"));
    tick();
    // The typed 100 replaces the 2,1 of the last tick, while the amplitude goes on from its own
    // field: 12 + 10 = 22.
    QCOMPARE(f->Edit_B_F->text(), QStringLiteral("100,1"));
    QCOMPARE(f->Edit_B_Um->text(), QStringLiteral("22"));
    QCOMPARE(axesMismatch(surfaceImage1(), -3, 5, 10), QString());
    QCOMPARE(m_boxes->count(), 0);
}

void tst_Stend1Demo::pauseAndResume()
{
    startSweep(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"));
    const Controls1 *f = stand1();
    tk::Timer *timer = window1()->Timer_demonstration;
    QVERIFY(timer->isActive());

    click(f->SpeedButton_D_Pause);
    QVERIFY(f->SpeedButton_D_Pause->isChecked());
    QVERIFY(!timer->isActive());
    QVERIFY(f->BitBtn_D_exit->isEnabled());
    // A paused sweep is still a sweep: it can be stopped, but play stays shut.
    QVERIFY(!f->BitBtn_D_Go->isEnabled());

    click(f->SpeedButton_D_Pause);
    QVERIFY(!f->SpeedButton_D_Pause->isChecked());
    QVERIFY(timer->isActive());
    // Pausing must not alter the interval. The check below allows 100 ms for the test's own
    // running time, so a timer that merely went on with what was left of an older interval could
    // fail it.
    QCOMPARE(timer->interval(), 1000);
    // A full interval until the next tick.
    QVERIFY2(timer->remainingTime() > 900, qPrintable(QString::number(timer->remainingTime())));

    // Ticks go on from where the sweep was.
    tick();
    QCOMPARE(f->Edit_B_Um->text(), QStringLiteral("2"));
}

void tst_Stend1Demo::pauseThenStop()
{
    // All three values differ from the starting 1, 1 and 0, so the stop has something to undo in
    // every field.
    startSweep(QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"));
    tick();
    click(stand1()->SpeedButton_D_Pause);
    QVERIFY(stand1()->SpeedButton_D_Pause->isChecked());

    click(stand1()->BitBtn_D_exit);
    QCOMPARE(startingStateMismatch(), QString());
    // The button has to come up as well, or the next sweep would begin with pause already pressed.
    QVERIFY(!stand1()->SpeedButton_D_Pause->isChecked());
    QVERIFY(!stand1()->SpeedButton_D_Pause->isEnabled());
    QVERIFY(surfaceImage1() == m_defaultImage);
    QCOMPARE(m_boxes->count(), 0);
}

void tst_Stend1Demo::closingDuringSweepStopsIt()
{
    startSweep(QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"));
    tick();
    QVERIFY(window1()->Timer_demonstration->isActive());

    click(stand1()->BitBtn_exit);
    // The exit button hides the window and the object lives on, which is why the timer can still
    // be asked.
    QVERIFY(!window1()->isVisible());
    QVERIFY(!window1()->Timer_demonstration->isActive());

    // The same window comes back, so a clean stand here is the work of the reset and not of a new
    // construction.
    window1()->show();
    QCOMPARE(startingStateMismatch(), QString());
    QVERIFY(surfaceImage1() == m_defaultImage);
    QCOMPARE(m_boxes->count(), 0);
}

void tst_Stend1Demo::fieldNotANumberSkipsTicks()
{
    startSweep(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"));
    tick();
    const Controls1 *f = stand1();
    typeInto(f->Edit_B_Um, QStringLiteral("abc"));
    // Taken after the bad text is typed; it still shows the graph of the first tick, at 2 V and 2
    // Hz.
    const QImage before = surfaceImage1();

    // The first bad tick reports. While its box is open the sweep's timer
    // is held, so no tick can report again or draw; it runs on afterwards.
    bool heldUnderTheBox = false;
    // No real count is -1, so a callback that never ran cannot be mistaken for one that found a
    // box.
    int openUnderTheBox = -1;
    m_boxes->setWhileOpen([&](const ShownBox &box) {
        if (box.kind != tk::BoxKind::Error)
            return;
        // Holding is not switching off: enabled() stays true while isActive() is false, and that
        // is how the sweep can run on once the box closes.
        heldUnderTheBox = window1()->Timer_demonstration->held() && !window1()->Timer_demonstration->isActive()
            && window1()->Timer_demonstration->enabled();
        openUnderTheBox = hstest::services().openBoxCount();
    });
    tick();
    // The box text ends with a full stop, which the report from Model1 does not have.
    QCOMPARE(m_boxes->texts(), QStringList { QStringLiteral("'abc' is not a valid floating point value.") });
    QCOMPARE(int(m_boxes->shown().front().kind), int(tk::BoxKind::Error));
    QVERIFY(heldUnderTheBox);
    QCOMPARE(openUnderTheBox, 1);
    QVERIFY(surfaceImage1() == before);
    QCOMPARE(hstest::services().openBoxCount(), 0);
    QVERIFY(window1()->Timer_demonstration->isActive());

    // Later ticks with the same text skip silently; the sweep keeps running.
    for (int k = 0; k < 20; ++k)
        tick();
    // One box for 21 bad ticks, the one from the first of them.
    QCOMPARE(m_boxes->count(), 1);
    QVERIFY(surfaceImage1() == before);
    QVERIFY(window1()->Timer_demonstration->isActive());
    QCOMPARE(f->Edit_B_Um->text(), QStringLiteral("abc"));
    // A bad amplitude stops the whole tick. Frequency and phase keep 2 and 10 and do not run ahead
    // of the graph.
    QCOMPARE(f->Edit_B_F->text(), QStringLiteral("2"));
    QCOMPARE(f->Edit_B_fi->text(), QStringLiteral("10"));
    QVERIFY(f->SpeedButton_D_Pause->isEnabled());

    // Corrected, the next tick carries on from the typed value.
    typeInto(f->Edit_B_Um, QStringLiteral("5"));
    tick();
    // The skipped ticks are not made up for: 5 + 1 = 6, 2 + 1 = 3 and 10 + 10 = 20.
    QCOMPARE(f->Edit_B_Um->text(), QStringLiteral("6"));
    QCOMPARE(f->Edit_B_F->text(), QStringLiteral("3"));
    QCOMPARE(f->Edit_B_fi->text(), QStringLiteral("20"));
    QVERIFY(surfaceImage1() != before);
    QCOMPARE(axesMismatch(surfaceImage1(), 0, 0.1, 2.5), QString());
    QCOMPARE(m_boxes->count(), 1);

    // A bad phase field is handled the same way.
    typeInto(f->Edit_B_fi, QStringLiteral("1.5"));
    tick();
    tick();
    // Two bad ticks add one box to the earlier one, so a new bad text is reported once like the
    // first.
    QCOMPARE(m_boxes->count(), 2);
    QCOMPARE(m_boxes->texts().back(), QStringLiteral("'1.5' is not a valid floating point value."));
    QCOMPARE(f->Edit_B_Um->text(), QStringLiteral("6"));
}

// The class with Q_OBJECT is defined in a source file, so its meta-object code has to be included
// below it.
QTEST_MAIN(tst_Stend1Demo)
#include "moc_standtestcase.cpp"
#include "tst_stend1_demo.moc"
