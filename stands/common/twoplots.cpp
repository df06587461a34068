/*
 * Lays out a vector diagram on the left and a time plot on the right in fixed pixel coordinates,
 * with both horizontal axes at y = 135. The list functions return axes, ticks and labels, which
 * the two drawing functions put on a cleared canvas. The conversion functions translate between
 * volts and pixels; they agree with the printed labels only when given the same volt step as the
 * plot.
 */
#include "stands/common/twoplots.h"

#include "signal/harmonics.h"
#include "signal/numbertext.h"
#include "toolkit/teaching/texts.h"

namespace twoplots {

std::vector<tk::Segment> VectorAxisLines()
{
    // Each axis is a shaft followed by two short strokes that meet at its tip as an arrowhead. The
    // shafts cross at (110, 135).
    return {
        { { 110, 5 }, { 110, 265 } },
        { { 105, 15 }, { 110, 5 } },
        { { 115, 15 }, { 110, 5 } },
        { { 5, 135 }, { 220, 135 } },
        { { 210, 130 }, { 220, 135 } },
        { { 210, 140 }, { 220, 135 } },
    };
}

std::vector<tk::Label> AngleLabels()
{
    return {
        { { 120, 5 }, QStringLiteral("90°") },
        { { 200, 140 }, QStringLiteral("0°") },
        { { 5, 140 }, QStringLiteral("180°") },
        { { 120, 250 }, QStringLiteral("270°") },
    };
}

std::vector<tk::Segment> TimeAxisLines()
{
    return {
        { { 320, 5 }, { 320, 265 } },
        { { 315, 15 }, { 320, 5 } },
        { { 325, 15 }, { 320, 5 } },
        { { 240, 135 }, { 815, 135 } },
        { { 805, 130 }, { 815, 135 } },
        { { 805, 140 }, { 815, 135 } },
    };
}

std::vector<tk::Segment> TimeTicks()
{
    std::vector<tk::Segment> ticks;
    for (int i = 1; i <= 11; ++i) {
        if (i == 2)
            continue; // the origin carries the "0" of both axes
        // Divisions are 50 pixels apart: i = 1 gives 270, left of the vertical axis, i = 2 would
        // give the axis itself at 320, and i = 11 gives 770.
        const int x = 50 * i + 220;
        ticks.push_back({ QPoint(x, 132), QPoint(x, 138) });
    }
    return ticks;
}

std::vector<tk::Label> TimeLabels(int unitsPerDivision)
{
    std::vector<tk::Label> labels;
    for (int i = 1; i <= 11; ++i) {
        if (i == 2)
            continue;
        // Uses the same i as TimeTicks, so each label starts 3 pixels left of its tick. With 5
        // units per division, i = 1 writes -5 and i = 11 writes 45.
        labels.push_back({ QPoint(50 * i + 217, 140), sig::NumberToText(unitsPerDivision * (i - 2)) });
    }
    return labels;
}

std::vector<tk::Segment> VoltTicks()
{
    std::vector<tk::Segment> ticks;
    for (int i = 0; i <= 8; ++i) {
        if (i == 4)
            continue;
        // Runs from 35 at the top to 235; i = 4 is skipped because it falls on the horizontal axis
        // at 135.
        const int y = 25 * i + 35;
        ticks.push_back({ QPoint(317, y), QPoint(323, y) });
    }
    return ticks;
}

std::vector<tk::Label> VoltLabels(double voltStep)
{
    std::vector<tk::Label> labels;
    for (int i = 0; i <= 8; ++i) {
        if (i == 4)
            continue;
        // Screen y grows downwards, so the sign is turned: with a step of 2.5 the top label is 10
        // and the bottom one -10. The product stays extended until NumberToText rounds it.
        const long double value = static_cast<long double>(4 - i) * voltStep;
        labels.push_back({ QPoint(297, 25 * i + 30), sig::NumberToText(value) });
    }
    return labels;
}

std::vector<tk::Label> TimePlotLabels(const TimeScale &scale, double voltStep)
{
    std::vector<tk::Label> labels {
        { { 330, 5 }, tk::voltAxisTitle() },
        { scale.unitLabelAt, scale.unitLabel },
    };
    for (tk::Label &l : TimeLabels(scale.unitsPerDivision))
        labels.push_back(std::move(l));
    for (tk::Label &l : VoltLabels(voltStep))
        labels.push_back(std::move(l));
    // One zero serves both axes, as TimeLabels and VoltLabels leave out the origin.
    labels.push_back({ { 323, 140 }, QStringLiteral("0") });
    return labels;
}

int VoltPixels(double volts, double step)
{
    // A signed distance from the axis, positive for upward volts, not a y coordinate. PixelRound
    // limits huge quotients and turns NaN into 0.
    return sig::PixelRound(static_cast<long double>(volts) * kPixelsPerStep / step);
}

QPointF VectorAt(QPoint tip, double step)
{
    // The vertical difference is taken as origin minus tip, so that up is positive and angles grow
    // anticlockwise.
    const sig::Polar p = sig::PolarOf(static_cast<long double>(tip.x() - kVectorOrigin.x()) * step / kPixelsPerStep,
        static_cast<long double>(kVectorOrigin.y() - tip.y()) * step / kPixelsPerStep);
    // The point is only a pair: x holds the degrees, y the length in volts.
    return QPointF(static_cast<double>(p.degrees), static_cast<double>(p.length));
}

QPointF VectorPixelOf(double degrees, double length, double step)
{
    // The inverse of VectorAt with the same step; fractions of a pixel are kept.
    const sig::Offset o = sig::OffsetOf(degrees, static_cast<long double>(length) * kPixelsPerStep / step);
    return QPointF(static_cast<double>(kVectorOrigin.x() + o.right), static_cast<double>(kVectorOrigin.y() - o.up));
}

double VoltAt(int y, double step)
{
    return static_cast<double>(static_cast<long double>(kTimeOrigin.y() - y) * step / kPixelsPerStep);
}

void DrawEmptyVectorDiagram(tk::Canvas &canvas, const QRect &area)
{
    canvas.setLineClip(area);
    canvas.setPenStyle(tk::PenStyle::Solid);
    // Erasing must precede the axes, or it would wipe them out. Clip and pen settings are not
    // restored afterwards.
    canvas.erase(area);
    canvas.setPenColor(Qt::black);
    canvas.drawSegments(VectorAxisLines());
    canvas.drawLabels(AngleLabels());
}

void DrawEmptyTimePlot(tk::Canvas &canvas, const QRect &area, const TimeScale &scale, double voltStep)
{
    canvas.setLineClip(area);
    canvas.setPenStyle(tk::PenStyle::Solid);
    canvas.erase(area);
    canvas.setPenColor(Qt::black);
    canvas.drawSegments(TimeAxisLines());
    canvas.drawSegments(TimeTicks());
    canvas.drawSegments(VoltTicks());
    canvas.drawLabels(TimePlotLabels(scale, voltStep));
}

} // namespace twoplots
