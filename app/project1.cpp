// The program's entry: choose the language, make the program as start-up
// does (app/program.h) and run the message loop.

#include "app/language.h"
#include "app/program.h"
#include "app/projector.h"
#include "toolkit/fonts.h"

#include <QApplication>
#include <QLocale>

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
    app::Program program(app, start.language, &languageSettings);
    program.start();
    return app.exec();
}
