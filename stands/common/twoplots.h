#pragma once

// The surface that stands 2 and 3 draw on, as plain values: a vector diagram
// on the left beside a time plot on the right, 820 x 270 pixels, both with
// 25 pixels per volt step and four steps above and below the axis. What the
// stands do differently is a parameter: the time a division stands for, with
// its unit label, and whether an erase leaves the surface's outermost row and
// column alone.

#include "toolkit/drawing/canvas.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

#include <vector>

namespace twoplots {

inline constexpr int kSurfaceWidth = 820;
inline constexpr int kSurfaceHeight = 270;
inline constexpr QPoint kVectorOrigin(110, 135);
inline constexpr QPoint kTimeOrigin(320, 135);
inline constexpr int kPixelsPerStep = 25;

// What each erase whitens; every line of a plot stays inside its own area.
// A frame of 1 leaves the top row and left column of the surface as they
// are, a frame of 0 whitens them too.
constexpr QRect VectorArea(int frame)
{
    return QRect(QPoint(frame, frame), QPoint(220, kSurfaceHeight - 1));
}
constexpr QRect TimeArea(int frame)
{
    return QRect(QPoint(221, frame), QPoint(kSurfaceWidth - 1, kSurfaceHeight - 1));
}

// The time axis: how much time one 50-pixel division stands for, in the unit
// its label names, and where that label stands.
struct TimeScale {
    int unitsPerDivision = 1;
    QString unitLabel;
    QPoint unitLabelAt;
};

// The vector diagram's axes with their arrow heads, and its angle labels
// "90°", "0°", "180°", "270°".
std::vector<tk::Segment> VectorAxisLines();
std::vector<tk::Label> AngleLabels();

// The time plot's axes with their arrow heads, then its time and volt ticks;
// its labels: the volt axis title, the time unit, the times of the ticks,
// the voltages of the ticks (4 .. -4 times the volt step) and the "0" of
// the origin. Ticks and labels are drawn in this order, so that a label
// covers only its own tick.
std::vector<tk::Segment> TimeAxisLines();
std::vector<tk::Segment> TimeTicks();
std::vector<tk::Label> TimeLabels(int unitsPerDivision);
std::vector<tk::Segment> VoltTicks();
std::vector<tk::Label> VoltLabels(double voltStep);
std::vector<tk::Label> TimePlotLabels(const TimeScale &scale, double voltStep);

// Pixels from an axis for a voltage: volts * 25 / step, halves to even.
int VoltPixels(double volts, double step);

// The vector diagram read backwards, for the measuring cursors: the angle
// from the 0° axis (0 to 360 degrees, anticlockwise) and the length in volts
// of the vector whose tip is at a pixel, and the pixel, not rounded, of a tip.
QPointF VectorAt(QPoint tip, double step);
QPointF VectorPixelOf(double degrees, double length, double step);
// The voltage of a pixel row of the time plot.
double VoltAt(int y, double step);

// An erase of each plot followed by its empty axes and labels, over the
// given area (VectorArea, TimeArea); the canvas draws lines only inside it
// afterwards.
void DrawEmptyVectorDiagram(tk::Canvas &canvas, const QRect &area);
void DrawEmptyTimePlot(tk::Canvas &canvas, const QRect &area, const TimeScale &scale, double voltStep);

} // namespace twoplots
