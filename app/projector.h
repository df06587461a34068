#pragma once

// The projector mode (--projector, and the launcher's action «Крупно, для
// проектора»): every window as large as the screen allows, at most twice its
// size, and never partly off the screen. Qt takes the scale factor from
// QT_SCALE_FACTOR when the application is made, so the factor is chosen
// before, from the screen's free area as a first, short-lived
// QGuiApplication sees it. A QT_SCALE_FACTOR given by the user wins.

#include "toolkit/platform/look.h"

#include <QRect>
#include <QSize>

namespace app {

// The largest client area of the program's windows (stand 2).
inline constexpr QSize kLargestWindow(837, 712);
inline constexpr double kLargestFactor = 2.0;
// Factors go in steps of a twentieth: 1,45 rather than 1,4607.
inline constexpr int kFactorSteps = 20;

// The largest factor, at most 2 and at least 1, at which a window of
// `window` with its frame fits `available`.
double projectorFactor(const QRect &available, QSize window = kLargestWindow);

// For main, before the application is made, when the command line asks for
// the projector mode: unless the user gave a QT_SCALE_FACTOR, sets it to the
// factor of the primary screen. Returns the factor in effect.
double chooseProjectorScale(int &argc, char **argv);

} // namespace app
