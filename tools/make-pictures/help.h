#pragma once

// The figures of the help pages (help.cpp).

#include "output.h"

#include <QList>

namespace mp {

// The rotating vector and its curve, and the time shift of a curve.
QList<Picture> helpFigures();

} // namespace mp
