// The main menu: the windows created at start-up, the stands opened modally,
// the link label and the end of the program.

#include "app/banner.h"
#include "app/unit1.h"
#include "stands/stend2/unit_stend2.h"
#include "stands/stend3/unit_stend3.h"
#include "tests/support/appwindows.h"
#include "tests/support/controls.h"
#include "tests/support/scriptedboxes.h"
#include "tests/support/stend1_fixture.h"
#include "toolkit/platform/look.h"
#include "toolkit/widgets/standwindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using namespace hstest;

namespace {

// The button is looked up by object name at each call, so no pointer is kept across the rebuild of
// the windows in standMadeAtItsFirstOpening.
QPushButton *menuButton(const char *name)
{
    return hstest::control<QPushButton>(menu(), name);
}

// The stand a click on the menu's button opened: the click returns at once,
// with the stand shown modal over the whole program. Null when none opened.
QWidget *openedByMenu(const char *button)
{
    click(menuButton(button));
    QWidget *modal = QApplication::activeModalWidget();
    // A modal widget that is not visible counts as none, so a caller needs one comparison with the
    // expected stand to check both what opened and that it shows.
    return modal && modal->isVisible() ? modal : nullptr;
}

} // namespace

// All the tests work on one shared set of windows, so each test that opens a stand closes it
// again, and the one that replaces the set puts a full one back before it ends. Qt Test runs the
// private slots in the order declared here, which leaves the closing of the menu until last.
class tst_Menu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void windowsCreatedAtStartUp();
    void standButtonOpensStandModally_data();
    void standButtonOpensStandModally();
    void menuBlockedWhileStandOpen();
    void reopenedStandIsTheSameWindowReset();
    void linkLabelUnderline();
    void linkLabelOpensMakerPage();
    void standMadeAtItsFirstOpening();
    void closingTheMenuEndsTheProgram_data();
    void closingTheMenuEndsTheProgram();

private:
    std::unique_ptr<hstest::AppWindows> m_windows;
};

void tst_Menu::initTestCase()
{
    m_windows = std::make_unique<hstest::AppWindows>();
    // Only the menu's own close may end the loop, not the last window going away.
    qApp->setQuitOnLastWindowClosed(false);
}

void tst_Menu::cleanupTestCase()
{
    hstest::services().setWebOpener(nullptr);
    m_windows.reset();
}

void tst_Menu::init()
{
    // Qt runs this before every test and every data row. The first row of
    // closingTheMenuEndsTheProgram leaves the menu hidden, and this shows it again for the second.
    menu()->show();
    QVERIFY(QTest::qWaitForWindowExposed(menu()));
}

void tst_Menu::windowsCreatedAtStartUp()
{
    QVERIFY(splash());
    QVERIFY(menu());
    QVERIFY(window1());
    QVERIFY(menu()->stand2());
    QVERIFY(hstest::menu()->stand3());
    QCOMPARE(menu()->windowTitle(), QStringLiteral("Гармонические колебания"));
    // size() leaves out the window frame, so the expected numbers do not depend on the platform's
    // decoration.
    QCOMPARE(menu()->size(), QSize(357, 244));
    QCOMPARE(window1()->windowTitle(), QStringLiteral("Знакомство с гармоническими колебаниями"));
    QCOMPARE(window1()->size(), QSize(629, 632));
    // Every window is its own top level, and the stands wait hidden.
    for (QWidget *w :
        std::initializer_list<QWidget *> { splash(), menu(), window1(), menu()->stand2(), hstest::menu()->stand3() }) {
        // A widget with a parent can still be a window of its own, so the window flag is what
        // counts here. topLevelWidgets() lists hidden windows too, which lets the check cover the
        // stands before they are first shown.
        QVERIFY(w->isWindow());
        QVERIFY(QApplication::topLevelWidgets().contains(w));
    }
    QVERIFY(!window1()->isVisible());
    QVERIFY(!menu()->stand2()->isVisible());
    QVERIFY(!hstest::menu()->stand3()->isVisible());

    QCOMPARE(menuButton("BitBtn_stend1")->text(), QStringLiteral("Знакомство с гармоническими колебаниями"));
    QCOMPARE(menuButton("BitBtn_stend2")->text(), QStringLiteral("Векторное представление гармонических колебаний"));
    QCOMPARE(
        menuButton("BitBtn_stend3")->text(), QStringLiteral("Символическое представление гармонических колебаний"));
    QCOMPARE(menuButton("BitBtn_exit")->text(), QStringLiteral("Выход"));
    QCOMPARE(menuButton("BitBtn_stend1")->geometry(), QRect(8, 56, 337, 25));
    // QRect takes x, y, width and height, relative to the button's parent: this button spans 272
    // to 347 across and 208 to 233 down.
    QCOMPARE(menuButton("BitBtn_exit")->geometry(), QRect(272, 208, 75, 25));
}

