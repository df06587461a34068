// The program's entry: set up the application and its language, create the
// windows once and run the message loop.

#include "app/banner.h"
#include "app/language.h"
#include "app/projector.h"
#include "app/unit1.h"
#include "app/windows.h"
#include "toolkit/fonts.h"
#include "toolkit/platform.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    tk::useOwnFontConfiguration();
    app::chooseProjectorScale(argc, argv);
    QApplication app(argc, argv);
    app::LanguageSettings languageSettings;
    const app::StartLanguage start = app::chooseLanguage(app.arguments(), languageSettings, QLocale::system());
    if (!start.complaint.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(start.complaint));
    app::Translations translations(start.language);
    translations.installOwn(app);
    tk::setUpApplicationLook(app);
    Windows windows;
    windows.menu()->setLanguageChoice(start.language, &languageSettings);
    windows.splash()->show();
    // What the first window does not need waits until it is on the screen.
    QTimer::singleShot(0, &app, [&app, &windows, &translations] {
        translations.installQtTexts(app);
        windows.createStands();
    });
    return app.exec();
}
