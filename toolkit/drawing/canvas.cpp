/*
 * Draws lines, rectangles, text and flood fills straight into a 32-bit image held in memory.
 * Moves, lines and text share one pen position, while the pen colour serves outlines and the brush
 * colour fills and text backgrounds. Lines, rectangles, text and fills clip themselves to the
 * image, write its rows directly and then pass the touched area to changed(), which forwards the
 * visible part to the notifier. Coordinates may therefore lie far outside the image.
 */
#include "toolkit/drawing/canvas.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace tk {

namespace {
// Two int coordinates can lie almost 2^32 apart, so lineTo's product of a step number and a minor
// distance, doubled, can exceed 64 bits.
__extension__ typedef __int128 Wide;
} // namespace

QFont surfaceFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// At a device pixel ratio other than 1 the full hinting of the surface font is turned off. Without
// an application object there is no ratio to ask for, and the surface font is returned as it is.
QFont windowFont()
{
    QFont font = surfaceFont();
    if (qGuiApp && qGuiApp->devicePixelRatio() != 1.0)
        font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

Canvas::Canvas(int width, int height, QColor background)
    : m_image(width, height, QImage::Format_RGB32)
    , m_font(surfaceFont())
{
    m_image.fill(background);
}

void Canvas::setChangeNotifier(std::function<void(const QRect &)> notifier)
{
    m_notify = std::move(notifier);
}

void Canvas::changed(const QRect &rect)
{
    const QRect visible = rect & m_image.rect();
    if (m_notify && !visible.isEmpty())
        m_notify(visible);
}

// Outside the image the result is 0. A pixel inside has its alpha forced to opaque, so black comes
// back as 0xff000000 and can be told from a miss.
QRgb Canvas::pixel(int x, int y) const
{
    if (!m_image.valid(x, y))
        return 0;
    return m_image.pixel(x, y) | 0xff000000u;
}

// Antialiasing is switched off whatever font is passed in, so text keeps to the pen-black and
// brush colours without blended edge pixels.
void Canvas::setFont(const QFont &font)
{
    m_font = font;
    m_font.setStyleStrategy(QFont::NoAntialias);
}

// Writes one pixel without calling changed(), so the notifier does not hear of it.
void Canvas::plot(int x, int y, QRgb color)
{
    if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height())
        return;
    reinterpret_cast<QRgb *>(m_image.scanLine(y))[x] = color;
}

void Canvas::moveTo(int x, int y)
{
    m_penPos = QPoint(x, y);
}

