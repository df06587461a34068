// Part two's demonstration through its real controls: the three examples in
// order with their texts and tick counts, the waits between them as a timer,
// the pause (in a line and in a wait), the stop, the exit button and the
// close box in a line and in a wait, and the buttons throughout.

#include "tests/support/scriptedboxes.h"
#include "tests/support/standtestcase.h"
#include "tests/support/stend3_part2_fixture.h"
#include "toolkit/platform/dialogs.h"
#include "toolkit/platform/look.h"

#include <QTest>

#include <memory>

using namespace hstest;

namespace {

// What the window shows during a wait, after an example's last state.
struct Pause {
    int ticks = 0;
    QStringList texts;
};

} // namespace

class tst_Stend3Part2Demo : public StandTestCase {
    Q_OBJECT

public:
    tst_Stend3Part2Demo()
        : StandTestCase(+[]() -> QWidget * { return window3(); })
    {
    }

private slots:
    void start();
    void fullRun();
    void pauseInALine();
    void stop_data();
    void stop();
    void pauseInAWaitHolds();
    void waitRunsOnTheEventLoop();
    void boxInAWaitHoldsIt_data();
    void boxInAWaitHoldsIt();

private:
    // Ticks the highlight timer until it stops, checking the buttons that
    // must stay disabled; the number of ticks.
    int runExample();
};

int tst_Stend3Part2Demo::runExample()
{
    const Controls3 *f = stand3();
    int ticks = 0;
    while (tickMig() && ticks < 1000) {
        ++ticks;
        if (f->BitBtn2_Next->isEnabled() || f->BitBtn2_reset->isEnabled())
            return -ticks;
        if (!enabledStartButtons().isEmpty() && part2().Part2DemoActive())
            return -ticks;
    }
    return ticks;
}

void tst_Stend3Part2Demo::start()
{
    const Controls3 *f = stand3();
    // Whatever was typed goes: the demonstration starts from a reset.
    typeInto(f->Edit2_1Uma, QStringLiteral("7"));
    click(f->BitBtn2_Demonstration);

    QVERIFY(part2().Part2DemoActive());
    QCOMPARE(window3()->Timer_Mig2->interval(), 500);
    QVERIFY(window3()->Timer_Mig2->isActive());
    QCOMPARE(part2().HighlightStep(), 10u);
    QCOMPARE(part2().Demo2Step(), std::uint8_t(2));
    QCOMPARE(part2().CalcMode(), stend3::CalcMode2::FromExponential);
    QCOMPARE(enabledStartButtons(), QStringList());
    QVERIFY(f->BitBtn2_D_Exit->isEnabled());
    QVERIFY(f->SpeedButton2_D_Pause->isEnabled());
    QVERIFY(!f->BitBtn2_Next->isEnabled());
    QVERIFY(!f->BitBtn2_reset->isEnabled());
    QCOMPARE(partTwoTexts(), (QStringList { "Edit2_4fi=30", "Edit2_4Um=5" }));
    QCOMPARE(partTwoBlue(), (QStringList { "Edit2_4fi", "Edit2_4Um" }));
    // Example 1's curve on the axes for 5 V, and no vector yet.
    QVERIFY(countPixels(surfaceImage3(), kBluePixel, stend3::kTimeArea) > 500);
    QCOMPARE(countPixels(surfaceImage3(), kBluePixel, stend3::kVectorArea), 0);
    QCOMPARE(m_boxes->count(), 0);
}

