/*
 * Lays a crosshair with a readout and up to two markers per plot area over a drawing surface. An
 * event filter turns mouse moves into hover() and left presses into click(). Markers are stored as
 * plot values and turned into pixels through their area when needed, so they follow a change of
 * scale. m_markers runs parallel to m_areas. Anything that alters the markers or areas first
 * collects the old rectangles and description, then calls changed(), which refreshes the cached
 * readout, repaints the old and new places and reports a new description.
 */
#include "toolkit/widgets/cursors.h"

#include "signal/readout.h"
#include "toolkit/drawing/canvas.h"
#include "toolkit/platform/handler.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tk {

namespace {

const QColor kCrosshairColor(128, 128, 128);
const QColor kMarkerColor(0, 140, 0);
const QColor kReadoutBackground(255, 255, 225);
const QColor kReadoutBorder(96, 96, 96);
const QColor kLabelBackground(255, 255, 255);

// Around the readout's text, and from the pointer to the readout.
constexpr int kPadding = 3;
constexpr int kOffsetX = 12;
constexpr int kOffsetY = 16;
// Half the side of a marker's cross, which is also how near a click must
// come to remove the marker.
constexpr int kCrossHalf = 3;
// A dashed line: so many pixels drawn, then so many left.
constexpr int kDashOn = 4;
constexpr int kDashOff = 3;

const QString kMarkerNames[2] = { QStringLiteral("A"), QStringLiteral("B") };

QPoint pixelUnder(QPointF position)
{
    // floor, not a plain cast, which would pull -0.5 to pixel 0 instead of -1.
    return QPoint(int(std::floor(position.x())), int(std::floor(position.y())));
}

// The nearest pixel; far off the surface it only stays far off (a marker
// whose place a new, much finer scale puts a billion pixels away).
QPoint rounded(QPointF p)
{
    constexpr double kFar = 1 << 30;
    auto round = [](double v) {
        // The tests are negated so that NaN, which fails every comparison, is caught here too.
        // Converting such a value or one beyond int's range would be undefined. Ordinary values
        // round half up: 2.5 gives 3.
        if (!(v > -kFar))
            return -int(kFar);
        if (!(v < kFar))
            return int(kFar);
        return int(std::floor(v + 0.5));
    };
    return QPoint(round(p.x()), round(p.y()));
}

// Keeps a box of this size inside the area, preferring the given corner.
QPoint placedInside(QPoint wanted, QSize size, const QRect &area)
{
    // QRect::right() is the last pixel inside, hence the + 1. In an area of pixels 0..99 a box 30
    // wide wanted at 90 is placed at 70. If the box is larger than the area, the left and top
    // edges win.
    const int x = std::max(area.left(), std::min(wanted.x(), area.right() + 1 - size.width()));
    const int y = std::max(area.top(), std::min(wanted.y(), area.bottom() + 1 - size.height()));
    return QPoint(x, y);
}

void dashedVertical(QPainter &painter, int x, int top, int bottom)
{
    // The last dash is cut at bottom: from 0 to 9 the dashes cover 0..3 and 7..9.
    for (int y = top; y <= bottom; y += kDashOn + kDashOff)
        painter.fillRect(QRect(x, y, 1, std::min(kDashOn, bottom - y + 1)), kMarkerColor);
}

} // namespace

PlotCursors::PlotCursors(SurfaceWidget *surface)
    : m_surface(surface)
    , m_font(windowFont())
    , m_metrics(m_font)
{
    setObjectName(QStringLiteral("PlotCursors"));
    m_clear = new QAction(QCoreApplication::translate("tk::PlotCursors", "Убрать маркеры"), this);
    m_clear->setObjectName(QStringLiteral("ClearMarkers"));
    m_clear->setEnabled(false);
    connect(
        m_clear, &QAction::triggered, this, [this] { runHandler(m_surface->window(), [this] { clearMarkers(); }); });
    // Without tracking, Qt sends moves only while a button is pressed, and the crosshair would not
    // follow the pointer.
    m_surface->setMouseTracking(true);
    m_surface->installEventFilter(this);
}

PlotCursors::~PlotCursors()
{
    m_surface->removeEventFilter(this);
}

