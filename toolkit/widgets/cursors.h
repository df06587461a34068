#pragma once

// Measuring cursors over the plots of a drawing surface, as on an
// oscilloscope. While the pointer is over a plot a thin crosshair follows it
// and a small readout beside it gives the values under it, in the plot's
// units ("t = 2,35 с   U = 0,707 В"; on a vector diagram "φ = 30°
// |U| = 5 В"). A left click sets marker A, the next one B (on a time plot a
// dashed vertical line through a small cross, labelled; on a vector diagram
// a dashed line from the centre); with both set the readout adds what lies
// between them (Δt, ΔU, 1/Δt; Δφ). A click on a marker removes it; with both
// set, a click elsewhere moves the nearer one there. The surface's menu
// gains "Убрать маркеры", and its accessible description ends with the
// markers' readout.
//
// A marker holds its values, not its pixel: it stays where it is on the
// scale when the plot is redrawn, and goes when a new scale leaves it off
// the plot. The cursors only read the scales: nothing snaps to a curve, so
// they measure what the student points at and reveal nothing else.
//
// All of it is painted over the canvas and repainted in small rectangles
// (the crosshair's two lines, the readout's box, a marker's line), never
// drawn into the canvas.
//
// A stand attaches them once, with its plot areas (cursorsOf(surface)
// .setAreas(...)), gives new areas when a scale changes, and removes the
// markers in its reset (clearMarkers).

#include "toolkit/drawing/plotarea.h"
#include "toolkit/widgets/surface.h"

#include <QFont>
#include <QFontMetrics>
#include <QObject>
#include <QRect>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class QAction;

namespace tk {

class PlotCursors : public QObject, public SurfaceOverlay {
    Q_OBJECT

public:
    explicit PlotCursors(SurfaceWidget *surface);
    ~PlotCursors() override;

    // The plots of the surface. Markers stay with the area of the same
    // index and kind while their values lie inside its rectangle.
    void setAreas(std::vector<PlotArea> areas);
    void setArea(size_t index, PlotArea area);
    const std::vector<PlotArea> &areas() const { return m_areas; }
    // What "Убрать маркеры" and a stand's reset do.
    void clearMarkers();

    // What the readout shows now, a line per line of its box; empty when
    // the pointer is over no plot.
    QStringList readout() const;
    // Where the readout's box is; empty when it is hidden.
    QRect readoutBox() const;
    // The markers set on each area: 0, 1 or 2.
    int markerCount(size_t area) const;
    QAction *clearMarkersAction() const { return m_clear; }

    // The markers alone, as paintOver paints them (for a copy of the plot).
    void paintMarkers(QPainter &painter);

    // SurfaceOverlay.
    void paintOver(QPainter &painter, const QRect &dirty) override;
    QList<QAction *> menuActions() const override;
    QString description() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Markers {
        std::array<std::optional<QPointF>, 2> values; // A and B
    };

    int areaAt(QPoint pixel) const;
    std::optional<QPoint> markerPixel(size_t area, size_t marker) const;
    QString pointReadout(const PlotArea &area, QPointF value) const;
    QString differenceReadout(size_t area) const;
    QStringList readoutLines() const;
    QRect computeReadoutBox(const QStringList &lines) const;
    // The rectangles that the hover's crosshair and box, or a marker, cover.
    std::vector<QRect> hoverRects() const;
    std::vector<QRect> markerRects(size_t area, size_t marker) const;
    std::vector<QRect> allMarkerRects() const;

    void paintMarkers(QPainter &painter, const QRect &dirty);
    void hover(std::optional<QPoint> pixel);
    void click(QPoint pixel);
    // After a change of markers or areas: the readout anew, a repaint of
    // what the old markers (before), the old hover and the present state
    // cover, and news for screen readers when the markers' words changed.
    void changed(const std::vector<QRect> &before, const QString &descriptionBefore);
    void refreshReadout();
    void repaint(const std::vector<QRect> &rects);

    SurfaceWidget *m_surface;
    QFont m_font;
    QFontMetrics m_metrics;
    std::vector<PlotArea> m_areas;
    std::vector<Markers> m_markers;
    int m_hoverArea = -1;
    QPoint m_hoverPixel;
    QStringList m_readout;
    QRect m_readoutBox;
    QAction *m_clear = nullptr;
};

// The cursors of a surface, attached (with no plot areas yet) at the first call.
PlotCursors &cursorsOf(SurfaceWidget *surface);

} // namespace tk
