// The drawing rules of the surfaces: lines without their end point,
// rectangles without their right and bottom edges, opaque text, flood fill,
// and the change reports the widgets repaint from.

#include "toolkit/drawing/canvas.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <queue>
#include <random>

using tk::Canvas;

namespace {

// The comparisons below are exact matches on whole QRgb values, and qRgb() sets alpha to 255, so
// Canvas::pixel() has to return opaque colours for them to hold. The tests also count on a new
// Canvas being white all over.
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kYellow = qRgb(255, 255, 0);

using Pixels = QList<QPoint>;

// Orders by y, then x, which is the order the scanning helpers below produce. Expected lists can
// therefore be written in drawing order and still compare equal, element by element, once sorted.
void sortPixels(Pixels &pixels)
{
    std::sort(pixels.begin(), pixels.end(),
        [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
}

// Every pixel that is not the background, row by row.
Pixels paintedPixels(const Canvas &canvas, QRgb background = kWhite)
{
    // The scan goes row by row, so the result needs no sorting. A pixel drawn in the background
    // colour cannot be told from an untouched one and is left out.
    Pixels out;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (canvas.pixel(x, y) != background)
                out.append(QPoint(x, y));
        }
    }
    return out;
}

// Matches one exact colour and returns the pixels in the same row order as paintedPixels(), so the
// two results can be compared with each other or with a sorted expected list.
Pixels pixelsOfColor(const Canvas &canvas, QRgb color)
{
    Pixels out;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (canvas.pixel(x, y) == color)
                out.append(QPoint(x, y));
        }
    }
    return out;
}

