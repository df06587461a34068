#include "app/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>

#ifdef Q_OS_WASM
#include "toolkit/platform/browser.h"
#endif

namespace app {

namespace {

const QString kLanguageKey = QStringLiteral("language");

QLocale localeOf(Language language)
{
    return language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                         : QLocale(QLocale::Russian, QLocale::Russia);
}

} // namespace

QString languageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

std::optional<Language> languageFromCode(const QString &code)
{
    if (code == u"en")
        return Language::English;
    if (code == u"ru")
        return Language::Russian;
    return std::nullopt;
}

Language desktopLanguage(const QLocale &locale)
{
    return locale.language() == QLocale::English ? Language::English : Language::Russian;
}

Language browserLanguage(const QString &code)
{
    return code.startsWith(u"ru", Qt::CaseInsensitive) && (code.size() == 2 || code.at(2) == u'-' || code.at(2) == u'_')
        ? Language::Russian
        : Language::English;
}

Language systemLanguage()
{
#ifdef Q_OS_WASM
    return browserLanguage(tk::browserLanguage());
#else
    return desktopLanguage(QLocale::system());
#endif
}

#ifdef Q_OS_WASM

// The browser: its storage for the page, not a file (a file in the
// browser's memory would be gone at the next reload).
LanguageSettings::LanguageSettings() = default;

#else

LanguageSettings::LanguageSettings()
    : m_path(QSettings(
        QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kortiwan"), QStringLiteral("harmonic-stands"))
                 .fileName())
{
}

#endif

LanguageSettings::LanguageSettings(QString path)
    : m_path(std::move(path))
{
}

std::optional<Language> LanguageSettings::remembered() const
{
#ifdef Q_OS_WASM
    if (m_path.isEmpty())
        return languageFromCode(tk::browserSetting(kLanguageKey).value_or(QString()));
#endif
    // A missing file is an empty one; one that is a folder, unreadable or
    // not in INI form gives an error status; any other value than a
    // language code is no choice either.
    if (!QFileInfo::exists(m_path))
        return std::nullopt;
    const QFileInfo info(m_path);
    if (!info.isFile() || !info.isReadable())
        return std::nullopt;
    const QSettings settings(m_path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return std::nullopt;
    const QVariant value = settings.value(kLanguageKey);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return languageFromCode(value.toString());
}

bool LanguageSettings::remember(Language language)
{
#ifdef Q_OS_WASM
    if (m_path.isEmpty())
        return tk::setBrowserSetting(kLanguageKey, languageCode(language));
#endif
    {
        // Qt never writes over a file it could not read; this one holds
        // nothing but the choice, so a damaged one is written afresh.
        const QSettings existing(m_path, QSettings::IniFormat);
        if (existing.status() == QSettings::FormatError)
            QFile::remove(m_path);
    }
    QSettings settings(m_path, QSettings::IniFormat);
    settings.setValue(kLanguageKey, languageCode(language));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

Language chooseLanguage(std::optional<Language> asked, const LanguageSettings &settings, const QLocale &desktop)
{
    return chooseLanguage(asked, settings, desktopLanguage(desktop));
}

Language chooseLanguage(std::optional<Language> asked, const LanguageSettings &settings, Language system)
{
    if (asked)
        return *asked;
    if (const auto remembered = settings.remembered())
        return *remembered;
    return system;
}

Translations::Translations(Language language)
    : m_language(language)
{
}

Translations::~Translations()
{
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_own);
}

bool Translations::installOwn(QCoreApplication &app)
{
    // Dates and the like in Qt's own dialogs follow the program's language,
    // not the desktop's.
    QLocale::setDefault(localeOf(m_language));
    if (m_language == Language::Russian)
        return true;
    // The numbers' decimal separator comes with the texts
    // (signal/numbertext.h).
    if (!m_own.load(QStringLiteral(":/i18n/harmonic-stands_%1.qm").arg(languageCode(m_language))))
        return false;
    return app.installTranslator(&m_own);
}

void Translations::installQtTexts(QCoreApplication &app)
{
    if (!m_qt.isEmpty())
        return;
#ifdef Q_OS_WASM
    // The browser has no Qt installation: Qt's texts are compiled in.
    const QString folder = QStringLiteral(":/i18n");
#else
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
    if (m_qt.load(localeOf(m_language), QStringLiteral("qtbase"), QStringLiteral("_"), folder))
        app.installTranslator(&m_qt);
}

} // namespace app
