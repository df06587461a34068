#pragma once

// The window icon: a blue sine wave over a small oscilloscope screen.

#include <QByteArray>
#include <QImage>

namespace mp {

// The icon at size x size pixels; 48 is the size it is drawn for.
QImage appIcon(int size = 48);
// The same drawing as SVG, for the desktop's scalable icon.
QByteArray appIconSvg();

} // namespace mp
