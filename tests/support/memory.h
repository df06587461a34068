#pragma once

// Memory in use by the test process, for the soak tests: a stand played
// through many times must not grow once its first rounds have warmed up.

#include <QList>
#include <QString>

namespace hstest {

struct MemorySample {
    qint64 rssKiB = 0;
    qint64 peakKiB = 0;
    qint64 liveBytes = 0;
};

MemorySample sampleMemory();

// Compares the sample taken after the last round with the one after the
// warm-up rounds: the live heap, and outside AddressSanitizer the resident
// size, may grow only by a small tolerance. Empty when flat; otherwise what
// grew, with the samples of every round.
QString memoryGrowth(const QList<MemorySample> &samples, int warmUpRounds);

} // namespace hstest
