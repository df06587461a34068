#include "toolkit/widgets/surface.h"

#include "toolkit/features/help.h"
#include "toolkit/features/services.h"
#include "toolkit/platform/handler.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <utility>

namespace tk {

namespace {

// A picture whose description ends with what its overlay adds.
class SurfaceAccessible : public QAccessibleWidget {
public:
    explicit SurfaceAccessible(SurfaceWidget *surface)
        : QAccessibleWidget(surface, QAccessible::Graphic)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        const QString text = QAccessibleWidget::text(t);
        if (t != QAccessible::Description)
            return text;
        return static_cast<const SurfaceWidget *>(widget())->describedWithOverlay(text);
    }
};

// Without this a surface is an anonymous pane that screen readers pass over.
QAccessibleInterface *surfaceAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("tk::SurfaceWidget") && object && object->isWidgetType())
        return new SurfaceAccessible(static_cast<SurfaceWidget *>(object));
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

void SurfaceWidget::setReportMenu(std::function<QMenu *()> menu)
{
    m_reportMenu = std::move(menu);
}

void SurfaceWidget::setDescription(const QString &text)
{
    // The same words again are no news to a screen reader.
    if (text != accessibleDescription())
        setAccessibleDescription(text);
}

void SurfaceWidget::setOverlay(std::unique_ptr<SurfaceOverlay> overlay)
{
    if (m_menu && m_overlay) {
        for (QAction *action : m_overlay->menuActions())
            m_menu->removeAction(action);
    }
    m_overlay = std::move(overlay);
    if (m_menu && m_overlay)
        m_menu->addActions(m_overlay->menuActions());
    update();
    overlayDescriptionChanged();
}

QString SurfaceWidget::describedWithOverlay(const QString &description) const
{
    const QString added = m_overlay ? m_overlay->description() : QString();
    if (added.isEmpty())
        return description;
    if (description.isEmpty())
        return added;
    return description + (description.endsWith(u'.') ? QStringLiteral(" ") : QStringLiteral(". ")) + added;
}

void SurfaceWidget::overlayDescriptionChanged()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void SurfaceWidget::paintEvent(QPaintEvent *event)
{
    // Under a device pixel ratio the painter scales the image, and without
    // SmoothPixmapTransform (never set here) it takes each screen pixel from
    // one canvas pixel: whole blocks at 2, no blended colours at 1.25 or 1.5.
    // Each changed rectangle on its own: a crosshair's two thin lines are
    // not the whole plot between them.
    QPainter painter(this);
    const QImage &image = canvas().image();
    for (const QRect &dirty : event->region())
        painter.drawImage(dirty, image, dirty);
    if (m_overlay)
        m_overlay->paintOver(painter, event->rect());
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
        if (m_overlay)
            m_menu->addActions(m_overlay->menuActions());
        if (m_reportMenu)
            m_menu->addMenu(m_reportMenu());
    }
    // The help comes last, after whatever the overlay added; only where
    // the program has a help to show.
    if (!m_help && helpOf(this)) {
        m_helpSeparator = m_menu->addSeparator();
        m_help = m_menu->addAction(QCoreApplication::translate("tk::SurfaceWidget", "Справка"));
        m_help->setObjectName(QStringLiteral("Help"));
        connect(m_help, &QAction::triggered, this, [this] { showHelpFor(this); });
    }
    if (m_help && m_menu->actions().constLast() != m_help) {
        m_menu->removeAction(m_helpSeparator);
        m_menu->removeAction(m_help);
        m_menu->addAction(m_helpSeparator);
        m_menu->addAction(m_help);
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

void SurfaceWidget::mousePressEvent(QMouseEvent *event)
{
    // The right button's press opens the plot's menu (contextMenuEvent), so
    // the press is the surface's. Qt's WebAssembly platform closes every
    // popup after a press no widget took: the menu just opened with it.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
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
    if (Services *services = Services::of(this))
        services->saveImageAs(window(), image);
}

void SurfaceWidget::saveData()
{
    const PlotData data = std::exchange(m_shotData, PlotData());
    if (Services *services = Services::of(this))
        services->saveDataAs(window(), data);
}

} // namespace tk
