#pragma once

// The texts that more than one window shows.

#include "signal/range.h"

#include <QString>

namespace tk {

// In the current language.
QString satisfiedQuestion(); // "Вы довольны результатом?"
QString demoLimitMessage(); // "Один из параметров достиг предела, демонстрация завершена."
QString examStartMessage(); // "Проверьте себя, по готовому графику ..."
QString voltAxisTitle(); // "U(t),вольт", the title of every volt axis

// The quantities a student types.
enum class Quantity { Amplitude, Frequency, Phase };

// The warning for a typed value outside its range, with the bounds written
// as number texts of the current language. signal 1 or 2 names the
// function U1 or U2 the value belongs to; 0 names none.
QString rangeMessage(Quantity quantity, sig::Range range, int signal = 0);

// The initial phase of a formula as a person reads it, with its sign in
// front: " + 30", " − 30" (a minus sign, not a hyphen).
QString phaseTerm(double fi);

// A harmonic voltage as a formula, as the plots' descriptions read it out:
// "U1(t) = 5·sin(2·π·0,1·t − 30°)".
QString formulaText(const QString &name, double Um, double F, double fi);

// The header of a curve in the exported data: "U1(t) = 5·sin(2·π·0,1·t − 30°), В";
// and the header of the knowledge check's curve, whose parameters are hidden.
QString curveHeader(const QString &name, double Um, double F, double fi);
QString hiddenCurveHeader();

} // namespace tk
