#pragma once

// The drawing surface of a window: shows a Canvas and repaints only the
// rectangles the canvas reports as changed.
//
// A right click offers the surface for lab reports: "Копировать изображение"
// (the canvas pixels to the clipboard), "Сохранить изображение…" (PNG) and
// "Сохранить данные (CSV)…" (the signals from the window's PlotDataSource,
// see toolkit/features/export.h; disabled without one). The picture and the data are
// taken at the moment of the right click, and the menu stops no timer: an
// animation or a demonstration runs on while the menu or the save dialog is
// open, no tick is lost, and what is saved is exactly what was right-clicked.
// A stand window hands its surfaces its lab report's menu («Отчёт…»,
// toolkit/widgets/standwindow.h), which they offer before the help.
//
// Under a device pixel ratio other than 1 (QT_SCALE_FACTOR) the canvas keeps
// its size in pixels and is scaled without smoothing: at 2 each canvas pixel
// is a 2 x 2 block; at 1.25 or 1.5 every screen pixel takes the colour of
// one canvas pixel, so a one-pixel line keeps its colour.
//
// Screen readers see it as a picture: its accessible name says what it is
// (set in the form), its accessible description what it shows now (the
// stand sets it after each drawing), followed by what an overlay adds.
//
// An overlay (SurfaceOverlay, such as the measuring cursors of
// toolkit/widgets/cursors.h) is painted over the canvas on screen only, never into
// it: the canvas, its copy, the saved picture and the data stay as drawn.

#include "toolkit/drawing/canvas.h"
#include "toolkit/features/export.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QPainter;

namespace tk {

class SurfaceOverlay {
public:
    virtual ~SurfaceOverlay() = default;
    // Paints over the canvas; the painter is clipped to what is repainted,
    // whose bounding rectangle is dirty.
    virtual void paintOver(QPainter &painter, const QRect &dirty) = 0;
    // Commands the surface's menu offers after its own three.
    virtual QList<QAction *> menuActions() const { return {}; }
    // Words the accessible description ends with; empty for none.
    virtual QString description() const { return {}; }
};

class SurfaceWidget : public QWidget {
    Q_OBJECT

public:
    explicit SurfaceWidget(QWidget *parent = nullptr);

    // The canvas, sized to the widget (white) on first use.
    Canvas &canvas();

    // What "Сохранить данные (CSV)…" writes; called at each right click.
    void setPlotDataSource(PlotDataSource source);
    // The window's report menu, offered after the overlay's commands and
    // before the help; asked for when the surface's menu is first made.
    void setReportMenu(std::function<QMenu *()> menu);

    // What a right click does before the menu pops up: takes the picture and
    // the data and returns the menu (object name "SurfaceMenu"; actions
    // "CopyImage", "SaveImage", "SaveData"), ready to show.
    QMenu *prepareContextMenu();
    // The menu, once a right click has made it.
    QMenu *contextMenu() const { return m_menu; }
    // What the surface shows now, in words (its accessible description).
    void setDescription(const QString &text);

    // The surface owns its overlay; a new one replaces the old.
    void setOverlay(std::unique_ptr<SurfaceOverlay> overlay);
    SurfaceOverlay *overlay() const { return m_overlay.get(); }
    // What screen readers are told: the description and the overlay's words.
    QString describedWithOverlay(const QString &description) const;
    // Tells screen readers that the overlay's words changed.
    void overlayDescriptionChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void copyImage();
    void saveImage();
    void saveData();

    Canvas m_canvas;
    PlotDataSource m_source;
    std::function<QMenu *()> m_reportMenu;
    // Created at the first right click, so a window costs nothing more to open.
    QMenu *m_menu = nullptr;
    QAction *m_help = nullptr;
    QAction *m_helpSeparator = nullptr;
    QAction *m_saveData = nullptr;
    QImage m_shotImage;
    PlotData m_shotData;
    // Last: it goes first, while the surface it paints on is whole.
    std::unique_ptr<SurfaceOverlay> m_overlay;
};

} // namespace tk
