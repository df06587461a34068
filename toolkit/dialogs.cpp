#include "toolkit/dialogs.h"

#include "toolkit/timer.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>

namespace tk {

namespace {

BoxHandler &handlerSlot()
{
    static BoxHandler handler;
    return handler;
}

int g_openBoxes = 0;

// A box counts as open, and holds the timers of the window it belongs to,
// for as long as it is shown: no tick runs under a box. Whatever the handler
// switches meanwhile holds afterwards; a timer that was running and was not
// switched off resumes. A timer or window that went away meanwhile is passed
// over.
class OpenBox {
public:
    explicit OpenBox(QWidget *parent)
    {
        ++g_openBoxes;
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
        --g_openBoxes;
    }
    OpenBox(const OpenBox &) = delete;
    OpenBox &operator=(const OpenBox &) = delete;

private:
    QList<QPointer<Timer>> m_held;
};

// A box as narrow as a short text leaves the window manager no room for its
// title: «Информация» over «Расчет закончен.» shows as «Ин… ция». The box
// gets the width of its title in the title bar's font (bold, as most window
// managers write it) and of the title bar's icon and buttons beside it.
int titleBarWidth(const QString &title)
{
    constexpr int kIconAndButtons = 120;
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + kIconAndButtons;
}

void keepTitleWhole(QMessageBox &box)
{
    // QMessageBox sizes itself from its layout's minimum width; an empty
    // item across the layout's columns sets that.
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    grid->addItem(new QSpacerItem(titleBarWidth(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
        grid->rowCount(), 0, 1, grid->columnCount());
}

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
    keepTitleWhole(box);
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

BoxHandler setBoxHandler(BoxHandler handler)
{
    BoxHandler previous = std::move(handlerSlot());
    handlerSlot() = std::move(handler);
    return previous;
}

Answer showBox(BoxKind kind, QWidget *parent, const QString &text)
{
    OpenBox open(parent);
    if (handlerSlot()) {
        // Copy: a handler may replace itself while it runs.
        BoxHandler handler = handlerSlot();
        return handler(kind, parent, text);
    }
    return realBox(kind, parent, text);
}

void errorBox(QWidget *parent, const QString &message)
{
    showBox(BoxKind::Error, parent, message + u'.');
}

int openBoxCount()
{
    return g_openBoxes;
}

QString applicationTitle()
{
    return QCoreApplication::translate("tk::Dialogs", "Kortiwan. Гармонические колебания");
}

} // namespace tk
