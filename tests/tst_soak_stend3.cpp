// Stand 3's part one demonstration played to its end many times in one
// process, with the value transfer of every step, and builds of both kinds
// in between. After a few warm-up rounds the memory in use must stay flat.

#include "tests/support/controls.h"
#include "tests/support/memory.h"
#include "tests/support/scriptedboxes.h"
#include "tests/support/stend3_fixture.h"
#include "toolkit/platform/look.h"
#include "toolkit/platform/timer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int kRounds = 20;
constexpr int kWarmUpRounds = 5;
constexpr int kDemoSteps = 92; // φ2 from 90° by +10° a second: 1010° ends it

// As for stand 1: a leak of 100 bytes per step comes to 150 KiB over the rounds.
template<typename T = QPushButton> T *control(const char *name)
{
    return hstest::control<T>(hstest::window3(), name);
}

void tickHighlight()
{
    while (hstest::window3()->Timer_Mig->isActive())
        hstest::window3()->Timer_MigTimer();
}

} // namespace

class tst_SoakStend3 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void demonstrationKeepsMemoryFlat();

private:
    void round(hstest::ScriptedBoxes &boxes);
};

void tst_SoakStend3::initTestCase()
{
    QVERIFY(hstest::window3());
}

void tst_SoakStend3::cleanupTestCase()
{
    hstest::destroyWindows3();
}

void tst_SoakStend3::round(hstest::ScriptedBoxes &boxes)
{
    QTest::mouseClick(control("BitBtn1_Build1"), Qt::LeftButton);
    tickHighlight();
    QTest::mouseClick(control("BitBtn1_Build2"), Qt::LeftButton);
    tickHighlight();

    QTest::mouseClick(control("BitBtn1_Demonstration"), Qt::LeftButton);
    QVERIFY(hstest::window3()->Timer_D1->isActive());
    int steps = 0;
    while (hstest::window3()->Timer_D1->isActive() && steps < 2 * kDemoSteps) {
        tickHighlight();
        hstest::window3()->Timer_D1Timer();
        ++steps;
    }
    QCOMPARE(steps, kDemoSteps);
    QCOMPARE(
        boxes.texts(), QStringList { QStringLiteral("Один из параметров достиг предела, демонстрация завершена.") });
    QCOMPARE(control<QLineEdit>("Edit1_fi2_R")->text(), QStringLiteral("90"));
    boxes.clear();
}

void tst_SoakStend3::demonstrationKeepsMemoryFlat()
{
    hstest::ScriptedBoxes boxes(hstest::services());
    QList<hstest::MemorySample> samples;
    for (int i = 0; i < kRounds; ++i) {
        hstest::window3()->show();
        round(boxes);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("round %1").arg(i + 1)));
        hstest::window3()->close();
        QCoreApplication::processEvents();
        samples.append(hstest::sampleMemory());
    }

    const QString growth = hstest::memoryGrowth(samples, kWarmUpRounds);
    QVERIFY2(growth.isEmpty(), qPrintable(growth));
}

QTEST_MAIN(tst_SoakStend3)
#include "tst_soak_stend3.moc"
