/*
 * Makes a plain QLabel behave as a link by filtering its events and emitting signals for moves,
 * leaving and clicks. Opening the address and changing the underline are separate calls, not made
 * by the filter itself.
 */
#include "toolkit/linklabel.h"

#include "toolkit/platform.h"

#include <QLabel>
#include <QMouseEvent>

namespace tk {

// The label is also the QObject parent, so it deletes this object when it is destroyed.
LinkLabel::LinkLabel(QLabel *label)
    : QObject(label)
    , m_label(label)
{
    QPalette navy = label->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    label->setPalette(navy);
    label->setText(QString::fromUtf16(kMakerAddress));
    setUnderlined(true);
    label->setCursor(Qt::PointingHandCursor);
    // Without tracking, Qt sends move events only while a button is pressed, and plain hovering
    // would emit nothing.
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

void LinkLabel::open()
{
    openWebAddress(QString::fromUtf16(kMakerAddress));
}

bool LinkLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_label) {
        switch (event->type()) {
        case QEvent::MouseMove:
            emit mouseMoved();
            break;
        case QEvent::Leave:
            emit mouseLeft();
            break;
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // A label pressed and then left still gets the release, so the position test lets the
            // user cancel by dragging off.
            if (mouse->button() == Qt::LeftButton && m_label->rect().contains(mouse->position().toPoint()))
                emit clicked();
            break;
        }
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tk