void tst_Menu::standButtonOpensStandModally_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("stand");

    QTest::newRow("stand 1") << "BitBtn_stend1" << 1;
    QTest::newRow("stand 2") << "BitBtn_stend2" << 2;
    QTest::newRow("stand 3") << "BitBtn_stend3" << 3;
}

void tst_Menu::standButtonOpensStandModally()
{
    QFETCH(QString, button);
    QFETCH(int, stand);
    QWidget *const stands[] = { window1(), menu()->stand2(), hstest::menu()->stand3() };
    // The rows number the stands from 1 and the array starts at 0, so stand 3 is stands[2]; the
    // order of the array must follow the rows.
    QWidget *const window = stands[stand - 1];

    QCOMPARE(openedByMenu(qPrintable(button)), window);
    QCOMPARE(window->windowModality(), Qt::ApplicationModal);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(menu()->isVisible());

    // The same pointer is read after close(), so the test relies on closing to hide the stand and
    // not to delete it.
    window->close();
    QVERIFY(!window->isVisible());
    QVERIFY(menu()->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // The closed stand, shown on its own, blocks nothing.
    QCOMPARE(window->windowModality(), Qt::NonModal);
}

void tst_Menu::menuBlockedWhileStandOpen()
{
    QCOMPARE(openedByMenu("BitBtn_stend1"), static_cast<QWidget *>(window1()));
    QVERIFY(QTest::qWaitForWindowExposed(window1()));

    // Clicks on the menu's buttons, as the window system delivers them: a
    // second stand does not open, the menu does not close.
    QWindow *const menuWindow = menu()->windowHandle();
    for (const char *name : { "BitBtn_stend2", "BitBtn_stend3", "BitBtn_exit" }) {
        QPushButton *other = menuButton(name);
        // The click goes to the window, not to the button: QTest hands a widget its events
        // directly, which would pass by the modal blocking under test. The button's centre is
        // therefore mapped to the menu's coordinates.
        QTest::mouseClick(menuWindow, Qt::LeftButton, {}, other->mapTo(menu(), other->rect().center()));
        QCoreApplication::processEvents();
        // A second stand would take over as the active modal widget. A closed menu would not show
        // here; the visibility check after the key press covers that.
        QVERIFY2(QApplication::activeModalWidget() == window1(), name);
    }
    // Its keys are held too (its close box: tst_closebox, on an X server).
    menuButton("BitBtn_stend2")->setFocus();
    // Space presses the focused push button, so without the blocking this key would open stand 2.
    QTest::keyClick(menuWindow, Qt::Key_Space);
    QCoreApplication::processEvents();
    QVERIFY(!menu()->stand2()->isVisible());
    QVERIFY(!menu()->stand3()->isVisible());
    QVERIFY(menu()->isVisible());
    QVERIFY(window1()->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget *>(window1()));

    window1()->close();
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void tst_Menu::reopenedStandIsTheSameWindowReset()
{
    ScriptedBoxes boxes(hstest::services());
    TForm_stend1 *const first = window1();
    QCOMPARE(openedByMenu("BitBtn_stend1"), static_cast<QWidget *>(first));
    // These values differ from the starting ones, so a field that the reopening failed to reset
    // would show.
    build1(QStringLiteral("7"), QStringLiteral("300"), QStringLiteral("45"), 1);
    click(stand1()->BitBtn_demonstration);
    // Proves that the stand has really left its starting state before it is closed; otherwise the
    // comparison after reopening could pass without any reset.
    QCOMPARE(stand1()->Edit_B_Um->text(), QStringLiteral("7"));
    first->close();

    QCOMPARE(openedByMenu("BitBtn_stend1"), static_cast<QWidget *>(first));
    QCOMPARE(window1(), first);
    QCOMPARE(startingStateMismatch(), QString());
    first->close();
    QCOMPARE(boxes.count(), 0);
}

void tst_Menu::linkLabelUnderline()
{
    auto *label = menu()->findChild<QLabel *>(QStringLiteral("Label2"));
    QCOMPARE(label->text(), QString::fromUtf16(tk::kMakerAddress));
    QVERIFY(label->font().underline());
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);

    // Through the window, as the pointer moves over the label and off it.
    QWindow *window = menu()->windowHandle();
    const QPoint inside = label->mapTo(menu(), label->rect().center());
    const QPoint outside = QPoint(4, 4);
    // The pointer is first parked off the label, so that the next move really enters it.
    QTest::mouseMove(window, outside);
    QVERIFY(label->font().underline());
    QTest::mouseMove(window, inside);
    QVERIFY(!label->font().underline());
    // A second move inside the label brings no new entry; the plain style must stay and not toggle
    // back.
    QTest::mouseMove(window, inside + QPoint(1, 0));
    QVERIFY(!label->font().underline());
    QTest::mouseMove(window, outside);
    QVERIFY(label->font().underline());

    // Every move sets the plain style again, whatever happened in between.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
        Qt::NoModifier);
    // The label was underlined again by the pointer leaving, and this move comes with no enter
    // event before it, so the plain style has to follow from the move itself. sendEvent() delivers
    // at once, so the font can be read on the next line.
    QApplication::sendEvent(label, &move);
    QVERIFY(!label->font().underline());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    QVERIFY(label->font().underline());
}