// Walks the longer axis one pixel per step and leaves out the end point, so joined segments don't
// draw their common point twice. From (0,0) to (5,2) it colours (0,0), (1,0), (2,1), (3,1) and
// (4,2).
void Canvas::lineTo(int x, int y)
{
    const long long x0 = m_penPos.x();
    const long long y0 = m_penPos.y();
    // The pen moves before any early return, so the next line starts at the right point even when
    // this one is wholly clipped.
    m_penPos = QPoint(x, y);

    const long long dx = x - x0;
    const long long dy = y - y0;
    const long long adx = std::llabs(dx);
    const long long ady = std::llabs(dy);
    const bool xMajor = adx >= ady;
    const long long steps = xMajor ? adx : ady; // pixels drawn: the end point is left out
    if (steps == 0)
        return;
    const long long dMinor = xMajor ? ady : adx;
    const int sMajor = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int sMinor = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const long long major0 = xMajor ? x0 : y0;
    const long long minor0 = xMajor ? y0 : x0;

    // A null line clip means the whole image.
    const QRect clip = m_lineClip.isNull() ? m_image.rect() : (m_lineClip & m_image.rect());
    if (clip.isEmpty())
        return;

    // Only the steps whose major coordinate lies in the clip can colour a
    // pixel; a line far off the surface costs nothing.
    const long long majorLo = xMajor ? clip.left() : clip.top();
    const long long majorHi = xMajor ? clip.right() : clip.bottom();
    long long kFirst = 0;
    long long kLast = steps - 1;
    // With columns 0 to 99 visible, a line going right from x = -50 starts at step 50; one going
    // left from x = 150 starts at step 51, which is x = 99.
    if (sMajor > 0) {
        kFirst = std::max(kFirst, majorLo - major0);
        kLast = std::min(kLast, majorHi - major0);
    } else {
        kFirst = std::max(kFirst, major0 - majorHi);
        kLast = std::min(kLast, major0 - majorLo);
    }

    if (kFirst > kLast)
        return;

    // The minor offset at step k is k*dMinor/steps rounded half away from the
    // start: the classic integer Bresenham walk. Its closed form gives the
    // first visible step; from there the walk goes on incrementally.
    const long long twoSteps = 2 * steps;
    // Adding steps to a numerator over 2 * steps adds one half, which makes the truncating
    // division round.
    const Wide startNumerator = Wide(2) * kFirst * dMinor + steps;
    long long minorOffset = static_cast<long long>(startNumerator / twoSteps);
    long long remainder = static_cast<long long>(startNumerator % twoSteps);

    uchar *const bits = m_image.bits();
    const qsizetype bytesPerLine = m_image.bytesPerLine();
    const long long left = clip.left(), right = clip.right();
    const long long top = clip.top(), bottom = clip.bottom();
    const QRgb color = m_pen;
    const bool dotted = m_style == PenStyle::Dot;
    long long minX = 0, maxX = -1, minY = 0, maxY = -1;
    for (long long k = kFirst; k <= kLast; ++k) {
        const long long major = major0 + sMajor * k;
        const long long minor = minor0 + sMinor * minorOffset;
        // The walk advances before the dot and clip tests can skip the pixel, otherwise later
        // pixels would leave the line. One carry is enough, as dMinor never exceeds steps.
        remainder += 2 * dMinor;
        if (remainder >= twoSteps) {
            remainder -= twoSteps;
            ++minorOffset;
        }
        if (dotted && (k % 6) >= 3)
            continue; // three on, three off, counted from the line's first point
        const long long px = xMajor ? major : minor;
        const long long py = xMajor ? minor : major;
        // The step range bounds only the major axis; the minor coordinate can still fall outside
        // the clip.
        if (px < left || py < top || px > right || py > bottom)
            continue;
        reinterpret_cast<QRgb *>(bits + py * bytesPerLine)[px] = color;
        if (maxX < minX) {
            minX = maxX = px;
            minY = maxY = py;
        } else {
            minX = std::min(minX, px);
            maxX = std::max(maxX, px);
            minY = std::min(minY, py);
            maxY = std::max(maxY, py);
        }
    }
    const bool any = maxX >= minX;
    if (any)
        changed(QRect(QPoint(int(minX), int(minY)), QPoint(int(maxX), int(maxY))));
}

// Leaves both pen and brush white. QRect's right and bottom are inclusive while rectangle()
// excludes its far edges, hence the + 1.
void Canvas::erase(const QRect &area)
{
    setPenColor(Qt::white);
    setBrushColor(Qt::white);
    rectangle(area.left(), area.top(), area.right() + 1, area.bottom() + 1);
}

// The corners may come in either order, and the larger coordinates are excluded: (0,0,3,3) covers
// pixels 0 to 2 each way, a pen border around one brush pixel.
void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1)
        return;
    const QRect area(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    const QRect clipped = area & m_image.rect();
    if (clipped.isEmpty())
        return;
    uchar *const bits = m_image.bits();
    const qsizetype bytesPerLine = m_image.bytesPerLine();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(bits + y * bytesPerLine);
        // Borders are tested against the unclipped area, so a rectangle cut by the image edge gets
        // no false border there.
        const bool edgeRow = (y == area.top() || y == area.bottom());
        std::fill(line + clipped.left(), line + clipped.right() + 1, edgeRow ? m_pen : m_brush);
        if (clipped.left() == area.left())
            line[area.left()] = m_pen;
        if (clipped.right() == area.right())
            line[area.right()] = m_pen;
    }
    changed(clipped);
}

QSize Canvas::textExtent(const QString &text) const
{
    const QFontMetrics fm(m_font);
    return QSize(fm.horizontalAdvance(text), fm.height());
}

