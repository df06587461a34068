// The windows worked with the keyboard alone: keys go in as the window
// system delivers them (to the focused control, or to an open list), never
// as clicks. One scenario per stand walks the road of the mouse tests: open
// the stand from the menu, build, start and stop the demonstration, enter
// and leave the knowledge check, leave the stand.

#include "app/unit1.h"
#include "tests/stend1_fixture.h"
#include "tests/support/scriptedboxes.h"
#include "toolkit/platform.h"
#include "ui_form1.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>

using namespace hstest;

namespace {

// The window that receives keys now: an open list, else the modal window,
// else the active one, else the menu (an X server without a window manager
// activates no window).
QWidget *keyWindow()
{
    if (QWidget *w = QApplication::activePopupWidget())
        return w;
    if (QWidget *w = QApplication::activeModalWidget())
        return w;
    if (QWidget *w = QApplication::activeWindow())
        return w;
    return Form1;
}

QWindow *keyTarget()
{
    return keyWindow()->windowHandle();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(keyTarget(), key, modifiers);
}

void typeText(const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(keyTarget(), c.toLatin1());
}

// The control that keys go to, whether or not its window is active.
QWidget *focused()
{
    return keyWindow()->focusWidget();
}

QString focusName()
{
    QWidget *w = focused();
    return w ? w->objectName() : QStringLiteral("(none)");
}

// Tab until `target` has the focus, as a user does; false if it never comes.
bool tabTo(QWidget *target)
{
    for (int i = 0; i < 40 && focused() != target; ++i)
        QTest::keyClick(keyTarget(), Qt::Key_Tab);
    return focused() == target;
}

// Tab to a field and type a value over what it holds.
void enter(QLineEdit *field, const QString &text)
{
    QVERIFY2(tabTo(field), qPrintable(field->objectName()));
    // Tab selects the whole text, so typing replaces it.
    QVERIFY(field->hasSelectedText() || field->text().isEmpty());
    typeText(text);
    QCOMPARE(field->text(), text);
}

// Gives the window the keyboard, as a window manager does for a new window
// (an X server without one activates nothing, and shortcuts need an active
// window).
bool activate(QWidget *window)
{
    window->activateWindow();
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QProcess::execute(QStringLiteral("xdotool"),
            { QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId()) });
    return QTest::qWaitForWindowActive(window);
}

QPushButton *menuButton(const char *name)
{
    return Form1->findChild<QPushButton *>(QLatin1String(name));
}

// Presses Return on `button` of the menu and runs `steps` once `stand` is
// the modal window of the nested loop. The steps leave the stand by keys;
// should they fail before, the stand is closed so the test can go on.
bool openFromMenu(QPushButton *button, QWidget *stand, const std::function<void()> &steps)
{
    bool opened = false;
    int polls = 0;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() == stand && stand->isVisible()) {
            poll.stop();
            opened = true;
            if (activate(stand))
                steps();
            else
                QTest::qFail("the stand did not get the keyboard", __FILE__, __LINE__);
            if (stand->isVisible()) {
                QTest::qFail("the scenario did not leave the stand", __FILE__, __LINE__);
                stand->close();
            }
        } else if (++polls > 400) {
            poll.stop();
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        }
    });
    poll.start();
    if (!tabTo(button))
        return false;
    press(Qt::Key_Return); // returns when the stand is closed again
    return opened;
}

// The offscreen platform warns as a list opens (it cannot raise the list
// nor grab the keyboard for it); under fatal warnings the open list is left
// to the run on the X server.
bool listsOpenHere()
{
    return !(QGuiApplication::platformName() == QLatin1String("offscreen")
        && qEnvironmentVariableIsSet("QT_FATAL_WARNINGS"));
}