// Pen and brush both get the colour because rectangle() draws its outline with one and its inside
// with the other. Width and height serve as the far corner, which is itself left out, so the last
// column and row are still covered. Both colours stay set afterwards, so a caller has to choose
// its own again before drawing.
void fill(Canvas &canvas, QRgb color)
{
    canvas.setPenColor(QColor::fromRgb(color));
    canvas.setBrushColor(QColor::fromRgb(color));
    canvas.rectangle(0, 0, canvas.width(), canvas.height());
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. There is no init() or cleanup(): each test builds its own canvases, so no
// drawing state passes from one to the next.
class tst_Canvas : public QObject {
    Q_OBJECT

private slots:
    void lineLeavesOutEndPoint_data();
    void lineLeavesOutEndPoint();
    void lineMovesPen();
    void lineFarOffSurface_data();
    void lineFarOffSurface();
    void linePartlyOffSurface_data();
    void linePartlyOffSurface();
    void dottedLine();
    void lineClip_data();
    void lineClip();

    void rectangle_data();
    void rectangle();

    void textOutIsOpaque();
    void textOutGlyphsAreBlack();

    void floodFillEnclosedArea();
    void floodFillStopsAtDiagonalWall();
    void floodFillWholeSurface();
    void floodFillMatchesReference();

    void changeNotifierCoversChanges_data();
    void changeNotifierCoversChanges();
};

// A line of n steps along its longer axis paints n pixels: the start is in, the end is out.
// Direction therefore matters: (0, 0) to (5, 0) paints x 0 to 4, while (5, 1) to (0, 1) paints x 5
// down to 1.
void tst_Canvas::lineLeavesOutEndPoint_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<Pixels>("expected");

    QTest::newRow("right") << QPoint(0, 0) << QPoint(5, 0)
                           << Pixels { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 }, { 4, 0 } };
    QTest::newRow("left") << QPoint(5, 1) << QPoint(0, 1)
                          << Pixels { { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 1 }, { 5, 1 } };
    QTest::newRow("down") << QPoint(3, 0) << QPoint(3, 4) << Pixels { { 3, 0 }, { 3, 1 }, { 3, 2 }, { 3, 3 } };
    QTest::newRow("up") << QPoint(4, 4) << QPoint(4, 0) << Pixels { { 4, 1 }, { 4, 2 }, { 4, 3 }, { 4, 4 } };
    QTest::newRow("diagonal down right") << QPoint(0, 0) << QPoint(3, 3) << Pixels { { 0, 0 }, { 1, 1 }, { 2, 2 } };
    QTest::newRow("diagonal up left") << QPoint(3, 3) << QPoint(0, 0) << Pixels { { 1, 1 }, { 2, 2 }, { 3, 3 } };
    QTest::newRow("diagonal up right") << QPoint(0, 3) << QPoint(3, 0) << Pixels { { 2, 1 }, { 1, 2 }, { 0, 3 } };
    QTest::newRow("diagonal down left") << QPoint(3, 0) << QPoint(0, 3) << Pixels { { 3, 0 }, { 2, 1 }, { 1, 2 } };
    QTest::newRow("single step") << QPoint(7, 7) << QPoint(8, 7) << Pixels { { 7, 7 } };
    QTest::newRow("single diagonal step") << QPoint(7, 7) << QPoint(6, 6) << Pixels { { 7, 7 } };
    // Start and end are the same point, and the end is left out, so nothing is painted.
    QTest::newRow("zero length") << QPoint(2, 2) << QPoint(2, 2) << Pixels {};

    // The eight octants from (10, 10), each five steps long with an odd
    // slope so that no pixel is a tie between two rows.
    QTest::newRow("octant 1") << QPoint(10, 10) << QPoint(15, 12)
                              << Pixels { { 10, 10 }, { 11, 10 }, { 12, 11 }, { 13, 11 }, { 14, 12 } };
    // Steep lines step along y and round x. Here x runs 10, 10.4, 10.8, 11.2, 11.6, which rounds
    // to 10, 10, 11, 11, 12 for y 10 to 14, and (12, 15) is left out.
    QTest::newRow("octant 2") << QPoint(10, 10) << QPoint(12, 15)
                              << Pixels { { 10, 10 }, { 10, 11 }, { 11, 12 }, { 11, 13 }, { 12, 14 } };
    QTest::newRow("octant 3") << QPoint(10, 10) << QPoint(8, 15)
                              << Pixels { { 10, 10 }, { 10, 11 }, { 9, 12 }, { 9, 13 }, { 8, 14 } };
    QTest::newRow("octant 4") << QPoint(10, 10) << QPoint(5, 12)
                              << Pixels { { 10, 10 }, { 9, 10 }, { 8, 11 }, { 7, 11 }, { 6, 12 } };
    QTest::newRow("octant 5") << QPoint(10, 10) << QPoint(5, 8)
                              << Pixels { { 10, 10 }, { 9, 10 }, { 8, 9 }, { 7, 9 }, { 6, 8 } };
    QTest::newRow("octant 6") << QPoint(10, 10) << QPoint(8, 5)
                              << Pixels { { 10, 10 }, { 10, 9 }, { 9, 8 }, { 9, 7 }, { 8, 6 } };
    QTest::newRow("octant 7") << QPoint(10, 10) << QPoint(12, 5)
                              << Pixels { { 10, 10 }, { 10, 9 }, { 11, 8 }, { 11, 7 }, { 12, 6 } };
    QTest::newRow("octant 8") << QPoint(10, 10) << QPoint(15, 8)
                              << Pixels { { 10, 10 }, { 11, 10 }, { 12, 9 }, { 13, 9 }, { 14, 8 } };

    // The same lines drawn back towards the centre: the far end is now the
    // first point and the centre is left out.
    QTest::newRow("octant 1 reversed") << QPoint(15, 12) << QPoint(10, 10)
                                       << Pixels { { 15, 12 }, { 14, 12 }, { 13, 11 }, { 12, 11 }, { 11, 10 } };
    // Going back, x runs 12, 11.6, 11.2, 10.8, 10.4 for y 15 down to 11. The four pixels between
    // the ends are the same as in the forward row; the difference is which end point is missing.
    QTest::newRow("octant 2 reversed") << QPoint(12, 15) << QPoint(10, 10)
                                       << Pixels { { 12, 15 }, { 12, 14 }, { 11, 13 }, { 11, 12 }, { 10, 11 } };
    QTest::newRow("octant 3 reversed") << QPoint(8, 15) << QPoint(10, 10)
                                       << Pixels { { 8, 15 }, { 8, 14 }, { 9, 13 }, { 9, 12 }, { 10, 11 } };
    QTest::newRow("octant 4 reversed") << QPoint(5, 12) << QPoint(10, 10)
                                       << Pixels { { 5, 12 }, { 6, 12 }, { 7, 11 }, { 8, 11 }, { 9, 10 } };
    QTest::newRow("octant 5 reversed") << QPoint(5, 8) << QPoint(10, 10)
                                       << Pixels { { 5, 8 }, { 6, 8 }, { 7, 9 }, { 8, 9 }, { 9, 10 } };
    QTest::newRow("octant 6 reversed") << QPoint(8, 5) << QPoint(10, 10)
                                       << Pixels { { 8, 5 }, { 8, 6 }, { 9, 7 }, { 9, 8 }, { 10, 9 } };
    QTest::newRow("octant 7 reversed") << QPoint(12, 5) << QPoint(10, 10)
                                       << Pixels { { 12, 5 }, { 12, 6 }, { 11, 7 }, { 11, 8 }, { 10, 9 } };
    QTest::newRow("octant 8 reversed") << QPoint(15, 8) << QPoint(10, 10)
                                       << Pixels { { 15, 8 }, { 14, 8 }, { 13, 9 }, { 12, 9 }, { 11, 10 } };
}

