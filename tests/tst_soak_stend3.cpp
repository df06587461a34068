// Stand 3's part one demonstration played to its end many times in one
// process, with the value transfer of every step, and builds of both kinds
// in between. After a few warm-up rounds the memory in use must stay flat.

#include "stands/stend3/unit_stend3.h"
#include "tests/support/scriptedboxes.h"
#include "toolkit/platform.h"
#include "toolkit/timer.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define HS_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HS_UNDER_ASAN 1
#endif
#endif

#ifdef HS_UNDER_ASAN
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr int kRounds = 20;
constexpr int kWarmUpRounds = 5;
constexpr int kDemoSteps = 92; // φ2 from 90° by +10° a second: 1010° ends it

// As for stand 1: a leak of 100 bytes per step comes to 150 KiB over the rounds.
#ifdef HS_UNDER_ASAN
constexpr qint64 kLiveTolerance = 256 * 1024;
#else
constexpr qint64 kLiveTolerance = 128 * 1024;
#endif
constexpr qint64 kRssToleranceKiB = 2048;

struct MemorySample {
    qint64 rssKiB = 0;
    qint64 liveBytes = 0;
};

MemorySample sampleMemory()
{
    MemorySample s;
    QFile file(QStringLiteral("/proc/self/status"));
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                s.rssKiB = line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
    }
#ifdef HS_UNDER_ASAN
    s.liveBytes = qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    s.liveBytes = qint64(info.uordblks + info.hblkhd);
#endif
    return s;
}

template<typename T = QPushButton> T *control(const char *name)
{
    return Form_stend3->findChild<T *>(QLatin1String(name));
}

void tickHighlight()
{
    while (Form_stend3->Timer_Mig->isActive())
        Form_stend3->Timer_MigTimer();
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
    new TForm_stend3;
}

void tst_SoakStend3::cleanupTestCase()
{
    delete Form_stend3;
}

void tst_SoakStend3::round(hstest::ScriptedBoxes &boxes)
{
    QTest::mouseClick(control("BitBtn1_Build1"), Qt::LeftButton);
    tickHighlight();
    QTest::mouseClick(control("BitBtn1_Build2"), Qt::LeftButton);
    tickHighlight();

    QTest::mouseClick(control("BitBtn1_Demonstration"), Qt::LeftButton);
    QVERIFY(Form_stend3->Timer_D1->isActive());
    int steps = 0;
    while (Form_stend3->Timer_D1->isActive() && steps < 2 * kDemoSteps) {
        tickHighlight();
        Form_stend3->Timer_D1Timer();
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
    hstest::ScriptedBoxes boxes;
    QList<MemorySample> samples;
    for (int i = 0; i < kRounds; ++i) {
        Form_stend3->show();
        round(boxes);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("round %1").arg(i + 1)));
        Form_stend3->close();
        QCoreApplication::processEvents();
        samples.append(sampleMemory());
    }

    QString table;
    for (int i = 0; i < samples.size(); ++i)
        table += QStringLiteral("\n  round %1: VmRSS %2 KiB, live heap %3 bytes")
                     .arg(i + 1)
                     .arg(samples[i].rssKiB)
                     .arg(samples[i].liveBytes);
    const MemorySample &base = samples[kWarmUpRounds - 1];
    const MemorySample &last = samples.last();
    QVERIFY2(last.liveBytes <= base.liveBytes + kLiveTolerance,
        qPrintable(QStringLiteral("live heap grew by %1 bytes after warm-up:%2")
                       .arg(last.liveBytes - base.liveBytes)
                       .arg(table)));
#ifndef HS_UNDER_ASAN
    QVERIFY2(base.rssKiB > 0, "VmRSS not readable from /proc/self/status");
    QVERIFY2(last.rssKiB <= base.rssKiB + kRssToleranceKiB,
        qPrintable(QStringLiteral("VmRSS grew by %1 KiB after warm-up:%2").arg(last.rssKiB - base.rssKiB).arg(table)));
#endif
}

QTEST_MAIN(tst_SoakStend3)
#include "tst_soak_stend3.moc"
