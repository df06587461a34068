#include "toolkit/surface.h"

#include <QPaintEvent>
#include <QPainter>

namespace tk {

SurfaceWidget::SurfaceWidget(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Canvas &SurfaceWidget::canvas()
{
    if (m_canvas.width() != width() || m_canvas.height() != height()) {
        m_canvas = Canvas(width(), height(), Qt::white);
        m_canvas.setChangeNotifier([this](const QRect &r) { update(r); });
        update();
    }
    return m_canvas;
}

void SurfaceWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    const QImage &image = canvas().image();
    painter.drawImage(dirty, image, dirty);
}

} // namespace tk
