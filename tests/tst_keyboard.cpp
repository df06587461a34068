// The windows worked with the keyboard alone: keys go in as the window
// system delivers them (to the focused control, or to an open list), never
// as clicks. One scenario per stand walks the road of the mouse tests: open
// the stand from the menu, build, start and stop the demonstration, enter
// and leave the knowledge check, leave the stand.

#include "app/banner.h"
#include "app/unit1.h"
#include "tests/keyboard_keys.h"
#include "tests/support/appwindows.h"
#include "tests/support/controls.h"
#include "tests/support/scriptedboxes.h"
#include "tests/support/stend1_fixture.h"
#include "tests/support/stend2_fixture.h"
#include "toolkit/drawing/canvas.h"
#include "toolkit/platform/look.h"
#include "toolkit/widgets/surface.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <QTimer>
#include <QToolButton>
#include <memory>

#include <functional>

using namespace hstest;

namespace {

QPushButton *menuButton(const char *name)
{
    return hstest::control<QPushButton>(menu(), name);
}

// Presses Return on `button` of the menu, which opens `stand` modal over the
// whole program and returns at once, and runs `steps`. The steps leave the
// stand by keys; should they fail before, the stand is closed so the test
// can go on.
bool openFromMenu(QPushButton *button, QWidget *stand, const std::function<void()> &steps)
{
    if (!tabTo(button))
        return false;
    press(Qt::Key_Return);
    if (QApplication::activeModalWidget() != stand || !stand->isVisible())
        return false;
    if (activate(stand))
        steps();
    else
        QTest::qFail("the stand did not get the keyboard", __FILE__, __LINE__);
    if (stand->isVisible()) {
        QTest::qFail("the scenario did not leave the stand", __FILE__, __LINE__);
        stand->close();
    }
    return true;
}

// ---------------------------------------------------------------------------
// Stand 1

void scenarioStand1()
{
    const Controls1 *f = stand1();
    ScriptedBoxes boxes(hstest::services());
    QCOMPARE(startingStateMismatch(), QString());
    // Every opening starts at tab order 0, wherever an earlier visit ended.
    QCOMPARE(focusName(), QStringLiteral("BitBtn_demonstration"));

    // Build 5 V, 50 kHz, 30°: the phase comes first in the tab order.
    enter(f->Edit_B_fi, QStringLiteral("30"));
    enter(f->Edit_B_F, QStringLiteral("50"));
    enter(f->Edit_B_Um, QStringLiteral("5"));
    QVERIFY(tabTo(f->ComboBox_Build_Hz));
    chooseInOpenList(f->ComboBox_Build_Hz, 2);
    QCOMPARE(f->ComboBox_Build_Hz->currentText(), QStringLiteral("мегагерц"));
    press(Qt::Key_Up); // a closed list chooses with the arrows too
    QCOMPARE(f->ComboBox_Build_Hz->currentText(), QStringLiteral("килогерц"));
    QVERIFY(tabTo(f->BitBtn_BuildDiagram));
    press(Qt::Key_Space);
    QCOMPARE(boxes.count(), 0);
    const QImage byKeys = surfaceImage1();
    QVERIFY(f->Image->accessibleDescription().contains(QStringLiteral("U(t) = 5·sin(2·π·50000·t + 30°)")));
    build1(QStringLiteral("5"), QStringLiteral("50"), QStringLiteral("30"), 1); // the mouse road
    QCOMPARE(surfaceImage1(), byKeys);

    // Demonstration with an amplitude step of 10 chosen by arrow key.
    QVERIFY(tabTo(f->BitBtn_demonstration));
    press(Qt::Key_Return);
    QVERIFY(!f->BitBtn_demonstration->isEnabled());
    QVERIFY(f->Edit_D_Um->isEnabled());
    QVERIFY(tabTo(f->ComboBox_D_dUm));
    press(Qt::Key_Down);
    QCOMPARE(f->ComboBox_D_dUm->currentText(), QStringLiteral("10"));
    QVERIFY(tabTo(f->BitBtn_D_Go));
    press(Qt::Key_Return);
    QVERIFY(window1()->Timer_demonstration->isActive());
    QVERIFY(!f->BitBtn_D_Go->isEnabled());
    QVERIFY(f->SpeedButton_D_Pause->isEnabled());
    QCOMPARE(f->Edit_B_Um->text(), QStringLiteral("1"));
    window1()->Timer_demonstrationTimer();
    QCOMPARE(f->Edit_B_Um->text(), QStringLiteral("11"));

    // The pause takes no focus; Ctrl+P presses it wherever the focus is.
    QWidget *const focusedBefore = focused();
    press(Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(f->SpeedButton_D_Pause->isChecked());
    QVERIFY(!window1()->Timer_demonstration->isActive());
    QCOMPARE(focused(), focusedBefore);
    press(Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(!f->SpeedButton_D_Pause->isChecked());
    QVERIFY(window1()->Timer_demonstration->isActive());

    QVERIFY(tabTo(f->BitBtn_D_exit));
    press(Qt::Key_Space);
    QCOMPARE(startingStateMismatch(), QString());

    // Knowledge check with a known hidden graph, an answer judged "No",
    // then left by its exit button.
    QList<int> draws { 4, 49, 90 };
    hstest::services().setRandomSource([&draws](int) { return draws.isEmpty() ? 0 : draws.takeFirst(); });
    QVERIFY(tabTo(f->BitBtn_examination));
    press(Qt::Key_Return);
    hstest::services().setRandomSource(nullptr);
    QVERIFY(model1().ExamActive1());
    QCOMPARE(model1().ExamF1(), 50.0);
    QCOMPARE(boxes.count(), 1);
    QVERIFY(tabTo(f->Edit_E_T)); // the figures can be read from the keyboard
    QCOMPARE(f->Edit_E_T->text(), QStringLiteral("0,02"));
    QVERIFY(tabTo(f->Edit_E_dT));
    QCOMPARE(f->Edit_E_dT->text(), QStringLiteral("0,005"));

    enter(f->Edit_B_fi, QStringLiteral("90"));
    enter(f->Edit_B_F, QStringLiteral("40"));
    enter(f->Edit_B_Um, QStringLiteral("5"));
    boxes.queue(tk::Answer::No);
    QVERIFY(tabTo(f->BitBtn_BuildDiagram));
    press(Qt::Key_Return);
    QCOMPARE(boxes.shown().last().text, QStringLiteral("Вы довольны результатом?"));
    QVERIFY(model1().ExamActive1());
    QVERIFY(tabTo(f->BitBtn_Ex_exit));
    press(Qt::Key_Return);
    QCOMPARE(startingStateMismatch(), QString());

    // Leave the stand.
    QVERIFY(tabTo(f->BitBtn_exit));
    press(Qt::Key_Return);
    QVERIFY(!window1()->isVisible());
}

// ---------------------------------------------------------------------------
// Stand 2

void scenarioStand2()
{
    const Controls2 *f = stand2();
    ScriptedBoxes boxes(hstest::services());
    QCOMPARE(startingStateMismatch2(), QString());
    // The scenario ticks the animation itself; the real 10 ms timer must not
    // add a tick between a key and the check after it, however slow the
    // machine (it did under the sanitizers on a loaded machine).
    QTimer *const realTimer = window2()->Timer_Build;
    const int interval = realTimer->interval();
    realTimer->setInterval(24 * 3600 * 1000);
    const auto restoreInterval = qScopeGuard([realTimer, interval] { realTimer->setInterval(interval); });
    // Stand 2 starts at its first button on its first opening only; later
    // the focus is where the last visit left it, on one of its controls.
    QVERIFY(window2()->isAncestorOf(focused()));

    // Build both signals: 5 V, 0,2 Hz, 30° and the second's defaults.
    enter(f->Edit_Um1, QStringLiteral("5"));
    enter(f->Edit_F1, QStringLiteral("0,2"));
    enter(f->Edit_fi1, QStringLiteral("30"));
    QVERIFY(tabTo(f->BitBtn_Build_G2));
    press(Qt::Key_Space);
    QVERIFY(window2()->Timer_Build->isActive());
    QCOMPARE(model2().PlotMode(), stend2::PlotMode2::Both);
    QVERIFY(runWhileTimerOn2() > 0);
    QCOMPARE(boxes.count(), 0);
    const QImage byKeys = surfaceImage2();
    typeSignals2({ "5", "0,2", "30" }); // the mouse road
    click2(f->BitBtn_Build_G2);
    runWhileTimerOn2();
    QCOMPARE(surfaceImage2(), byKeys);

    // Demonstration of both signals (the radio buttons answer the arrow
    // keys, as Qt has them: side by side, left and right), with the first
    // amplitude's step chosen from its list.
    QVERIFY(tabTo(f->BitBtn_Demonstration));
    press(Qt::Key_Return);
    QVERIFY(model2().DemoActive2());
    QVERIFY(f->RadioButton_1->isChecked());
    QVERIFY(tabTo(f->RadioButton_1));
    press(Qt::Key_Right);
    QVERIFY(f->RadioButton_2->isChecked());
    QVERIFY(tabTo(f->ComboBox_dUm1));
    chooseInOpenList(f->ComboBox_dUm1, 1);
    QCOMPARE(f->ComboBox_dUm1->currentText(), QStringLiteral("+10"));
    QVERIFY(tabTo(f->BitBtn_D_Go));
    press(Qt::Key_Return);
    QVERIFY(window2()->Timer_Build->isActive());
    QCOMPARE(model2().PlotMode(), stend2::PlotMode2::Both);
    QVERIFY(f->SpeedButton_D_Pause->isEnabled());
    for (int i = 0; i < 100; ++i)
        tick2();

    // The pause takes no focus; Ctrl+P presses it wherever the focus is.
    QWidget *const focusedBefore = focused();
    press(Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(f->SpeedButton_D_Pause->isChecked());
    QVERIFY(!window2()->Timer_Build->isActive());
    QCOMPARE(focused(), focusedBefore);
    press(Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(!f->SpeedButton_D_Pause->isChecked());
    QVERIFY(window2()->Timer_Build->isActive());

    // The next run takes the next values at once (from the defaults the
    // demonstration started with: 1 V, a step of 10).
    QVERIFY(tabTo(f->BitBtn_D_Next));
    press(Qt::Key_Return);
    QCOMPARE(model2().BuildStep(), 1);
    QCOMPARE(f->Edit_Um1->text(), QStringLiteral("11"));
    QVERIFY(tabTo(f->BitBtn_D_Stop));
    press(Qt::Key_Space);
    QCOMPARE(startingStateMismatch2(), QString());
    QCOMPARE(boxes.count(), 0);

    // Knowledge check on a hidden 2 V, 0,125 Hz, 0°; an answer judged "No",
    // then left by its exit button.
    QList<int> draws { 1, 625, 0 };
    hstest::services().setRandomSource([&draws](int n) {
        const int draw = draws.isEmpty() ? 0 : draws.takeFirst();
        return draw < n ? draw : n - 1;
    });
    QVERIFY(tabTo(f->BitBtn_examination));
    press(Qt::Key_Return);
    hstest::services().setRandomSource(nullptr);
    QVERIFY(model2().ExamActive2());
    QCOMPARE(boxes.count(), 1);
    QVERIFY(tabTo(f->Edit_Ex_T)); // the figures can be read from the keyboard
    QCOMPARE(f->Edit_Ex_T->text(), QStringLiteral("8"));
    QVERIFY(tabTo(f->Edit_Ex_dT));
    QCOMPARE(f->Edit_Ex_dT->text(), QStringLiteral("0"));
    runWhileTimerOn2();

    enter(f->Edit_Um1, QStringLiteral("3"));
    enter(f->Edit_F1, QStringLiteral("0,25"));
    enter(f->Edit_fi1, QStringLiteral("90"));
    boxes.queue(tk::Answer::No);
    QVERIFY(tabTo(f->BitBtn_Build_G1));
    press(Qt::Key_Return);
    runWhileTimerOn2();
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.shown().last().text, QStringLiteral("Вы довольны результатом?"));
    QVERIFY(model2().ExamActive2());
    QVERIFY(tabTo(f->BitBtn_Ex_Exit));
    press(Qt::Key_Return);
    QCOMPARE(startingStateMismatch2(), QString());

    // Leave the stand.
    QVERIFY(tabTo(f->BitBtn_exit));
    press(Qt::Key_Return);
    QVERIFY(!window2()->isVisible());
}

// ---------------------------------------------------------------------------
// One row per stand: the menu button that opens it and its road.

struct Scenario {
    const char *name;
    const char *menuButton;
    QWidget *(*window)();
    void (*run)();
};

const Scenario kScenarios[] = {
    { "stand 1", "BitBtn_stend1", [] { return static_cast<QWidget *>(window1()); }, scenarioStand1 },
    { "stand 2", "BitBtn_stend2", [] { return static_cast<QWidget *>(window2()); }, scenarioStand2 },
    { "stand 3, part one", "BitBtn_stend3", [] { return stand3Window(); }, scenarioStand3PartOne },
    { "stand 3, part two", "BitBtn_stend3", [] { return stand3Window(); }, scenarioStand3PartTwo },
};

} // namespace

class tst_Keyboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void tabOrder_data();
    void tabOrder();
    void enterAndSpacePressTheFocusedButton_data();
    void enterAndSpacePressTheFocusedButton();
    void enterInAFieldPressesNothing();
    void enterInAStandFieldPressesNothing_data();
    void enterInAStandFieldPressesNothing();
    void pauseAnswersCtrlP();
    void pauseTogglesNameTheirKey_data();
    void pauseTogglesNameTheirKey();
    void splashNextByKeysLeadsToTheMenu_data();
    void splashNextByKeysLeadsToTheMenu();
    void standByKeysAlone_data();
    void standByKeysAlone();

private:
    std::unique_ptr<hstest::AppWindows> m_windows;
};

void tst_Keyboard::initTestCase()
{
    m_windows = std::make_unique<hstest::AppWindows>();
    qApp->setQuitOnLastWindowClosed(false);
}

void tst_Keyboard::cleanupTestCase()
{
    hstest::services().setRandomSource(nullptr);
    m_windows.reset();
}

void tst_Keyboard::init()
{
    menu()->show();
    QVERIFY(QTest::qWaitForWindowExposed(menu()));
    QVERIFY(activate(menu()));
}

void tst_Keyboard::tabOrder_data()
{
    QTest::addColumn<QWidget *>("window");
    QTest::addColumn<QStringList>("order");
    // Controls hidden until an activity shows them, shown for the walk.
    QTest::addColumn<QStringList>("reveal");

    QTest::newRow("menu") << static_cast<QWidget *>(menu())
                          << QStringList { "BitBtn_stend1", "BitBtn_stend2", "BitBtn_stend3", "BitBtn_exit",
                                 "ComboBox_Language", "BitBtn_variant", "BitBtn_help" }
                          << QStringList();
    // The window's buttons, then the frames: build, demonstration, check.
    QTest::newRow("stand 1") << static_cast<QWidget *>(window1())
                             << QStringList { "BitBtn_demonstration", "BitBtn_Report", "BitBtn_examination",
                                    "BitBtn_exit", "BitBtn_BuildDiagram", "Edit_B_fi", "Edit_B_F", "Edit_B_Um",
                                    "ComboBox_Build_Hz", "ComboBox_demo_Hz", "Edit_D_Um", "Edit_D_F", "Edit_D_fi",
                                    "BitBtn_D_Go", "BitBtn_D_exit", "ComboBox_D_dUm", "ComboBox_D_dF", "ComboBox_D_dfi",
                                    "Edit_E_T", "Edit_E_dT", "BitBtn_Ex_exit" }
                             << QStringList();
    // The frames first (build, demonstration, check), then the window's
    // buttons. Of the two radio buttons only the chosen one is a stop; the
    // arrow keys move between them.
    QTest::newRow("stand 2") << static_cast<QWidget *>(window2())
                             << QStringList { "BitBtn_Build_G1", "BitBtn_Build_G2", "Edit_Um1", "Edit_F1", "Edit_fi1",
                                    "Edit_Um2", "Edit_F2", "Edit_fi2", "ComboBox_dUm1", "ComboBox_dF1", "ComboBox_dfi1",
                                    "ComboBox_dUm2", "ComboBox_dF2", "ComboBox_dfi2", "RadioButton_1", "BitBtn_D_Go",
                                    "BitBtn_D_Next", "BitBtn_D_Stop", "BitBtn_Ex_Exit", "Edit_Ex_T", "Edit_Ex_dT",
                                    "BitBtn_Demonstration", "BitBtn_Report", "BitBtn_examination", "BitBtn_exit" }
                             << QStringList();
    // Part one, part two, the exit, then the two check frames.
    QTest::newRow("stand 3") << stand3Window()
                             << QStringList { "Edit1_Um1_L", "Edit1_fi1_L", "Edit1_Um1_R", "Edit1_fi1_R", "Edit1_Um2_L",
                                    "Edit1_fi2_L", "Edit1_Um2_R", "Edit1_fi2_R", "ComboBox_Um1", "ComboBox_fi1",
                                    "ComboBox_Um2", "ComboBox_fi2", "BitBtn1_Build1", "BitBtn1_Build2",
                                    "BitBtn1_Demonstration", "BitBtn1_D_exit", "BitBtn1_examination", "Edit2_1Uma",
                                    "Edit2_1Ump", "Edit2_4Um", "Edit2_4fi", "Edit2_2Uma", "Edit2_2Ump", "Edit2_2Um",
                                    "Edit2_5Um", "Edit2_5fi", "Edit2_5Uma", "Edit2_3Ump", "Edit2_3Uma", "Edit2_3fi",
                                    "Edit2_6Um", "Edit2_6fi", "Edit2_6Ump", "BitBtn2_Build1", "BitBtn2_Build2",
                                    "BitBtn2_Demonstration", "BitBtn2_D_Exit", "BitBtn2_Examination", "BitBtn2_Next",
                                    "BitBtn2_reset", "BitBtn_Report", "BitBtn_Exit", "BitBtn_Ex_Exit", "Edit_Ex_T",
                                    "Edit_Ex_dT", "Edit3_Um", "Edit3_Uma", "Edit3_fi", "Edit3_Ump", "BitBtn3_build",
                                    "BitBtn3_exit" }
                             << QStringList { "GroupBox3", "GroupBox4" };
    // The progress bar is no stop: "далее" alone takes the focus.
    QTest::newRow("splash") << static_cast<QWidget *>(splash()) << QStringList { "Button1" }
                            << QStringList { "Button1" };
}

void tst_Keyboard::tabOrder()
{
    QFETCH(QWidget *, window);
    QFETCH(QStringList, order);
    QFETCH(QStringList, reveal);

    // Every control enabled and shown, so Tab passes none by.
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    for (QWidget *w : window->findChildren<QWidget *>())
        w->setEnabled(true);
    for (const QString &name : reveal) {
        QWidget *w = window->findChild<QWidget *>(name);
        QVERIFY2(w, qPrintable(name));
        w->show();
    }
    QWidget *first = window->findChild<QWidget *>(order.first());
    QVERIFY(first);
    first->setFocus(Qt::TabFocusReason);

    QStringList forward { focusName() };
    for (int i = 0; i < order.size(); ++i) {
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        forward << focusName();
    }
    QCOMPARE(forward, order + QStringList { order.first() });

    QStringList backward { focusName() };
    for (int i = 0; i < order.size(); ++i) {
        QTest::keyClick(window->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward.prepend(focusName());
    }
    QCOMPARE(backward, order + QStringList { order.first() });
    if (window != menu())
        window->hide();
}

void tst_Keyboard::enterAndSpacePressTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
}

void tst_Keyboard::enterAndSpacePressTheFocusedButton()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    window1()->show();
    QVERIFY(QTest::qWaitForWindowActive(window1()));
    stand1()->BitBtn_demonstration->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window1()->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!stand1()->BitBtn_demonstration->isEnabled());
    QVERIFY(stand1()->BitBtn_D_Go->isEnabled());
    window1()->hide();
}

