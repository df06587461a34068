#include "app/program.h"

#include "app/banner.h"
#include "app/unit1.h"
#include "toolkit/platform.h"

#include <QApplication>
#include <QTimer>

namespace app {

Program::Program(QApplication &app, Language language)
    : m_app(app)
    , m_translations(language)
{
    // The texts and the look before the first window is made.
    m_translations.installOwn(app);
    tk::setUpApplicationLook(app);
    m_splash = std::make_unique<TForm2>(m_services);
    m_menu = std::make_unique<TForm1>(m_services, m_splash.get());
    m_splash->setMenu(m_menu.get());
}

Program::~Program()
{
    m_menu.reset();
    m_splash.reset();
}

void Program::start()
{
    m_splash->show();
    QTimer::singleShot(0, m_splash.get(), [this] { installQtTexts(); });
}

void Program::installQtTexts()
{
    m_translations.installQtTexts(m_app);
}

} // namespace app
