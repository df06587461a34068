#pragma once

// The program's command line, read in one place (QCommandLineParser) before
// any window system is touched: --help, --version and every refusal are
// answered on the console without a display, and a mistyped launcher is
// noticed before a window opens.
//
//   harmonic-stands [--lang en|ru] [--projector] [--variant N]
//   harmonic-stands --answer-key N-M --output key.pdf|key.csv [--exercises N] [--force] [--lang en|ru]
//   harmonic-stands --help | --version
//
// Qt's own options (-platform, -style …) are left to Qt.

#include "app/answerkey.h"
#include "app/language.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace app {

struct CommandLine {
    enum class Action {
        RunProgram, // the windows
        WriteAnswerKey, // the key, without a window
        ShowUsage, // --help
        ShowVersion, // --version
        Refuse, // a command line that cannot be followed
    };
    Action action = Action::RunProgram;
    // --lang; without it the program's language is chosen at start-up
    // (app/language.h).
    std::optional<Language> language;
    bool projector = false;
    // --variant, 0 without.
    int variant = 0;
    // With --answer-key.
    KeyRequest key;
    // Refuse: what is wrong, in the language installed when it is called
    // (the language itself comes from this command line).
    std::function<QString()> complaint;
};

// The first argument is the program.
CommandLine readCommandLine(const QStringList &arguments);

// What --help prints: the usage and every option, in the installed language.
QString usageText();
// What --version prints.
QString versionText();

// The console the program was started from: standard output or the error
// output. UTF-8 there; on Windows, where the program has no console of its
// own, the console of the command prompt that started it.
enum class Console { Output, Errors };
void writeToConsole(Console console, const QString &text);

// For main(), first of all: reads the arguments (through a QCoreApplication
// of its own, which needs no display), chooses the language (--lang, then
// the choice remembered in settings, then the desktop's) and answers --help,
// --version and a refusal on the console. Sets *exitCode when the program
// is to end there (0 for --help and --version, 2 for a refusal).
struct Start {
    CommandLine line;
    Language language = Language::Russian;
    std::optional<int> exitCode;
};
Start readStart(int argc, char **argv, const LanguageSettings &settings);

} // namespace app
