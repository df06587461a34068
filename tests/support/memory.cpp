#include "tests/support/memory.h"

#include <QFile>
#include <QtGlobal>

#include <malloc.h>

// The test code is compiled once and linked both plain and with the
// sanitizers' runtime: whether AddressSanitizer runs is known only when the
// process runs, from whether its allocator's count is there.
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace hstest {

namespace {

bool underAddressSanitizer()
{
    return __sanitizer_get_current_allocated_bytes != nullptr;
}

// Qt keeps a few bytes per opening of a window (some hundred); a leak of even
// 100 bytes per tick comes to a quarter of a megabyte over the rounds. Under
// AddressSanitizer freed blocks wait in a quarantine, so the resident size
// says nothing there; the allocator's count of live bytes stays exact.
qint64 liveTolerance()
{
    return underAddressSanitizer() ? 256 * 1024 : 128 * 1024;
}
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
    if (underAddressSanitizer()) {
        s.liveBytes = qint64(__sanitizer_get_current_allocated_bytes());
    } else {
        const struct mallinfo2 info = mallinfo2();
        s.liveBytes = qint64(info.uordblks + info.hblkhd);
    }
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

    if (last.liveBytes > base.liveBytes + liveTolerance())
        return QStringLiteral("live heap grew by %1 bytes after warm-up:%2")
            .arg(last.liveBytes - base.liveBytes)
            .arg(table);
    if (underAddressSanitizer())
        return {};
    if (base.rssKiB <= 0)
        return QStringLiteral("VmRSS not readable from /proc/self/status");
    if (last.rssKiB > base.rssKiB + kRssToleranceKiB)
        return QStringLiteral("VmRSS grew by %1 KiB after warm-up:%2").arg(last.rssKiB - base.rssKiB).arg(table);
    return {};
}

} // namespace hstest
