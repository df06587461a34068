/*
 * Turns the program's arguments into a CommandLine and answers by itself those that need no
 * window: usage, version and refusals. readStart is the entry: it reads the arguments under a
 * temporary QCoreApplication, chooses the language, and either returns for the caller to go on or
 * prints and sets an exit code. readCommandLine prints nothing; it stores a complaint as a
 * function, which is called once the translations are installed. The list made by options() feeds
 * the parser, the checks and the usage text alike.
 */
#include "app/commandline.h"

#include "toolkit/teaching/labwork.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <vector>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX // std::max, not the macro
#endif
#include <windows.h>
#endif

namespace app {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(app::CommandLine)
};

// The key's texts keep the context they have always had.
struct KeyTexts {
    Q_DECLARE_TR_FUNCTIONS(app::AnswerKey)
};

const QString kProgram = QStringLiteral("harmonic-stands");

// One option: its names without the dashes, the value it takes (empty for
// none) and what it does. The parser and the usage text are both made from
// this one list.
struct Option {
    // The long name goes last: the check for options of the key looks at the last name.
    QStringList names;
    // Also decides whether the option takes a value at all, so one that does must not leave this
    // empty.
    QString value;
    QString description;
};

// Made anew at each call, because the descriptions go through tr(). readCommandLine calls it
// before the translations are installed and uses no description; usageText calls it afterwards and
// gets them in the chosen language.
std::vector<Option> options()
{
    return {
        { { QStringLiteral("lang") }, QStringLiteral("en|ru"),
            Texts::tr("язык программы: en — английский, ru — русский; без него — выбранный в меню, а без "
                      "выбора — язык рабочего стола") },
        { { QStringLiteral("projector") }, QString(),
            Texts::tr("крупно, для проектора: окна так велики, как позволяет экран, но не больше чем вдвое") },
        { { QStringLiteral("variant") }, QStringLiteral("N"),
            Texts::tr("вариант лабораторной работы, целое число от %1 до %2")
                .arg(tk::LabWork::kFirstVariant)
                .arg(tk::LabWork::kLastVariant) },
        { { QStringLiteral("answer-key") }, QStringLiteral("N-M"),
            Texts::tr("написать ключ ответов к проверкам знаний для вариантов от N до M (или для одного N), "
                      "не открывая окон") },
        { { QStringLiteral("exercises") }, QStringLiteral("N"),
            Texts::tr("заданий каждой проверки в ключе, от 1 до %1; без него — %2")
                .arg(kMostKeyExercises)
                .arg(kDefaultKeyExercises) },
        { { QStringLiteral("output") }, Texts::tr("файл"), Texts::tr("файл ключа ответов: .pdf или .csv") },
        { { QStringLiteral("force") }, QString(), Texts::tr("заменить файл ключа ответов, если он уже есть") },
        { { QStringLiteral("h"), QStringLiteral("help") }, QString(), Texts::tr("показать эту справку и выйти") },
        { { QStringLiteral("v"), QStringLiteral("version") }, QString(),
            Texts::tr("показать версию программы и выйти") },
    };
}

// The options of the answer key; the others belong to the windows.
bool keyOption(const QString &name)
{
    // Asked when --answer-key is absent, to refuse the options that mean nothing without it.
    return name == u"answer-key" || name == u"exercises" || name == u"output" || name == u"force";
}

QString dashed(const QString &name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// Qt's own options, which QGuiApplication and QApplication take out of the
// arguments themselves (with one dash or two): those followed by a value,
// and those alone. Given as -name=value they are one argument.
bool qtOptionWithValue(const QString &name)
{
    // Names without dashes, as optionName returns them. A name missing here would be refused as
    // unknown, and its value as a stray argument.
    static const QStringList names = { QStringLiteral("platform"), QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"), QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"),
        QStringLiteral("qwindowicon"), QStringLiteral("qwindowtitle"), QStringLiteral("session"),
        QStringLiteral("display"), QStringLiteral("geometry"), QStringLiteral("style"), QStringLiteral("stylesheet"),
        QStringLiteral("qmljsdebugger"), QStringLiteral("dialogs") };
    return names.contains(name);
}