// Returns the cursors already attached to the surface, or creates them on first use and hands
// their ownership to the surface.
PlotCursors &cursorsOf(SurfaceWidget *surface)
{
    if (auto *cursors = dynamic_cast<PlotCursors *>(surface->overlay()))
        return *cursors;
    auto cursors = std::make_unique<PlotCursors>(surface);
    // Taken before the move, which leaves the unique_ptr empty.
    PlotCursors &attached = *cursors;
    surface->setOverlay(std::move(cursors));
    return attached;
}

// Replaces all areas and carries over, index by index, the markers that still make sense. The old
// rectangles and description are collected first, because they are computed from m_areas and
// m_markers, which change below.
void PlotCursors::setAreas(std::vector<PlotArea> areas)
{
    std::vector<QRect> before = allMarkerRects();
    const std::vector<QRect> hovered = hoverRects();
    before.insert(before.end(), hovered.begin(), hovered.end());
    const QString descriptionBefore = description();

    std::vector<Markers> markers(areas.size());
    for (size_t a = 0; a < std::min(areas.size(), m_areas.size()); ++a) {
        // Values of another kind of plot mean something else, and without pixelOf a marker has no
        // place, so such markers are dropped.
        if (areas[a].kind != m_areas[a].kind || !areas[a].pixelOf)
            continue;
        for (size_t k = 0; k < 2; ++k) {
            const std::optional<QPointF> value = m_markers[a].values[k];
            // A marker that the new scale puts outside the plot is dropped for good; going back to
            // the old scale does not restore it.
            if (value && areas[a].rect.contains(rounded(areas[a].pixelOf(*value))))
                markers[a].values[k] = value;
        }
    }
    m_areas = std::move(areas);
    m_markers = std::move(markers);
    // The pointer may now be over another area or none, though it has not moved. readoutLines()
    // indexes m_areas with this number, so it must be renewed before changed().
    if (m_hoverArea >= 0)
        m_hoverArea = areaAt(m_hoverPixel);
    changed(before, descriptionBefore);
}

void PlotCursors::setArea(size_t index, PlotArea area)
{
    // Works on a copy and goes through setAreas, so the other areas keep their markers under the
    // same rules. An index past the end lengthens the list.
    std::vector<PlotArea> areas = m_areas;
    if (index >= areas.size())
        areas.resize(index + 1);
    areas[index] = std::move(area);
    setAreas(std::move(areas));
}

void PlotCursors::clearMarkers()
{
    const std::vector<QRect> before = allMarkerRects();
    const QString descriptionBefore = description();
    for (Markers &m : m_markers)
        m.values = {};
    changed(before, descriptionBefore);
}

// Gives the first area that contains the pixel and can convert both ways, or -1. Hovering and
// clicking both rely on this, so they can call valueAt and pixelOf without testing them again.
int PlotCursors::areaAt(QPoint pixel) const
{
    for (size_t a = 0; a < m_areas.size(); ++a) {
        if (m_areas[a].rect.contains(pixel) && m_areas[a].valueAt && m_areas[a].pixelOf)
            return int(a);
    }
    return -1;
}

// Gives a marker's pixel under the current scale, or nothing if it is unset or outside its plot. A
// set marker implies a usable pixelOf, since click() and setAreas() both demand one.
std::optional<QPoint> PlotCursors::markerPixel(size_t area, size_t marker) const
{
    if (area >= m_markers.size() || !m_markers[area].values[marker])
        return std::nullopt;
    const QPoint p = rounded(m_areas[area].pixelOf(*m_markers[area].values[marker]));
    if (!m_areas[area].rect.contains(p))
        return std::nullopt;
    return p;
}

int PlotCursors::markerCount(size_t area) const
{
    if (area >= m_markers.size())
        return 0;
    return int(std::count_if(m_markers[area].values.begin(), m_markers[area].values.end(),
        [](const std::optional<QPointF> &v) { return v.has_value(); }));
}

QString PlotCursors::pointReadout(const PlotArea &area, QPointF value) const
{
    if (area.kind == PlotArea::Kind::Vector)
        return sig::VectorReadout(value.x(), value.y());
    return sig::TimeReadout(value.x(), value.y(), area.timeUnitCode);
}

