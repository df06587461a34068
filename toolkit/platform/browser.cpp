#include "toolkit/platform/browser.h"

#include <QApplication>
#include <QSettings>
#include <QWidget>

#include <emscripten/val.h>

#include <string>

namespace tk {

namespace {

// Qt's native settings in the browser are the page's localStorage, under
// keys of the organisation and the program ("qt-v0-kortiwan-harmonic--stands-…").
const QString kOrganisation = QStringLiteral("kortiwan");
const QString kProgram = QStringLiteral("harmonic-stands");

} // namespace

QString browserLanguage()
{
    const emscripten::val navigator = emscripten::val::global("navigator");
    if (navigator.isUndefined() || navigator.isNull())
        return {};
    const emscripten::val language = navigator["language"];
    return language.isString() ? QString::fromStdString(language.as<std::string>()) : QString();
}

std::optional<QString> browserSetting(const QString &key)
{
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kProgram);
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

bool setBrowserSetting(const QString &key, const QString &value)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kProgram);
    settings.setValue(key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void endInBrowser()
{
    // Closing the last window would otherwise quit the application, the
    // same exit() the page has no loop for.
    QApplication::setQuitOnLastWindowClosed(false);
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        window->hide();
    // harmonic-stands.html defines it; a page of another make goes on
    // without the notice.
    const emscripten::val ended = emscripten::val::global("harmonicStandsEnded");
    if (ended.typeOf().as<std::string>() == "function")
        ended();
}

} // namespace tk