void tst_Stend3Part2Demo::fullRun()
{
    const Controls3 *f = stand3();
    QStringList underBox;
    bool timerUnderBox = true;
    m_boxes->setWhileOpen([&](const ShownBox &) {
        underBox = partTwoTexts();
        timerUnderBox = anyStandTimerRuns();
    });
    click(f->BitBtn2_Demonstration);

    const QStringList example1 { "Edit2_1Uma=4,33012701892219", "Edit2_1Ump=2,5", "Edit2_2Um=5",
        "Edit2_2Uma=4,33012701892219", "Edit2_2Ump=2,5", "Edit2_3fi=30", "Edit2_3Uma=4,33012701892219",
        "Edit2_3Ump=2,5", "Edit2_4fi=30", "Edit2_4Um=5", "Edit2_5fi=30", "Edit2_5Um=5", "Edit2_5Uma=4,33012701892219",
        "Edit2_6fi=30", "Edit2_6Um=5", "Edit2_6Ump=2,5" };
    const QString r2 = QStringLiteral("6,36396103067893");
    const QStringList example2 { "Edit2_1Uma=" + r2, "Edit2_1Ump=" + r2, "Edit2_2Um=9", "Edit2_2Uma=" + r2,
        "Edit2_2Ump=" + r2, "Edit2_3fi=45", "Edit2_3Uma=" + r2, "Edit2_3Ump=" + r2, "Edit2_4fi=45", "Edit2_4Um=9",
        "Edit2_5fi=45", "Edit2_5Um=9", "Edit2_5Uma=" + r2, "Edit2_6fi=45", "Edit2_6Um=9", "Edit2_6Ump=" + r2 };
    const QStringList example3 { "Edit2_1Uma=4", "Edit2_1Ump=6.9282", "Edit2_2Um=8", "Edit2_2Uma=4",
        "Edit2_2Ump=6.9282", "Edit2_3fi=60", "Edit2_3Uma=4", "Edit2_3Ump=6.9282", "Edit2_4fi=60", "Edit2_4Um=8",
        "Edit2_5fi=60", "Edit2_5Um=8", "Edit2_5Uma=4", "Edit2_6fi=60", "Edit2_6Um=8", "Edit2_6Ump=6,92820323027551" };

    // Example 1: 60 ticks, then the wait.
    QCOMPARE(runExample(), 60);
    QVERIFY(window3()->Timer_Wait2->isActive());
    QCOMPARE(window3()->Timer_Wait2->interval(), 1000);
    QCOMPARE(partTwoTexts(), example1);
    QCOMPARE(partTwoBlue(), QStringList());
    QCOMPARE(countPixels(surfaceImage3(), kBluePixel, stend3::kVectorArea), 43); // 5 V at 30°, 2,5 V a step
    QVERIFY(f->BitBtn2_D_Exit->isEnabled());
    QVERIFY(!f->BitBtn2_Next->isEnabled());

    // Example 2 comes when the wait is over, from empty fields.
    QVERIFY(tickWait());
    QVERIFY(!window3()->Timer_Wait2->isActive());
    QCOMPARE(partTwoTexts(), (QStringList { "Edit2_4fi=45", "Edit2_4Um=9" }));
    QCOMPARE(partTwoBlue(), (QStringList { "Edit2_4fi", "Edit2_4Um" }));
    QCOMPARE(countPixels(surfaceImage3(), kBluePixel, stend3::kVectorArea), 0);
    QCOMPARE(runExample(), 60);
    QCOMPARE(partTwoTexts(), example2);

    // Example 3 from the algebraic form: its vector at once, on axes still
    // scaled for example 2's 9 V.
    QVERIFY(tickWait());
    QCOMPARE(partTwoTexts(), (QStringList { "Edit2_1Uma=4", "Edit2_1Ump=6.9282" }));
    QCOMPARE(partTwoBlue(), (QStringList { "Edit2_1Uma", "Edit2_1Ump" }));
    QCOMPARE(part2().CalcMode(), stend3::CalcMode2::FromAlgebraic);
    QCOMPARE(part2().HighlightStep(), 70u);
    QCOMPARE(countPixels(surfaceImage3(), kBluePixel, stend3::kTimeArea), 0);
    QCOMPARE(countPixels(surfaceImage3(), kBluePixel, stend3::kVectorArea),
        std::max(std::abs(stend3::VectorEnd3(part2().Um1(), part2().fi1(), 2.5).x() - 110),
            std::abs(stend3::VectorEnd3(part2().Um1(), part2().fi1(), 2.5).y() - 135)));
    QCOMPARE(m_boxes->count(), 0);
    QCOMPARE(runExample(), 58);

    QCOMPARE(m_boxes->texts(), QStringList { QStringLiteral("Демонстрация завершена.") });
    QCOMPARE(m_boxes->shown()[0].kind, tk::BoxKind::Information);
    QCOMPARE(underBox, example3);
    QVERIFY(!timerUnderBox);
    QCOMPARE(resetStateMismatch(), QString());
    QVERIFY(!window3()->Timer_Wait2->isActive());
}