// Gives a text only when both markers of the area are set. Vector plots compare just the x values,
// as angles.
QString PlotCursors::differenceReadout(size_t area) const
{
    const Markers &m = m_markers[area];
    if (!m.values[0] || !m.values[1])
        return {};
    const QPointF a = *m.values[0];
    const QPointF b = *m.values[1];
    if (m_areas[area].kind == PlotArea::Kind::Vector)
        return sig::AngleDifference(a.x(), b.x());
    // The order is B minus A: with A at 2 and B at 5 the time passed on is 3, and with the markers
    // swapped it is -3.
    return sig::TimeDifference(static_cast<double>(static_cast<long double>(b.x()) - a.x()),
        static_cast<double>(static_cast<long double>(b.y()) - a.y()), m_areas[area].timeUnitCode);
}

QStringList PlotCursors::readoutLines() const
{
    if (m_hoverArea < 0)
        return {};
    const PlotArea &area = m_areas[size_t(m_hoverArea)];
    QStringList lines { pointReadout(area, area.valueAt(m_hoverPixel)) };
    const QString difference = differenceReadout(size_t(m_hoverArea));
    if (!difference.isEmpty())
        lines << difference;
    return lines;
}

// Tries the four corners around the pointer, then places next to whatever they cover, and takes
// the clear one nearest the usual corner. With 200 pixels of width from 0 and a box 60 wide, a
// pointer at 50 puts the box at 62; at 150 it would start at 162 and overrun, so it goes to 150 -
// 12 - 60 = 78.
QRect PlotCursors::computeReadoutBox(const QStringList &lines) const
{
    if (lines.isEmpty() || m_hoverArea < 0)
        return {};
    int width = 0;
    for (const QString &line : lines)
        width = std::max(width, m_metrics.horizontalAdvance(line));
    const QSize size(width + 2 * kPadding, int(lines.size()) * m_metrics.height() + 2 * kPadding);
    const QRect &area = m_areas[size_t(m_hoverArea)].rect;
    const QPoint p = m_hoverPixel;
    // Right of and below the pointer; where that leaves the plot, left of or above it.
    const int right = p.x() + kOffsetX;
    const int left = p.x() - kOffsetX - size.width();
    const int below = p.y() + kOffsetY;
    const int above = p.y() - kOffsetY / 2 - size.height();
    const int x = right + size.width() > area.right() + 1 ? left : right;
    const int y = below + size.height() > area.bottom() + 1 ? above : below;
    // The box must leave the point under the pointer and the markers'
    // labels readable: where it would cover one, it goes to the other side,
    // then the other corner.
    std::vector<QRect> keepClear { QRect(
        p.x() - kCrossHalf, p.y() - kCrossHalf, 2 * kCrossHalf + 1, 2 * kCrossHalf + 1) };
    // Labels of all the areas count, not only those of the area under the pointer.
    for (size_t a = 0; a < m_markers.size(); ++a) {
        for (size_t k = 0; k < 2; ++k) {
            const std::vector<QRect> rects = markerRects(a, k);
            if (!rects.empty())
                keepClear.push_back(rects.back()); // the label
        }
    }
    const int otherX = x == right ? left : right;
    const int otherY = y == below ? above : below;
    // The usual corner must stay first, since distances are measured from tried.front() below.
    std::vector<QPoint> tried { { x, y }, { otherX, y }, { x, otherY }, { otherX, otherY } };
    for (QPoint &corner : tried)
        corner = placedInside(corner, size, area);
    auto clear = [&](QPoint at) {
        const QRect box(at, size);
        return std::none_of(keepClear.begin(), keepClear.end(), [&](const QRect &r) { return r.intersects(box); });
    };
    // Where every corner covers something (the pointer among the labels at
    // the foot of the plot), the box moves past what it covers: above,
    // below, left or right of it, twice at most.
    for (int round = 0; round < 2; ++round) {
        // A copy, because push_back on tried may move its elements during the loop. The second
        // round thus starts from the places the first one found.
        const std::vector<QPoint> bases = tried;
        for (const QPoint &base : bases) {
            for (const QRect &r : keepClear) {
                if (!r.intersects(QRect(base, size)))
                    continue;
                // Each move leaves the box just touching r: with r.top() at 50 and a height of 20
                // the box covers rows 30..49. Clamping to the plot may push it back over r, so
                // clear() still tests every candidate.
                for (const QPoint moved : { QPoint(base.x(), r.top() - size.height()), QPoint(base.x(), r.bottom() + 1),
                         QPoint(r.left() - size.width(), base.y()), QPoint(r.right() + 1, base.y()) })
                    tried.push_back(placedInside(moved, size, area));
            }
        }
    }
    // The clear place nearest the usual one.
    const QPoint usual = tried.front();
    std::optional<QPoint> best;
    for (const QPoint &at : tried) {
        // The strict comparison keeps the earlier candidate when two are equally near.
        if (clear(at) && (!best || (at - usual).manhattanLength() < (*best - usual).manhattanLength()))
            best = at;
    }
    // With no clear place the box stays at the usual corner, even if it covers something.
    return QRect(best.value_or(usual), size);
}

