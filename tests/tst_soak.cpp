// Stand 1 played through many times in one process: the demonstration swept
// from its starting values to its end, and knowledge checks answered No, then
// Yes. After a few warm-up rounds the memory in use must stay flat; a handler
// that keeps something per tick or per round shows up as growth.

#include "stands/stend1/unit_stend1.h"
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

constexpr int kRounds = 30;
constexpr int kWarmUpRounds = 5;
constexpr int kSweepTicks = 101; // 1 V, 1 Hz, 0° with steps 1, 1, 10: 1010° ends it
constexpr int kChecksPerRound = 2;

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

template<typename T = QPushButton> T *control(const char *name)
{
    return Form_stend1->findChild<T *>(QLatin1String(name));
}

void typeInto(const char *name, const QString &text)
{
    QLineEdit *edit = control<QLineEdit>(name);
    edit->clear();
    QTest::keyClicks(edit, text);
}

} // namespace

class tst_Soak : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void repeatedRoundsKeepMemoryFlat();

private:
    void demonstrationRound(hstest::ScriptedBoxes &boxes);
    void examinationRound(hstest::ScriptedBoxes &boxes);

    int m_draws = 0;
};

void tst_Soak::initTestCase()
{
    // The hidden graph changes from check to check, as in class, but the
    // same way in every run.
    tk::setRandomSource([this](int n) { return (m_draws++ * 7919) % n; });
    new TForm_stend1;
}

void tst_Soak::cleanupTestCase()
{
    delete Form_stend1;
    tk::setRandomSource(nullptr);
}

void tst_Soak::demonstrationRound(hstest::ScriptedBoxes &boxes)
{
    QTest::mouseClick(control("BitBtn_demonstration"), Qt::LeftButton);
    QTest::mouseClick(control("BitBtn_D_Go"), Qt::LeftButton);
    QVERIFY(Form_stend1->Timer_demonstration->isActive());

    int ticks = 0;
    while (Form_stend1->Timer_demonstration->isActive() && ticks < 2 * kSweepTicks) {
        Form_stend1->Timer_demonstrationTimer();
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
    QVERIFY(ExamActive1);
    typeInto("Edit_B_Um", QStringLiteral("5"));
    typeInto("Edit_B_F", QStringLiteral("400"));
    typeInto("Edit_B_fi", QStringLiteral("90"));
    boxes.queue(tk::Answer::No);
    QTest::mouseClick(control("BitBtn_BuildDiagram"), Qt::LeftButton);
    QVERIFY(ExamActive1);
    boxes.queue(tk::Answer::Yes);
    QTest::mouseClick(control("BitBtn_BuildDiagram"), Qt::LeftButton);
    QVERIFY(!ExamActive1);
    QCOMPARE(boxes.count(), 3); // start message, then the question twice
    boxes.clear();
}

void tst_Soak::repeatedRoundsKeepMemoryFlat()
{
    hstest::ScriptedBoxes boxes;
    QList<MemorySample> samples;
    for (int round = 0; round < kRounds; ++round) {
        Form_stend1->show();
        demonstrationRound(boxes);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("demonstration of round %1").arg(round + 1)));
        for (int k = 0; k < kChecksPerRound; ++k) {
            examinationRound(boxes);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("knowledge check of round %1").arg(round + 1)));
        }
        Form_stend1->close();
        // The event loop runs between the student's actions; without it the
        // window system's queued events pile up and look like a leak.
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

QTEST_MAIN(tst_Soak)
#include "tst_soak.moc"