bool qtFlag(const QString &name)
{
    return name == u"reverse" || name == u"widgetcount" || name == u"nograb" || name == u"dograb";
}

// The name of an option argument ("--lang=en" → "lang"); empty for a plain
// argument.
QString optionName(const QString &argument)
{
    // A lone "-" and the "--" that ends the options count as plain arguments.
    if (argument.size() < 2 || !argument.startsWith(u'-') || argument == u"--")
        return {};
    return argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).section(u'=', 0, 0);
}

// Leaves the arguments this program must judge itself: from "-style fusion --lang en" after the
// program name, "--lang en" remains.
QStringList withoutQtOptions(const QStringList &arguments)
{
    QStringList ours;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // The program's name stays in front, since the parser skips the first argument.
        if (i == 0) {
            ours << argument;
            continue;
        }
        // Everything from "--" on is passed through unread, "--" included.
        if (argument == u"--") {
            ours << arguments.mid(i);
            break;
        }
        const QString name = optionName(argument);
        const bool joined = argument.contains(u'=');
        if (qtOptionWithValue(name)) {
            // The value is the next argument and is dropped too. If the option comes last, this
            // merely ends the loop.
            if (!joined)
                ++i;
            continue;
        }
        // A flag written with a value, as in -reverse=1, is kept, and so gets refused as unknown
        // later.
        if (qtFlag(name) && !joined)
            continue;
        ours << argument;
    }
    return ours;
}

// Both ends belong to the range; a single variant has first equal to last.
struct Range {
    int first = 0;
    int last = 0;
};

// "7" or "1-30" (a dash or an en dash), within the variants.
std::optional<Range> readRange(const QString &text)
{
    // At most three digits, so toInt() cannot overflow. "1-30", "1 – 30" and " 7 " match; "1-" and
    // "-5" do not.
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,3})\\s*(?:[-\u2013]\\s*(\\d{1,3}))?\\s*$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    Range r;
    r.first = m.captured(1).toInt();
    // For "7" the second group captures nothing, and the range is 7 to 7.
    r.last = m.hasCaptured(2) ? m.captured(2).toInt() : r.first;
    // With first not above last, one bound checked at each end covers the whole range; "30-1"
    // fails the last test.
    if (r.first < tk::LabWork::kFirstVariant || r.last > tk::LabWork::kLastVariant || r.first > r.last)
        return std::nullopt;
    return r;
}

// The accepted options are spelled out in the text, so it must change along with keyOption.
QString notForKey(const QString &given)
{
    return KeyTexts::tr("неизвестный параметр «%1» для ключа ответов; допустимы --answer-key N-M, --exercises N, "
                        "--output файл.pdf|файл.csv, --force, --lang en|ru")
        .arg(given);
}

// Wraps text into lines of at most width characters, between words.
QStringList wrapped(const QString &text, qsizetype width)
{
    // At width 10 "aaaa bbbb cccc" gives "aaaa bbbb" and "cccc", as 9 + 1 + 4 is over 10. A word
    // longer than width gets a line of its own, uncut; an empty text gives no lines.
    QStringList lines;
    QString line;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

} // namespace

