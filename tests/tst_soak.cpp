// Stand 1 played through many times in one process: the demonstration swept
// from its starting values to its end, and knowledge checks answered No, then
// Yes. After a few warm-up rounds the memory in use must stay flat; a handler
// that keeps something per tick or per round shows up as growth.

#include "stands/stend1/unit_stend1.h"
#include "tests/support/controls.h"
#include "tests/support/input.h"
#include "tests/support/memory.h"
#include "tests/support/scriptedboxes.h"
#include "toolkit/platform/look.h"
#include "toolkit/platform/timer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

constexpr int kRounds = 30;
constexpr int kWarmUpRounds = 5;
constexpr int kSweepTicks = 101; // 1 V, 1 Hz, 0° with steps 1, 1, 10: 1010° ends it
constexpr int kChecksPerRound = 2;

} // namespace

class tst_Soak : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void repeatedRoundsKeepMemoryFlat();

private:
    template<typename T = QPushButton> T *control(const char *name) const
    {
        return hstest::control<T>(m_stand.get(), name);
    }
    void demonstrationRound(hstest::ScriptedBoxes &boxes);
    void examinationRound(hstest::ScriptedBoxes &boxes);

    tk::Services m_services;
    std::unique_ptr<TForm_stend1> m_stand;
    int m_draws = 0;
};

void tst_Soak::initTestCase()
{
    // The hidden graph changes from check to check, as in class, but the
    // same way in every run.
    m_services.setRandomSource([this](int n) { return (m_draws++ * 7919) % n; });
    m_stand = std::make_unique<TForm_stend1>(m_services);
}

void tst_Soak::cleanupTestCase()
{
    m_stand.reset();
    m_services.setRandomSource(nullptr);
}

void tst_Soak::demonstrationRound(hstest::ScriptedBoxes &boxes)
{
    QTest::mouseClick(control("BitBtn_demonstration"), Qt::LeftButton);
    QTest::mouseClick(control("BitBtn_D_Go"), Qt::LeftButton);
    QVERIFY(m_stand->Timer_demonstration->isActive());

    int ticks = 0;
    while (m_stand->Timer_demonstration->isActive() && ticks < 2 * kSweepTicks) {
        m_stand->Timer_demonstrationTimer();
        ++ticks;
    }
    QCOMPARE(ticks, kSweepTicks);
    QCOMPARE(
        boxes.texts(), QStringList { QStringLiteral("Один из параметров достиг предела, демонстрация завершена.") });
    QCOMPARE(control<QLineEdit>("Edit_B_fi")->text(), QStringLiteral("0"));
    boxes.clear();
}

void tst_Soak::examinationRound(hstest::ScriptedBoxes &boxes)
{
    QTest::mouseClick(control("BitBtn_examination"), Qt::LeftButton);
    QVERIFY(m_stand->model().ExamActive1());
    hstest::typeInto(control<QLineEdit>("Edit_B_Um"), QStringLiteral("5"));
    hstest::typeInto(control<QLineEdit>("Edit_B_F"), QStringLiteral("400"));
    hstest::typeInto(control<QLineEdit>("Edit_B_fi"), QStringLiteral("90"));
    boxes.queue(tk::Answer::No);
    QTest::mouseClick(control("BitBtn_BuildDiagram"), Qt::LeftButton);
    QVERIFY(m_stand->model().ExamActive1());
    boxes.queue(tk::Answer::Yes);
    QTest::mouseClick(control("BitBtn_BuildDiagram"), Qt::LeftButton);
    QVERIFY(!m_stand->model().ExamActive1());
    QCOMPARE(boxes.count(), 3); // start message, then the question twice
    boxes.clear();
}

void tst_Soak::repeatedRoundsKeepMemoryFlat()
{
    hstest::ScriptedBoxes boxes(m_services);
    QList<hstest::MemorySample> samples;
    for (int round = 0; round < kRounds; ++round) {
        m_stand->show();
        demonstrationRound(boxes);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("demonstration of round %1").arg(round + 1)));
        for (int k = 0; k < kChecksPerRound; ++k) {
            examinationRound(boxes);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("knowledge check of round %1").arg(round + 1)));
        }
        m_stand->close();
        // The event loop runs between the student's actions; without it the
        // window system's queued events pile up and look like a leak.
        QCoreApplication::processEvents();
        samples.append(hstest::sampleMemory());
    }

    const QString growth = hstest::memoryGrowth(samples, kWarmUpRounds);
    QVERIFY2(growth.isEmpty(), qPrintable(growth));
}

QTEST_MAIN(tst_Soak)
#include "tst_soak.moc"