void tst_Keyboard::enterInAFieldPressesNothing()
{
    // The buttons are no "default" buttons: Enter in a field builds nothing.
    ScriptedBoxes boxes(hstest::services());
    window1()->show();
    QVERIFY(QTest::qWaitForWindowActive(window1()));
    const QImage before = surfaceImage1();
    QVERIFY(tabTo(stand1()->Edit_B_Um));
    typeText(QStringLiteral("7"));
    press(Qt::Key_Return);
    QCOMPARE(surfaceImage1(), before);
    QCOMPARE(boxes.count(), 0);
    QVERIFY(window1()->isVisible());
    window1()->hide();
}

void tst_Keyboard::enterInAStandFieldPressesNothing_data()
{
    QTest::addColumn<QWidget *>("window");
    QTest::addColumn<QString>("field");
    QTest::newRow("stand 2") << static_cast<QWidget *>(window2()) << "Edit_Um1";
    QTest::newRow("stand 3, part one") << stand3Window() << "Edit1_Um1_R";
    QTest::newRow("stand 3, part two") << stand3Window() << "Edit2_4Um";
}

void tst_Keyboard::enterInAStandFieldPressesNothing()
{
    // Stands 2 and 3 are dialogs, whose buttons would press on Enter in a
    // field unless none of them is a default button.
    QFETCH(QWidget *, window);
    QFETCH(QString, field);
    ScriptedBoxes boxes(hstest::services());
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *surface = window->findChild<tk::SurfaceWidget *>(QStringLiteral("Image"));
    QVERIFY(surface);
    const QImage before = surface->canvas().image().copy();
    auto *edit = window->findChild<QLineEdit *>(field);
    QVERIFY(edit);
    enter(edit, QStringLiteral("7"));
    press(Qt::Key_Return);
    press(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(surface->canvas().image(), before);
    QCOMPARE(boxes.count(), 0);
    for (const QTimer *timer : window->findChildren<QTimer *>())
        QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));
    QVERIFY(window->isVisible());
    window->close();
}