void tst_Canvas::lineLeavesOutEndPoint()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(Pixels, expected);

    Canvas canvas(20, 20);
    canvas.setPenColor(Qt::blue);
    canvas.moveTo(from.x(), from.y());
    canvas.lineTo(to.x(), to.y());

    sortPixels(expected);
    // Checks positions against the white background. The count on the next line then checks
    // colour: as many blue pixels as painted ones means that no painted pixel has another colour.
    QCOMPARE(paintedPixels(canvas), expected);
    QCOMPARE(pixelsOfColor(canvas, kBlue).size(), expected.size());
}

void tst_Canvas::lineMovesPen()
{
    Canvas canvas(20, 20);
    canvas.setPenColor(Qt::black);
    canvas.moveTo(1, 1);
    QCOMPARE(canvas.penPos(), QPoint(1, 1));
    canvas.lineTo(6, 1);
    QCOMPARE(canvas.penPos(), QPoint(6, 1));
    // A polyline: each segment starts where the last ended, so the corners
    // are drawn once and only the last end point is left out.
    canvas.lineTo(6, 4);
    canvas.lineTo(1, 4);
    // (6, 1) is left out by the first segment and painted as the first point of the second; (6, 4)
    // passes from the second to the third in the same way. (1, 4), the end of the last segment,
    // stays white.
    Pixels expected { { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 1 }, { 5, 1 }, { 6, 1 }, { 6, 2 }, { 6, 3 }, { 6, 4 },
        { 5, 4 }, { 4, 4 }, { 3, 4 }, { 2, 4 } };
    sortPixels(expected);
    QCOMPARE(paintedPixels(canvas), expected);
    QCOMPARE(canvas.penPos(), QPoint(1, 4));

    // A line of zero length leaves the pen where it is. The one after it ends far off the surface,
    // and the pen must still take the exact end point, not the place where the line was cut off.
    canvas.lineTo(1, 4);
    QCOMPARE(canvas.penPos(), QPoint(1, 4));
    canvas.lineTo(-500, 90000);
    QCOMPARE(canvas.penPos(), QPoint(-500, 90000));
}

void tst_Canvas::lineFarOffSurface_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<Pixels>("expected");

    // From (50, 135) to (51, 100000000) x moves by one over almost a hundred million rows, so it
    // rounds to 50 throughout the visible rows. What shows is the column x 50 from y 135 to the
    // last row, 149.
    Pixels column;
    for (int y = 135; y < 150; ++y)
        column.append(QPoint(50, y));
    QTest::newRow("steep, leaving downwards") << QPoint(50, 135) << QPoint(51, 100000000) << column;
    // Half way down the line steps to x 50; the first point is far below.
    Pixels upper;
    for (int y = 136; y < 150; ++y)
        upper.append(QPoint(50, y));
    // With the direction turned round, (50, 135) is the end point and is left out, so this column
    // begins at y 136 instead of 135.
    QTest::newRow("steep, from far below") << QPoint(51, 2000000000) << QPoint(50, 135) << upper;
    Pixels diagonal;
    for (int k = 0; k < 150; ++k)
        diagonal.append(QPoint(k, k));
    QTest::newRow("diagonal across") << QPoint(-1000000000, -1000000000) << QPoint(1000000000, 1000000000) << diagonal;
    // The x distance is 4000000000, more than a 32-bit int can hold, so a plain int subtraction of
    // the end points would overflow. Rows -5 and -6 both lie above the surface, and nothing may be
    // painted.
    QTest::newRow("shallow above") << QPoint(-2000000000, -5) << QPoint(2000000000, -6) << Pixels {};
    // Starts at y 150, one row past the last, and goes further down from there, so even its first
    // points do not show.
    QTest::newRow("shallow below") << QPoint(-2000000000, 150) << QPoint(2000000000, 2000000000) << Pixels {};
    QTest::newRow("extreme corners") << QPoint(INT_MIN, INT_MIN) << QPoint(INT_MAX, INT_MAX) << Pixels {};
}

void tst_Canvas::lineFarOffSurface()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(Pixels, expected);

    Canvas canvas(200, 150);
    canvas.setPenColor(Qt::red);
    // The clock starts after the canvas is built and is read before the pixels are scanned, so the
    // 250 ms limit covers moveTo() and lineTo() alone.
    QElapsedTimer clock;
    clock.start();
    canvas.moveTo(from.x(), from.y());
    canvas.lineTo(to.x(), to.y());
    // Walking every step of such a line would take seconds.
    QVERIFY2(clock.elapsed() < 250, qPrintable(QString::number(clock.elapsed())));

    const Pixels painted = paintedPixels(canvas);
    // The expected column is not used for this row. Each painted pixel is held to |x - y| <= 1
    // instead, and the test returns before the exact comparison.
    if (QTest::currentDataTag() == QByteArray("extreme corners")) {
        // Which pixels such a line touches depends on rounding far away; it
        // must only not crash, stay on its diagonal band and be fast.
        for (const QPoint &p : painted)
            QVERIFY(std::abs(p.x() - p.y()) <= 1);
        return;
    }
    sortPixels(expected);
    QCOMPARE(painted, expected);
}

