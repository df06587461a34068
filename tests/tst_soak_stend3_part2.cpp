// Part two's demonstration of stand 3 played to its end many times in one
// process, with a calculation in each direction between the runs. After a
// few warm-up rounds the memory in use must stay flat; a handler that keeps
// something per tick, per wait or per round shows up as growth.

#include "tests/stend3_part2_fixture.h"
#include "tests/support/scriptedboxes.h"
#include "toolkit/platform.h"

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

constexpr int kRounds = 25;
constexpr int kWarmUpRounds = 5;
constexpr int kDemoTicks = 60 + 60 + 58;

// Qt keeps a few bytes per opening of a window (some hundred); a leak of even
// 100 bytes per tick comes to a quarter of a megabyte over the rounds. Under
// AddressSanitizer freed blocks wait in a quarantine, so the resident size
// says nothing there; the allocator's count of live bytes stays exact.
#ifdef HS_UNDER_ASAN
constexpr qint64 kLiveTolerance = 256 * 1024;
#else
constexpr qint64 kLiveTolerance = 128 * 1024;
#endif
constexpr qint64 kRssToleranceKiB = 2048;

struct MemorySample {
    qint64 rssKiB = 0;
    qint64 peakKiB = 0;
    qint64 liveBytes = 0;
};

qint64 statusField(const QByteArray &status, const char *name)
{
    for (const QByteArray &line : status.split('\n')) {
        if (line.startsWith(name))
            return line.mid(int(qstrlen(name))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

MemorySample sampleMemory()
{
    MemorySample s;
    QFile file(QStringLiteral("/proc/self/status"));
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray status = file.readAll();
        s.rssKiB = statusField(status, "VmRSS:");
        s.peakKiB = statusField(status, "VmHWM:");
    }
#ifdef HS_UNDER_ASAN
    s.liveBytes = qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    s.liveBytes = qint64(info.uordblks + info.hblkhd);
#endif
    return s;
}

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
    tk::setUpApplication(*qApp);
    new TForm_stend3;
}

void tst_SoakStend3Part2::cleanupTestCase()
{
    delete Form_stend3;
}

void tst_SoakStend3Part2::demonstrationRound(ScriptedBoxes &boxes)
{
    click(stand3()->BitBtn2_Demonstration);
    QVERIFY(Form_stend3->Part2DemoActive);
    int ticks = 0;
    int waits = 0;
    for (int guard = 0; guard < 2 * kDemoTicks && Form_stend3->Part2DemoActive; ++guard) {
        if (tickMig())
            ++ticks;
        else if (tickWait())
            ++waits;
    }
    QCOMPARE(ticks, kDemoTicks);
    QCOMPARE(waits, 2);
    QCOMPARE(boxes.texts(), QStringList { stend3::kDemoDoneMessage2 });
    QCOMPARE(resetStateMismatch(), QString());
    boxes.clear();
}

void tst_SoakStend3Part2::calculationRound(ScriptedBoxes &boxes, int direction)
{
    Ui::Form_stend3 *f = stand3();
    click(direction == 1 ? f->BitBtn2_Build1 : f->BitBtn2_Build2);
    runHighlight();
    // 5 V at 126,87° one way, -3 + j·4 the other.
    typeInto(direction == 1 ? f->Edit2_4Um : f->Edit2_1Uma, QString::fromLatin1(direction == 1 ? "5" : "-3"));
    typeInto(direction == 1 ? f->Edit2_4fi : f->Edit2_1Ump, QString::fromLatin1(direction == 1 ? "126,87" : "4"));
    for (int press = 0; press < 6; ++press) {
        click(f->BitBtn2_Next);
        QVERIFY(runHighlight() > 0);
    }
    QCOMPARE(boxes.texts(), (QStringList { stend3::kPromptMessage2, stend3::kCalcDoneMessage2 }));
    QCOMPARE(resetStateMismatch(), QString());
    boxes.clear();
}

void tst_SoakStend3Part2::repeatedRunsKeepMemoryFlat()
{
    ScriptedBoxes boxes;
    QList<MemorySample> samples;
    for (int round = 0; round < kRounds; ++round) {
        Form_stend3->show();
        demonstrationRound(boxes);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("demonstration of round %1").arg(round + 1)));
        for (int direction : { 1, 2 }) {
            calculationRound(boxes, direction);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("calculation %1 of round %2").arg(direction).arg(round + 1)));
        }
        Form_stend3->close();
        QCoreApplication::processEvents();
        samples.append(sampleMemory());
    }

    QString table;
    for (int i = 0; i < samples.size(); ++i) {
        table += QStringLiteral("\n  round %1: VmRSS %2 KiB, VmHWM %3 KiB, live heap %4 bytes")
                     .arg(i + 1)
                     .arg(samples[i].rssKiB)
                     .arg(samples[i].peakKiB)
                     .arg(samples[i].liveBytes);
    }
    const MemorySample &base = samples[kWarmUpRounds - 1];
    const MemorySample &last = samples.last();
    qInfo("after round %d: VmRSS %lld KiB, live heap %lld bytes; after round %d: VmRSS %lld KiB, live heap %lld "
          "bytes",
        kWarmUpRounds, base.rssKiB, base.liveBytes, kRounds, last.rssKiB, last.liveBytes);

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

QTEST_MAIN(tst_SoakStend3Part2)
#include "tst_soak_stend3_part2.moc"
