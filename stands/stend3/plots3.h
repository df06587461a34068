#pragma once

// Geometry of stand 3's drawing surface as plain values: the vector diagram
// on the left, the 50 Hz oscillogram on the right. The drawing routines only
// walk what these functions return.

#include "signal/harmonics.h"
#include "toolkit/canvas.h"
#include "toolkit/export.h"
#include "toolkit/plotarea.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

#include <array>
#include <vector>

namespace stend3 {

// π at the extended precision of the stand's arithmetic.
using sig::kPi;

inline constexpr int kSurfaceWidth = 820;
inline constexpr int kSurfaceHeight = 270;
// What each erase clears; every line of an area stays inside it.
inline constexpr QRect kVectorArea(0, 0, 221, 270);
inline constexpr QRect kTimeArea(221, 0, 599, 270);

inline constexpr QPoint kVectorOrigin(110, 135);
inline constexpr QPoint kTimeOrigin(320, 135);
inline constexpr int kPixelsPerStep = 25;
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

// The axes of the vector diagram with their arrow heads, and the angle labels.
std::vector<tk::Segment> VectorAxisLines3();
std::vector<tk::Label> VectorAxisLabels3();

// The axes, arrow heads and ticks of the oscillogram, and its labels for the
// volt step of an amplitude.
std::vector<tk::Segment> TimeAxisLines3();
std::vector<tk::Label> TimeAxisLabels3(double amplitude);

// The amplitude both signals are scaled by: the larger of the two when two
// are drawn.
double ReferenceAmplitude3(int signalCount, double Um1, double Um2);

// Pixel offset of a voltage at 25 pixels per step.
int VoltOffset3(double volts, double step);

// Tip of the vector of amplitude Um at angle fi (degrees), drawn from the
// origin of the vector diagram.
QPoint VectorEnd3(double Um, double fi, double step);

// y of the curve at time -5 ms, where it starts, and at x = 270 + i for
// i = 0..510 (t = i * 0,1 ms - 5 ms).
int CurveStartY3(double Um, double fi, double step);
std::array<int, kCurvePoints> CurvePoints3(double Um, double fi, double step);

// The scales read backwards, for the measuring cursors. Oscillogram: the
// time in seconds of pixel column x (x = 320 + 10 pixels per millisecond)
// and the voltage of pixel row y (y = 135 - VoltOffset3), and the pixel, not
// rounded, of a pair. Vector diagram: the angle from the 0° axis (0 to 360
// degrees, anticlockwise) and the length in volts of the vector whose tip is
// at a pixel (VectorEnd3 puts it there), and the pixel, not rounded, of a tip.
double TimeAt3(int x);
double VoltAt3(int y, double step);
QPointF TimePlotPixelOf3(double t, double u, double step);
QPointF VectorAt3(QPoint tip, double step);
QPointF VectorPixelOf3(double degrees, double length, double step);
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
