// The window icon: a blue sine wave over a small oscilloscope screen. It is
// drawn on a 48 x 48 grid; the desktop sizes scale that grid, and the
// scalable icon writes the same shapes as SVG.

#include "icons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mp {

namespace {

// The half-pixel edges let a one-unit outline cover whole pixels at size 48: the left stroke,
// centred on 1.5, fills column 1 exactly.
constexpr QRectF kCase(1.5, 5.5, 45, 37);
constexpr qreal kCaseRadius = 5;
// QRect's right() and bottom() are inclusive, so they give 41 and 37 here, not 42 and 38; the
// loops and the SVG numbers below depend on that.
constexpr QRect kScreen(6, 10, 36, 28);
constexpr qreal kWaveLeft = 3.5;
constexpr qreal kWaveRight = 44.5;
constexpr qreal kWaveMiddle = 24; // kScreen.top() + 14
constexpr qreal kWaveHeight = 9.5;
// Keep this even: the SVG takes every second point and must still land on the last one.
constexpr int kWaveSteps = 200;

// One and a half periods, a little wider than the screen.
QPointF wavePoint(int i)
{
    // The sine is subtracted because y grows downwards. Step 0 gives (3.5, 24); step 100 gives x =
    // 24 and sin(1.5π) = -1, so y = 33.5, the bottom of the trough.
    return { kWaveLeft + (kWaveRight - kWaveLeft) * i / kWaveSteps,
        kWaveMiddle - kWaveHeight * std::sin(3 * std::numbers::pi * i / kWaveSteps) };
}

} // namespace

