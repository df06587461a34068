#pragma once

// Stand 2 as plain values: the geometry of the time plot and the vector
// diagram, the labels of their axes, the curve point and vector tip of a tick,
// the input checks with their messages, the demonstration's stepping and the
// texts of the knowledge check. The window only draws what these return.

#include "signal/harmonics.h"
#include "signal/range.h"
#include "stands/common/twoplots.h"
#include "toolkit/drawing/canvas.h"
#include "toolkit/drawing/plotarea.h"
#include "toolkit/drawing/plotdata.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace stend2 {

// Surface `Image`: the vector diagram left, the time plot right
// (stands/common/twoplots.h); an erase leaves the surface's outermost row
// and column alone.
inline constexpr QRect kVectorArea = twoplots::VectorArea(1);
inline constexpr QRect kTimeArea = twoplots::TimeArea(1);

// An animated run: one pixel column per tick, 0,04 s apart, ticks 1 .. 479.
inline constexpr int kTimerIntervalMs = 10;
inline constexpr int kTicksPerRun = 479;
// The scale of the empty plots after a reset.
inline constexpr double kResetVoltStep = 10;

// What a run traces: the knowledge check's hidden signal alone (kept as the
// first signal), the first signal, or both.
enum class PlotMode2 : std::uint8_t { Hidden, First, Both };

// Time of tick n, in seconds.
double TickTime2(int n);
// The newest point of the curve after tick n (the segment of tick n runs from
// CurvePoint2(n - 1) to CurvePoint2(n)).
QPoint CurvePoint2(const sig::Harmonic &s, double voltStep, int n);
// The tip of the rotating vector at tick n; the vector starts at the centre.
QPoint VectorTip2(const sig::Harmonic &s, double voltStep, int n);

// The time scale read backwards, for the measuring cursors: the time of
// pixel column x (x = 320 + t / 0,04 s), and the pixel, not rounded, of a
// time and a voltage.
double TimeAt2(int x);
QPointF TimePlotPixelOf2(double t, double u, double voltStep);
// The vector diagram and the time plot as the cursors see them.
std::vector<tk::PlotArea> CursorAreas2(double voltStep);

// The time axis: 2 s a division, labels -2, 2, 4, ..., 18.
twoplots::TimeScale TimeScale2();

// Ranges of the inputs, both ends included; amplitude and phase are those
// of every stand (signal/range.h).
inline constexpr sig::Range kFrequencyRange2 { 0.0625, 0.5 }; // hertz
bool InRange2(const sig::Harmonic &s);

// The three fields of signal 1 or 2 read as the check takes them: a text
// that is not a number as a value out of range (toolkit/teaching/fieldrules.h).
sig::Harmonic ReadSignal2(int signal, const QString &Um, const QString &F, const QString &fi);
// The message for the first value of signal 1 or 2 out of range, if any.
std::optional<QString> CheckSignal2(int signal, const sig::Harmonic &s);

// The step of the larger signal: AxisStep(second) when second > first.
double VoltStepFor2(double UmFirst, std::optional<double> UmSecond);

// The hidden signal of a knowledge check from three draws R(10), R(4376), R(361).
sig::Harmonic HiddenSignal2(int drawUm, int drawF, int drawFi);

// What the drawing surface shows, for screen readers.
// During the knowledge check the red signal is hidden and not described.
QString PlotDescription2(
    PlotMode2 plotMode, const sig::Harmonic &first, const sig::Harmonic &second, double voltStep, bool secondHidden);
QString EmptyPlotDescription2();

// The signals of a run as the time plot traces them; during the knowledge
// check the second (the hidden one) is not named.
struct ShownRun2 {
    PlotMode2 plotMode = PlotMode2::First;
    sig::Harmonic first;
    sig::Harmonic second;
    bool exam = false;
};
// The data of the time plot when the run has reached buildStep (BuildStep):
// one row per pixel column traced so far, ticks 0 .. buildStep - 1. A run
// cut short gives fewer rows, not rows of empty cells, so a spreadsheet's
// chart of the file shows exactly the trace; before the first segment there
// are no rows.
tk::PlotData ShownData2(const ShownRun2 &run, int buildStep);

} // namespace stend2