void tst_Canvas::linePartlyOffSurface_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<Pixels>("expected");

    QTest::newRow("enters from the left")
        << QPoint(-3, 2) << QPoint(4, 2) << Pixels { { 0, 2 }, { 1, 2 }, { 2, 2 }, { 3, 2 } };
    QTest::newRow("leaves to the right") << QPoint(17, 5) << QPoint(25, 5)
                                         << Pixels { { 17, 5 }, { 18, 5 }, { 19, 5 } };
    QTest::newRow("enters from above") << QPoint(0, -10) << QPoint(0, 2) << Pixels { { 0, 0 }, { 0, 1 } };
    // Drawn upwards from y 22: rows 22, 21 and 20 lie below the surface, 19 and 18 are painted,
    // and 17 is the end point that is left out.
    QTest::newRow("leaves at the bottom, upwards drawn")
        << QPoint(3, 22) << QPoint(3, 17) << Pixels { { 3, 18 }, { 3, 19 } };
    // The steps are (-2, 2), (-1, 1), (0, 0), (1, -1) and (2, -2), and of these just the corner
    // pixel (0, 0) is on the surface.
    QTest::newRow("crosses a corner") << QPoint(-2, 2) << QPoint(3, -3) << Pixels { { 0, 0 } };
    QTest::newRow("ends just off") << QPoint(19, 19) << QPoint(20, 20) << Pixels { { 19, 19 } };
    QTest::newRow("misses") << QPoint(-5, -1) << QPoint(30, -1) << Pixels {};
}

void tst_Canvas::linePartlyOffSurface()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(Pixels, expected);

    Canvas canvas(20, 20);
    canvas.setPenColor(Qt::black);
    canvas.moveTo(from.x(), from.y());
    canvas.lineTo(to.x(), to.y());
    sortPixels(expected);
    QCOMPARE(paintedPixels(canvas), expected);
}

void tst_Canvas::lineClip_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("dotted");

    QTest::newRow("shallow across") << QPoint(-7, 3) << QPoint(40, 11) << false;
    QTest::newRow("shallow across, backwards") << QPoint(40, 11) << QPoint(-7, 3) << false;
    QTest::newRow("steep across") << QPoint(4, -30) << QPoint(13, 45) << false;
    QTest::newRow("steep, backwards") << QPoint(13, 45) << QPoint(4, -30) << false;
    QTest::newRow("along the clip's top row") << QPoint(0, 1) << QPoint(30, 1) << false;
    QTest::newRow("along row 0, outside the clip") << QPoint(0, 0) << QPoint(30, 0) << false;
    // The dots must fall on the same pixels with and without the clip, so the pattern has to be
    // counted from the line's own start and not from where it enters the clip.
    QTest::newRow("dotted across") << QPoint(-5, 20) << QPoint(31, 2) << true;
    QTest::newRow("inside only") << QPoint(3, 3) << QPoint(9, 7) << false;
}

// A clipped line colours exactly the pixels of the same unclipped line that
// lie inside the clip: clipping never moves a pixel.
void tst_Canvas::lineClip()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(bool, dotted);

    // Position and size, so the clip covers x 1 to 19 and y 1 to 14. It lies wholly inside the 30
    // by 20 surface, which means each of its four edges can cut a line that the surface itself
    // would let through.
    const QRect clip(1, 1, 19, 14);
    Canvas whole(30, 20);
    Canvas clipped(30, 20);
    clipped.setLineClip(clip);
    for (Canvas *c : { &whole, &clipped }) {
        c->setPenColor(Qt::red);
        c->setPenStyle(dotted ? tk::PenStyle::Dot : tk::PenStyle::Solid);
        c->moveTo(from.x(), from.y());
        c->lineTo(to.x(), to.y());
    }
    Pixels expected;
    // The unclipped canvas supplies the expected pixels. Filtering keeps their row order, so no
    // sorting is needed.
    for (const QPoint &p : paintedPixels(whole)) {
        if (clip.contains(p))
            expected.append(p);
    }
    QCOMPARE(paintedPixels(clipped), expected);
    // The clip limits what is painted, not where the pen goes: the next lineTo() must start from
    // the requested end point.
    QCOMPARE(clipped.penPos(), to);

    // A null clip is the whole image again.
    clipped.setLineClip(QRect());
    // Pen colour and style are still those set in the loop. Drawing the same line again over the
    // clipped one adds the pixels that were held back, and the two canvases must then be equal.
    clipped.moveTo(from.x(), from.y());
    clipped.lineTo(to.x(), to.y());
    QCOMPARE(paintedPixels(clipped), paintedPixels(whole));
}

