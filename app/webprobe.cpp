// The browser build's look into its own windows, for tools/web/test: Qt
// draws every window into one canvas, with no page element per control, so
// the test asks the program where its controls are and what they show. It
// only reads: what is visible, where, with what text, and whether it is
// enabled; the timers that run; a control's pixels as PNG. The input itself
// goes through the browser's mouse and keys, as a student's does.
//
// In the page: harmonicStandsProbe.widgets() is a JSON text, and
// harmonicStandsProbe.grab(objectName) the base64 PNG of the first visible
// control of that name ("" when there is none).

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <emscripten.h>

namespace {

QJsonArray rectOf(const QWidget *widget)
{
    const QPoint topLeft = widget->mapToGlobal(QPoint(0, 0));
    return QJsonArray { topLeft.x(), topLeft.y(), widget->width(), widget->height() };
}

QString textOf(const QWidget *widget)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *field = qobject_cast<const QLineEdit *>(widget))
        return field->text();
    if (const auto *list = qobject_cast<const QComboBox *>(widget))
        return list->currentText();
    if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
        return frame->title();
    return {};
}

QJsonObject describe(const QWidget *widget)
{
    QJsonObject entry {
        { QStringLiteral("name"), widget->objectName() },
        { QStringLiteral("class"), QString::fromLatin1(widget->metaObject()->className()) },
        { QStringLiteral("rect"), rectOf(widget) },
        { QStringLiteral("enabled"), widget->isEnabled() },
    };
    const QString text = textOf(widget);
    if (!text.isEmpty())
        entry.insert(QStringLiteral("text"), text);
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget); button && button->isCheckable())
        entry.insert(QStringLiteral("checked"), button->isChecked());
    return entry;
}

// Whether a control is worth naming: the named ones, and the unnamed
// buttons, labels and fields of Qt's own boxes.
bool listed(const QWidget *widget)
{
    return !widget->objectName().isEmpty() || qobject_cast<const QAbstractButton *>(widget)
        || qobject_cast<const QLabel *>(widget) || qobject_cast<const QLineEdit *>(widget);
}

QByteArray widgetsJson()
{
    QJsonArray windows;
    const QWidget *modal = QApplication::activeModalWidget();
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        QJsonArray controls;
        for (const QWidget *child : window->findChildren<QWidget *>()) {
            if (child->isVisible() && listed(child))
                controls.append(describe(child));
        }
        QJsonArray timers;
        for (const QTimer *timer : window->findChildren<QTimer *>()) {
            if (!timer->objectName().isEmpty())
                timers.append(QJsonObject {
                    { QStringLiteral("name"), timer->objectName() }, { QStringLiteral("active"), timer->isActive() } });
        }
        QJsonObject entry = describe(window);
        entry.insert(QStringLiteral("title"), window->windowTitle());
        entry.insert(QStringLiteral("modal"), window == modal);
        entry.insert(QStringLiteral("controls"), controls);
        entry.insert(QStringLiteral("timers"), timers);
        windows.append(entry);
    }
    return QJsonDocument(QJsonObject { { QStringLiteral("windows"), windows } }).toJson(QJsonDocument::Compact);
}

QByteArray grabPng(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        QWidget *widget = window->objectName() == name ? window : window->findChild<QWidget *>(name);
        if (!widget || !widget->isVisible())
            continue;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        widget->grab().toImage().save(&buffer, "PNG");
        return png.toBase64();
    }
    return {};
}

// The texts live until the next call; the page copies them at once.
QByteArray g_answer;

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char *hs_probe_widgets()
{
    g_answer = widgetsJson();
    return g_answer.constData();
}

EMSCRIPTEN_KEEPALIVE const char *hs_probe_grab(const char *objectName)
{
    g_answer = grabPng(QString::fromUtf8(objectName));
    return g_answer.constData();
}

} // extern "C"

// The page's handle on the two, made as the program starts.
// clang-format off
EM_JS(void, hs_probe_install, (), {
    globalThis.harmonicStandsProbe = {
        widgets: function() { return UTF8ToString(_hs_probe_widgets()); },
        grab: function(name) {
            var text = allocateUTF8(name);
            try {
                return UTF8ToString(_hs_probe_grab(text));
            } finally {
                _free(text);
            }
        }
    };
});
// clang-format on

namespace {
[[maybe_unused]] const int g_installed = (hs_probe_install(), 0);
} // namespace