QStringList PlotCursors::readout() const
{
    return m_readout;
}

QRect PlotCursors::readoutBox() const
{
    return m_readoutBox;
}

// The places the hover marks occupy: both crosshair lines and the cached readout box. Call it
// before a change to get what must be erased and after it to get what must be drawn.
std::vector<QRect> PlotCursors::hoverRects() const
{
    if (m_hoverArea < 0)
        return {};
    const QRect &area = m_areas[size_t(m_hoverArea)].rect;
    return {
        QRect(m_hoverPixel.x(), area.top(), 1, area.height()),
        QRect(area.left(), m_hoverPixel.y(), area.width(), 1),
        m_readoutBox,
    };
}

// Gives the marker's line, its cross and its label, in that order, or nothing when the marker is
// not visible. The label must stay last: computeReadoutBox() and paintMarkers() take it with
// back().
std::vector<QRect> PlotCursors::markerRects(size_t area, size_t marker) const
{
    const std::optional<QPoint> p = markerPixel(area, marker);
    if (!p)
        return {};
    const PlotArea &plot = m_areas[area];
    const QRect cross(p->x() - kCrossHalf, p->y() - kCrossHalf, 2 * kCrossHalf + 1, 2 * kCrossHalf + 1);
    const QSize label(m_metrics.horizontalAdvance(kMarkerNames[marker]) + 2, m_metrics.height());
    if (plot.kind == PlotArea::Kind::Time) {
        // At the foot of the line: the axis titles are at the top.
        const QPoint at = placedInside(QPoint(p->x() + 3, plot.rect.bottom() - 1 - label.height()), label, plot.rect);
        return { QRect(p->x(), plot.rect.top(), 1, plot.rect.height()), cross, QRect(at, label) };
    }
    const QPoint origin = rounded(plot.pixelOf(QPointF(0, 0)));
    const QPoint at
        = placedInside(QPoint(p->x() + kCrossHalf + 1, p->y() - kCrossHalf - label.height()), label, plot.rect);
    // A marker left of or above the origin would give a rectangle of negative size, so it is
    // normalized before it is used for repainting and overlap tests.
    return { QRect(origin, *p).normalized(), cross, QRect(at, label) };
}

std::vector<QRect> PlotCursors::allMarkerRects() const
{
    std::vector<QRect> rects;
    for (size_t a = 0; a < m_markers.size(); ++a) {
        for (size_t k = 0; k < 2; ++k) {
            const std::vector<QRect> r = markerRects(a, k);
            rects.insert(rects.end(), r.begin(), r.end());
        }
    }
    return rects;
}

void PlotCursors::repaint(const std::vector<QRect> &rects)
{
    for (const QRect &r : rects) {
        // The readout box is empty when there is no readout.
        if (!r.isEmpty())
            m_surface->update(r);
    }
}

// The lines come first, as the box is measured from them. Painting uses these cached results, so
// this must run after every change of the areas, markers or hover position.
void PlotCursors::refreshReadout()
{
    m_readout = readoutLines();
    m_readoutBox = computeReadoutBox(m_readout);
}