void tst_Canvas::dottedLine()
{
    Canvas solid(40, 3);
    solid.setPenColor(Qt::black);
    solid.moveTo(0, 1);
    solid.lineTo(39, 1);
    const Pixels line = paintedPixels(solid);
    QCOMPARE(line.size(), 39);

    Canvas dotted(40, 3);
    dotted.setPenColor(Qt::black);
    dotted.setPenStyle(tk::PenStyle::Dot);
    dotted.moveTo(0, 1);
    dotted.lineTo(39, 1);
    const Pixels dots = paintedPixels(dotted);

    // Dots lie on the solid line, start at its first point, and leave gaps.
    for (const QPoint &p : dots)
        QVERIFY(line.contains(p));
    QVERIFY(dots.contains(QPoint(0, 1)));
    QVERIFY(!dots.contains(QPoint(39, 1)));
    // With 39 pixels in the solid line, integer division puts the limits at 9 and 29 dots. The
    // exact pattern is left open; too sparse and nearly solid lines both fail.
    QVERIFY2(
        dots.size() >= line.size() / 4 && dots.size() <= line.size() * 3 / 4, qPrintable(QString::number(dots.size())));
    int gaps = 0;
    // Counts the places where a black pixel is followed by a white one. The loop stops at x 38,
    // the last pixel of the solid line, so the white left-out end point at x 39 is not taken for a
    // gap.
    for (int x = 1; x < 39; ++x) {
        if (dotted.pixel(x - 1, 1) == kBlack && dotted.pixel(x, 1) == kWhite)
            ++gaps;
    }
    QVERIFY(gaps >= 4);

    // Back to solid: no gaps.
    dotted.setPenStyle(tk::PenStyle::Solid);
    dotted.moveTo(0, 2);
    dotted.lineTo(39, 2);
    // The solid line is on row 2 and the dots remain on row 1, so the black pixels are the earlier
    // dots plus 39.
    QCOMPARE(pixelsOfColor(dotted, kBlack).size(), dots.size() + 39);
}

void tst_Canvas::rectangle_data()
{
    QTest::addColumn<QRect>("corners"); // x1, y1 as topLeft; x2, y2 as the size's far corner
    QTest::addColumn<Pixels>("outline");
    QTest::addColumn<Pixels>("inside");

    // The corners (2, 3) and (7, 6) paint x 2 to 6 and y 3 to 5: 5 by 3 pixels, of which 12 form
    // the outline in the pen colour and 3 the inside in the brush colour.
    QTest::newRow("5x3") << QRect(QPoint(2, 3), QPoint(7, 6))
                         << Pixels { { 2, 3 }, { 3, 3 }, { 4, 3 }, { 5, 3 }, { 6, 3 }, { 2, 4 }, { 6, 4 }, { 2, 5 },
                                { 3, 5 }, { 4, 5 }, { 5, 5 }, { 6, 5 } }
                         << Pixels { { 3, 4 }, { 4, 4 }, { 5, 4 } };
    QTest::newRow("one pixel") << QRect(QPoint(4, 4), QPoint(5, 5)) << Pixels { { 4, 4 } } << Pixels {};
    // At two pixels each way every pixel belongs to an edge, so no room is left for the brush
    // colour.
    QTest::newRow("2x2") << QRect(QPoint(0, 0), QPoint(2, 2)) << Pixels { { 0, 0 }, { 1, 0 }, { 0, 1 }, { 1, 1 } }
                         << Pixels {};
    QTest::newRow("zero width") << QRect(QPoint(2, 3), QPoint(2, 8)) << Pixels {} << Pixels {};
    QTest::newRow("zero height") << QRect(QPoint(2, 3), QPoint(8, 3)) << Pixels {} << Pixels {};
    QTest::newRow("empty") << QRect(QPoint(5, 5), QPoint(5, 5)) << Pixels {} << Pixels {};
    // The left and top edges lie off the surface: what shows is the inside
    // and the right and bottom edges.
    QTest::newRow("off the top left") << QRect(QPoint(-5, -5), QPoint(3, 3))
                                      << Pixels { { 2, 0 }, { 2, 1 }, { 0, 2 }, { 1, 2 }, { 2, 2 } }
                                      << Pixels { { 0, 0 }, { 1, 0 }, { 0, 1 }, { 1, 1 } };
    // The right and bottom edges fall at 29, off the surface. Column 8 and row 8 show as outline,
    // and (9, 9) has to be inside colour: the cut at the surface must not be drawn as an edge.
    QTest::newRow("off the bottom right")
        << QRect(QPoint(8, 8), QPoint(30, 30)) << Pixels { { 8, 8 }, { 9, 8 }, { 8, 9 } } << Pixels { { 9, 9 } };
    QTest::newRow("entirely off") << QRect(QPoint(20, 0), QPoint(30, 5)) << Pixels {} << Pixels {};
}

