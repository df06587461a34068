#pragma once

// Keys as the window system delivers them (to the focused control, or to an
// open list), for the scenarios that work the windows by keyboard alone.

#include "app/unit1.h"
#include "tests/support/appwindows.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

namespace hstest {

// The window that receives keys now: an open list, else the modal window,
// else the active one, else the menu (an X server without a window manager
// activates no window).
inline QWidget *keyWindow()
{
    if (QWidget *w = QApplication::activePopupWidget())
        return w;
    if (QWidget *w = QApplication::activeModalWidget())
        return w;
    if (QWidget *w = QApplication::activeWindow())
        return w;
    return menu();
}

inline QWindow *keyTarget()
{
    return keyWindow()->windowHandle();
}

inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(keyTarget(), key, modifiers);
}

inline void typeText(const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(keyTarget(), c.toLatin1());
}

// The control that keys go to, whether or not its window is active.
inline QWidget *focused()
{
    return keyWindow()->focusWidget();
}

inline QString focusName()
{
    QWidget *w = focused();
    return w ? w->objectName() : QStringLiteral("(none)");
}

// Tab until `target` has the focus, as a user does; false if it never comes
// (a round of the largest window, stand 3, is 50 stops).
inline bool tabTo(QWidget *target)
{
    for (int i = 0; i < 60 && focused() != target; ++i)
        QTest::keyClick(keyTarget(), Qt::Key_Tab);
    return focused() == target;
}

// Tab to a field and type a value over what it holds.
inline void enter(QLineEdit *field, const QString &text)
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
inline bool activate(QWidget *window)
{
    window->activateWindow();
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QProcess::execute(QStringLiteral("xdotool"),
            { QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId()) });
    return QTest::qWaitForWindowActive(window);
}

// The offscreen platform warns as a list opens (it cannot raise the list
// nor grab the keyboard for it); under fatal warnings the open list is left
// to the run on the X server.
inline bool listsOpenHere()
{
    return !(QGuiApplication::platformName() == QLatin1String("offscreen")
        && qEnvironmentVariableIsSet("QT_FATAL_WARNINGS"));
}

// Opens the list with Alt+Down, moves by `steps` and chooses with Return.
inline void chooseInOpenList(QComboBox *list, int steps)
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

} // namespace hstest

namespace hstest {

// Stand 3's scenarios live apart from the others: its test helpers share
// names with stand 1's. The stand 3 window comes from there too.
void scenarioStand3PartOne();
void scenarioStand3PartTwo();
QWidget *stand3Window();

} // namespace hstest
