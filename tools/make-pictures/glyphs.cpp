// The button glyphs.
//
// At 16 x 16 every pixel counts, so the glyphs are drawn pixel by pixel from
// a map (one letter per pixel, '.' is transparent) or plotted column by
// column; only slanted edges get antialiasing.

#include "glyphs.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace mp {

namespace {

struct Swatch {
    char key;
    QRgb colour;
};

// The fill is needed because a new QImage holds uninitialised pixels, and the glyphs rely on
// untouched pixels being transparent.
QImage transparentGlyph(QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(16, 16, format);
    image.fill(Qt::transparent);
    return image;
}

// Letter x of row y becomes pixel (x, y). The sizes are checked before the letters are indexed,
// since the map must be exactly 16 by 16.
QImage pixelMap(const QStringList &rows, const QList<Swatch> &swatches)
{
    QImage image = transparentGlyph();
    if (rows.size() != 16)
        fail(QStringLiteral("a glyph map needs 16 rows"));
    for (int y = 0; y < 16; ++y) {
        if (rows[y].size() != 16)
            fail(QStringLiteral("glyph row %1 is not 16 pixels wide: \"%2\"").arg(y).arg(rows[y]));
        for (int x = 0; x < 16; ++x) {
            const QChar key = rows[y][x];
            if (key == QLatin1Char('.'))
                continue;
            bool known = false;
            // The search does not stop at a match: if a letter were listed twice, the later swatch
            // would win.
            for (const Swatch &swatch : swatches) {
                if (key == QLatin1Char(swatch.key)) {
                    image.setPixel(x, y, swatch.colour);
                    known = true;
                }
            }
            if (!known)
                fail(QStringLiteral("glyph row %1 has an unknown colour '%2'").arg(y).arg(key));
        }
    }
    return image;
}

// The help: a white question mark on a blue disc.
QImage helpGlyph()
{
    return pixelMap(
        {
            QStringLiteral("................"),
            QStringLiteral(".....oooooo....."),
            QStringLiteral("...oobbbbbboo..."),
            QStringLiteral("..obbbwwwwbbbo.."),
            QStringLiteral(".obbbwwbbwwbbbo."),
            QStringLiteral(".obbbwwbbwwbbbo."),
            QStringLiteral("obbbbbbbwwbbbbbo"),
            QStringLiteral("obbbbbbwwbbbbbbo"),
            QStringLiteral("obbbbbwwbbbbbbbo"),
            QStringLiteral("obbbbbwwbbbbbbbo"),
            QStringLiteral(".obbbbbbbbbbbbo."),
            QStringLiteral(".obbbbwwbbbbbbo."),
            QStringLiteral("..obbbwwbbbbbo.."),
            QStringLiteral("...oobbbbbboo..."),
            QStringLiteral(".....oooooo....."),
            QStringLiteral("................"),
        },
        { { 'o', qRgb(0, 0, 96) }, { 'b', qRgb(32, 80, 200) }, { 'w', qRgb(255, 255, 255) } });
}

QImage handGlyph()
{
    return pixelMap(
        {
            QStringLiteral("................"),
            QStringLiteral("................"),
            QStringLiteral("................"),
            QStringLiteral(".....oooo......."),
            QStringLiteral("....osssshooooo."),
            QStringLiteral("ooooshhsssssssso"),
            QStringLiteral("ocwosssssssssddo"),
            QStringLiteral("ocwossssoooooo.."),
            QStringLiteral("ocwossssssssdo.."),
            QStringLiteral("ocwossssoooooo.."),
            QStringLiteral("ocwossssssssdo.."),
            QStringLiteral("ocwossssooooo..."),
            QStringLiteral("ocwodsssssssdo.."),
            QStringLiteral("oooo.ddddddooo.."),
            QStringLiteral(".....ooooooo...."),
            QStringLiteral("................"),
        },
        { { 'o', qRgb(70, 45, 30) }, { 's', qRgb(250, 210, 165) }, { 'h', qRgb(255, 235, 210) },
            { 'd', qRgb(215, 160, 115) }, { 'c', qRgb(60, 100, 190) }, { 'w', qRgb(140, 175, 235) } });
}

// The brown leaf (b) stands at the left of the dark opening (k) in its pale frame (g, f). The y
// letters make a yellow spot at column 3, rows 8 and 9.
QImage doorGlyph()
{
    return pixelMap(
        {
            QStringLiteral("................"),
            QStringLiteral("......gggggggggg"),
            QStringLiteral("oo....gffffffffg"),
            QStringLiteral("obo...gfkkkkkkfg"),
            QStringLiteral("obbo..gfkkkkkkfg"),
            QStringLiteral("obbbo.gfkkkkkkfg"),
            QStringLiteral("obbbbogfkkkkkkfg"),
            QStringLiteral("obbbbbofkkkkkkfg"),
            QStringLiteral("obbybbofkkkkkkfg"),
            QStringLiteral("obbybbofkkkkkkfg"),
            QStringLiteral("obbbbbofkkkkkkfg"),
            QStringLiteral("obbbbbofkkkkkkfg"),
            QStringLiteral("obbbbbofkkkkkkfg"),
            QStringLiteral("obbbbbofffffffff"),
            QStringLiteral("ooobbbogggggggg."),
            QStringLiteral("...oooo........."),
        },
        { { 'o', qRgb(80, 45, 20) }, { 'b', qRgb(160, 95, 45) }, { 'y', qRgb(250, 205, 60) },
            { 'g', qRgb(150, 140, 125) }, { 'f', qRgb(235, 225, 205) }, { 'k', qRgb(40, 35, 45) } });
}

// Lets plotCurve() take functions that leave the image: rows above 0 or below 15 are dropped
// before setPixel(), which needs valid coordinates.
void setPixelIfInside(QImage &image, int x, int y, QRgb colour)
{
    if (image.rect().contains(x, y))
        image.setPixel(x, y, colour);
}

// Plots y = f(x) one pixel per column and fills the vertical steps between
// neighbouring columns so the curve stays connected.
void plotCurve(QImage &image, int x0, int x1, const std::function<double(int)> &f, QRgb colour)
{
    // Rows for columns x0 to x1, both included; index i stands for column x0 + i. They are
    // gathered first because each column looks at its right neighbour.
    std::vector<int> ys;
    for (int x = x0; x <= x1; ++x)
        ys.push_back(int(std::lround(f(x))));
    for (int i = 0; i < int(ys.size()); ++i) {
        const int x = x0 + i;
        int from = ys[i];
        int to = ys[i];
        // The column fills the step to its right neighbour, stopping one row short of it. With
        // rows 5 and 9 it paints 5 to 8 and the next column starts at 9; rows 5 and 6 touch at a
        // corner and need no filling. The last column has no neighbour and paints a single pixel.
        if (i + 1 < int(ys.size())) {
            const int next = ys[i + 1];
            if (next > from + 1)
                to = next - 1;
            else if (next < from - 1)
                to = next + 1;
        }
        for (int y = std::min(from, to); y <= std::max(from, to); ++y)
            setPixelIfInside(image, x, y, colour);
    }
}

const QRgb kAxis = qRgb(0, 0, 0);
const QRgb kRed = qRgb(220, 20, 20);
const QRgb kBlue = qRgb(20, 60, 230);

// Two axes with arrow tips: the time axis through the middle.
void drawAxes(QImage &image)
{
    for (int y = 1; y <= 14; ++y)
        image.setPixel(1, y, kAxis);
    for (int x = 1; x <= 15; ++x)
        image.setPixel(x, 8, kAxis);
    // Each tip is a pair of pixels one step back from the axis end: at row 2 for the vertical
    // axis, which ends at row 1, and at column 14 for the time axis, which ends at column 15.
    image.setPixel(0, 2, kAxis);
    image.setPixel(2, 2, kAxis);
    image.setPixel(14, 7, kAxis);
    image.setPixel(14, 9, kAxis);
}

// The sine is subtracted because rows grow downwards: at phase 0 column 5 gives row 3, the crest,
// column 8 gives row 8 and column 11 gives row 13, the trough.
double sineRow(int x, double phase)
{
    // One period over columns 2..14, amplitude of five pixels around row 8.
    return 8 - 5 * std::sin(2 * std::numbers::pi * (x - 2) / 12.0 + phase);
}

// A small chart: the axes, a blue curve and, over it, a red sine.
QImage chartGlyph(const std::function<double(int)> &blue)
{
    QImage image = transparentGlyph();
    // The order decides what stays visible where lines cross: the blue curve replaces axis pixels,
    // and the red sine replaces both.
    drawAxes(image);
    plotCurve(image, 2, 14, blue, kBlue);
    plotCurve(
        image, 2, 14, [](int x) { return sineRow(x, 0); }, kRed);
    return image;
}

// The demonstration: a falling line under the sine.
QImage demoChartGlyph()
{
    // Goes from row 13 at column 2 to row 2 at column 14, so on screen it climbs to the right.
    // Column 8 gives 7.5, which rounds to row 8. The slope is under one row per column, so
    // plotCurve() has no steps to fill.
    return chartGlyph([](int x) { return 13.0 - (x - 2) * 11.0 / 12.0; });
}

// Building a chart: a cosine under the sine.
QImage buildChartGlyph()
{
    // A quarter period ahead of the red sine: crest at column 2 (row 3), trough at column 8 (row
    // 13), crest again at column 14.
    return chartGlyph([](int x) { return sineRow(x, std::numbers::pi / 2); });
}

// A blue shield with a gold rim and a gold wave across it.
QImage emblemGlyph()
{
    return pixelMap(
        {
            QStringLiteral("................"),
            QStringLiteral(".oooooooooooooo."),
            QStringLiteral(".oggggggggggggo."),
            QStringLiteral(".ogbbbbbbbbbbgo."),
            QStringLiteral(".ogbbbbbbbbbbgo."),
            QStringLiteral(".ogbyybbbbbbbgo."),
            QStringLiteral(".ogybbybbbbbbgo."),
            QStringLiteral(".ogbbbbybbbbbgo."),
            QStringLiteral(".ogbbbbbybbybgo."),
            QStringLiteral(".ogbbbbbbyybbgo."),
            QStringLiteral(".oggbbbbbbbbggo."),
            QStringLiteral("..oggbbbbbbggo.."),
            QStringLiteral("...oggbbbbggo..."),
            QStringLiteral("....oggggggo...."),
            QStringLiteral(".....oooooo....."),
            QStringLiteral("................"),
        },
        { { 'o', qRgb(90, 65, 10) }, { 'g', qRgb(235, 185, 40) }, { 'b', qRgb(30, 70, 170) },
            { 'y', qRgb(255, 220, 90) } });
}

// A green triangle pointing right: a dark rim and the lighter inside.
void drawPlayTriangle(QPainter &p, const QPolygonF &rim, const QPolygonF &inside, const QBrush &fill)
{
    // Without a pen the shapes end at their polygon edges. The rim is a whole triangle, and the
    // inside must be painted second to leave only its border dark. The antialiasing hint stays set
    // on the painter afterwards.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 110, 30));
    p.drawPolygon(rim);
    p.setBrush(fill);
    p.drawPolygon(inside);
}

// A dark upright bar with a light line down its left side.
void drawBar(QPainter &p, int left, int width)
{
    // The light line is inset by one pixel, so a bar needs a width of at least 3 to keep a dark
    // column on both sides of it.
    p.fillRect(QRect(left, 2, width, 12), QColor(40, 40, 50));
    p.fillRect(QRect(left + 1, 3, 1, 10), QColor(105, 105, 120));
}

QImage playGlyph()
{
    QImage image = transparentGlyph();
    QPainter p(&image);
    // The gradient runs in image coordinates, from y = 2 to y = 14, not relative to the triangle;
    // if the polygons move, it has to move with them.
    QLinearGradient fill(0, 2, 0, 14);
    fill.setColorAt(0, QColor(120, 220, 110));
    fill.setColorAt(1, QColor(40, 160, 50));
    drawPlayTriangle(p, QPolygonF({ QPointF(3, 1), QPointF(15, 8), QPointF(3, 15) }),
        QPolygonF({ QPointF(4, 3), QPointF(13, 8), QPointF(4, 13) }), fill);
    return image;
}

QImage pauseGlyph()
{
    QImage image = transparentGlyph();
    QPainter p(&image);
    // The bars take columns 3 to 6 and 9 to 12, with two clear columns between them and three at
    // each side.
    for (const int left : { 3, 9 })
        drawBar(p, left, 4);
    return image;
}

QImage stopGlyph()
{
    QImage image = transparentGlyph();
    QPainter p(&image);
    p.fillRect(QRect(2, 2, 12, 12), QColor(110, 10, 10));
    p.fillRect(QRect(3, 3, 10, 10), QColor(175, 25, 25));
    p.fillRect(QRect(3, 3, 10, 1), QColor(215, 80, 80));
    // Starts at row 4, below the top highlight, so the corner pixel (3, 3) keeps the brighter
    // colour.
    p.fillRect(QRect(3, 4, 1, 9), QColor(200, 55, 55));
    return image;
}

// Stand 2's "следующая демонстрация": a bar and a play triangle. Drawn on
// premultiplied pixels, like a QPixmap, which sets the exact shades of the
// antialiased edges the button shows.
QImage nextGlyph()
{
    QImage image = transparentGlyph(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    // The bar takes columns 2 to 4 and the triangle starts at x = 6, which leaves column 5 clear;
    // the tip at x = 16 is the right edge of the image.
    drawBar(p, 2, 3);
    drawPlayTriangle(p, QPolygonF({ QPointF(6, 1), QPointF(16, 8), QPointF(6, 15) }),
        QPolygonF({ QPointF(7, 3.5), QPointF(14, 8), QPointF(7, 12.5) }), QColor(70, 190, 80));
    return image;
}

} // namespace

// Draws the glyphs anew at each call and pairs each with its relative path. The drawing functions
// are local to this file, so a new glyph reaches callers only through this list.
QList<Picture> buttonGlyphs()
{
    return {
        { QStringLiteral("buttons/hand.png"), handGlyph() },
        { QStringLiteral("buttons/door.png"), doorGlyph() },
        { QStringLiteral("buttons/demo_chart.png"), demoChartGlyph() },
        { QStringLiteral("buttons/build_chart.png"), buildChartGlyph() },
        { QStringLiteral("buttons/emblem.png"), emblemGlyph() },
        { QStringLiteral("buttons/play.png"), playGlyph() },
        { QStringLiteral("buttons/pause.png"), pauseGlyph() },
        { QStringLiteral("buttons/stop.png"), stopGlyph() },
        { QStringLiteral("buttons/next.png"), nextGlyph() },
        { QStringLiteral("buttons/help.png"), helpGlyph() },
    };
}

} // namespace mp
