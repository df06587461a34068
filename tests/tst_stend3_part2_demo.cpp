#include <QtTest>
class tst_stend3_part2_demo : public QObject {
    Q_OBJECT
};
QTEST_MAIN(tst_stend3_part2_demo)
#include "tst_stend3_part2_demo.moc"
