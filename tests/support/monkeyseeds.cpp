/*
 * Turns two environment variables into the data rows of a test, settling the action count first
 * because each row carries it.
 */
#include "tests/support/monkeyseeds.h"

#include <QTest>

namespace hstest {

void addMonkeyRows(const QList<quint64> &fixedSeeds, int defaultActions)
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("actions");

    bool ok = false;
    int actions = qEnvironmentVariableIntValue("HS_MONKEY_ACTIONS", &ok);
    if (!ok || actions <= 0)
        actions = defaultActions;
    const QByteArray seedText = qgetenv("HS_MONKEY_SEED");
    if (!seedText.isEmpty()) {
        const quint64 seed = seedText.toULongLong(&ok);
        // Text such as "12x" leaves ok false, and the fixed seeds below are used instead.
        if (ok) {
            QTest::addRow("seed %llu", seed) << seed << actions;
            return;
        }
        qInfo("HS_MONKEY_SEED '%s' is not a number; running the fixed seeds", seedText.constData());
    }
    for (const quint64 seed : fixedSeeds)
        QTest::addRow("seed %llu", seed) << seed << actions;
}

} // namespace hstest
