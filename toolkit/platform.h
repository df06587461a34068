#pragma once

// What the windows need of the platform besides drawing and boxes: the
// maker's web page, the random source of the knowledge checks, and the common
// look of every window.

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QApplication;
class QIcon;
class QWidget;

namespace tk {

// The maker's web address: the caption of the link labels and the page opened.
inline constexpr const char16_t *kMakerAddress = u"kortiwan.example";

// Asks the desktop to open the address; a failure is ignored.
void openWebAddress(const QString &address);
// Replaces the desktop call (tests); nullptr restores it.
void setWebOpener(std::function<void(const QString &)> opener);

// Uniform whole numbers 0..n-1 from a generator seeded by randomize().
void randomize();
int random(int n);
// Replaces the generator (tests): the function gets n and returns the draw.
void setRandomSource(std::function<int(int)> source);

// The window colour of the menu and stand 1 (14215660: 236, 233, 216).
inline constexpr QColor kWindowColor = QColor(236, 233, 216);

// Application-wide set-up: default font and icon, a style whose closed
// lists leave their items room to read whole in narrow lists (and how screen
// readers read the lists, toolkit/access.h); then the Russian standard
// button texts. The program shows its first window between the two steps,
// since no box can open before then.
void setUpApplicationLook(QApplication &app);
void installTranslations(QApplication &app);
void setUpApplication(QApplication &app); // both steps

const QIcon &windowIcon();

// Fixed client size, title bar with system menu and minimise only, the
// given background, the common icon and font; Enter presses the focused
// button (toolkit/access.h).
void setUpWindow(QWidget *window, int clientWidth, int clientHeight, const QColor &background);
// Places the window at the centre of the desktop, whole on it with its
// frame (so under a scale factor too).
void centreOnDesktop(QWidget *window);
// What a window manager adds around a window (title bar, borders), in
// screen pixels, where the window's own frame is not known yet.
inline constexpr QSize kFrameAllowance(16, 40);
// The top-left corner of a window of that size and frame (what the window
// manager adds), centred on desk.
QPoint placedOnDesktop(const QRect &desk, QSize window, QSize frame);

} // namespace tk
