// The program's entry: read the command line (app/commandline.h), which
// answers --help, --version and a command line it cannot follow without any
// window system; then make the program as start-up does (app/program.h) and
// run the message loop, or, with --answer-key, write the teacher's answer key
// without any window (app/answerkey.h).

#include "app/answerkey.h"
#include "app/commandline.h"
#include "app/language.h"
#include "app/program.h"
#include "app/projector.h"
#include "toolkit/platform/fonts.h"

#include <QApplication>
#include <QGuiApplication>

int main(int argc, char *argv[])
{
    tk::useOwnFontConfiguration();
    app::LanguageSettings languageSettings;
    const app::Start start = app::readStart(argc, argv, languageSettings);
    if (start.exitCode)
        return *start.exitCode;
    const app::CommandLine &line = start.line;

    if (line.action == app::CommandLine::Action::WriteAnswerKey) {
        // No window, and no display needed: a teacher may run it over ssh.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication keyApp(argc, argv);
#ifdef Q_OS_WIN
        // The PDF's Liberation fonts ship beside the program there.
        tk::useShippedFonts();
#endif
        app::Translations translations(start.language);
        translations.installOwn(keyApp);
        return app::RunAnswerKey(line.key);
    }

    if (line.projector)
        app::chooseProjectorScale(argc, argv);
    QApplication app(argc, argv);
    app::Program program(app, start.language, &languageSettings);
    if (line.variant > 0)
        program.services().lab().setVariant(line.variant);
    program.start();
    return app.exec();
}
