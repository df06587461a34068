// Stand 2's demonstration: runs stepped from the build fields until a value
// leaves its range, with Go, Next, the pause toggle and Stop, for the first
// signal alone and for both.

#include "app/unit1.h"
#include "tests/support/appwindows.h"
#include "tests/support/rangemessages.h"
#include "tests/support/scriptedboxes.h"
#include "tests/support/standtestcase.h"
#include "tests/support/stend2_fixture.h"
#include "toolkit/platform/look.h"

#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace hstest;

namespace {

// Drives the demonstration through stand 2's window and compares the text fields, the state of the
// buttons and lists, and the model's step counter. The tests open the mode, press Go and then feed
// the ticks by hand, so a run of stend2::kTicksPerRun ticks needs no waiting. The last tick of a
// run either steps the values and starts the next run or, when a value has left its range, opens a
// box and resets the stand. The callback set in init() notes the fields while that box is open,
// because the stand is back in its starting state when the tick returns.
QString fields(QLineEdit *Um, QLineEdit *F, QLineEdit *fi)
{
    return Um->text() + u' ' + F->text() + u' ' + fi->text();
}

QString first()
{
    return fields(stand2()->Edit_Um1, stand2()->Edit_F1, stand2()->Edit_fi1);
}

QString second()
{
    return fields(stand2()->Edit_Um2, stand2()->Edit_F2, stand2()->Edit_fi2);
}

// Empty when the buttons and lists are as the demonstration's state says.
QString demoStateMismatch(const char *state)
{
    const Controls2 *f = stand2();
    // Ready means opened but not started; a state name other than these two is taken as running.
    const bool ready = qstrcmp(state, "ready") == 0;
    const bool paused = qstrcmp(state, "paused") == 0;
    QStringList bad;
    // Mismatches are collected instead of stopping at the first, so one failed comparison names
    // every control that is wrong.
    auto expect = [&](bool ok, const char *what) {
        if (!ok)
            bad << QLatin1String(what);
    };
    expect(!f->BitBtn_Demonstration->isEnabled() && !f->BitBtn_examination->isEnabled(), "mode buttons");
    expect(!f->BitBtn_Build_G1->isEnabled() && !f->BitBtn_Build_G2->isEnabled(), "build buttons");
    // The step lists stay usable in all three states, as a change made during a run counts from
    // the next step.
    for (QComboBox *list : f->GroupBox2->findChildren<QComboBox *>())
        expect(list->isEnabled(), "step lists");
    expect(f->RadioButton_1->isEnabled() == ready && f->RadioButton_2->isEnabled() == ready, "radio buttons");
    expect(f->BitBtn_D_Go->isEnabled() == ready, "Go");
    expect(f->BitBtn_D_Next->isEnabled() == !ready, "Next");
    expect(f->SpeedButton_D_Pause->isEnabled() == !ready && f->SpeedButton_D_Pause->isChecked() == paused, "Pause");
    expect(f->BitBtn_D_Stop->isEnabled(), "Stop");
    expect(!f->BitBtn_Ex_Exit->isEnabled(), "Ex_Exit");
    expect(f->BitBtn_exit->isEnabled(), "exit");
    expect(window2()->Timer_Build->isActive() == (!ready && !paused), "Timer_Build");
    expect(model2().DemoActive2(), "DemoActive2");
    return bad.join(QStringLiteral(", "));
}

} // namespace

class tst_Stend2Demo : public StandTestCase {
    Q_OBJECT

public:
    tst_Stend2Demo()
        : StandTestCase(+[]() -> QWidget * { return window2(); })
    {
    }

private slots:
    void init();

    void firstGraphOnlyRunsNineTimes();
    void bothGraphsRunFourTimes();
    void pauseNextAndStop();
    void amplitudeStepEndsAfterStartingRun();
    void secondFieldsUntouchedWithFirstOnly();
    void listChangedDuringRunTakesEffectAtNextStep();
    void invalidStartStaysReady();
    void zeroStepsRepeatUntilStop();

private:
    // Ticks runs to their end; the first signal's fields at the start of each run.
    QStringList playToEnd(int maxRuns = 20);