void tst_Stend3Part2Demo::pauseInALine()
{
    const Controls3 *f = stand3();
    click(f->BitBtn2_Demonstration);
    for (int t = 0; t < 17; ++t)
        QVERIFY(tickMig());
    const std::uint32_t next = part2().HighlightStep();
    const QStringList texts = partTwoTexts();
    const QStringList blue = partTwoBlue();

    click(f->SpeedButton2_D_Pause);
    QVERIFY(f->SpeedButton2_D_Pause->isChecked());
    QVERIFY(!anyStandTimerRuns());
    QCOMPARE(part2().HighlightStep(), next);
    QCOMPARE(partTwoTexts(), texts);
    QCOMPARE(partTwoBlue(), blue);

    click(f->SpeedButton2_D_Pause);
    QVERIFY(!f->SpeedButton2_D_Pause->isChecked());
    QVERIFY(window3()->Timer_Mig2->isActive());
    QCOMPARE(window3()->Timer_Mig2->interval(), 500);
    QCOMPARE(part2().HighlightStep(), next);
    QVERIFY(tickMig());
    QCOMPARE(part2().HighlightStep(), next + 1);
    // The rest of example 1 runs as if nothing had happened.
    QCOMPARE(runExample(), 60 - 18);
    QVERIFY(window3()->Timer_Wait2->isActive());
}

void tst_Stend3Part2Demo::stop_data()
{
    QTest::addColumn<int>("ticks"); // of the highlight timer before the stop; -1: in the first wait, -2 the second
    QTest::addColumn<bool>("paused");
    QTest::addColumn<QString>("how");

    for (const char *how : { "stop", "exit", "close" }) {
        QTest::addRow("in a line, %s", how) << 30 << false << how;
        QTest::addRow("in the first wait, %s", how) << -1 << false << how;
        QTest::addRow("in the second wait, %s", how) << -2 << false << how;
    }
    QTest::newRow("before the first tick, stop") << 0 << false << "stop";
    QTest::newRow("paused in a line, stop") << 5 << true << "stop";
    QTest::newRow("paused in a wait, stop") << -1 << true << "stop";
}

void tst_Stend3Part2Demo::stop()
{
    QFETCH(int, ticks);
    QFETCH(bool, paused);
    QFETCH(QString, how);
    const Controls3 *f = stand3();

    click(f->BitBtn2_Demonstration);
    if (ticks >= 0) {
        for (int t = 0; t < ticks; ++t)
            QVERIFY(tickMig());
    } else {
        QCOMPARE(runExample(), 60);
        if (ticks == -2) {
            QVERIFY(tickWait());
            QCOMPARE(runExample(), 60);
        }
        QVERIFY(window3()->Timer_Wait2->isActive());
    }
    if (paused)
        click(f->SpeedButton2_D_Pause);

    if (how == QLatin1String("stop"))
        click(f->BitBtn2_D_Exit);
    else if (how == QLatin1String("exit"))
        click(f->BitBtn_Exit);
    else
        window3()->close();

    QCOMPARE(resetStateMismatch(), QString());
    QVERIFY(!anyStandTimerRuns());
    QVERIFY(!part2().Demo2Waiting());
    // Nothing is left to fill in an example afterwards.
    QVERIFY(!tickMig());
    QVERIFY(!tickWait());
    QCOMPARE(resetStateMismatch(), QString());
    QCOMPARE(m_boxes->count(), 0);
}

void tst_Stend3Part2Demo::pauseInAWaitHolds()
{
    const Controls3 *f = stand3();
    click(f->BitBtn2_Demonstration);
    QCOMPARE(runExample(), 60);
    QVERIFY(window3()->Timer_Wait2->isActive());
    const QStringList texts = partTwoTexts();

    click(f->SpeedButton2_D_Pause);
    QVERIFY(!anyStandTimerRuns());
    QVERIFY(!tickWait());
    QCOMPARE(partTwoTexts(), texts);
    QCOMPARE(part2().Demo2Step(), std::uint8_t(3));

    // Released, the wait starts again; example 2 comes at its end.
    click(f->SpeedButton2_D_Pause);
    QVERIFY(window3()->Timer_Wait2->isActive());
    QVERIFY(!window3()->Timer_Mig2->isActive());
    QCOMPARE(partTwoTexts(), texts);
    QVERIFY(tickWait());
    QCOMPARE(partTwoTexts(), (QStringList { "Edit2_4fi=45", "Edit2_4Um=9" }));
    QVERIFY(window3()->Timer_Mig2->isActive());
    QCOMPARE(runExample(), 60);

    // A pause in the second wait, released: example 3 and the end.
    click(f->SpeedButton2_D_Pause);
    click(f->SpeedButton2_D_Pause);
    QVERIFY(tickWait());
    QCOMPARE(runExample(), 58);
    QCOMPARE(m_boxes->texts(), QStringList { QStringLiteral("Демонстрация завершена.") });
    QCOMPARE(resetStateMismatch(), QString());
}

