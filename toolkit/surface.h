#pragma once

// The drawing surface of a window: shows a Canvas and repaints only the
// rectangles the canvas reports as changed.

#include "toolkit/canvas.h"

#include <QWidget>

namespace tk {

class SurfaceWidget : public QWidget {
    Q_OBJECT

public:
    explicit SurfaceWidget(QWidget *parent = nullptr);

    // The canvas, sized to the widget (white) on first use.
    Canvas &canvas();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Canvas m_canvas;
};

} // namespace tk