    // One entry per box: the first signal's fields, a bar, then the second's.
    QStringList m_shownWhileOpen;
};

void tst_Stend2Demo::init()
{
    StandTestCase::init();
    m_shownWhileOpen.clear();
    m_boxes->setWhileOpen([this](const ShownBox &) {
        m_shownWhileOpen << first() + u'|' + second();
        QVERIFY(!window2()->Timer_Build->isActive());
    });
    // The choice of signals outlives a reset and a closed window, so without this line a test that
    // picks both could change the one after it.
    stand2()->RadioButton_1->setChecked(true);
}

// A run starts at step 1 and its tick n is given at step n. A run that ends early or restarts
// therefore adds a "run cut" entry, and the caller's comparison fails and shows where.
QStringList tst_Stend2Demo::playToEnd(int maxRuns)
{
    QStringList starts;
    // The cap is needed for steps that stay in range, where the timer would remain active for
    // ever.
    for (int run = 0; run < maxRuns && window2()->Timer_Build->isActive(); ++run) {
        starts << first();
        for (int n = 1; n <= stend2::kTicksPerRun; ++n) {
            if (!window2()->Timer_Build->isActive() || model2().BuildStep() != n) {
                starts << QStringLiteral("run cut at tick %1").arg(n);
                return starts;
            }
            tick2();
        }
    }
    return starts;
}

// The frequency ends this one: 0,1 plus eight steps of 0,05 is 0,5, the top of the range, and the
// ninth step gives 0,55. That makes nine runs, the one started by Go and eight more.
void tst_Stend2Demo::firstGraphOnlyRunsNineTimes()
{
    click2(stand2()->BitBtn_Demonstration);
    QCOMPARE(demoStateMismatch("ready"), QString());
    QVERIFY(stand2()->RadioButton_1->isChecked());
    click2(stand2()->BitBtn_D_Go);
    QCOMPARE(demoStateMismatch("running"), QString());
    QCOMPARE(model2().PlotMode(), stend2::PlotMode2::First);

    const QStringList starts = playToEnd();
    QCOMPARE(starts,
        QStringList({ "1 0,1 0", "2 0,15 10", "3 0,2 20", "4 0,25 30", "5 0,3 40", "6 0,35 50", "7 0,4 60", "8 0,45 70",
            "9 0,5 80" }));
    QCOMPARE(m_boxes->texts(), QStringList { tk::demoLimitMessage() });
    QCOMPARE(m_boxes->shown().first().kind, tk::BoxKind::Information);
    QCOMPARE(m_shownWhileOpen, QStringList { "10 0,55 90|1 0,1 90" });
    QCOMPARE(startingStateMismatch2(), QString());
    QVERIFY(stand2()->RadioButton_1->isChecked());
}

// Here the second signal sets the end. Its frequency falls by 0,01 a step, so 0,07 still runs
// while 0,06 lies below the lower bound of 0,0625.
void tst_Stend2Demo::bothGraphsRunFourTimes()
{
    click2(stand2()->BitBtn_Demonstration);
    click2(stand2()->RadioButton_2);
    click2(stand2()->BitBtn_D_Go);
    QCOMPARE(model2().PlotMode(), stend2::PlotMode2::Both);
    QStringList seconds;
    while (window2()->Timer_Build->isActive()) {
        seconds << second();
        for (int n = 0; n < stend2::kTicksPerRun && window2()->Timer_Build->isActive(); ++n)
            tick2();
        QVERIFY(seconds.size() < 10);
    }
    QCOMPARE(seconds, QStringList({ "1 0,1 90", "2 0,09 80", "3 0,08 70", "4 0,07 60" }));
    QCOMPARE(m_shownWhileOpen, QStringList { "5 0,3 40|5 0,06 50" });
    QCOMPARE(startingStateMismatch2(), QString());
    // The choice survives the reset and the next opening.
    window2()->close();
    window2()->show();
    QVERIFY(stand2()->RadioButton_2->isChecked());
}

