#include "toolkit/surface.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>

namespace tk {

namespace {

// Without this a surface is an anonymous pane that screen readers pass over.
QAccessibleInterface *surfaceAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("tk::SurfaceWidget") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

SurfaceWidget::SurfaceWidget(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(surfaceAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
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

void SurfaceWidget::setDescription(const QString &text)
{
    // The same words again are no news to a screen reader.
    if (text != accessibleDescription())
        setAccessibleDescription(text);
}

void SurfaceWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    const QImage &image = canvas().image();
    painter.drawImage(dirty, image, dirty);
}

} // namespace tk