void tst_Keyboard::pauseAnswersCtrlP()
{
    QToolButton *pause = stand1()->SpeedButton_D_Pause;
    QCOMPARE(pause->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    QCOMPARE(pause->focusPolicy(), Qt::NoFocus);
    QCOMPARE(pause->toolTip(), QStringLiteral("пауза"));
    QVERIFY(QAccessible::queryAccessibleInterface(pause)
                ->text(QAccessible::Description)
                .contains(QStringLiteral("Ctrl+P")));

    // Outside the demonstration the pause is disabled, and so is its key.
    window1()->show();
    QVERIFY(QTest::qWaitForWindowActive(window1()));
    QTest::keyClick(window1()->windowHandle(), Qt::Key_P, Qt::ControlModifier);
    // A shortcut that fires holds the button down for its press animation.
    QVERIFY(!pause->isDown());
    QVERIFY(!pause->isChecked());
    QCOMPARE(startingStateMismatch(), QString());
    window1()->hide();
}

void tst_Keyboard::pauseTogglesNameTheirKey_data()
{
    QTest::addColumn<QWidget *>("window");
    QTest::addColumn<QToolButton *>("pause");
    QTest::addColumn<QString>("hint");

    QTest::newRow("stand 2") << static_cast<QWidget *>(window2()) << stand2()->SpeedButton_D_Pause << "пауза";
    QTest::newRow("stand 3, part one") << stand3Window()
                                       << stand3Window()->findChild<QToolButton *>(
                                              QStringLiteral("SpeedButton1_D_Pause"))
                                       << "Пауза";
    QTest::newRow("stand 3, part two") << stand3Window()
                                       << stand3Window()->findChild<QToolButton *>(
                                              QStringLiteral("SpeedButton2_D_Pause"))
                                       << "Пауза";
}

void tst_Keyboard::pauseTogglesNameTheirKey()
{
    QFETCH(QWidget *, window);
    QFETCH(QToolButton *, pause);
    QFETCH(QString, hint);
    QCOMPARE(pause->focusPolicy(), Qt::NoFocus);
    QCOMPARE(pause->toolTip(), hint);
    QVERIFY(QAccessible::queryAccessibleInterface(pause)
                ->text(QAccessible::Description)
                .contains(QStringLiteral("Ctrl+P")));

    // Outside the demonstration the pause is disabled, and so is its key.
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window->windowHandle(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(!pause->isDown());
    QVERIFY(!pause->isChecked());
    QVERIFY(!pause->isEnabled());
    window->hide();
}

void tst_Keyboard::splashNextByKeysLeadsToTheMenu_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void tst_Keyboard::splashNextByKeysLeadsToTheMenu()
{
    QFETCH(int, key);
    // A splash window just created, as at start-up, leading to the menu.
    TForm2 fresh(hstest::services());
    fresh.setMenu(menu());
    menu()->hide();
    fresh.show();
    QVERIFY(activate(&fresh));
    for (int i = 0; i < 3; ++i)
        fresh.Timer1Timer(); // the slides until "далее" shows
    QPushButton *const next = fresh.findChild<QPushButton *>(QStringLiteral("Button1"));
    QVERIFY(next->isVisible());
    QCOMPARE(focused(), next);
    press(Qt::Key(key));
    QVERIFY(!fresh.isVisible());
    QVERIFY(menu()->isVisible());
}

void tst_Keyboard::standByKeysAlone_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kScenarios)); ++i)
        QTest::newRow(kScenarios[i].name) << i;
}

void tst_Keyboard::standByKeysAlone()
{
    QFETCH(int, index);
    const Scenario &scenario = kScenarios[index];
    QWidget *const stand = scenario.window();
    QPushButton *const button = menuButton(scenario.menuButton);
    QVERIFY(button);

    QVERIFY(openFromMenu(button, stand, scenario.run));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!stand->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(menu()->isVisible());
    // Back on the menu, the keys go to it again.
    QVERIFY(activate(menu()));
    QVERIFY(tabTo(menuButton("BitBtn_exit")));
}

QTEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
