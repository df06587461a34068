#pragma once

// Geometry of stand 3's drawing surface as plain values: the vector diagram
// on the left, the 50 Hz oscillogram on the right (stands/common/twoplots.h).
// The drawing routines only walk what these functions return.

#include "signal/harmonics.h"
#include "stands/common/twoplots.h"
#include "toolkit/drawing/canvas.h"
#include "toolkit/drawing/plotarea.h"
#include "toolkit/drawing/plotdata.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

#include <array>
#include <vector>

namespace stend3 {

// π at the extended precision of the stand's arithmetic.
using sig::kPi;

// What each erase clears, the surface's outermost row and column too;
// every line of an area stays inside it.
inline constexpr QRect kVectorArea = twoplots::VectorArea(0);
inline constexpr QRect kTimeArea = twoplots::TimeArea(0);

inline constexpr double kFrequency = 50;

inline constexpr int kCurveFirstX = 270;
inline constexpr int kCurvePoints = 511;

// The signals one drawing shows, as the part that draws them holds them.
struct Signals3 {
    double Um1 = 0;
    double fi1 = 0;
    double Um2 = 0;
    double fi2 = 0;
    bool exercise = false; // signal 1 drawn alone is part one's red exercise
};

// The time axis: 5 ms a division, labels -5, 5, 10, ..., 45.
twoplots::TimeScale TimeScale3();

// The amplitude both signals are scaled by: the larger of the two when two
// are drawn.
double ReferenceAmplitude3(int signalCount, double Um1, double Um2);

// Tip of the vector of amplitude Um at angle fi (degrees), drawn from the
// origin of the vector diagram.
QPoint VectorEnd3(double Um, double fi, double step);

// y of the curve at time -5 ms, where it starts, and at x = 270 + i for
// i = 0..510 (t = i * 0,1 ms - 5 ms).
int CurveStartY3(double Um, double fi, double step);
std::array<int, kCurvePoints> CurvePoints3(double Um, double fi, double step);

// The time scale read backwards, for the measuring cursors: the time in
// seconds of pixel column x (x = 320 + 10 pixels per millisecond), and the
// pixel, not rounded, of a time and a voltage.
double TimeAt3(int x);
QPointF TimePlotPixelOf3(double t, double u, double step);
// The two areas as the cursors see them, at the volt step of each.
tk::PlotArea VectorCursorArea3(double step);
tk::PlotArea TimeCursorArea3(double step);

// The dotted projection lines of a complex amplitude on the vector diagram:
// the imaginary part Ump as a horizontal line, the real part Uma as a
// vertical one, each with its label.
struct Projection {
    tk::Segment line;
    tk::Label label;
};
Projection ProjectionUmp3(double Um, double fi, double step);
Projection ProjectionUma3(double Um, double fi, double step);

// A curve the oscillogram shows, with the values it was drawn from.
struct ShownCurve3 {
    double Um = 0;
    double fi = 0;
    int signal = 1; // U1 or U2 of part one
    bool hidden = false; // the knowledge check's exercise: its parameters are not named
    bool complexAmplitude = false; // part two's curve, named U
    bool operator==(const ShownCurve3 &) const = default;
};
// "U1(t) = 8·sin(2·π·50·t + 30°), В".
QString CurveHeader3(const ShownCurve3 &curve);
// Time in seconds of the curve point at x = 270 + i.
double CurveTime3(int i);
// The data of the shown curves, in the order drawn, one row per pixel column
// x = 270 .. 780. Uma = Um·cos φ and Ump = Um·sin φ of part two's curve
// follow as columns of their own, the same value in every row, so that a
// spreadsheet formula can use them beside each row's voltage; each only
// when the window shows it (umaShown, umpShown).
tk::PlotData ShownData3(const std::vector<ShownCurve3> &curves, bool umaShown, bool umpShown);

} // namespace stend3