void tst_Menu::linkLabelOpensMakerPage()
{
    QStringList opened;
    hstest::services().setWebOpener([&](const QString &address) { opened << address; });
    QTest::mouseClick(menu()->findChild<QLabel *>(QStringLiteral("Label2")), Qt::LeftButton);
    // The opener holds a reference to the local list, and a failing QCOMPARE returns from the
    // function, so it is removed before the comparison.
    hstest::services().setWebOpener(nullptr);
    // Comparing the whole list checks the address and also that one click opened it exactly once.
    QCOMPARE(opened, QStringList { QString::fromUtf16(tk::kMakerAddress) });
    QVERIFY(menu()->isVisible());
}

void tst_Menu::standMadeAtItsFirstOpening()
{
    // The windows as start-up makes them: no stand yet.
    m_windows.reset();
    // The old set is destroyed first: assignment alone would build the new windows while the old
    // ones still existed.
    m_windows = std::make_unique<hstest::AppWindows>(hstest::AppWindows::Stands::NotYet);
    const auto standsMade = [] {
        int count = 0;
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        // Hidden windows are listed as well, so a stand that was made but not shown is counted
        // too.
        for (QWidget *w : windows)
            count += qobject_cast<tk::StandWindow *>(w) ? 1 : 0;
        return count;
    };
    QCOMPARE(standsMade(), 0);
    menu()->show();
    QVERIFY(QTest::qWaitForWindowExposed(menu()));

    // The click makes the stand and opens it modally, at once.
    QWidget *opened = openedByMenu("BitBtn_stend2");
    QCOMPARE(opened, static_cast<QWidget *>(menu()->stand2()));
    // Exactly one: opening stand 2 must not make the other stands along with it.
    QCOMPARE(standsMade(), 1);
    opened->close();

    m_windows.reset();
    m_windows = std::make_unique<hstest::AppWindows>();
}

void tst_Menu::closingTheMenuEndsTheProgram_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Выход") << true;
    QTest::newRow("close box") << false;
}

void tst_Menu::closingTheMenuEndsTheProgram()
{
    QFETCH(bool, byButton);

    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If closing the menu does not end the loop within 5000 ms, the loop ends with code 3 and the
    // comparison with 0 fails, instead of the test hanging.
    connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(3); });
    watchdog.start(5000);
    // The close is queued for the running loop, because a request to quit made before exec() has
    // no effect.
    QTimer::singleShot(0, this, [byButton] {
        if (byButton)
            click(menuButton("BitBtn_exit"));
        else
            menu()->windowHandle()->close(); // what the title bar's close box does
    });
    const int code = QCoreApplication::exec();
    watchdog.stop();
    QCOMPARE(code, 0);
    QVERIFY(!menu()->isVisible());
}

QTEST_MAIN(tst_Menu)
#include "tst_menu.moc"
