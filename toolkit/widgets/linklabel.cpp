/*
 * Turns an existing QLabel into a link without subclassing it: the constructor styles the label
 * and installs this object as its event filter, which then switches the underline and handles the
 * click. The label owns the object as its QObject parent, while the services are held by reference
 * and must outlive it.
 */
#include "toolkit/widgets/linklabel.h"

#include "toolkit/features/services.h"
#include "toolkit/platform/handler.h"
#include "toolkit/platform/look.h"

#include <QLabel>
#include <QMouseEvent>

namespace tk {

LinkLabel::LinkLabel(QLabel *label, Services &services)
    : QObject(label)
    , m_label(label)
    , m_services(services)
{
    QPalette navy = label->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    label->setPalette(navy);
    label->setText(QString::fromUtf16(kMakerAddress));
    setUnderlined(true);
    label->setCursor(Qt::PointingHandCursor);
    // Without tracking, moves arrive only while a button is held, so plain hovering would keep the
    // underline.
    label->setMouseTracking(true);
    label->installEventFilter(this);
    // As wide as its caption, whatever the address.
    label->adjustSize();
}

void LinkLabel::setUnderlined(bool on)
{
    QFont f = m_label->font();
    f.setUnderline(on);
    m_label->setFont(f);
}

bool LinkLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_label) {
        switch (event->type()) {
        case QEvent::MouseMove:
            setUnderlined(false);
            break;
        case QEvent::Leave:
            setUnderlined(true);
            break;
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // A release can arrive after the pointer was dragged off the label; the rectangle test
            // drops it.
            if (mouse->button() == Qt::LeftButton && m_label->rect().contains(mouse->position().toPoint()))
                runHandler(m_label, [this] { m_services.openWebAddress(QString::fromUtf16(kMakerAddress)); });
            break;
        }
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tk
