#include "toolkit/platform/dialogs.h"

#include "toolkit/platform/timer.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QVariant>
#include <QWindow>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#define HS_WATCH_X11_CLOSE 1
#else
#define HS_WATCH_X11_CLOSE 0
#endif

#include <utility>

namespace tk {

namespace {

// The properties of a served window: its boxes, and that an early close
// request closes its box.
constexpr char kBoxesProperty[] = "tk_boxes";
constexpr char kEarlyCloseProperty[] = "tk_closeBoxOnEarlyClose";

// A box counts as open, and holds the timers of the window it belongs to,
// for as long as it is shown: no tick runs under a box. Whatever the handler
// switches meanwhile holds afterwards; a timer that was running and was not
// switched off resumes.
class OpenBox {
public:
    OpenBox(int &openBoxes, QWidget *parent)
        : m_openBoxes(openBoxes)
        , m_held(parent)
    {
        ++m_openBoxes;
    }
    ~OpenBox() { --m_openBoxes; }
    OpenBox(const OpenBox &) = delete;
    OpenBox &operator=(const OpenBox &) = delete;

private:
    int &m_openBoxes;
    const HeldTimers m_held;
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

// A stand's close request that reaches the program while one of the
// stand's boxes is open is dropped by Qt, as the stand is blocked. But one
// that comes before the user can have seen the box was made before it: the
// user pressed the close box while the handler ran, and the box came after.
// Such a request closes the box and then the stand (X11, where the window
// manager's request is a client message).
class EarlyCloseWatch
#if HS_WATCH_X11_CLOSE
    : public QObject,
      public QAbstractNativeEventFilter
#endif
{
public:
    EarlyCloseWatch(QMessageBox *box, QWidget *parent)
        : m_box(box)
        , m_stand(parent && parent->window()->property(kEarlyCloseProperty).toBool() ? parent->window() : nullptr)
    {
#if HS_WATCH_X11_CLOSE
        auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!m_stand || !m_stand->isVisible() || !x11 || !x11->connection())
            return;
        m_connection = x11->connection();
        m_protocols = atom("WM_PROTOCOLS");
        m_delete = atom("WM_DELETE_WINDOW");
        m_standWindow = m_stand->winId();
        m_box->winId(); // the box's QWindow, to see when it is first exposed
        if (QWindow *window = m_box->windowHandle())
            window->installEventFilter(this);
        QCoreApplication::instance()->installNativeEventFilter(this);
        m_watching = true;
#endif
    }
    ~EarlyCloseWatch()
    {
#if HS_WATCH_X11_CLOSE
        if (m_watching)
            QCoreApplication::instance()->removeNativeEventFilter(this);
#endif
    }
    EarlyCloseWatch(const EarlyCloseWatch &) = delete;
    EarlyCloseWatch &operator=(const EarlyCloseWatch &) = delete;

    // The stand to close once the box has gone.
    QWidget *standToClose() const { return m_closeRequested ? m_stand.data() : nullptr; }

#if HS_WATCH_X11_CLOSE
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && watched == m_box->windowHandle() && m_box->windowHandle()->isExposed())
            m_boxSeen = true;
        return false;
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (m_boxSeen || m_closeRequested || eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto *client = reinterpret_cast<const xcb_client_message_event_t *>(event);
        if (client->format != 32 || client->window != m_standWindow || client->type != m_protocols
            || client->data.data32[0] != m_delete)
            return false;
        m_closeRequested = true;
        QMetaObject::invokeMethod(m_box, &QMessageBox::reject, Qt::QueuedConnection);
        return true;
    }

private:
    xcb_atom_t atom(const char *name) const
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 1, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return a;
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_atom_t m_protocols = XCB_ATOM_NONE;
    xcb_atom_t m_delete = XCB_ATOM_NONE;
    WId m_standWindow = 0;
    bool m_watching = false;
    bool m_boxSeen = false;
#endif

private:
    QMessageBox *m_box;
    QPointer<QWidget> m_stand;
    bool m_closeRequested = false;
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
    keepTitleWhole(box);
    if (kind == BoxKind::Question)
        box.setEscapeButton(QMessageBox::No);
    const EarlyCloseWatch early(&box, parent);
    const int result = box.exec();
    if (QWidget *stand = early.standToClose()) {
        stand->close();
        throw WindowClosed();
    }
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

BoxHandler Boxes::setHandler(BoxHandler handler)
{
    return std::exchange(m_handler, std::move(handler));
}

Answer Boxes::show(BoxKind kind, QWidget *parent, const QString &text)
{
    OpenBox open(m_open, parent);
    if (m_handler) {
        // Copy: a handler may replace itself while it runs.
        BoxHandler handler = m_handler;
        return handler(kind, parent, text);
    }
    return realBox(kind, parent, text);
}

void Boxes::errorBox(QWidget *parent, const QString &message)
{
    show(BoxKind::Error, parent, message + u'.');
}

void Boxes::serve(QWidget *window)
{
    window->setProperty(kBoxesProperty, QVariant::fromValue(static_cast<void *>(this)));
}

Boxes *Boxes::of(const QWidget *widget)
{
    if (!widget)
        return nullptr;
    return static_cast<Boxes *>(widget->window()->property(kBoxesProperty).value<void *>());
}

void closeBoxOnEarlyClose(QWidget *window)
{
    window->setProperty(kEarlyCloseProperty, true);
}

QString applicationTitle()
{
    return QCoreApplication::translate("tk::Dialogs", "Kortiwan. Гармонические колебания");
}

} // namespace tk
