// Part one of stand 3, demonstration: the four values stepped once a second
// by their lists, the transfer at every step, pause, stop and the limit.

#include "tests/support/scriptedboxes.h"
#include "tests/support/standtestcase.h"
#include "tests/support/stend3_fixture.h"
#include "toolkit/platform/look.h"

#include <QApplication>
#include <QTest>

#include <memory>

using namespace hstest;

namespace {
// The tests compare this text whole, so changing a single character of the program's message fails
// every case that runs to a limit.
const QString kLimitMessage = QStringLiteral("Один из параметров достиг предела, демонстрация завершена.");
}

// Drives the demonstration through its two timers. tickD1 takes the next step of the values in the
// _R fields and restarts the highlight; tickMig advances that highlight, which copies the _R
// values into the _L fields. Both return false once their timer is stopped, and the loops here
// rely on that to end. The run has three ways out: a limit with its message box, the exit button,
// or a refused start, and resetStateMismatch compares the stand with its reset state after the
// first two.
class tst_Stend3Part1Demo : public StandTestCase {
    Q_OBJECT

public:
    // The unary plus turns the captureless lambda into a plain function pointer, and window3()
    // runs only when that pointer is called.
    tst_Stend3Part1Demo()
        : StandTestCase(+[]() -> QWidget * { return window3(); })
    {
    }

private slots:
    void startState();
    void defaultsRunToTheLimit();
    void amplitudeStepEnds_data();
    void amplitudeStepEnds();
    void everyStepTransfers();
    void pauseFreezes();
    void listChangedDuringTheRun();
    void badValuesDoNotStart();
    void stopResets();
};

void tst_Stend3Part1Demo::startState()
{
    const Controls3 *f = stand3();
    click(f->BitBtn1_Demonstration);
    QVERIFY(window3()->Timer_D1->isActive());
    QVERIFY(window3()->Timer_Mig->isActive());
    // The click itself enters step 4, with two fields blue and two red before any timer has fired.
    QCOMPARE(part1().HighlightStep(), 4u);
    QCOMPARE(partOneColours(), QStringLiteral("wwbbwwrr"));
    QVERIFY(f->SpeedButton1_D_Pause->isEnabled());
    QVERIFY(f->BitBtn1_D_exit->isEnabled());
    QVERIFY(!f->BitBtn1_Demonstration->isEnabled());
    // Part one's other buttons stay; part two's starts wait for the end.
    QVERIFY(f->BitBtn1_Build1->isEnabled() && f->BitBtn1_Build2->isEnabled() && f->BitBtn1_examination->isEnabled());
    // The object name goes into the failure text, because the line number alone would not tell
    // which button of the list was wrong.
    for (QAbstractButton *b :
        { f->BitBtn2_Build1, f->BitBtn2_Build2, f->BitBtn2_Demonstration, f->BitBtn2_Examination })
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    QVERIFY(countPixels(surfaceImage3(), kRedPixel) > 0);
}

// With the default lists only fi2 moves, by +10 from 90. Steps 1 to 91 give 100 to 1000, which are
// all accepted; step 92 gives 1010, opens the box and ends the run. That makes 92 ticks but 91
// recorded values.
void tst_Stend3Part1Demo::defaultsRunToTheLimit()
{
    click(stand3()->BitBtn1_Demonstration);
    QStringList seenFi2;
    QStringList underTheBox;
    // Runs while the box is open, the only moment when the crossing values can be read, since the
    // reset afterwards overwrites them. Both timers must already be stopped, or further steps
    // could run behind the box. A failing QVERIFY leaves just the lambda, not the test.
    m_boxes->setWhileOpen([&](const ShownBox &) {
        underTheBox = partOneTexts();
        QVERIFY(!window3()->Timer_D1->isActive());
        QVERIFY(!window3()->Timer_Mig->isActive());
    });
    int ticks = 0;
    while (tickD1()) {
        ++ticks;
        // The last tick returns true as well, but it has already stopped the timer and reset the
        // fields, so its value is not recorded.
        if (window3()->Timer_D1->isActive()) {
            seenFi2 << stand3()->Edit1_fi2_R->text();
            // Three highlight ticks fit into the second.
            for (int k = 0; k < 3; ++k)
                QVERIFY(tickMig());
            QVERIFY(!window3()->Timer_Mig->isActive());
            QCOMPARE(stand3()->Edit1_fi2_L->text(), seenFi2.last());
        }
        // Keeps a run that misses its limit from looping for ever.
        QVERIFY(ticks < 200);
    }
    QCOMPARE(ticks, 92);
    QCOMPARE(seenFi2.first(), QStringLiteral("100"));
    QCOMPARE(seenFi2.last(), QStringLiteral("1000"));
    QCOMPARE(seenFi2.size(), 91);
    QCOMPARE(m_boxes->texts(), QStringList { kLimitMessage });
    QCOMPARE(m_boxes->shown().first().kind, tk::BoxKind::Information);
    // While the box is open the fields show the value that crossed the limit.
    QCOMPARE(underTheBox.value(7), QStringLiteral("1010"));
    QCOMPARE(underTheBox.value(2), QStringLiteral("8"));
    QCOMPARE(underTheBox.value(3), QStringLiteral("0"));
    QCOMPARE(resetStateMismatch(), QString());
}

