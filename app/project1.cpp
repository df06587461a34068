// The program's entry: choose the language, make the program as start-up
// does (app/program.h) and run the message loop; or, with --answer-key, write
// the teacher's answer key without any window (app/answerkey.h).

#include "app/answerkey.h"
#include "app/language.h"
#include "app/program.h"
#include "app/projector.h"
#include "toolkit/fonts.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLocale>

#include <cstdio>

int main(int argc, char *argv[])
{
    tk::useOwnFontConfiguration();
    if (app::WantsAnswerKey(argc, argv)) {
        // No window, and no display needed: a teacher may run it over ssh.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication keyApp(argc, argv);
#ifdef Q_OS_WIN
        // The PDF's Liberation fonts ship beside the program there.
        tk::useShippedFonts();
#endif
        return app::RunAnswerKey(keyApp);
    }
    app::chooseProjectorScale(argc, argv);
    QApplication app(argc, argv);
    app::LanguageSettings languageSettings;
    const app::StartLanguage start = app::chooseLanguage(app.arguments(), languageSettings, QLocale::system());
    if (!start.complaint.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(start.complaint));
    app::Program program(app, start.language, &languageSettings);
    QString variantComplaint;
    if (!app::setVariantFromArguments(app.arguments(), program.services().lab(), &variantComplaint)) {
        std::fprintf(stderr, "harmonic-stands: %s\n", variantComplaint.toUtf8().constData());
        return 2;
    }
    program.start();
    return app.exec();
}
