/*
 * Brings the program up in stages: the constructor installs the texts and the look and makes the
 * hidden splash window, then start() shows it and leaves the menu to the event loop.
 */
#include "app/program.h"

#include "app/banner.h"
#include "app/unit1.h"
#include "toolkit/platform/look.h"

#include <QApplication>
#include <QTimer>

namespace app {

Program::Program(QApplication &app, Language language, LanguageSettings *settings)
    : m_app(app)
    , m_translations(language)
    , m_languageSettings(settings)
    , m_help(&app)
{
    m_services.setHelp(&m_help);
    // The texts and the look before the first window is made.
    m_translations.installOwn(app);
    tk::setUpApplicationLook(app);
    m_splash = std::make_unique<TForm2>(m_services);
}

TForm1 *Program::menu()
{
    if (!m_menu) {
        m_menu = std::make_unique<TForm1>(m_services, m_splash.get());
        m_menu->setLanguageChoice(m_translations.language(), m_languageSettings);
        m_splash->setMenu(m_menu.get());
    }
    return m_menu.get();
}

Program::~Program()
{
    m_menu.reset();
    m_splash.reset();
}

void Program::start()
{
    m_splash->show();
    // With the splash window as its context, the timer's call is dropped once that window is
    // destroyed, so the lambda cannot run on a destroyed Program.
    QTimer::singleShot(0, m_splash.get(), [this] {
        menu();
        installQtTexts();
    });
}

void Program::installQtTexts()
{
    m_translations.installQtTexts(m_app);
}

} // namespace app