// Stops at the first complaint. The order decides which one the user sees: first the form of the
// arguments, then --help and --version, then the values.
CommandLine readCommandLine(const QStringList &arguments)
{
    const std::vector<Option> known = options();
    QCommandLineParser parser;
    // One dash or two alike, as Qt's own options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const Option &option : known) {
        // The description is left out, as usageText lays out the help itself.
        QCommandLineOption o(option.names);
        if (!option.value.isEmpty())
            o.setValueName(option.value);
        parser.addOption(o);
    }
    const QStringList ours = withoutQtOptions(arguments);
    // parse() just reports failure, whereas process() would print and end the program by itself.
    const bool parsed = parser.parse(ours);

    CommandLine line;
    // The language first: a refusal speaks it too. The last of an option
    // given twice counts, and each must be valid.
    std::optional<QString> badLanguage;
    // A bad code is remembered, not refused at once, since complaints about the form, --help and
    // --version come before it. A valid code is kept even if another is bad, and sets the language
    // of the refusal.
    for (const QString &value : parser.values(QStringLiteral("lang"))) {
        if (const std::optional<Language> language = languageFromCode(value))
            line.language = language;
        else if (!badLanguage)
            badLanguage = value;
    }
    // The complaint runs after this function has returned, so the lambdas passed in must capture
    // by value. It is a function because the translations are not installed yet while the
    // arguments are read.
    auto refuse = [&line](std::function<QString()> complaint) {
        line.action = CommandLine::Action::Refuse;
        line.complaint = std::move(complaint);
        return line;
    };
    auto takesValue = [&known](const QString &name) {
        for (const Option &option : known) {
            if (option.names.contains(name))
                return !option.value.isEmpty();
        }
        return false;
    };
    // Known before the checks, because it changes the wording for an unknown option and later
    // decides which options are allowed.
    const bool forKey = parser.isSet(QStringLiteral("answer-key"));

    // What cannot be read at all, in the order of the arguments: an unknown
    // option, a value missing (an option's value never starts with "--"), a
    // value given to an option that takes none; then a stray argument.
    for (qsizetype i = 1; i < ours.size() && ours[i] != u"--"; ++i) {
        const QString &argument = ours[i];
        const QString name = optionName(argument);
        // Plain arguments are left to the parser, which lists them as positional.
        if (name.isEmpty())
            continue;
        // As typed, dashes included, for the messages: "--foo=1" is reported as "--foo".
        const QString given = argument.section(u'=', 0, 0);
        if (parser.unknownOptionNames().contains(name)) {
            if (forKey)
                return refuse([given] { return notForKey(given); });
            return refuse([given] { return Texts::tr("неизвестный параметр «%1»").arg(given); });
        }
        const bool joined = argument.contains(u'=');
        if (takesValue(name) && !joined) {
            // A value with a single dash is let through, so "--variant -x" is refused further down
            // for its value.
            if (i + 1 >= ours.size() || ours[i + 1].startsWith(QLatin1String("--")))
                return refuse([given] { return KeyTexts::tr("после %1 нужно значение").arg(given); });
            // Steps over the value, so that it is not read as an option.
            ++i;
        } else if (!takesValue(name) && joined) {
            return refuse([given] { return Texts::tr("%1 пишется без значения").arg(given); });
        }
    }
    if (!parsed) {
        // Whatever else the parser found wrong, in Qt's words.
        const QString error = parser.errorText();
        return refuse([error] { return error; });
    }
    // Arguments after "--" end up here as well; the first one is named.
    if (!parser.positionalArguments().isEmpty()) {
        const QString stray = parser.positionalArguments().constFirst();
        return refuse([stray] { return Texts::tr("лишний аргумент «%1»").arg(stray); });
    }

    // --help and --version, whatever the values of the others.
    if (parser.isSet(QStringLiteral("help"))) {
        line.action = CommandLine::Action::ShowUsage;
        return line;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        line.action = CommandLine::Action::ShowVersion;
        return line;
    }
    if (badLanguage)
        return refuse([given = *badLanguage] {
            // Not passed through tr(): this one reads the same in every language.
            return QStringLiteral("unknown language \"%1\" for --lang; accepted values: en, ru").arg(given);
        });

    if (forKey) {
        // The windows' options have no meaning for a key. --lang is accepted, as the key is
        // written in that language.
        for (const QString &window : { QStringLiteral("projector"), QStringLiteral("variant") }) {
            if (parser.isSet(window))
                return refuse([given = dashed(window)] { return notForKey(given); });
        }
        line.action = CommandLine::Action::WriteAnswerKey;
        // Each range given is checked, and the last one stays in line.key.
        for (const QString &value : parser.values(QStringLiteral("answer-key"))) {
            const std::optional<Range> range = readRange(value);
            if (!range)
                return refuse([value] {
                    return KeyTexts::tr("неверный диапазон вариантов «%1» для --answer-key: нужен номер N или "
                                        "диапазон N-M, где %2 ≤ N ≤ M ≤ %3")
                        .arg(value)
                        .arg(tk::LabWork::kFirstVariant)
                        .arg(tk::LabWork::kLastVariant);
                });
            line.key.first = range->first;
            line.key.last = range->last;
        }
        for (const QString &value : parser.values(QStringLiteral("exercises"))) {
            bool ok = false;
            // ok turns false for an empty text, for letters and for a number too large for int.
            const int n = value.trimmed().toInt(&ok);
            if (!ok || n < 1 || n > kMostKeyExercises)
                return refuse([value] {
                    return KeyTexts::tr("неверное число заданий «%1» для --exercises: нужно целое число от 1 до %2")
                        .arg(value)
                        .arg(kMostKeyExercises);
                });
            line.key.exercises = n;
        }
        line.key.output = parser.value(QStringLiteral("output"));
        line.key.force = parser.isSet(QStringLiteral("force"));
        // Catches both a missing --output and an empty "--output=".
        if (line.key.output.isEmpty())
            return refuse(
                [] { return KeyTexts::tr("нужен файл ключа ответов: --output ключ.pdf или --output ключ.csv"); });
        // The text after the last dot, in any case: "key.v2.PDF" gives pdf. RunAnswerKey picks the
        // format by the same rule.
        const QString suffix = QFileInfo(line.key.output).suffix().toLower();
        if (suffix != QLatin1String("pdf") && suffix != QLatin1String("csv"))
            return refuse([output = line.key.output] {
                return KeyTexts::tr("файл ключа ответов «%1» должен оканчиваться на .pdf или .csv").arg(output);
            });
        return line;
    }

    // Reached without --answer-key, so of the key's options just the other three can be set here.
    for (const Option &option : known) {
        const QString &name = option.names.constLast();
        if (keyOption(name) && parser.isSet(name))
            return refuse([given = dashed(name)] {
                return Texts::tr("%1 — только для ключа ответов, вместе с --answer-key").arg(given);
            });
    }
    line.projector = parser.isSet(QStringLiteral("projector"));
    // Without --variant the loop does not run and line.variant keeps its initial state.
    for (const QString &value : parser.values(QStringLiteral("variant"))) {
        bool ok = false;
        const int variant = value.trimmed().toInt(&ok);
        if (!ok || variant < tk::LabWork::kFirstVariant || variant > tk::LabWork::kLastVariant)
            return refuse([value] {
                return Texts::tr("неверный вариант «%1» для --variant: нужно целое число от %2 до %3")
                    .arg(value)
                    .arg(tk::LabWork::kFirstVariant)
                    .arg(tk::LabWork::kLastVariant);
            });
        line.variant = variant;
    }
    return line;
}

