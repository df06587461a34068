#pragma once

// The 16 x 16 glyphs of the tool buttons, written as buttons/*.png.

#include "output.h"

#include <QList>

namespace mp {

QList<Picture> buttonGlyphs();

} // namespace mp
