// Stand 2's demonstrations played to their end many times in one process,
// for the first signal alone and for both, with a knowledge check answered
// No and then Yes in between. After a few warm-up rounds the memory in use
// must stay flat: a handler that keeps something per tick or per run shows up
// as growth.

#include "stands/stend2/unit_stend2.h"
#include "stands/stend2/vectors2.h"
#include "tests/support/controls.h"
#include "tests/support/memory.h"
#include "tests/support/scriptedboxes.h"
#include "toolkit/platform/look.h"
#include "toolkit/platform/timer.h"
#include "toolkit/teaching/texts.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

constexpr int kRounds = 30;
constexpr int kWarmUpRounds = 5;
// From the defaults: nine runs of the first signal, four of both.
constexpr int kFirstOnlyTicks = 9 * 479;
constexpr int kBothTicks = 4 * 479;

TForm_stend2 *g_stand = nullptr;

template<typename T = QPushButton> T *control(const char *name)
{
    return hstest::control<T>(g_stand, name);
}

int tickToEnd()
{
    int ticks = 0;
    while (g_stand->Timer_Build->isActive() && ticks < 100000) {
        g_stand->Timer_BuildTimer();
        ++ticks;
    }
    return ticks;
}

} // namespace

class tst_SoakStend2 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void repeatedDemonstrationsKeepMemoryFlat();

private:
    void demonstration(hstest::ScriptedBoxes &boxes, const char *radio, int expectedTicks);
    tk::Services m_services;
    int m_draws = 0;
};

void tst_SoakStend2::initTestCase()
{
    m_services.setRandomSource([this](int n) { return (m_draws++ * 7919) % n; });
    g_stand = new TForm_stend2(m_services);
}

void tst_SoakStend2::cleanupTestCase()
{
    delete g_stand;
    g_stand = nullptr;
    m_services.setRandomSource(nullptr);
}

void tst_SoakStend2::demonstration(hstest::ScriptedBoxes &boxes, const char *radio, int expectedTicks)
{
    QTest::mouseClick(control("BitBtn_Demonstration"), Qt::LeftButton);
    control<QRadioButton>(radio)->setChecked(true);
    QTest::mouseClick(control("BitBtn_D_Go"), Qt::LeftButton);
    QVERIFY(g_stand->Timer_Build->isActive());
    QCOMPARE(tickToEnd(), expectedTicks);
    QCOMPARE(boxes.texts(), QStringList { tk::demoLimitMessage() });
    QVERIFY(!g_stand->model().DemoActive2());
    boxes.clear();
}

void tst_SoakStend2::repeatedDemonstrationsKeepMemoryFlat()
{
    hstest::ScriptedBoxes boxes(m_services);
    QList<hstest::MemorySample> samples;
    for (int round = 0; round < kRounds; ++round) {
        g_stand->show();
        demonstration(boxes, "RadioButton_1", kFirstOnlyTicks);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("first-signal demonstration of round %1").arg(round + 1)));
        demonstration(boxes, "RadioButton_2", kBothTicks);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("two-signal demonstration of round %1").arg(round + 1)));

        QTest::mouseClick(control("BitBtn_examination"), Qt::LeftButton);
        tickToEnd();
        boxes.queue(tk::Answer::No);
        QTest::mouseClick(control("BitBtn_Build_G1"), Qt::LeftButton);
        tickToEnd();
        boxes.queue(tk::Answer::Yes);
        QTest::mouseClick(control("BitBtn_Build_G1"), Qt::LeftButton);
        tickToEnd();
        QVERIFY(!g_stand->model().ExamActive2());
        QCOMPARE(boxes.count(), 3);
        boxes.clear();

        g_stand->close();
        QCoreApplication::processEvents();
        samples.append(hstest::sampleMemory());
    }

    const QString growth = hstest::memoryGrowth(samples, kWarmUpRounds);
    QVERIFY2(growth.isEmpty(), qPrintable(growth));
}

QTEST_MAIN(tst_SoakStend2)
#include "tst_soak_stend2.moc"
