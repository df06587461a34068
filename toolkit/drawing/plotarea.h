#pragma once

// One plot on a drawing surface, as the measuring cursors see it: the
// pixels it covers and the mapping between its pixels and the values on its
// scales. A stand builds it from the plain functions beside its scales, the
// exact inverse of those it draws with.

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

#include <functional>

namespace tk {

struct PlotArea {
    enum class Kind {
        Time, // values are (t in seconds, U in volts)
        Vector, // values are (angle from the 0° axis in degrees, length in volts)
    };
    Kind kind = Kind::Time;
    // The pixels in which the pointer reads values.
    QRect rect;
    // What the plot is, for screen readers: "осциллограмма".
    QString name;
    // The time axis is written in 10^timeUnitCode seconds (0, -3, -6, -9).
    int timeUnitCode = 0;
    // The values at a pixel, and the pixel (not rounded) of a pair of values.
    std::function<QPointF(QPoint)> valueAt;
    std::function<QPointF(QPointF)> pixelOf;
};

} // namespace tk
