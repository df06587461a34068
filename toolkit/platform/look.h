#pragma once

// The common look of every window, and the maker's web address (opening it
// is the desktop's, toolkit/platform/desktop.h).

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

class QApplication;
class QIcon;
class QWidget;

namespace tk {

// The maker's web address: the caption of the link labels and the page opened.
inline constexpr const char16_t *kMakerAddress = u"kortiwan.example";

// The window colour of the menu and stand 1 (14215660: 236, 233, 216).
inline constexpr QColor kWindowColor = QColor(236, 233, 216);

// Application-wide set-up, before the first window: default font and icon,
// a style whose closed lists leave their items room to read whole in narrow
// lists (and how screen readers read the lists, toolkit/platform/access.h).
void setUpApplicationLook(QApplication &app);

const QIcon &windowIcon();

// Fixed client size, title bar with system menu and minimise only, the
// given background, the common icon and font; Enter presses the focused
// button (toolkit/platform/access.h).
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
