#include "tests/support/memory.h"

#include <QFile>
#include <QtGlobal>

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

namespace hstest {

namespace {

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

qint64 statusField(const QByteArray &status, const char *name)
{
    for (const QByteArray &line : status.split('\n')) {
        if (line.startsWith(name))
            return line.mid(int(qstrlen(name))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace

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

QString memoryGrowth(const QList<MemorySample> &samples, int warmUpRounds)
{
    if (warmUpRounds < 1 || samples.size() <= warmUpRounds)
        return QStringLiteral("%1 rounds are too few after %2 warm-up rounds").arg(samples.size()).arg(warmUpRounds);

    QString table;
    for (int i = 0; i < samples.size(); ++i) {
        table += QStringLiteral("\n  round %1: VmRSS %2 KiB, VmHWM %3 KiB, live heap %4 bytes")
                     .arg(i + 1)
                     .arg(samples[i].rssKiB)
                     .arg(samples[i].peakKiB)
                     .arg(samples[i].liveBytes);
    }
    const MemorySample &base = samples[warmUpRounds - 1];
    const MemorySample &last = samples.last();
    qInfo("after round %d: VmRSS %lld KiB, live heap %lld bytes; after round %lld: VmRSS %lld KiB, live heap %lld "
          "bytes",
        warmUpRounds, base.rssKiB, base.liveBytes, qint64(samples.size()), last.rssKiB, last.liveBytes);

    if (last.liveBytes > base.liveBytes + kLiveTolerance)
        return QStringLiteral("live heap grew by %1 bytes after warm-up:%2")
            .arg(last.liveBytes - base.liveBytes)
            .arg(table);
#ifndef HS_UNDER_ASAN
    if (base.rssKiB <= 0)
        return QStringLiteral("VmRSS not readable from /proc/self/status");
    if (last.rssKiB > base.rssKiB + kRssToleranceKiB)
        return QStringLiteral("VmRSS grew by %1 KiB after warm-up:%2").arg(last.rssKiB - base.rssKiB).arg(table);
#endif
    return {};
}

} // namespace hstest
