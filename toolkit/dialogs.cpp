#include "toolkit/dialogs.h"

#include "toolkit/services.h"
#include "toolkit/timer.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include <utility>

namespace tk {

namespace {

// A box counts as open, and holds the timers of the window it belongs to,
// for as long as it is shown: no tick runs under a box. Whatever the handler
// switches meanwhile holds afterwards; a timer that was running and was not
// switched off resumes. A timer or window that went away meanwhile is passed
// over.
class OpenBox {
public:
    OpenBox(int &openBoxes, QWidget *parent)
        : m_openBoxes(openBoxes)
    {
        ++m_openBoxes;
        if (!parent)
            return;
        const QList<Timer *> timers = parent->window()->findChildren<Timer *>();
        for (Timer *timer : timers) {
            timer->hold();
            m_held.append(timer);
        }
    }
    ~OpenBox()
    {
        for (const QPointer<Timer> &timer : m_held) {
            if (timer)
                timer->release();
        }
        --m_openBoxes;
    }
    OpenBox(const OpenBox &) = delete;
    OpenBox &operator=(const OpenBox &) = delete;

private:
    int &m_openBoxes;
    QList<QPointer<Timer>> m_held;
};

Answer realBox(BoxKind kind, QWidget *parent, const QString &text)
{
    QMessageBox::Icon icon = QMessageBox::Information;
    QString title;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    switch (kind) {
    case BoxKind::Warning:
        icon = QMessageBox::Warning;
        title = QCoreApplication::translate("tk::Dialogs", "Предупреждение");
        buttons = QMessageBox::Yes;
        break;
    case BoxKind::Information:
        title = QCoreApplication::translate("tk::Dialogs", "Информация");
        break;
    case BoxKind::Question:
        title = QCoreApplication::translate("tk::Dialogs", "Информация");
        buttons = QMessageBox::Yes | QMessageBox::No;
        break;
    case BoxKind::Error:
        icon = QMessageBox::Critical;
        title = applicationTitle();
        break;
    }
    QMessageBox box(icon, title, text, buttons, parent);
    if (kind == BoxKind::Question)
        box.setEscapeButton(QMessageBox::No);
    const int result = box.exec();
    switch (result) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    default:
        return Answer::Closed;
    }
}

} // namespace

BoxHandler Services::setBoxHandler(BoxHandler handler)
{
    return std::exchange(m_boxHandler, std::move(handler));
}

Answer Services::showBox(BoxKind kind, QWidget *parent, const QString &text)
{
    OpenBox open(m_openBoxes, parent);
    if (m_boxHandler) {
        // Copy: a handler may replace itself while it runs.
        BoxHandler handler = m_boxHandler;
        return handler(kind, parent, text);
    }
    return realBox(kind, parent, text);
}

void Services::errorBox(QWidget *parent, const QString &message)
{
    showBox(BoxKind::Error, parent, message + u'.');
}

QString applicationTitle()
{
    return QCoreApplication::translate("tk::Dialogs", "Kortiwan. Гармонические колебания");
}

} // namespace tk