void tst_Stend3Part2Demo::waitRunsOnTheEventLoop()
{
    // The wait is a real timer: the event loop ends it after about a second,
    // and a pause keeps it from ending however long the loop runs.
    const Controls3 *f = stand3();
    click(f->BitBtn2_Demonstration);
    QCOMPARE(runExample(), 60);
    click(f->SpeedButton2_D_Pause);
    QTest::qWait(1300);
    QCOMPARE(part2().Demo2Step(), std::uint8_t(3));
    QVERIFY(!window3()->Timer_Mig2->isActive());
    click(f->SpeedButton2_D_Pause);
    QTRY_COMPARE_WITH_TIMEOUT(part2().Demo2Step(), std::uint8_t(4), 3000);
    QCOMPARE(partTwoTexts(), (QStringList { "Edit2_4fi=45", "Edit2_4Um=9" }));
    QVERIFY(window3()->Timer_Mig2->isActive());

    // Stopped in the next wait, the stand stays reset while the loop runs on.
    QCOMPARE(runExample(), 60);
    click(f->BitBtn2_D_Exit);
    QTest::qWait(1300);
    QCOMPARE(resetStateMismatch(), QString());
}

void tst_Stend3Part2Demo::boxInAWaitHoldsIt_data()
{
    QTest::addColumn<QString>("underTheBox"); // what the student presses while the box is open
    QTest::newRow("nothing") << QString();
    QTest::newRow("pause") << QStringLiteral("pause");
    QTest::newRow("stop") << QStringLiteral("stop");
}

// A box of the window opened in the wait between two examples holds the
// wait: it does not run out under the box, however long the box stays, and
// afterwards it runs again unless what was pressed under the box says
// otherwise.
void tst_Stend3Part2Demo::boxInAWaitHoldsIt()
{
    QFETCH(QString, underTheBox);
    const Controls3 *f = stand3();
    click(f->BitBtn2_Demonstration);
    QCOMPARE(runExample(), 60);
    QVERIFY(window3()->Timer_Wait2->isActive());
    const QStringList texts = partTwoTexts();

    bool timerUnderBox = true;
    bool heldUnderBox = false;
    m_boxes->setWhileOpen([&](const ShownBox &) {
        timerUnderBox = anyStandTimerRuns();
        heldUnderBox = window3()->Timer_Wait2->held();
        // A modal box runs the event loop: nothing of the stand may tick.
        QCoreApplication::processEvents();
        if (underTheBox == QLatin1String("pause"))
            click(f->SpeedButton2_D_Pause);
        else if (underTheBox == QLatin1String("stop"))
            click(f->BitBtn2_D_Exit);
    });
    hstest::services().informationOk(window3(), QStringLiteral("Окно поверх стенда"));
    QVERIFY(!timerUnderBox);
    QVERIFY(heldUnderBox);
    QCOMPARE(m_boxes->count(), 1);

    if (underTheBox == QLatin1String("stop")) {
        QCOMPARE(resetStateMismatch(), QString());
        QVERIFY(!anyStandTimerRuns());
        return;
    }
    QCOMPARE(partTwoTexts(), texts);
    QCOMPARE(part2().Demo2Step(), std::uint8_t(3));
    QVERIFY(part2().Demo2Waiting());
    if (underTheBox == QLatin1String("pause")) {
        // Paused under the box, the wait stays held after it.
        QVERIFY(!anyStandTimerRuns());
        click(f->SpeedButton2_D_Pause);
    }
    // The wait runs afresh and brings example 2 at its end.
    QVERIFY(window3()->Timer_Wait2->isActive());
    QVERIFY(window3()->Timer_Wait2->remainingTime() > 500);
    QVERIFY(tickWait());
    QCOMPARE(partTwoTexts(), (QStringList { "Edit2_4fi=45", "Edit2_4Um=9" }));
    QVERIFY(window3()->Timer_Mig2->isActive());
}

QTEST_MAIN(tst_Stend3Part2Demo)
#include "moc_standtestcase.cpp"
#include "tst_stend3_part2_demo.moc"
