#pragma once

// The rows of a seeded monkey test: its fixed seeds, or the one seed of
// HS_MONKEY_SEED (to replay a failure), each with HS_MONKEY_ACTIONS actions
// or the test's default count. Columns "seed" (quint64) and "actions" (int).

#include <QList>

namespace hstest {

void addMonkeyRows(const QList<quint64> &fixedSeeds, int defaultActions);

} // namespace hstest