void tst_Stend3Part1Demo::amplitudeStepEnds_data()
{
    QTest::addColumn<int>("list"); // 0 Um1, 1 Um2
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("ticks");
    QTest::newRow("Um1 -1 from 8") << 0 << 2 << 8;
    QTest::newRow("Um2 -1 from 8") << 1 << 2 << 8;
    QTest::newRow("Um1 -10 from 8") << 0 << 1 << 1;
}

// Zero volts is already outside the permitted range, so 8 - 8·1 = 0 ends the run on the eighth
// tick, while 8 - 10 = -2 ends it on the first.
void tst_Stend3Part1Demo::amplitudeStepEnds()
{
    QFETCH(int, list);
    QFETCH(int, item);
    QFETCH(int, ticks);
    const Controls3 *f = stand3();
    f->ComboBox_fi2->setCurrentIndex(4);
    (list == 0 ? f->ComboBox_Um1 : f->ComboBox_Um2)->setCurrentIndex(item);
    click(f->BitBtn1_Demonstration);
    QString last;
    m_boxes->setWhileOpen([&](const ShownBox &) { last = (list == 0 ? f->Edit1_Um1_R : f->Edit1_Um2_R)->text(); });
    int n = 0;
    // The tick comes first in the condition, so n counts the ticks that fired, including the one
    // that opened the box.
    while (tickD1() && n < 100)
        ++n;
    QCOMPARE(n, ticks);
    QCOMPARE(m_boxes->texts(), QStringList { kLimitMessage });
    QCOMPARE(last, ticks == 8 ? QStringLiteral("0") : QStringLiteral("-2"));
    QCOMPARE(resetStateMismatch(), QString());
}

void tst_Stend3Part1Demo::everyStepTransfers()
{
    const Controls3 *f = stand3();
    // The arguments are Um1, fi1, Um2, fi2. One step then gives 2 + 0,1 = 2,1; 10 - 45 = -35; 1 +
    // 100 = 101; and 0 + 10 = 10 from the untouched fi2 list.
    typePartOne(QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("0"));
    f->ComboBox_Um1->setCurrentIndex(5); // +0,1
    f->ComboBox_fi1->setCurrentIndex(0); // -45
    f->ComboBox_Um2->setCurrentIndex(8); // +100
    click(f->BitBtn1_Demonstration);
    // Lets the highlight of the start run out, so that the colours checked after the step can only
    // come from the step itself.
    while (tickMig()) { }
    const QImage first = surfaceImage3();
    QVERIFY(tickD1());
    // Written in the order φ1, φ2, Um1, Um2; coloured and handed over again.
    QCOMPARE(partOneTexts().mid(2, 2) + partOneTexts().mid(6, 2), QStringList({ "2,1", "-35", "101", "10" }));
    QCOMPARE(partOneColours(), QStringLiteral("wwbbwwrr"));
    QCOMPARE(part1().HighlightStep(), 4u);
    QVERIFY(surfaceImage3() != first);
    // Now the scale is that of 101 V.
    QCOMPARE(labelMismatch(surfaceImage3(), 297, 30, QStringLiteral("400")), QString());
    // A single highlight tick is enough to carry all four values over; the ticks after it only
    // finish the highlight.
    QVERIFY(tickMig());
    QCOMPARE(partOneTexts().mid(0, 2) + partOneTexts().mid(4, 2), QStringList({ "2,1", "-35", "101", "10" }));
}