// Must run with the translations installed. The widths are worked out from the translated words,
// so the columns line up in each language.
QString usageText()
{
    const QString usage = Texts::tr("Использование:");
    const QString indent(usage.size() + 1, u' ');
    QString text = usage + u' ' + kProgram + u' ' + Texts::tr("[параметры]") + u'\n';
    // What remains of 79 columns beside the indent, the program's name and a space: with the
    // Russian heading 79 - 15 - 15 - 1 = 48.
    const QStringList key = wrapped(
        QStringLiteral("--answer-key N-M --output ") + Texts::tr("файл") + QStringLiteral(" [--exercises N] [--force]"),
        79 - indent.size() - kProgram.size() - 1);
    for (qsizetype l = 0; l < key.size(); ++l)
        text += indent + (l == 0 ? kProgram : QString(kProgram.size(), u' ')) + u' ' + key[l] + u'\n';
    text += u'\n';
    for (const QString &line :
        wrapped(Texts::tr("Обучающие стенды по гармоническим колебаниям. Без параметров программа открывает свои "
                          "окна; с --answer-key пишет ключ ответов к проверкам знаний, не открывая окон."),
            78))
        text += line + u'\n';
    text += u'\n' + Texts::tr("Параметры:") + u'\n';

    const std::vector<Option> all = options();
    QStringList heads;
    qsizetype widest = 0;
    // The first pass collects the option names and the widest of them, which the descriptions need
    // to start in one column.
    for (const Option &option : all) {
        QStringList names;
        for (const QString &name : option.names)
            names << dashed(name);
        QString head = QStringLiteral("  ") + names.join(QStringLiteral(", "));
        if (!option.value.isEmpty())
            head += u' ' + option.value;
        widest = std::max(widest, head.size());
        heads << head;
    }
    const qsizetype column = widest + 2;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // With the Russian texts the widest head is "  --answer-key N-M", 18 characters, so
        // descriptions start after 20 and have 59 left. They get at least 30, even if lines then
        // grow past 79.
        const QStringList lines = wrapped(all[i].description, std::max<qsizetype>(30, 79 - column));
        // The head goes out with the first line of its description, so an option without a
        // description would not be listed.
        for (qsizetype l = 0; l < lines.size(); ++l)
            text += (l == 0 ? heads[qsizetype(i)].leftJustified(column) : QString(column, u' ')) + lines[l] + u'\n';
    }
    return text;
}

