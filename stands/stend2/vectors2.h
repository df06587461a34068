#pragma once

// Stand 2 as plain values: the geometry of the time plot and the vector
// diagram, the labels of their axes, the curve point and vector tip of a tick,
// the input checks with their messages, the demonstration's stepping and the
// texts of the knowledge check. The window only draws what these return.

#include "signal/range.h"
#include "toolkit/canvas.h"
#include "toolkit/export.h"
#include "toolkit/plotarea.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

namespace stend2 {

// Surface `Image`, 820 x 270: the vector diagram left, the time plot right.
inline constexpr int kCentreX = 110;
inline constexpr int kCentreY = 135;
inline constexpr int kOriginX = 320;
inline constexpr int kOriginY = 135;
inline constexpr int kPixelsPerVoltStep = 25;
// The areas the two erases whiten; every line of a region stays inside its own.
inline constexpr QRect kVectorArea { QPoint(1, 1), QPoint(220, 269) };
inline constexpr QRect kTimeArea { QPoint(221, 1), QPoint(819, 269) };

// An animated run: one pixel column per tick, 0,04 s apart, ticks 1 .. 479.
inline constexpr int kTimerIntervalMs = 10;
inline constexpr int kTicksPerRun = 479;
inline constexpr double kSecondsPerTick = 0.04;
// The scale of the empty plots after a reset.
inline constexpr double kResetVoltStep = 10;

struct Signal2 {
    double Um = 0;
    double F = 0;
    double fi = 0;
};

// Time of tick n, in seconds.
double TickTime2(int n);
// Pixels from the axis for a voltage: u * 25 / voltStep, halves to even.
int VoltPixels2(double u, double voltStep);
// The newest point of the curve after tick n (the segment of tick n runs from
// CurvePoint2(n - 1) to CurvePoint2(n)).
QPoint CurvePoint2(const Signal2 &s, double voltStep, int n);
// The tip of the rotating vector at tick n; the vector starts at the centre.
QPoint VectorTip2(const Signal2 &s, double voltStep, int n);

// The scales read backwards, for the measuring cursors. Time plot: the
// time of pixel column x (x = 320 + t / 0,04 s) and the voltage of pixel
// row y (y = 135 - VoltPixels2), and the pixel, not rounded, of a pair.
double TimeAt2(int x);
double VoltAt2(int y, double voltStep);
QPointF TimePlotPixelOf2(double t, double u, double voltStep);
// Vector diagram: the angle from the 0° axis (0 to 360 degrees,
// anticlockwise) and the length in volts of the vector whose tip is at a
// pixel (VectorTip2 puts it there), and the pixel, not rounded, of a tip.
QPointF VectorAt2(QPoint tip, double voltStep);
QPointF VectorPixelOf2(double degrees, double length, double voltStep);
// The vector diagram and the time plot as the cursors see them.
std::vector<tk::PlotArea> CursorAreas2(double voltStep);

// Time plot: ticks and labels -2, 2, 4, ..., 18 s.
std::vector<tk::Segment> TimeTicks2();
std::vector<tk::Label> TimeLabels2();
// Time plot: ticks and labels 4, 3, 2, 1, -1, ..., -4 times the step.
std::vector<tk::Segment> VoltTicks2();
std::vector<tk::Label> VoltLabels2(double voltStep);
// Vector diagram: "90°", "0°", "180°", "270°".
std::vector<tk::Label> AngleLabels2();

// Ranges of the inputs, both ends included; amplitude and phase are those
// of every stand (signal/range.h).
inline constexpr sig::Range kFrequencyRange2 { 0.0625, 0.5 }; // hertz
bool AmplitudeInRange2(double Um);
bool FrequencyInRange2(double F);
bool PhaseInRange2(double fi);
bool InRange2(const Signal2 &s);

// What a field reads as when it does not hold a number: out of range.
inline constexpr double kDefaultUm = 0;
inline constexpr double kDefaultF = 0;
inline constexpr double kDefaultFi = -1001;

// The message for the first value of signal 1 or 2 out of range, if any.
std::optional<QString> CheckSignal2(int signal, const Signal2 &s);
// The six range messages in their order (0 .. 5): U1 volts, hertz, degrees,
// then U2.
QString RangeMessage2(int k);

QString ExamStartMessage2();

// The step of the larger signal: AxisStep(second) when second > first.
double VoltStepFor2(double UmFirst, std::optional<double> UmSecond);

// Each value plus its step (sig::Stepped).
Signal2 Stepped2(const Signal2 &s, double dUm, double dF, double dfi);

// The period and the time shift shown in the knowledge check, in seconds:
// the extended quotients, written without a detour through a double.
QString PeriodText2(double F);
QString ShiftText2(double fi, double F);

// The hidden signal of a knowledge check from three draws R(10), R(4376), R(361).
Signal2 HiddenSignal2(int drawUm, int drawF, int drawFi);

// What the drawing surface shows, for screen readers.
// During the knowledge check the red signal is hidden and not described.
QString PlotDescription2(int plotMode, const Signal2 &first, const Signal2 &second, double voltStep, bool secondHidden);
QString EmptyPlotDescription2();

// The signals of a run as the time plot traces them: plotMode as PlotMode
// (0 the hidden signal alone, kept as the first; 1 the first; 2 both), and
// during the knowledge check the second (the hidden one) is not named.
struct ShownRun2 {
    int plotMode = 1;
    Signal2 first;
    Signal2 second;
    bool exam = false;
};
// "U1(t) = 5·sin(2·π·0,1·t + 30°), В".
QString SignalHeader2(const QString &name, const Signal2 &s);
QString HiddenSignalHeader2();
// The data of the time plot when the run has reached buildStep (BuildStep):
// one row per pixel column traced so far, ticks 0 .. buildStep - 1. A run
// cut short gives fewer rows, not rows of empty cells, so a spreadsheet's
// chart of the file shows exactly the trace; before the first segment there
// are no rows.
tk::PlotData ShownData2(const ShownRun2 &run, int buildStep);

} // namespace stend2
