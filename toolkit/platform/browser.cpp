#include "toolkit/platform/browser.h"

#include <QSettings>

#include <emscripten/val.h>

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

} // namespace tk