QString versionText()
{
    // HS_VERSION is a macro and must be a string literal, as QStringLiteral demands.
    return kProgram + u' ' + QStringLiteral(HS_VERSION) + u'\n';
}

// Writes text as it is, so the caller supplies the line ends. Failures to write are not reported.
void writeToConsole(Console console, const QString &text)
{
#ifdef Q_OS_WIN
    // A program of the window subsystem starts without a console. Output
    // sent to a file or a pipe comes with handles of its own; otherwise the
    // text goes to the console of the command prompt that started it, if
    // there is one.
    const DWORD which = console == Console::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE;
    HANDLE handle = GetStdHandle(which);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        // Static, so the parent's console is attached once per process and later calls reuse the
        // result.
        static const bool attached = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
        if (!attached)
            return;
        handle = GetStdHandle(which);
        // Attaching need not fill in the standard handles; CONOUT$ opens the attached console
        // directly.
        if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
            handle = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            return;
    }
    DWORD mode = 0;
    DWORD written = 0;
    // Succeeds for a console and fails for a file or a pipe, which get UTF-8 below.
    if (GetConsoleMode(handle, &mode)) {
        // A console shows UTF-16 whatever its code page.
        WriteConsoleW(handle, reinterpret_cast<const wchar_t *>(text.utf16()), DWORD(text.size()), &written, nullptr);
    } else {
        const QByteArray bytes = text.toUtf8();
        WriteFile(handle, bytes.constData(), DWORD(bytes.size()), &written, nullptr);
    }
#else
    std::FILE *stream = console == Console::Output ? stdout : stderr;
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    // Sent out at once, as stdout to a file or a pipe is usually buffered.
    std::fflush(stream);
#endif
}

// To be called before the real application object exists: Qt allows one at a time, and the one
// made here is gone on return.
Start readStart(int argc, char **argv, const LanguageSettings &settings)
{
    Start start;
    // Qt takes its own options out of what it is given: a copy, so that the
    // real application sees them all.
    int coreArgc = argc;
    std::vector<char *> coreArgv(argv, argv + argc);
    // argv ends with a null pointer, as in main(). Just the pointers are copied; the strings stay
    // those of the caller.
    coreArgv.push_back(nullptr);
    QCoreApplication core(coreArgc, coreArgv.data());
    start.line = readCommandLine(QCoreApplication::arguments());
    // Takes the language from the command line, the saved settings and the system; the usage text
    // promises them in that order.
    start.language = chooseLanguage(start.line.language, settings, systemLanguage());
    const CommandLine::Action action = start.line.action;
    // These two go on in the caller, which installs its own translations; nothing is printed here.
    if (action == CommandLine::Action::RunProgram || action == CommandLine::Action::WriteAnswerKey)
        return start;

    // The answer in the program's language.
    Translations translations(start.language);
    // From here on tr() speaks the chosen language, so complaint() and usageText() below must come
    // after it.
    translations.installOwn(core);
    switch (action) {
    case CommandLine::Action::ShowUsage:
        writeToConsole(Console::Output, usageText());
        start.exitCode = 0;
        break;
    case CommandLine::Action::ShowVersion:
        writeToConsole(Console::Output, versionText());
        start.exitCode = 0;
        break;
    default:
        // A refusal: the complaint, then the usage, on the error output. Exit code 2 tells it from
        // the 1 of a key that could not be written.
        writeToConsole(
            Console::Errors, QStringLiteral("%1: %2\n\n%3").arg(kProgram, start.line.complaint(), usageText()));
        start.exitCode = 2;
        break;
    }
    return start;
}

} // namespace app