void tst_Canvas::rectangle()
{
    QFETCH(QRect, corners);
    QFETCH(Pixels, outline);
    QFETCH(Pixels, inside);

    Canvas canvas(10, 10);
    canvas.setPenColor(Qt::red);
    canvas.setBrushColor(Qt::blue);
    // A QRect made from two points returns those same points from right() and bottom(), so x2 and
    // y2 arrive here unchanged. Its width() would be one more than x2 - x1.
    canvas.rectangle(corners.left(), corners.top(), corners.right(), corners.bottom());

    sortPixels(outline);
    sortPixels(inside);
    QCOMPARE(pixelsOfColor(canvas, kRed), outline);
    QCOMPARE(pixelsOfColor(canvas, kBlue), inside);
    // The two colour checks would miss pixels of a third colour; the total shows that nothing else
    // was painted.
    QCOMPARE(paintedPixels(canvas).size(), outline.size() + inside.size());
}

void tst_Canvas::textOutIsOpaque()
{
    const QString text = QStringLiteral("-0,25 В");
    const QPoint at(7, 9);

    // The glyphs alone, on a white surface with a white brush.
    Canvas reference(120, 40);
    // With white on white the text box itself does not show, so the black pixels found are the
    // glyphs and nothing more.
    reference.setBrushColor(Qt::white);
    reference.textOut(at.x(), at.y(), text);
    const Pixels glyphs = pixelsOfColor(reference, kBlack);
    QVERIFY(!glyphs.isEmpty());

    // Over a black area the box is painted in the brush colour: only the
    // glyph pixels stay black inside it, and nothing outside it changes.
    Canvas canvas(120, 40);
    fill(canvas, kBlack);
    canvas.setPenColor(Qt::black);
    canvas.setBrushColor(Qt::yellow);
    const QSize extent = canvas.textExtent(text);
    QVERIFY(extent.width() > 0 && extent.height() > 0);
    canvas.textOut(at.x(), at.y(), text);

    const QRect box(at, extent);
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const QPoint p(x, y);
            QRgb expected = kBlack;
            // A pixel in the box must be exactly black or exactly yellow, so a blended shade at a
            // glyph's edge fails the test as well.
            if (box.contains(p) && !glyphs.contains(p))
                expected = kYellow;
            if (canvas.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3").arg(x).arg(y).arg(canvas.pixel(x, y), 0, 16)));
        }
    }
    // The box's top-left corner is the point given.
    QVERIFY(canvas.pixel(at.x(), at.y()) == kYellow || glyphs.contains(at));
    // The loop above cannot see a glyph pixel outside the box, since it would be black on black.
    // This sum does: yellow pixels plus glyph pixels equal the box area just when all glyphs lie
    // inside the box.
    QCOMPARE(pixelsOfColor(canvas, kYellow).size() + glyphs.size(), qsizetype(extent.width()) * extent.height());
}

void tst_Canvas::textOutGlyphsAreBlack()
{
    // Labels are black whatever the pen colour the drawing before them left.
    Canvas canvas(80, 30);
    canvas.setPenColor(Qt::red);
    canvas.setBrushColor(Qt::white);
    canvas.textOut(2, 2, QStringLiteral("10 мс"));
    QVERIFY(pixelsOfColor(canvas, kRed).isEmpty());
    QVERIFY(!pixelsOfColor(canvas, kBlack).isEmpty());
    for (const QPoint &p : paintedPixels(canvas))
        QCOMPARE(canvas.pixel(p.x(), p.y()), kBlack);

    // Text running off the edges is clipped, not a crash.
    canvas.textOut(75, 25, QStringLiteral("1000"));
    canvas.textOut(-10, -5, QStringLiteral("1000"));
}