// The common end of every change to markers or areas. The caller must collect before and
// descriptionBefore ahead of the change, as the old places cannot be worked out afterwards.
void PlotCursors::changed(const std::vector<QRect> &before, const QString &descriptionBefore)
{
    // Still holds the old readout box. Setting the second marker adds a difference line, so the
    // box can grow or move although the pointer stays put.
    const std::vector<QRect> beforeHover = hoverRects();
    refreshReadout();
    repaint(before);
    repaint(beforeHover);
    repaint(hoverRects());
    repaint(allMarkerRects());
    const bool anyMarker = std::any_of(m_markers.begin(), m_markers.end(),
        [](const Markers &m) { return m.values[0].has_value() || m.values[1].has_value(); });
    m_clear->setEnabled(anyMarker);
    // Reported only when the text really differs, so moving areas without affecting the markers'
    // text stays silent.
    if (description() != descriptionBefore)
        m_surface->overlayDescriptionChanged();
}

void PlotCursors::hover(std::optional<QPoint> pixel)
{
    const int area = pixel ? areaAt(*pixel) : -1;
    // Nothing to redraw when the pointer stays on the same pixel or moves about outside the areas.
    if (area == m_hoverArea && (area < 0 || *pixel == m_hoverPixel))
        return;
    // Marks the old crosshair and box for repainting before the fields they are computed from
    // change.
    repaint(hoverRects());
    m_hoverArea = area;
    if (pixel)
        m_hoverPixel = *pixel;
    refreshReadout();
    repaint(hoverRects());
}

// Removes the marker under the click, otherwise sets the first free one, otherwise moves one of
// the two. Clicks outside every area do nothing.
void PlotCursors::click(QPoint pixel)
{
    const int area = areaAt(pixel);
    if (area < 0)
        return;
    const std::vector<QRect> before = allMarkerRects();
    const QString descriptionBefore = description();
    Markers &m = m_markers[size_t(area)];

    // A click on a marker's cross removes the marker.
    for (size_t k = 0; k < 2; ++k) {
        const std::optional<QPoint> p = markerPixel(size_t(area), k);
        // The hit zone is a square around the centre: a marker at (100, 50) is removed by clicks
        // in 97..103 by 47..53. Where A and B overlap, A goes first.
        if (p && std::abs(p->x() - pixel.x()) <= kCrossHalf && std::abs(p->y() - pixel.y()) <= kCrossHalf) {
            m.values[k].reset();
            changed(before, descriptionBefore);
            return;
        }
    }
    const QPointF value = m_areas[size_t(area)].valueAt(pixel);
    // A is filled before B, so after A is removed the next click sets A again, even while B
    // stands.
    if (!m.values[0]) {
        m.values[0] = value;
    } else if (!m.values[1]) {
        m.values[1] = value;
    } else {
        // Both set: the nearer one moves here.
        auto distance = [&](size_t k) {
            const std::optional<QPoint> p = markerPixel(size_t(area), k);
            // A marker outside the plot counts as distance 0 and so is moved ahead of a visible
            // one.
            return p ? (*p - pixel).manhattanLength() : 0;
        };
        // With A at (10, 10), B at (50, 10) and a click at (40, 12) the distances are 32 and 12,
        // so B moves. A tie moves A.
        m.values[distance(1) < distance(0) ? 1 : 0] = value;
    }
    changed(before, descriptionBefore);
}

bool PlotCursors::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_surface)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove: {
        const QPoint p = pixelUnder(static_cast<QMouseEvent *>(event)->position());
        runHandler(m_surface->window(), [&] { hover(p); });
        // Moves are only watched; the surface still receives them.
        return false;
    }
    case QEvent::Leave:
        runHandler(m_surface->window(), [&] { hover(std::nullopt); });
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint p = pixelUnder(mouse->position());
        // Other buttons, and clicks outside the areas, go on to the surface.
        if (mouse->button() != Qt::LeftButton || areaAt(p) < 0)
            return false;
        // A double click sets one marker, not one and then takes it away.
        if (event->type() == QEvent::MouseButtonPress)
            runHandler(m_surface->window(), [&] { click(p); });
        // Presses, double clicks and releases of the left button over an area are all kept from
        // the surface, so it does not see a release without its press.
        return true;
    }
    default:
        return false;
    }
}

void PlotCursors::paintMarkers(QPainter &painter)
{
    // Draws the markers of the whole surface without the crosshair and readout, which belong to
    // the pointer.
    paintMarkers(painter, m_surface->rect());
}