void tst_Stend2Demo::pauseNextAndStop()
{
    click2(stand2()->BitBtn_Demonstration);
    click2(stand2()->BitBtn_D_Go);
    for (int n = 0; n < 100; ++n)
        tick2();
    const QImage halfway = surfaceImage2();

    QTest::mouseClick(stand2()->SpeedButton_D_Pause, Qt::LeftButton);
    QCOMPARE(demoStateMismatch("paused"), QString());
    QCOMPARE(model2().BuildStep(), 101);
    QCOMPARE(surfaceImage2(), halfway);

    // Ctrl+P releases the toggle as a click would; the run goes on where it halted.
    window2()->activateWindow();
    // A shortcut needs an active window, so the test waits for that before it sends Ctrl+P.
    QVERIFY(QTest::qWaitForWindowActive(window2()));
    QTest::keyClick(window2(), Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(!stand2()->SpeedButton_D_Pause->isChecked());
    QCOMPARE(demoStateMismatch("running"), QString());
    // The real timer may have ticked meanwhile; the run was not restarted.
    QVERIFY(model2().BuildStep() >= 101);
    const int at = model2().BuildStep();
    tick2();
    QCOMPARE(model2().BuildStep(), at + 1);

    // Next while paused: the toggle comes up and the next step is drawn at once.
    QTest::mouseClick(stand2()->SpeedButton_D_Pause, Qt::LeftButton);
    QVERIFY(!window2()->Timer_Build->isActive());
    click2(stand2()->BitBtn_D_Next);
    QCOMPARE(demoStateMismatch("running"), QString());
    // Next drops the halted run instead of resuming it: the counter is back at 1 and the fields
    // are one step on.
    QCOMPARE(model2().BuildStep(), 1);
    QCOMPARE(first(), QStringLiteral("2 0,15 10"));
    QCOMPARE(surfaceImage2(), emptyPlots2(2.5 / 2.5 * 1)); // AxisStep(2) is 1

    click2(stand2()->BitBtn_D_Stop);
    QCOMPARE(startingStateMismatch2(), QString());
    QCOMPARE(m_boxes->count(), 0);
}

// One step of -100 takes 1 V to -99 V, below the minimum of 0,001 V. The first run is still drawn
// in full, because a step is taken and checked after a run's last tick. All three values are
// stepped before the check, hence 0,15 and 10 beside the -99.
void tst_Stend2Demo::amplitudeStepEndsAfterStartingRun()
{
    click2(stand2()->BitBtn_Demonstration);
    stand2()->ComboBox_dUm1->setCurrentIndex(0);
    QCOMPARE(stand2()->ComboBox_dUm1->currentText(), QStringLiteral("-100"));
    click2(stand2()->BitBtn_D_Go);
    QCOMPARE(runWhileTimerOn2(), 479);
    QCOMPARE(m_shownWhileOpen, QStringList { "-99 0,15 10|1 0,1 90" });
    QCOMPARE(startingStateMismatch2(), QString());
}

void tst_Stend2Demo::secondFieldsUntouchedWithFirstOnly()
{
    click2(stand2()->BitBtn_Demonstration);
    typeSignals2({ "1", "0,1", "0" }, { "abc", "", "9e9999" });
    click2(stand2()->BitBtn_D_Go);
    QCOMPARE(m_boxes->count(), 0);
    // Three runs mean three steps: 1 + 3 = 4 V, 0,1 + 0,15 = 0,25 Hz and 30°.
    for (int run = 0; run < 3; ++run)
        runWhileTimerOn2(479);
    QCOMPARE(first(), QStringLiteral("4 0,25 30"));
    // The two spaces enclose the empty frequency field.
    QCOMPARE(second(), QStringLiteral("abc  9e9999"));
    QVERIFY(window2()->Timer_Build->isActive());
}

// The lists are read when a step is taken, the signal fields when Go is pressed. The test changes
// both during one run to show the difference.
void tst_Stend2Demo::listChangedDuringRunTakesEffectAtNextStep()
{
    click2(stand2()->BitBtn_Demonstration);
    click2(stand2()->BitBtn_D_Go);
    for (int n = 0; n < 10; ++n)
        tick2();
    stand2()->ComboBox_dfi1->setCurrentIndex(8); // "+45"
    stand2()->ComboBox_dF1->setCurrentIndex(3); // "0"
    QCOMPARE(first(), QStringLiteral("1 0,1 0"));
    QCOMPARE(model2().BuildStep(), 11);
    // Values typed after the start are not read again.
    typeInto2(stand2()->Edit_Um1, QStringLiteral("7"));
    runWhileTimerOn2(479 - 10);
    // The step starts from the stored 1 V, so 1 + 1 gives 2 and the typed 7 is overwritten.
    QCOMPARE(first(), QStringLiteral("2 0,1 45"));
    QCOMPARE(model2().BuildStep(), 1);
}

// A refused Go shows its message and leaves the demonstration open, so a corrected field and a
// second Go are enough. The last part does this with 1001° turned into 1000°, the highest phase
// accepted.
void tst_Stend2Demo::invalidStartStaysReady()
{
    click2(stand2()->BitBtn_Demonstration);
    typeInto2(stand2()->Edit_F1, QString());
    click2(stand2()->BitBtn_D_Go);
    // The messages are numbered from 0 in the order Um, F, φ of the first signal and then of the
    // second, so 1 is the first's frequency and 5 the second's phase.
    QCOMPARE(m_boxes->texts(), QStringList { hstest::rangeMessage2(1) });
    QCOMPARE(demoStateMismatch("ready"), QString());

    // With both signals the second one is checked too.
    typeInto2(stand2()->Edit_F1, QStringLiteral("0,2"));
    typeInto2(stand2()->Edit_fi2, QStringLiteral("1001"));
    click2(stand2()->RadioButton_2);
    click2(stand2()->BitBtn_D_Go);
    QCOMPARE(m_boxes->texts().last(), hstest::rangeMessage2(5));
    QCOMPARE(demoStateMismatch("ready"), QString());
    typeInto2(stand2()->Edit_fi2, QStringLiteral("1000"));
    click2(stand2()->BitBtn_D_Go);
    QCOMPARE(demoStateMismatch("running"), QString());
}

void tst_Stend2Demo::zeroStepsRepeatUntilStop()
{
    click2(stand2()->BitBtn_Demonstration);
    click2(stand2()->RadioButton_2);
    for (QComboBox *list : stand2()->GroupBox2->findChildren<QComboBox *>())
        list->setCurrentIndex(list->findText(QStringLiteral("0")));
    click2(stand2()->BitBtn_D_Go);
    QImage previous;
    for (int run = 0; run < 3; ++run) {
        // The last of these 479 ticks already starts the following run. One more tick is given for
        // the picture and the 478 below finish that run, so each pass of the loop begins at step
        // 1.
        QCOMPARE(runWhileTimerOn2(479), 479);
        QVERIFY(window2()->Timer_Build->isActive());
        tick2();
        const QImage now = surfaceImage2();
        if (!previous.isNull())
            QCOMPARE(now, previous);
        previous = now;
        QCOMPARE(first() + u'|' + second(), QStringLiteral("1 0,1 0|1 0,1 90"));
        runWhileTimerOn2(478);
    }
    click2(stand2()->BitBtn_D_Stop);
    QCOMPARE(startingStateMismatch2(), QString());
    QCOMPARE(m_boxes->count(), 0);
}

QTEST_MAIN(tst_Stend2Demo)
#include "moc_standtestcase.cpp"
#include "tst_stend2_demo.moc"
