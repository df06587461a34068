// Stand 3 worked by keys alone, one scenario for each of its parts; they
// reach the states of the mouse tests of that part.

#include "tests/keyboard_keys.h"
#include "tests/support/scriptedboxes.h"
#include "tests/support/stend3_part2_fixture.h"
#include "toolkit/platform/dialogs.h"
#include "toolkit/platform/look.h"

namespace hstest {

namespace {

// The pause toggle takes no focus; Ctrl+P presses it wherever the focus is.
void pauseByKeys(QToolButton *pause, QTimer *timer)
{
    QWidget *const focusedBefore = focused();
    press(Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(pause->isChecked());
    QVERIFY(!timer->isActive());
    QCOMPARE(focused(), focusedBefore);
    press(Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(!pause->isChecked());
    QVERIFY(timer->isActive());
}

} // namespace

QWidget *stand3Window()
{
    return window3();
}

void scenarioStand3PartOne()
{
    const Controls3 *f = stand3();
    ScriptedBoxes boxes(hstest::services());
    QCOMPARE(resetStateMismatch(), QString());
    QCOMPARE(focusName(), QStringLiteral("Edit1_Um1_L"));

    // Build the first signal, 6 V at 45°: its values pass to the left.
    enter(f->Edit1_Um1_R, QStringLiteral("6"));
    enter(f->Edit1_fi1_R, QStringLiteral("45"));
    QVERIFY(tabTo(f->BitBtn1_Build1));
    press(Qt::Key_Space);
    QCOMPARE(boxes.count(), 0);
    QVERIFY(runHighlight() > 0);
    QCOMPARE(partOneTexts().join(u'|'), QStringLiteral("6|45|6|45|||8|90"));
    const QImage byKeys = surfaceImage3();
    typePartOne(QStringLiteral("6"), QStringLiteral("45")); // the mouse road
    click(f->BitBtn1_Build1);
    runHighlight();
    QCOMPARE(surfaceImage3(), byKeys);

    // Demonstration with an amplitude step of +1 chosen from the list.
    QVERIFY(tabTo(f->ComboBox_Um1));
    chooseInOpenList(f->ComboBox_Um1, 2);
    QCOMPARE(f->ComboBox_Um1->currentText(), QStringLiteral("+1"));
    QVERIFY(tabTo(f->BitBtn1_Demonstration));
    press(Qt::Key_Return);
    QVERIFY(window3()->Timer_D1->isActive());
    QVERIFY(!f->BitBtn1_Demonstration->isEnabled());
    QVERIFY(f->SpeedButton1_D_Pause->isEnabled());
    const QString before = f->Edit1_Um1_R->text();
    QVERIFY(tickD1());
    QCOMPARE(f->Edit1_Um1_R->text().toDouble(), before.toDouble() + 1);
    pauseByKeys(f->SpeedButton1_D_Pause, window3()->Timer_D1);
    QVERIFY(tabTo(f->BitBtn1_D_exit));
    press(Qt::Key_Return);
    QCOMPARE(resetStateMismatch(), QString());

    // Knowledge check on a hidden 7 V at 45°, an answer judged "No", then
    // left by its exit button.
    hstest::services().setRandomSource([](int n) { return n == 10 ? 6 : n == 361 ? 45 : 0; });
    QVERIFY(tabTo(f->BitBtn1_examination));
    press(Qt::Key_Space);
    hstest::services().setRandomSource(nullptr);
    QVERIFY(part1().Part1ExamActive());
    QCOMPARE(boxes.count(), 1);
    QVERIFY(f->GroupBox3->isVisible());
    QVERIFY(tabTo(f->Edit_Ex_T)); // the figures can be read from the keyboard
    QVERIFY(!f->Edit_Ex_T->text().isEmpty());
    QVERIFY(tabTo(f->Edit_Ex_dT));

    enter(f->Edit1_Um1_R, QStringLiteral("7"));
    enter(f->Edit1_fi1_R, QStringLiteral("45"));
    boxes.queue(tk::Answer::No);
    QVERIFY(tabTo(f->BitBtn1_Build1));
    press(Qt::Key_Return);
    runHighlight();
    QCOMPARE(boxes.shown().last().text, QStringLiteral("Вы довольны результатом?"));
    QVERIFY(part1().Part1ExamActive());
    QVERIFY(tabTo(f->BitBtn_Ex_Exit));
    press(Qt::Key_Return);
    QCOMPARE(resetStateMismatch(), QString());

    QVERIFY(tabTo(f->BitBtn_Exit));
    press(Qt::Key_Return);
    QVERIFY(!window3()->isVisible());
}

void scenarioStand3PartTwo()
{
    const Controls3 *f = stand3();
    ScriptedBoxes boxes(hstest::services());
    QCOMPARE(resetStateMismatch(), QString());
    // Every opening starts at the first field, wherever an earlier visit ended.
    QCOMPARE(focusName(), QStringLiteral("Edit1_Um1_L"));

    // Calculation from Um and φ: the marked fields take the values, the step
    // button goes through the calculation.
    QVERIFY(tabTo(f->BitBtn2_Build1));
    press(Qt::Key_Space);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(part2().CalcMode(), stend3::CalcMode2::FromExponential);
    QCOMPARE(runHighlight(), 1);
    enter(f->Edit2_4Um, QStringLiteral("5"));
    enter(f->Edit2_4fi, QStringLiteral("30"));
    for (int step = 1; step <= 5; ++step) {
        QVERIFY(tabTo(f->BitBtn2_Next));
        press(Qt::Key_Return);
        QVERIFY2(runHighlight() > 0, qPrintable(QString::number(step)));
    }
    const QStringList byKeys = partTwoTexts();
    const QImage imageByKeys = surfaceImage3();
    QVERIFY(byKeys.size() > 2);
    // The sixth press finishes the calculation and resets.
    QVERIFY(tabTo(f->BitBtn2_Next));
    press(Qt::Key_Return);
    runHighlight();
    QCOMPARE(boxes.shown().last().text, QStringLiteral("Расчет закончен."));
    QCOMPARE(resetStateMismatch(), QString());

    click(f->BitBtn2_Build1); // the mouse road
    runHighlight();
    typeInto(f->Edit2_4Um, QStringLiteral("5"));
    typeInto(f->Edit2_4fi, QStringLiteral("30"));
    for (int step = 1; step <= 5; ++step) {
        click(f->BitBtn2_Next);
        runHighlight();
    }
    QCOMPARE(partTwoTexts(), byKeys);
    QCOMPARE(surfaceImage3(), imageByKeys);
    // Stopped halfway by its button.
    QVERIFY(tabTo(f->BitBtn2_reset));
    press(Qt::Key_Return);
    QCOMPARE(resetStateMismatch(), QString());
    boxes.clear();

    // Demonstration, paused and going on by Ctrl+P, stopped by its button.
    QVERIFY(tabTo(f->BitBtn2_Demonstration));
    press(Qt::Key_Return);
    QVERIFY(part2().Part2DemoActive());
    QVERIFY(window3()->Timer_Mig2->isActive());
    QVERIFY(tickMig());
    pauseByKeys(f->SpeedButton2_D_Pause, window3()->Timer_Mig2);
    QVERIFY(tabTo(f->BitBtn2_D_Exit));
    press(Qt::Key_Space);
    QCOMPARE(resetStateMismatch(), QString());
    QCOMPARE(boxes.count(), 0);

    // Knowledge check on a hidden 3 V at 120°, an answer judged "No", then
    // left by its exit button.
    hstest::services().setRandomSource([](int n) { return n == 4 ? 2 : 120; });
    QVERIFY(tabTo(f->BitBtn2_Examination));
    press(Qt::Key_Return);
    hstest::services().setRandomSource(nullptr);
    QCOMPARE(boxes.count(), 1);
    QVERIFY(f->GroupBox4->isVisible());
    QVERIFY(tabTo(f->Edit3_Um));
    QCOMPARE(f->Edit3_Um->text(), QStringLiteral("3"));
    QVERIFY(tabTo(f->Edit3_fi));
    QCOMPARE(f->Edit3_fi->text(), QStringLiteral("120"));
    enter(f->Edit3_Uma, QStringLiteral("-1,5"));
    enter(f->Edit3_Ump, QStringLiteral("2,6"));
    boxes.queue(tk::Answer::No);
    QVERIFY(tabTo(f->BitBtn3_build));
    press(Qt::Key_Return);
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.shown().last().text, QStringLiteral("Вы довольны результатом?"));
    QVERIFY(f->GroupBox4->isVisible());
    QVERIFY(tabTo(f->BitBtn3_exit));
    press(Qt::Key_Return);
    QCOMPARE(resetStateMismatch(), QString());

    QVERIFY(tabTo(f->BitBtn_Exit));
    press(Qt::Key_Return);
    QVERIFY(!window3()->isVisible());
}

} // namespace hstest
