#pragma once

// The language the program speaks: Russian, its own, or English. Which one
// is decided once, at start-up, from the command line (--lang en|ru), the
// choice remembered from the menu, and the desktop's language, in this
// order; a choice made in the menu takes effect at the next start.

#include <QString>
#include <QTranslator>

#include <optional>

class QCoreApplication;
class QLocale;

namespace app {

enum class Language { Russian, English };

// "ru", "en": the values of --lang and of the settings file.
QString languageCode(Language language);
std::optional<Language> languageFromCode(const QString &code);

// English for an English desktop (en_*); Russian for every other language,
// and for the C/POSIX locale.
Language desktopLanguage(const QLocale &locale);
// In the browser, from its navigator.language: Russian for a Russian one
// ("ru", "ru-RU", "RU-ua"), English for every other, and for none. Students
// at home come with every language; English is the one they read more likely.
Language browserLanguage(const QString &code);
// The language of the system around the program when nothing was chosen:
// the desktop's, or in the browser the browser's.
Language systemLanguage();

// The choice made in the menu, remembered per user in an INI file
// (~/.config/kortiwan/harmonic-stands.ini). A file that cannot be read, or
// that holds no valid choice, counts as no choice. In the browser the user's
// settings are the browser's storage for the page (toolkit/platform/browser.h),
// which outlives a reload; path() is empty there.
class LanguageSettings {
public:
    LanguageSettings(); // the user's file (the browser's storage)
    explicit LanguageSettings(QString path);

    std::optional<Language> remembered() const;
    // False when the choice could not be written.
    bool remember(Language language);
    const QString &path() const { return m_path; }

private:
    QString m_path;
};

// The language of this run: the one asked for on the command line
// (app/commandline.h), else the choice remembered in settings, else the
// desktop's (or what the system says, the second form: systemLanguage()).
Language chooseLanguage(std::optional<Language> asked, const LanguageSettings &settings, const QLocale &desktop);
Language chooseLanguage(std::optional<Language> asked, const LanguageSettings &settings, Language system);

// The translations of a language, installed in the application while this
// object lives (main owns it). Russian, the language of the program's own
// texts, needs only Qt's standard texts ("Да", "Нет").
class Translations {
public:
    explicit Translations(Language language);
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    Language language() const { return m_language; }
    // The program's own texts and the numbers' locale: before the first window.
    bool installOwn(QCoreApplication &app);
    // Qt's standard texts of the boxes and dialogs: later is enough, since
    // no box opens before the first window shows.
    void installQtTexts(QCoreApplication &app);

private:
    Language m_language;
    QTranslator m_own;
    QTranslator m_qt;
};

} // namespace app
