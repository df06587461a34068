#include "toolkit/surface.h"

#include "toolkit/handler.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>

#include <utility>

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

void SurfaceWidget::setPlotDataSource(PlotDataSource source)
{
    m_source = std::move(source);
}

void SurfaceWidget::setDescription(const QString &text)
{
    // The same words again are no news to a screen reader.
    if (text != accessibleDescription())
        setAccessibleDescription(text);
}

void SurfaceWidget::paintEvent(QPaintEvent *event)
{
    // Under a device pixel ratio the painter scales the image, and without
    // SmoothPixmapTransform (never set here) it takes each screen pixel from
    // one canvas pixel: whole blocks at 2, no blended colours at 1.25 or 1.5.
    QPainter painter(this);
    const QRect dirty = event->rect();
    const QImage &image = canvas().image();
    painter.drawImage(dirty, image, dirty);
}

QMenu *SurfaceWidget::prepareContextMenu()
{
    if (!m_menu) {
        m_menu = new QMenu(this);
        m_menu->setObjectName(QStringLiteral("SurfaceMenu"));
        QAction *copy = m_menu->addAction(QCoreApplication::translate("tk::SurfaceWidget", "Копировать изображение"));
        copy->setObjectName(QStringLiteral("CopyImage"));
        QAction *save = m_menu->addAction(QCoreApplication::translate("tk::SurfaceWidget", "Сохранить изображение…"));
        save->setObjectName(QStringLiteral("SaveImage"));
        m_saveData = m_menu->addAction(QCoreApplication::translate("tk::SurfaceWidget", "Сохранить данные (CSV)…"));
        m_saveData->setObjectName(QStringLiteral("SaveData"));
        connect(copy, &QAction::triggered, this, handler(this, &SurfaceWidget::copyImage));
        connect(save, &QAction::triggered, this, handler(this, &SurfaceWidget::saveImage));
        connect(m_saveData, &QAction::triggered, this, handler(this, &SurfaceWidget::saveData));
    }
    m_shotImage = canvas().image().copy();
    m_shotData = m_source ? m_source() : PlotData();
    m_saveData->setEnabled(!m_shotData.empty());
    return m_menu;
}

void SurfaceWidget::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    runHandler(window(), [&] {
        // popup, not exec: no nested event loop here, the stand's timers and
        // handlers go on exactly as without the menu.
        prepareContextMenu()->popup(event->globalPos());
    });
}

void SurfaceWidget::copyImage()
{
    copyImageToClipboard(std::exchange(m_shotImage, QImage()));
}

void SurfaceWidget::saveImage()
{
    // Taken out first: the save dialog runs its own event loop, in which
    // another right click may take a new picture.
    const QImage image = std::exchange(m_shotImage, QImage());
    saveImageAs(window(), image);
}

void SurfaceWidget::saveData()
{
    const PlotData data = std::exchange(m_shotData, PlotData());
    saveDataAs(window(), data);
}

} // namespace tk
