#include <QtTest>
class tst_soak_stend3_part2 : public QObject {
    Q_OBJECT
};
QTEST_MAIN(tst_soak_stend3_part2)
#include "tst_soak_stend3_part2.moc"
