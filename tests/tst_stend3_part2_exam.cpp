#include <QtTest>
class tst_stend3_part2_exam : public QObject {
    Q_OBJECT
};
QTEST_MAIN(tst_stend3_part2_exam)
#include "tst_stend3_part2_exam.moc"