void tst_Canvas::floodFillEnclosedArea()
{
    Canvas canvas(10, 10);
    canvas.setPenColor(Qt::black);
    // Each side starts on the corner the last one left out, so four sides of 5 pixels close into a
    // frame of 20 with no gap for the fill to leak through. The inside is x and y 3 to 6, 16
    // pixels, which leaves 64 of the 100 outside.
    canvas.moveTo(2, 2);
    canvas.lineTo(7, 2);
    canvas.lineTo(7, 7);
    canvas.lineTo(2, 7);
    canvas.lineTo(2, 2);
    const Pixels border = pixelsOfColor(canvas, kBlack);
    QCOMPARE(border.size(), 20);

    canvas.setBrushColor(Qt::red);
    canvas.floodFill(4, 4);
    Pixels inside;
    for (int y = 3; y <= 6; ++y) {
        for (int x = 3; x <= 6; ++x)
            inside.append(QPoint(x, y));
    }
    QCOMPARE(pixelsOfColor(canvas, kRed), inside);
    QCOMPARE(pixelsOfColor(canvas, kBlack), border);
    QCOMPARE(pixelsOfColor(canvas, kWhite).size(), 100 - 20 - 16);

    // Filling the outside goes around the frame and leaves the inside alone.
    canvas.setBrushColor(Qt::blue);
    canvas.floodFill(0, 9);
    QCOMPARE(pixelsOfColor(canvas, kBlue).size(), 100 - 20 - 16);
    QCOMPARE(pixelsOfColor(canvas, kRed), inside);

    // Filling an area that already has the brush colour changes nothing.
    canvas.floodFill(0, 0);
    QCOMPARE(pixelsOfColor(canvas, kBlue).size(), 100 - 20 - 16);

    // A point off the surface is ignored.
    canvas.setBrushColor(Qt::yellow);
    // The brush is changed to yellow first so that a stray fill would show. (3, 10) is just one
    // row past the last, which is 9.
    canvas.floodFill(-1, 3);
    canvas.floodFill(3, 10);
    QVERIFY(pixelsOfColor(canvas, kYellow).isEmpty());
}

void tst_Canvas::floodFillStopsAtDiagonalWall()
{
    // A diagonal line is a wall for a 4-connected fill.
    Canvas canvas(10, 10);
    canvas.setPenColor(Qt::black);
    // The line ends off the surface on purpose: the last pixel is left out, so ending at (5, 0)
    // would leave that pixel open and the fill could pass along row 0. As drawn, the wall is the
    // six pixels with x + y = 5.
    canvas.moveTo(0, 5);
    canvas.lineTo(6, -1);
    QCOMPARE(pixelsOfColor(canvas, kBlack).size(), 6);

    canvas.setBrushColor(Qt::red);
    canvas.floodFill(0, 0);
    // The 15 pixels above the wall. A fill that also stepped diagonally would slip from (0, 4) to
    // (1, 5) and reach the far side, which the two white pixels checked below rule out.
    Pixels corner;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            if (x + y < 5)
                corner.append(QPoint(x, y));
        }
    }
    QCOMPARE(pixelsOfColor(canvas, kRed), corner);
    QCOMPARE(canvas.pixel(5, 5), kWhite);
    QCOMPARE(canvas.pixel(9, 9), kWhite);
}

void tst_Canvas::floodFillWholeSurface()
{
    Canvas canvas(601, 201);
    QList<QRect> reported;
    // Installed before the brush colour is set, so the single report expected below also means
    // that choosing a colour reports no change.
    canvas.setChangeNotifier([&](const QRect &r) { reported.append(r); });
    canvas.setBrushColor(Qt::red);
    canvas.floodFill(300, 100);
    QCOMPARE(pixelsOfColor(canvas, kRed).size(), qsizetype(601) * 201);
    QCOMPARE(reported.size(), 1);
    QCOMPARE(reported.first(), QRect(0, 0, 601, 201));
}

