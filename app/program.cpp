#include "app/program.h"

#include "app/banner.h"
#include "app/unit1.h"
#include "toolkit/platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

namespace app {

namespace {

struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(app::CommandLine)
};

} // namespace

bool setVariantFromArguments(const QStringList &arguments, tk::LabWork &lab, QString *complaint)
{
    const QString name = QStringLiteral("--variant");
    int chosen = -1; // the last one given wins
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString value;
        if (arguments[i].startsWith(name + u'='))
            value = arguments[i].mid(name.size() + 1);
        else if (arguments[i] == name && i + 1 < arguments.size())
            value = arguments[++i];
        else if (arguments[i] == name)
            value = QString();
        else
            continue;
        bool ok = false;
        const int variant = value.trimmed().toInt(&ok);
        if (!ok || variant < tk::LabWork::kFirstVariant || variant > tk::LabWork::kLastVariant) {
            *complaint = CommandLine::tr("неверный вариант «%1» для --variant: нужно целое число от %2 до %3")
                             .arg(value)
                             .arg(tk::LabWork::kFirstVariant)
                             .arg(tk::LabWork::kLastVariant);
            return false;
        }
        chosen = variant;
    }
    if (chosen > 0)
        lab.setVariant(chosen);
    return true;
}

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
