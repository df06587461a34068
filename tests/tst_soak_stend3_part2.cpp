// Part two's demonstration of stand 3 played to its end many times in one
// process, with a calculation in each direction between the runs. After a
// few warm-up rounds the memory in use must stay flat; a handler that keeps
// something per tick, per wait or per round shows up as growth.

#include "tests/support/memory.h"
#include "tests/support/scriptedboxes.h"
#include "tests/support/stend3_part2_fixture.h"
#include "toolkit/platform/look.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int kRounds = 25;
constexpr int kWarmUpRounds = 5;
// The three terms make 178 highlight ticks. The waits are counted separately, so a run that
// advances on each pass needs 180 passes of the loop in demonstrationRound(), well inside its
// bound of 356.
constexpr int kDemoTicks = 60 + 60 + 58;

} // namespace

using namespace hstest;

class tst_SoakStend3Part2 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void repeatedRunsKeepMemoryFlat();

private:
    void demonstrationRound(ScriptedBoxes &boxes);
    void calculationRound(ScriptedBoxes &boxes, int direction);
};

void tst_SoakStend3Part2::initTestCase()
{
    QVERIFY(window3());
}

void tst_SoakStend3Part2::cleanupTestCase()
{
    hstest::destroyWindows3();
}

// A failed check in this helper or in calculationRound() only returns from the helper, so the
// caller has to ask currentTestFailed() after each call.
void tst_SoakStend3Part2::demonstrationRound(ScriptedBoxes &boxes)
{
    click(stand3()->BitBtn2_Demonstration);
    QVERIFY(part2().Part2DemoActive());
    int ticks = 0;
    int waits = 0;
    // The bound turns a demonstration that never ends into a failed tick count instead of an
    // endless loop.
    for (int guard = 0; guard < 2 * kDemoTicks && part2().Part2DemoActive(); ++guard) {
        // tickWait() is tried only when no highlight tick was due, so one pass never counts as
        // both.
        if (tickMig())
            ++ticks;
        else if (tickWait())
            ++waits;
    }
    QCOMPARE(ticks, kDemoTicks);
    QCOMPARE(waits, 2);
    QCOMPARE(boxes.texts(), QStringList { stend3::DemoDoneMessage2() });
    QCOMPARE(resetStateMismatch(), QString());
    // The next step compares the whole list of box texts, so nothing may be left over from this
    // one.
    boxes.clear();
}

void tst_SoakStend3Part2::calculationRound(ScriptedBoxes &boxes, int direction)
{
    const Controls3 *f = stand3();
    click(direction == 1 ? f->BitBtn2_Build1 : f->BitBtn2_Build2);
    runHighlight();
    // 5 V at 126,87° one way, -3 + j·4 the other.
    typeInto(direction == 1 ? f->Edit2_4Um : f->Edit2_1Uma, QString::fromLatin1(direction == 1 ? "5" : "-3"));
    // 5·cos 126,87° is -3 and 5·sin 126,87° is 4, so both directions work on the same value.
    typeInto(direction == 1 ? f->Edit2_4fi : f->Edit2_1Ump, QString::fromLatin1(direction == 1 ? "126,87" : "4"));
    for (int press = 0; press < 6; ++press) {
        click(f->BitBtn2_Next);
        QVERIFY(runHighlight() > 0);
    }
    // The extra parentheses keep the comma in the list from splitting the macro's arguments.
    QCOMPARE(boxes.texts(), (QStringList { stend3::PromptMessage2(), stend3::CalcDoneMessage2() }));
    QCOMPARE(resetStateMismatch(), QString());
    boxes.clear();
}

void tst_SoakStend3Part2::repeatedRunsKeepMemoryFlat()
{
    ScriptedBoxes boxes(hstest::services());
    QList<hstest::MemorySample> samples;
    for (int round = 0; round < kRounds; ++round) {
        window3()->show();
        demonstrationRound(boxes);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("demonstration of round %1").arg(round + 1)));
        for (int direction : { 1, 2 }) {
            calculationRound(boxes, direction);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("calculation %1 of round %2").arg(direction).arg(round + 1)));
        }
        // Each sample is taken at the same point of a round, with the window closed and its
        // pending events handled.
        window3()->close();
        QCoreApplication::processEvents();
        samples.append(hstest::sampleMemory());
    }

    const QString growth = hstest::memoryGrowth(samples, kWarmUpRounds);
    QVERIFY2(growth.isEmpty(), qPrintable(growth));
}

QTEST_MAIN(tst_SoakStend3Part2)
#include "tst_soak_stend3_part2.moc"
