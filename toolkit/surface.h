#pragma once

// The drawing surface of a window: shows a Canvas and repaints only the
// rectangles the canvas reports as changed.
//
// Screen readers see it as a picture: its accessible name says what it is
// (set in the form), its accessible description what it shows now (the
// stand sets it after each drawing).

#include "toolkit/canvas.h"

#include <QWidget>

namespace tk {

class SurfaceWidget : public QWidget {
    Q_OBJECT

public:
    explicit SurfaceWidget(QWidget *parent = nullptr);

    // The canvas, sized to the widget (white) on first use.
    Canvas &canvas();

    // What the surface shows now, in words (its accessible description).
    void setDescription(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Canvas m_canvas;
};

} // namespace tk
