// Rules every window of the program keeps, checked over whatever windows and
// controls exist, so a window or control added later is held to them too:
// no edit field cuts a long text, and every item of every list is readable
// whole in the closed list.

#include "app/banner.h"
#include "app/unit1.h"
#include "stands/stend1/unit_stend1.h"
#include "stands/stend2/unit_stend2.h"
#include "stands/stend3/unit_stend3.h"
#include "tests/support/appwindows.h"
#include "tests/support/textfit.h"
#include "toolkit/platform/look.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <memory>

#include <climits>

using hstest::listTextArea;

namespace {

// The program's windows, in start-up order.
QList<QWidget *> programWindows()
{
    return { hstest::splash(), hstest::menu(), hstest::menu()->stand1(), hstest::menu()->stand2(),
        hstest::menu()->stand3() };
}

QWidget *windowNamed(const QString &name)
{
    for (QWidget *w : programWindows()) {
        if (w->objectName() == name)
            return w;
    }
    return nullptr;
}

} // namespace

class tst_AllWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyWindowIsCovered();
    void editFieldsKeepLongTexts_data();
    void editFieldsKeepLongTexts();
    void listItemsFitClosedList_data();
    void listItemsFitClosedList();

private:
    std::unique_ptr<hstest::AppWindows> m_windows;
};

void tst_AllWindows::initTestCase()
{
    m_windows = std::make_unique<hstest::AppWindows>();
}

void tst_AllWindows::cleanupTestCase()
{
    m_windows.reset();
}

void tst_AllWindows::everyWindowIsCovered()
{
    // Every top-level window the start-up creates is one of those walked here.
    QList<QWidget *> windows = programWindows();
    QCOMPARE(windows.size(), 5);
    for (QWidget *w : std::as_const(windows)) {
        QVERIFY(w);
        QVERIFY(w->isWindow());
    }
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isWindow() && w->objectName().startsWith(QLatin1String("Form")))
            QVERIFY2(windows.contains(w), qPrintable(w->objectName()));
    }
}

void tst_AllWindows::editFieldsKeepLongTexts_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    for (QWidget *w : programWindows()) {
        for (const QLineEdit *edit : w->findChildren<QLineEdit *>()) {
            // A list's own line edit is not a field of the form.
            if (qobject_cast<QComboBox *>(edit->parentWidget()))
                continue;
            QTest::addRow("%s/%s", qPrintable(w->objectName()), qPrintable(edit->objectName()))
                << w->objectName() << edit->objectName();
        }
    }
}

void tst_AllWindows::editFieldsKeepLongTexts()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    auto *edit = windowNamed(window)->findChild<QLineEdit *>(field);
    QVERIFY(edit);
    QCOMPARE(edit->maxLength(), INT_MAX);

    // A pasted text far over Qt's default limit of 32767 stays whole.
    const QString before = edit->text();
    const QString longText = QStringLiteral("1") + QString(40000, u'0');
    edit->setText(QString());
    edit->insert(longText);
    if (!edit->isReadOnly())
        QCOMPARE(edit->text().size(), longText.size());
    edit->setText(longText);
    QCOMPARE(edit->text(), longText);
    edit->setText(before);
}

void tst_AllWindows::listItemsFitClosedList_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("item");
    for (QWidget *w : programWindows()) {
        for (const QComboBox *list : w->findChildren<QComboBox *>()) {
            for (int i = 0; i < list->count(); ++i) {
                QTest::addRow("%s/%s/%s", qPrintable(w->objectName()), qPrintable(list->objectName()),
                    qPrintable(list->itemText(i)))
                    << w->objectName() << list->objectName() << i;
            }
        }
    }
}

void tst_AllWindows::listItemsFitClosedList()
{
    QFETCH(QString, window);
    QFETCH(QString, list);
    QFETCH(int, item);
    auto *combo = windowNamed(window)->findChild<QComboBox *>(list);
    QVERIFY(combo);
    const QString text = combo->itemText(item);
    const int textWidth = combo->fontMetrics().horizontalAdvance(text);
    const QRect area = listTextArea(combo);
    QVERIFY2(textWidth <= area.width(),
        qPrintable(QStringLiteral("'%1' is %2 pixels wide, the list (%3 wide) shows %4")
                       .arg(text)
                       .arg(textWidth)
                       .arg(combo->width())
                       .arg(area.width())));
    // The text is also as tall as the line it is drawn on.
    QVERIFY(combo->fontMetrics().height() <= area.height());
}

QTEST_MAIN(tst_AllWindows)
#include "tst_all_windows.moc"
