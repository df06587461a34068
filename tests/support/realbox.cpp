/*
 * Polls for the active modal widget until it is a message box and then answers it once, on a timer
 * tick delivered by the box's own event loop.
 */
#include "tests/support/realbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace hstest {

RealBoxAnswer::RealBoxAnswer(QMessageBox::StandardButton press, std::function<void(QMessageBox *)> inspect)
{
    m_poll.setInterval(10);
    QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this, press, inspect = std::move(inspect)] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before inspect(), which may run an event loop itself: another tick would answer
        // again.
        m_poll.stop();
        m_answered = true;
        if (inspect)
            inspect(box);
        if (press == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Escape);
        else if (QAbstractButton *button = box->button(press))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            box->reject();
    });
    m_poll.start();
}

} // namespace hstest
