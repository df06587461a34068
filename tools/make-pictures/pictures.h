#pragma once

// The pictures the windows show: the formula pictures of the three stands
// (pictures.cpp) and the pictures of the splash window (splash.cpp).

#include "formula.h"
#include "output.h"

#include <QList>

namespace mp {

// Every formula picture, each under the name a stand loads it by; a picture
// that two stands show is drawn once and listed under both names. Those with
// a word in them come twice: Russian under pictures/, English under
// pictures/en/ with the same name.
QList<FormulaPicture> formulaPictures();

// The header and the three slides of the splash window, in Russian and, under
// pictures/en/, in English.
QList<Picture> splashPictures();

} // namespace mp
