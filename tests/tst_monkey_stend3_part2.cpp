#include <QtTest>
class tst_monkey_stend3_part2 : public QObject {
    Q_OBJECT
};
QTEST_MAIN(tst_monkey_stend3_part2)
#include "tst_monkey_stend3_part2.moc"
