#pragma once

// Scales, labels and curve points of stand 1's oscillogram, as plain values:
// the drawing routines only walk what these functions return.

#include "toolkit/drawing/canvas.h"
#include "toolkit/drawing/plotarea.h"
#include "toolkit/drawing/plotdata.h"

#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace stend1 {

// Geometry of the 609 x 270 oscillogram.
inline constexpr int kOriginX = 200;
inline constexpr int kOriginY = 135;
inline constexpr int kPixelsPerTimeStep = 50;
inline constexpr int kPixelsPerVoltStep = 25;
inline constexpr int kCurveFirstX = 50;
inline constexpr int kCurvePoints = 601;
// What the erase of a redraw clears: everything but the top row and the left
// column. Lines are clipped to it too, so no curve, however far off the plot,
// leaves a pixel that the next erase would miss.
inline constexpr QRect kEraseArea1(1, 1, 608, 269);

struct Scales {
    int unitCode = 0; // 0, -3, -6 or -9: seconds .. nanoseconds
    double timeStep = 0.1; // time per 50-pixel division, in that unit
    double voltStep = 0.25;
};

// Time per division for a frequency in its chosen unit.
double TimeStep1(double F);
// Power of ten of the time labels for a unit index (0 Hz, 1 kHz, 2 MHz).
int TimeUnitCode1(int unitIndex, double F);
double FrequencyInHertz1(int unitIndex, double F);
// "t, c", "t, мс", "t, мкс", "t, нс"; empty for any other code.
QString TimeUnitText1(int code);

// The scales DrawSignal1 chooses: from the curve's own values, or, during the
// knowledge check, from the hidden graph's amplitude and frequency in hertz.
Scales ChooseScales1(int unitIndex, double Um, double F, std::optional<std::pair<double, double>> examUmF);

// The lines of the two axes with their arrow heads.
std::vector<tk::Segment> AxisLines1();
// Time: ticks and labels -3 .. 7 time steps, without the origin.
std::vector<tk::Segment> TimeTicks1();
std::vector<tk::Label> TimeLabels1(double timeStep);
// Volts: ticks and labels 4 .. -4 volt steps, without the origin.
std::vector<tk::Segment> VoltTicks1();
std::vector<tk::Label> VoltLabels1(double voltStep);

// Time in seconds of the curve point at x = 50 + i, for i = 0..600.
std::array<double, kCurvePoints> CurveTimes1(const Scales &scales);
// y of the curve at x = 50 + i for i = 0..600.
std::array<int, kCurvePoints> CurvePoints1(const Scales &scales, double Um, double hertz, double fi);

// The scales read backwards, for the measuring cursors: the time in seconds
// of pixel column x and the voltage of pixel row y, exactly where the curve
// puts them (x = 200 + t / seconds per pixel, y = 135 - round(u * 25 /
// volt step)), and the pixel, not rounded, of a time and a voltage.
long double SecondsPerPixel1(const Scales &scales);
double TimeAt1(int x, const Scales &scales);
double VoltAt1(int y, double voltStep);
QPointF PixelOf1(double t, double u, const Scales &scales);
// The oscillogram as the cursors see it: its erase area, read in its scales.
tk::PlotArea CursorArea1(const Scales &scales);

// A curve the oscillogram shows, with the values it was drawn from.
struct ShownCurve1 {
    Scales scales;
    double Um = 0;
    double hertz = 0;
    double fi = 0;
    bool hidden = false; // the knowledge check's exercise: its parameters are not named
};
// "U(t) = 5·sin(2·π·50·t + 30°), В", the frequency in hertz.
QString CurveHeader1(const ShownCurve1 &curve);
// The data of the shown curves, in the order drawn, one row per pixel column
// x = 50 .. surfaceWidth - 1 where the curves are drawn; all share the scales
// of the first.
tk::PlotData ShownData1(const std::vector<ShownCurve1> &curves, int surfaceWidth);
// What the oscillogram shows, in words, for screen readers: its curves since
// it was last cleared and the steps of its scales, e.g. "Осциллограмма:
// U(t) = 5·sin(2·π·50·t + 30°), шаг по напряжению 2,5 В, по времени 5 мс".
QString CurveDescription1(double Um, double hertz, double fi);
// The hidden graph of the knowledge check, described without its values.
QString HiddenCurveDescription1();
QString OscillogramDescription1(const QStringList &curves, const Scales &scales);

} // namespace stend1