// Pause stops the steps but not the highlight. One of its three ticks is used before the pause, so
// exactly two remain after it.
void tst_Stend3Part1Demo::pauseFreezes()
{
    const Controls3 *f = stand3();
    click(f->BitBtn1_Demonstration);
    QVERIFY(tickD1());
    QVERIFY(tickMig());
    QTest::mouseClick(f->SpeedButton1_D_Pause, Qt::LeftButton);
    QVERIFY(f->SpeedButton1_D_Pause->isChecked());
    QVERIFY(!window3()->Timer_D1->isActive());
    // The transfer under way finishes.
    QVERIFY(tickMig());
    QVERIFY(tickMig());
    QVERIFY(!window3()->Timer_Mig->isActive());
    const QStringList texts = partOneTexts();
    const QImage image = surfaceImage3();
    QVERIFY(!tickD1());
    QCOMPARE(partOneTexts(), texts);
    QVERIFY(surfaceImage3() == image);

    QTest::mouseClick(f->SpeedButton1_D_Pause, Qt::LeftButton);
    QVERIFY(!f->SpeedButton1_D_Pause->isChecked());
    QVERIFY(window3()->Timer_D1->isActive());
    // A full second from the resume to the next step.
    QVERIFY(window3()->Timer_D1->remainingTime() > 900);
    QVERIFY(tickD1());
    // The run resumes from the value it was paused at: 90, 100 before the pause, 110 after it.
    QCOMPARE(f->Edit1_fi2_R->text(), QStringLiteral("110"));
}

// The lists are read again at every step, not once at the start: 100 - 45 = 55 and 8 - 0,1 = 7,9.
void tst_Stend3Part1Demo::listChangedDuringTheRun()
{
    const Controls3 *f = stand3();
    click(f->BitBtn1_Demonstration);
    QVERIFY(tickD1());
    QCOMPARE(f->Edit1_fi2_R->text(), QStringLiteral("100"));
    f->ComboBox_fi2->setCurrentIndex(0); // -45
    f->ComboBox_Um1->setCurrentIndex(3); // -0,1
    QVERIFY(tickD1());
    QCOMPARE(f->Edit1_fi2_R->text(), QStringLiteral("55"));
    QCOMPARE(f->Edit1_Um1_R->text(), QStringLiteral("7,9"));
}

// The values are checked before anything starts, so a refusal leaves the timers, the buttons and
// the plots as they were after a reset.
void tst_Stend3Part1Demo::badValuesDoNotStart()
{
    const Controls3 *f = stand3();
    typeInto(f->Edit1_Um2_R, QStringLiteral("0"));
    click(f->BitBtn1_Demonstration);
    QCOMPARE(m_boxes->count(), 1);
    QVERIFY(m_boxes->texts().first().contains(QStringLiteral("вольт в функции U2")));
    QVERIFY(!window3()->Timer_D1->isActive());
    QVERIFY(!window3()->Timer_Mig->isActive());
    QVERIFY(f->BitBtn1_Demonstration->isEnabled());
    QVERIFY(!f->BitBtn1_D_exit->isEnabled());
    QVERIFY(surfaceImage3() == resetPlots());
}

void tst_Stend3Part1Demo::stopResets()
{
    const Controls3 *f = stand3();
    click(f->BitBtn1_Demonstration);
    QVERIFY(tickD1());
    // Stopping is tried from the paused state, where the pressed pause button also has to be
    // undone.
    QTest::mouseClick(f->SpeedButton1_D_Pause, Qt::LeftButton);
    click(f->BitBtn1_D_exit);
    QCOMPARE(resetStateMismatch(), QString());
    QCOMPARE(m_boxes->count(), 0);
}

// Creates the QApplication that widgets need and runs the private slots. The class is declared in
// a .cpp file, so its moc output has to be included below.
QTEST_MAIN(tst_Stend3Part1Demo)
#include "moc_standtestcase.cpp"
#include "tst_stend3_part1_demo.moc"