void tst_Canvas::floodFillMatchesReference()
{
    // A noisy picture with many narrow passages, filled from several seeds
    // and compared with a plain breadth-first fill.
    const int w = 64;
    const int h = 48;
    // The fixed seed gives the same pictures on every run, so a failing round can be repeated. The
    // generator carries on from round to round, which makes the eight pictures differ.
    std::mt19937 gen(7);
    for (int round = 0; round < 8; ++round) {
        Canvas canvas(w, h);
        // A model of the picture beside the canvas: 0 is white, 1 is black and 2 is reached by the
        // reference fill.
        QList<QList<int>> colour(h, QList<int>(w, 0));
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (gen() % 100 < 38) {
                    colour[y][x] = 1;
                    canvas.setPenColor(Qt::black);
                    // A line of one step paints its start and leaves out its end, so this sets the
                    // single pixel (x, y), even in the last column, where the end point is off the
                    // surface.
                    canvas.moveTo(x, y);
                    canvas.lineTo(x + 1, y);
                }
            }
        }
        const int sx = int(gen() % w);
        const int sy = int(gen() % h);
        // The start may fall on a black pixel. The target is then 1, and both fills must replace
        // the connected black pixels instead of the white ones.
        const int target = colour[sy][sx];
        std::queue<QPoint> queue;
        queue.push(QPoint(sx, sy));
        // Pixels are marked when they are queued, not when they are taken out, so none is queued
        // twice. The mark 2 can never equal the target, which is 0 or 1.
        colour[sy][sx] = 2;
        while (!queue.empty()) {
            const QPoint p = queue.front();
            queue.pop();
            for (const QPoint d : { QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1) }) {
                const QPoint q = p + d;
                // The bounds are tested first because the model is indexed with q at the end of
                // the same condition.
                if (q.x() >= 0 && q.y() >= 0 && q.x() < w && q.y() < h && colour[q.y()][q.x()] == target) {
                    colour[q.y()][q.x()] = 2;
                    queue.push(q);
                }
            }
        }

        canvas.setBrushColor(Qt::red);
        canvas.floodFill(sx, sy);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const QRgb expected = colour[y][x] == 2 ? kRed : colour[y][x] == 1 ? kBlack : kWhite;
                if (canvas.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("round %1: pixel (%2, %3)").arg(round).arg(x).arg(y)));
            }
        }
    }
}

void tst_Canvas::changeNotifierCoversChanges_data()
{
    // The number selects a case of the switch in the test, so a new row needs a matching case
    // there.
    QTest::addColumn<int>("operation");
    QTest::newRow("line") << 0;
    QTest::newRow("line leaving the surface") << 1;
    QTest::newRow("rectangle") << 2;
    QTest::newRow("rectangle partly off") << 3;
    QTest::newRow("text") << 4;
    QTest::newRow("flood fill") << 5;
    QTest::newRow("dotted line upwards") << 6;
}

void tst_Canvas::changeNotifierCoversChanges()
{
    QFETCH(int, operation);

    Canvas canvas(60, 40);
    canvas.setPenColor(Qt::black);
    canvas.moveTo(0, 20);
    canvas.lineTo(60, 20); // splits the surface for the fill
    // copy() gives the reference picture pixels of its own, so the drawing that follows cannot
    // alter it. It is taken, and the notifier installed, after the dividing line, which therefore
    // counts neither as a change nor as a report.
    const QImage before = canvas.image().copy();

    QList<QRect> reported;
    canvas.setChangeNotifier([&](const QRect &r) { reported.append(r); });
    canvas.setPenColor(Qt::blue);
    canvas.setBrushColor(Qt::red);
    switch (operation) {
    case 0:
        canvas.moveTo(3, 4);
        canvas.lineTo(40, 15);
        break;
    case 1:
        canvas.moveTo(50, 30);
        canvas.lineTo(500, 35);
        break;
    case 2:
        canvas.rectangle(10, 5, 30, 18);
        break;
    case 3:
        // Only rows 30 to 39 of this rectangle show, across the full width. The report has to be
        // cut to the surface, since the last check of the test refuses areas that reach beyond it.
        canvas.rectangle(-10, 30, 80, 50);
        break;
    case 4:
        canvas.textOut(5, 25, QStringLiteral("0,001"));
        break;
    case 5:
        // Starts below the dividing line on row 20, so the fill covers rows 21 to 39 and stops at
        // the line.
        canvas.floodFill(10, 30);
        break;
    case 6:
        canvas.setPenStyle(tk::PenStyle::Dot);
        // Starts at the bottom and ends at the top, so the reported area cannot take the first
        // point for its upper edge.
        canvas.moveTo(30, 39);
        canvas.lineTo(40, 0);
        break;
    }

    const QImage after = canvas.image();
    int changedPixels = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) == after.pixel(x, y))
                continue;
            ++changedPixels;
            // One report containing the pixel is enough. Reports may overlap or be larger than the
            // change, but a changed pixel outside all of them would stay unpainted in a widget
            // that repaints from them.
            const bool covered
                = std::any_of(reported.cbegin(), reported.cend(), [&](const QRect &r) { return r.contains(x, y); });
            if (!covered)
                QFAIL(qPrintable(QStringLiteral("change at (%1, %2) not reported").arg(x).arg(y)));
        }
    }
    // Without this, an operation that painted nothing would pass, as there would be no change to
    // look up in the reports.
    QVERIFY(changedPixels > 0);
    for (const QRect &r : std::as_const(reported))
        QVERIFY(canvas.image().rect().contains(r));
}

// Supplies main(). The moc include has to follow because a class with Q_OBJECT is defined in this
// .cpp file, and its generated code needs to see that definition.
QTEST_MAIN(tst_Canvas)

#include "tst_canvas.moc"
