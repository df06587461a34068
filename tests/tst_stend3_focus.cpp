// Where the keyboard goes when stand 3's part one knowledge check starts: to
// the first field the student fills in, the amplitude of U1, whether the
// check is started by a click or by keys.

#include "tests/support/scriptedboxes.h"
#include "tests/support/standtestcase.h"
#include "tests/support/stend3_fixture.h"

#include <QApplication>
#include <QTest>

using namespace hstest;

class tst_Stend3Focus : public StandTestCase {
    Q_OBJECT

public:
    tst_Stend3Focus()
        : StandTestCase(+[]() -> QWidget * { return window3(); })
    {
    }

private slots:
    void checkStartsAtFirstAnswerField_data();
    void checkStartsAtFirstAnswerField();
};

void tst_Stend3Focus::checkStartsAtFirstAnswerField_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("click") << false;
    QTest::newRow("space on the focused button") << true;
}

void tst_Stend3Focus::checkStartsAtFirstAnswerField()
{
    QFETCH(bool, byKeyboard);
    QVERIFY(QTest::qWaitForWindowActive(window3()));
    QPushButton *start = stand3()->BitBtn1_examination;
    start->setFocus();
    if (byKeyboard)
        QTest::keyClick(start, Qt::Key_Space);
    else
        QTest::mouseClick(start, Qt::LeftButton);
    QCOMPARE(m_boxes->shown().size(), 1);
    QVERIFY(stand3()->GroupBox3->isVisible());
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    QCOMPARE(focused->objectName(), QStringLiteral("Edit1_Um1_R"));
}

QTEST_MAIN(tst_Stend3Focus)
#include "moc_standtestcase.cpp"
#include "tst_stend3_focus.moc"