// Paints an opaque box in the brush colour with black text, (x, y) being its top left corner, and
// moves the pen to the box's top right. Empty text leaves the pen alone.
void Canvas::textOut(int x, int y, const QString &text)
{
    if (text.isEmpty())
        return;
    // Axis labels repeat at every redraw: each text is rendered once for a
    // font and background and then copied.
    const QString key = text + QChar(0) + m_font.key() + QChar(0) + QString::number(m_brush, 16);
    auto cached = m_textCache.constFind(key);
    if (cached == m_textCache.constEnd()) {
        const QFontMetrics fm(m_font);
        QImage rendered(fm.horizontalAdvance(text), fm.height(), QImage::Format_RGB32);
        rendered.fill(QColor::fromRgb(m_brush));
        if (!rendered.isNull()) {
            QPainter painter(&rendered);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            painter.setFont(m_font);
            painter.setPen(Qt::black);
            painter.drawText(QPoint(0, fm.ascent()), text);
        }
        // Clearing has to come before the insert, since it would invalidate the iterator used
        // below.
        if (m_textCache.size() >= kTextCacheSize)
            m_textCache.clear();
        cached = m_textCache.insert(key, rendered);
    }
    const QImage &rendered = *cached;
    const QRect box(x, y, rendered.width(), rendered.height());
    const QRect visible = box & m_image.rect();
    for (int row = visible.top(); row <= visible.bottom(); ++row) {
        // Skips the columns cut off at the left: with x = -5 copying starts at the text's column
        // 5.
        const auto *src = reinterpret_cast<const QRgb *>(rendered.constScanLine(row - y)) + (visible.left() - x);
        auto *dst = reinterpret_cast<QRgb *>(m_image.bits() + row * m_image.bytesPerLine()) + visible.left();
        std::copy(src, src + visible.width(), dst);
    }
    changed(box);
    m_penPos = QPoint(x + box.width(), y);
}

// Fills the area joined to the start point through horizontal and vertical neighbours of the same
// colour.
void Canvas::floodFill(int x, int y)
{
    if (!m_image.valid(x, y))
        return;
    const QRgb target = pixel(x, y);
    const QRgb fill = m_brush | 0xff000000u;
    // Needed for termination: filled pixels would still match the target and be pushed again
    // without end.
    if (target == fill)
        return;
    const int w = m_image.width();
    const int h = m_image.height();
    auto at = [&](int px, int py) -> QRgb & { return reinterpret_cast<QRgb *>(m_image.scanLine(py))[px]; };
    auto same = [&](int px, int py) { return (at(px, py) | 0xff000000u) == target; };

    // Scan-line fill with an explicit stack: bounded memory, no recursion.
    std::vector<QPoint> stack { QPoint(x, y) };
    QRect touched(x, y, 1, 1);
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        // Another run may have filled this point since it was pushed.
        if (!same(p.x(), p.y()))
            continue;
        int left = p.x();
        while (left > 0 && same(left - 1, p.y()))
            --left;
        int right = p.x();
        while (right < w - 1 && same(right + 1, p.y()))
            ++right;
        for (int px = left; px <= right; ++px)
            at(px, p.y()) = fill;
        touched |= QRect(QPoint(left, p.y()), QPoint(right, p.y()));
        for (int ny : { p.y() - 1, p.y() + 1 }) {
            if (ny < 0 || ny >= h)
                continue;
            bool inRun = false;
            for (int px = left; px <= right; ++px) {
                const bool s = same(px, ny);
                // One seed per matching run is enough, because the run is widened both ways when
                // popped. Under a span 2 to 8, matches at 2 to 4 and 6 to 8 push only 2 and 6.
                if (s && !inRun)
                    stack.emplace_back(px, ny);
                inRun = s;
            }
        }
    }
    changed(touched);
}

// Segments are drawn in list order, so later ones cover earlier ones, and the pen stays at the
// last end point.
void Canvas::drawSegments(const std::vector<Segment> &segments)
{
    for (const Segment &s : segments) {
        moveTo(s.from.x(), s.from.y());
        lineTo(s.to.x(), s.to.y());
    }
}

void Canvas::drawLabels(const std::vector<Label> &labels)
{
    for (const Label &l : labels)
        textOut(l.at.x(), l.at.y(), l.text);
}

} // namespace tk