void PlotCursors::paintOver(QPainter &painter, const QRect &dirty)
{
    // Must come first: it also sets m_font on the painter, the font the readout box was measured
    // with and its lines are drawn in.
    paintMarkers(painter, dirty);
    if (m_hoverArea < 0)
        return;
    const QRect &area = m_areas[size_t(m_hoverArea)].rect;
    painter.fillRect(QRect(m_hoverPixel.x(), area.top(), 1, area.height()), kCrosshairColor);
    painter.fillRect(QRect(area.left(), m_hoverPixel.y(), area.width(), 1), kCrosshairColor);
    if (!m_readoutBox.intersects(dirty))
        return;
    painter.fillRect(m_readoutBox, kReadoutBackground);
    painter.setPen(kReadoutBorder);
    // A one-pixel outline reaches one pixel past the rectangle's width and height. Shrinking it
    // keeps the border inside m_readoutBox, the part that gets repainted.
    painter.drawRect(m_readoutBox.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    for (qsizetype i = 0; i < m_readout.size(); ++i) {
        // drawText takes the baseline, so the ascent is added to the top of each line.
        painter.drawText(m_readoutBox.left() + kPadding,
            m_readoutBox.top() + kPadding + int(i) * m_metrics.height() + m_metrics.ascent(), m_readout[i]);
    }
}

void PlotCursors::paintMarkers(QPainter &painter, const QRect &dirty)
{
    painter.setFont(m_font);
    for (size_t a = 0; a < m_markers.size(); ++a) {
        const PlotArea &plot = m_areas[a];
        for (size_t k = 0; k < 2; ++k) {
            const std::vector<QRect> rects = markerRects(a, k);
            if (rects.empty()
                || std::none_of(rects.begin(), rects.end(), [&](const QRect &r) { return r.intersects(dirty); }))
                continue;
            // Safe to dereference: markerRects() gives rectangles only when this pixel exists.
            const QPoint p = *markerPixel(a, k);
            if (plot.kind == PlotArea::Kind::Time) {
                dashedVertical(painter, p.x(), plot.rect.top(), plot.rect.bottom());
            } else {
                // Sparse, so that a vector under the marker still shows.
                QPen pen(kMarkerColor, 1, Qt::CustomDashLine);
                // Dash lengths are in pen widths, here one pixel: two drawn, four left.
                pen.setDashPattern({ 2, 4 });
                painter.setPen(pen);
                painter.drawLine(rounded(plot.pixelOf(QPointF(0, 0))), p);
            }
            // Both strokes are 7 pixels long and fill exactly the cross rectangle from
            // markerRects(), so repainting that rectangle erases them.
            painter.fillRect(QRect(p.x() - kCrossHalf, p.y(), 2 * kCrossHalf + 1, 1), kMarkerColor);
            painter.fillRect(QRect(p.x(), p.y() - kCrossHalf, 1, 2 * kCrossHalf + 1), kMarkerColor);
            const QRect label = rects.back();
            painter.fillRect(label, kLabelBackground);
            painter.setPen(kMarkerColor);
            painter.drawText(label.left() + 1, label.top() + m_metrics.ascent(), kMarkerNames[k]);
        }
    }
}

QList<QAction *> PlotCursors::menuActions() const
{
    return { m_clear };
}

// Puts the markers into words, area by area: the area's name, each set marker, then the difference
// if both are set. Areas without markers are left out, and with none at all the text is empty.
// changed() compares this text to decide whether to report a change.
QString PlotCursors::description() const
{
    QStringList areas;
    for (size_t a = 0; a < m_markers.size(); ++a) {
        QStringList parts;
        for (size_t k = 0; k < 2; ++k) {
            if (const std::optional<QPointF> v = m_markers[a].values[k])
                parts << QCoreApplication::translate("tk::PlotCursors", "маркер %1: %2")
                             .arg(kMarkerNames[k], pointReadout(m_areas[a], *v));
        }
        if (parts.isEmpty())
            continue;
        const QString difference = differenceReadout(a);
        if (!difference.isEmpty())
            parts << difference;
        areas << QStringLiteral("%1, %2").arg(m_areas[a].name, parts.join(QStringLiteral("; ")));
    }
    if (areas.isEmpty())
        return {};
    return QCoreApplication::translate("tk::PlotCursors", "Маркеры: ") + areas.join(QStringLiteral(". "))
        + QStringLiteral(".");
}

} // namespace tk
