#include "toolkit/platform/look.h"

#include "toolkit/drawing/canvas.h"
#include "toolkit/platform/access.h"
#include "toolkit/platform/fonts.h"

#include <QApplication>
#include <QIcon>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <algorithm>

namespace tk {

namespace {

// The lists of the windows are narrow (47 pixels for "-100", 65 for
// "мегагерц"): the platform style's wide arrow button and inner margins would
// leave too little room for the items. This one gives a closed list a slimmer
// arrow and the rest of its width for the text, and draws everything else as
// the platform style does.
class ListStyle : public QProxyStyle {
public:
    static constexpr int kArrowWidth = 13;
    static constexpr int kFrame = 2;
    static constexpr int kTextInset = 1;

    QRect subControlRect(
        ComplexControl control, const QStyleOptionComplex *option, SubControl sub, const QWidget *widget) const override
    {
        const auto *box = qstyleoption_cast<const QStyleOptionComboBox *>(option);
        if (control != CC_ComboBox || !box || box->editable)
            return QProxyStyle::subControlRect(control, option, sub, widget);
        const QRect r = option->rect;
        QRect area;
        switch (sub) {
        case SC_ComboBoxArrow:
            area = QRect(r.right() - kArrowWidth + 1, r.top(), kArrowWidth, r.height());
            break;
        case SC_ComboBoxEditField:
            area = QRect(r.left() + kFrame + kTextInset, r.top() + kFrame,
                r.width() - kArrowWidth - kFrame - kTextInset - 1, r.height() - 2 * kFrame);
            break;
        default:
            return QProxyStyle::subControlRect(control, option, sub, widget);
        }
        return visualRect(option->direction, r, area);
    }
};

} // namespace

void setUpApplicationLook(QApplication &app)
{
    app.setApplicationName(QStringLiteral("harmonic-stands"));
    app.setStyle(new ListStyle);
#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
    useShippedFonts();
#endif
    app.setFont(windowFont());
    app.setWindowIcon(windowIcon());
    // Before any window: a form's names already create the interfaces.
    installAccessibleLists();
}

const QIcon &windowIcon()
{
    static const QIcon icon(QStringLiteral(":/icons/app.png"));
    return icon;
}

void setUpWindow(QWidget *window, int clientWidth, int clientHeight, const QColor &background)
{
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window->setFixedSize(clientWidth, clientHeight);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, background);
    window->setPalette(pal);
    window->setAutoFillBackground(true);
    window->setFont(windowFont());
    window->setWindowIcon(windowIcon());
    pressButtonsWithEnter(window);
}

void centreOnDesktop(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desk = screen->availableGeometry();
    // Before its first showing a window's frame is not known: room is left
    // for a usual one, in screen pixels (the desktop's are scaled ones).
    const QSize allowance = (QSizeF(kFrameAllowance) / screen->devicePixelRatio()).toSize();
    const QSize frame = (window->frameGeometry().size() - window->size()).expandedTo(allowance);
    window->move(placedOnDesktop(desk, window->size(), frame));
}

QPoint placedOnDesktop(const QRect &desk, QSize window, QSize frame)
{
    const QPoint centred = desk.center() - QPoint(window.width() / 2, window.height() / 2);
    // Whole on the screen where it fits, its title bar on it where it does not.
    const int x = std::max(desk.left(), std::min(centred.x(), desk.right() + 1 - window.width() - frame.width()));
    const int y = std::max(desk.top(), std::min(centred.y(), desk.bottom() + 1 - window.height() - frame.height()));
    return QPoint(x, y);
}

} // namespace tk