// Opens the list with Alt+Down, moves by `steps` and chooses with Return.
void chooseInOpenList(QComboBox *list, int steps)
{
    if (!listsOpenHere()) {
        for (int i = 0; i < steps; ++i)
            press(Qt::Key_Down);
        return;
    }
    press(Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    for (int i = 0; i < steps; ++i)
        press(Qt::Key_Down);
    press(Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(focused(), list);
}

// ---------------------------------------------------------------------------
// Stand 1

void scenarioStand1()
{
    Ui::Form_stend1 *f = stand1();
    ScriptedBoxes boxes;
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
    QVERIFY(Form_stend1->Timer_demonstration->isActive());
    QVERIFY(!f->BitBtn_D_Go->isEnabled());
    QVERIFY(f->SpeedButton_D_Pause->isEnabled());
    QCOMPARE(f->Edit_B_Um->text(), QStringLiteral("1"));
    Form_stend1->Timer_demonstrationTimer();
    QCOMPARE(f->Edit_B_Um->text(), QStringLiteral("11"));

    // The pause takes no focus; Ctrl+P presses it wherever the focus is.
    QWidget *const focusedBefore = focused();
    press(Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(f->SpeedButton_D_Pause->isChecked());
    QVERIFY(!Form_stend1->Timer_demonstration->isActive());
    QCOMPARE(focused(), focusedBefore);
    press(Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(!f->SpeedButton_D_Pause->isChecked());
    QVERIFY(Form_stend1->Timer_demonstration->isActive());

    QVERIFY(tabTo(f->BitBtn_D_exit));
    press(Qt::Key_Space);
    QCOMPARE(startingStateMismatch(), QString());

    // Knowledge check with a known hidden graph, an answer judged "No",
    // then left by its exit button.
    QList<int> draws { 4, 49, 90 };
    tk::setRandomSource([&draws](int) { return draws.isEmpty() ? 0 : draws.takeFirst(); });
    QVERIFY(tabTo(f->BitBtn_examination));
    press(Qt::Key_Return);
    tk::setRandomSource(nullptr);
    QVERIFY(ExamActive1);
    QCOMPARE(ExamF1, 50.0);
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
    QVERIFY(ExamActive1);
    QVERIFY(tabTo(f->BitBtn_Ex_exit));
    press(Qt::Key_Return);
    QCOMPARE(startingStateMismatch(), QString());

    // Leave the stand.
    QVERIFY(tabTo(f->BitBtn_exit));
    press(Qt::Key_Return);
    QVERIFY(!Form_stend1->isVisible());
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
    { "stand 1", "BitBtn_stend1", [] { return static_cast<QWidget *>(Form_stend1); }, scenarioStand1 },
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
    void pauseAnswersCtrlP();
    void standByKeysAlone_data();
    void standByKeysAlone();
};

void tst_Keyboard::initTestCase()
{
    tk::setUpApplication(*qApp);
    CreateForms();
    qApp->setQuitOnLastWindowClosed(false);
}

void tst_Keyboard::cleanupTestCase()
{
    tk::setRandomSource(nullptr);
    DestroyForms();
}

void tst_Keyboard::init()
{
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    QVERIFY(activate(Form1));
}

void tst_Keyboard::tabOrder_data()
{
    QTest::addColumn<QWidget *>("window");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("menu") << static_cast<QWidget *>(Form1)
                          << QStringList { "BitBtn_stend1", "BitBtn_stend2", "BitBtn_stend3", "BitBtn_exit" };
    // The window's buttons, then the frames: build, demonstration, check.
    QTest::newRow("stand 1") << static_cast<QWidget *>(Form_stend1)
                             << QStringList { "BitBtn_demonstration", "BitBtn_examination", "BitBtn_exit",
                                    "BitBtn_BuildDiagram", "Edit_B_fi", "Edit_B_F", "Edit_B_Um", "ComboBox_Build_Hz",
                                    "ComboBox_demo_Hz", "Edit_D_Um", "Edit_D_F", "Edit_D_fi", "BitBtn_D_Go",
                                    "BitBtn_D_exit", "ComboBox_D_dUm", "ComboBox_D_dF", "ComboBox_D_dfi", "Edit_E_T",
                                    "Edit_E_dT", "BitBtn_Ex_exit" };
}

void tst_Keyboard::tabOrder()
{
    QFETCH(QWidget *, window);
    QFETCH(QStringList, order);

    // Every control enabled, so Tab passes none by.
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    for (QWidget *w : window->findChildren<QWidget *>())
        w->setEnabled(true);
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
    if (window != Form1)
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
    Form_stend1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form_stend1));
    stand1()->BitBtn_demonstration->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Form_stend1->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!stand1()->BitBtn_demonstration->isEnabled());
    QVERIFY(stand1()->BitBtn_D_Go->isEnabled());
    Form_stend1->hide();
}

void tst_Keyboard::enterInAFieldPressesNothing()
{
    // The buttons are no "default" buttons: Enter in a field builds nothing.
    ScriptedBoxes boxes;
    Form_stend1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form_stend1));
    const QImage before = surfaceImage1();
    QVERIFY(tabTo(stand1()->Edit_B_Um));
    typeText(QStringLiteral("7"));
    press(Qt::Key_Return);
    QCOMPARE(surfaceImage1(), before);
    QCOMPARE(boxes.count(), 0);
    QVERIFY(Form_stend1->isVisible());
    Form_stend1->hide();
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
    Form_stend1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form_stend1));
    QTest::keyClick(Form_stend1->windowHandle(), Qt::Key_P, Qt::ControlModifier);
    // A shortcut that fires holds the button down for its press animation.
    QVERIFY(!pause->isDown());
    QVERIFY(!pause->isChecked());
    QCOMPARE(startingStateMismatch(), QString());
    Form_stend1->hide();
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
    QVERIFY(Form1->isVisible());
    // Back on the menu, the keys go to it again.
    QVERIFY(activate(Form1));
    QVERIFY(tabTo(menuButton("BitBtn_exit")));
}

QTEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
