#pragma once

// The program as start-up makes it, for main() and the tests alike: the
// translations of its language, the application's look, the services every
// window uses (toolkit/features/services.h), then the windows: the splash window,
// created first and so the main window (closing it ends the program), and
// the main menu, which creates each stand at its first opening.

#include "app/language.h"
#include "toolkit/features/help.h"
#include "toolkit/features/services.h"

#include <memory>

class QApplication;

class TForm1;
class TForm2;

namespace app {

class Program {
public:
    // The splash window is made hidden; start() shows it. The menu's
    // language control shows language and remembers a choice in settings
    // (none: not remembered).
    Program(QApplication &app, Language language, LanguageSettings *settings = nullptr);
    // The menu with the stands, the splash window, then the services.
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    tk::Services &services() { return m_services; }
    // F1 in every window, and the help window.
    tk::Help &help() { return m_help; }
    TForm2 *splash() const { return m_splash.get(); }
    // The menu, made at the first call.
    TForm1 *menu();

    // Shows the splash window. The menu and Qt's own texts of the boxes
    // follow once the message loop runs: no box can open, and "далее"
    // cannot be pressed, before the first window shows.
    void start();
    // Qt's own texts of the boxes and dialogs ("Да", "Нет"), at once.
    void installQtTexts();

private:
    QApplication &m_app;
    Translations m_translations;
    LanguageSettings *m_languageSettings;
    tk::Services m_services;
    tk::Help m_help;
    std::unique_ptr<TForm2> m_splash;
    std::unique_ptr<TForm1> m_menu;
};

} // namespace app