// Paints back to front: case, glass, graticule, middle line, screen frame, wave. After the scale
// call all coordinates and pen widths are in units of the 48 grid, whatever the size. The size
// must be positive, since it is also a divisor.
QImage appIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, and the area around the case is never painted.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size / 48.0, size / 48.0);
    // Hairlines of the 48-pixel drawing stay one pixel wide at the small
    // sizes and grow with the large ones.
    const qreal hairline = std::max(1.0, size / 48.0) * 48.0 / size;
    // The graticule is only drawn where it can be told apart.
    const bool graticule = size >= 32;

    // The case with its light frame.
    QLinearGradient bezel(0, 5, 0, 43);
    bezel.setColorAt(0, QColor(240, 242, 245));
    bezel.setColorAt(1, QColor(175, 180, 188));
    // At size 16 the hairline is 3 units, which the scale of 1/3 turns into one pixel; at 256 it
    // is 1 unit, about 5.3 pixels.
    p.setPen(QPen(QColor(95, 100, 110), hairline));
    p.setBrush(bezel);
    p.drawRoundedRect(kCase, kCaseRadius, kCaseRadius);

    // The screen with its graticule.
    QLinearGradient glass(0, kScreen.top(), 0, kScreen.bottom());
    glass.setColorAt(0, QColor(15, 55, 30));
    glass.setColorAt(1, QColor(5, 25, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawRect(kScreen);
    // At 48 one grid unit is one pixel, so the straight lines are drawn unsmoothed with the
    // cosmetic pen of width 0 and stay crisp. Other sizes need smoothing.
    p.setRenderHint(QPainter::Antialiasing, size != 48);
    if (graticule) {
        p.setPen(QPen(QColor(40, 95, 55), size == 48 ? 0 : hairline));
        // Verticals fall at x = 12, 18, 24, 30 and 36, horizontals at y = 17, 24 and 31.
        for (int x = kScreen.left() + 6; x < kScreen.right(); x += 6)
            p.drawLine(x, kScreen.top() + 1, x, kScreen.bottom() - 1);
        for (int y = kScreen.top() + 7; y < kScreen.bottom(); y += 7)
            p.drawLine(kScreen.left() + 1, y, kScreen.right() - 1, y);
    }
    // The middle line is painted over the graticule line at y = 24, and also at sizes that have no
    // graticule.
    p.setPen(QPen(QColor(70, 140, 85), size == 48 ? 0 : hairline));
    p.drawLine(kScreen.left() + 1, kScreen.top() + 14, kScreen.right() - 1, kScreen.top() + 14);
    p.setPen(QPen(QColor(30, 30, 30), size == 48 ? 0 : hairline));
    p.setBrush(Qt::NoBrush);
    // An outline drawn from a QRect reaches one pixel past its width and height; the shrunken
    // rectangle keeps the frame on the screen's own outermost pixels.
    p.drawRect(kScreen.adjusted(0, 0, -1, -1));

    QPainterPath wave;
    wave.moveTo(wavePoint(0));
    for (int i = 1; i <= kWaveSteps; ++i)
        wave.lineTo(wavePoint(i));
    // Smoothing may have been switched off above, and the curve needs it at every size.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    // The same path is stroked three times, wide to narrow: a translucent white halo, the blue
    // body, a light core. Another order would hide the narrower strokes.
    p.setPen(QPen(QColor(255, 255, 255, 150), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(wave);
    p.setPen(QPen(QColor(25, 95, 235), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(wave);
    p.setPen(QPen(QColor(150, 200, 255), std::max(1.0, hairline), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(wave);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Repeats the geometry and colours of appIcon as text, always with the graticule. The hex colours
// are the QColor values written out again, so a change to one drawing has to be made in the other
// too.
QByteArray appIconSvg()
{
    // QString::number ignores the locale, so the decimal separator is always the dot that SVG
    // requires.
    const auto n = [](qreal v) { return QString::number(v, 'f', 2); };
    QString wave;
    for (int i = 0; i <= kWaveSteps; i += 2) {
        const QPointF pt = wavePoint(i);
        wave
            += QStringLiteral("%1%2,%3").arg(i == 0 ? QStringLiteral("M") : QStringLiteral(" L"), n(pt.x()), n(pt.y()));
    }
    // Strokes are centred on half units to fill whole pixels: the first vertical becomes
    // M12.5,11V37, the first horizontal M7,17.5H41.
    QString grid;
    for (int x = kScreen.left() + 6; x < kScreen.right(); x += 6)
        grid += QStringLiteral("M%1.5,%2V%3").arg(x).arg(kScreen.top() + 1).arg(kScreen.bottom());
    for (int y = kScreen.top() + 7; y < kScreen.bottom(); y += 7)
        grid += QStringLiteral("M%1,%2.5H%3").arg(kScreen.left() + 1).arg(y).arg(kScreen.right());
    const QString axis
        = QStringLiteral("M%1,%2.5H%3").arg(kScreen.left() + 1).arg(kScreen.top() + 14).arg(kScreen.right());

    // Each arg call fills the lowest-numbered placeholders left, so the calls must follow the
    // numbering, not the order in the text: %14, the screen's y, comes last. The wave's %13 is
    // replaced in all three places at once.
    QString svg = QStringLiteral(R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">
  <defs>
    <linearGradient id="bezel" x1="0" y1="5" x2="0" y2="43" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#f0f2f5"/><stop offset="1" stop-color="#afb4bc"/>
    </linearGradient>
    <linearGradient id="glass" x1="0" y1="%1" x2="0" y2="%2" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#0f371e"/><stop offset="1" stop-color="#05190c"/>
    </linearGradient>
  </defs>
  <rect x="%3" y="%4" width="%5" height="%6" rx="%7" fill="url(#bezel)" stroke="#5f646e"/>
  <rect x="%8" y="%14" width="%9" height="%10" fill="url(#glass)" stroke="#1e1e1e"/>
  <path d="%11" fill="none" stroke="#285f37"/>
  <path d="%12" fill="none" stroke="#468c55"/>
  <g fill="none" stroke-linecap="round" stroke-linejoin="round">
    <path d="%13" stroke="#ffffff" stroke-opacity="0.59" stroke-width="5"/>
    <path d="%13" stroke="#195feb" stroke-width="3"/>
    <path d="%13" stroke="#96c8ff" stroke-width="1"/>
  </g>
</svg>
)svg")
                      .arg(kScreen.top())
                      .arg(kScreen.bottom() + 1)
                      .arg(n(kCase.x()), n(kCase.y()), n(kCase.width()), n(kCase.height()), n(kCaseRadius))
                      .arg(n(kScreen.left() + 0.5))
                      .arg(kScreen.width() - 1)
                      .arg(kScreen.height() - 1)
                      .arg(grid, axis, wave)
                      .arg(n(kScreen.top() + 0.5));
    return svg.toUtf8();
}

} // namespace mp
