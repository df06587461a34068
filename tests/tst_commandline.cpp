// The command line: what the one reader makes of each argument list, and
// the real program answering --help, --version and the command lines it
// refuses on the console, with no display at all, in the language it would
// speak.

#include "app/commandline.h"
#include "tests/support/program.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Action = app::CommandLine::Action;
Q_DECLARE_METATYPE(Action)

namespace {

// What a line asks for, in one text: the action's own values.
QString describe(const app::CommandLine &line)
{
    // The language always comes first, even before a refusal, so a row can show that a valid
    // --lang is kept when another argument is turned down: "--lang en --zoom=2" starts with "lang
    // en refused: ".
    QString text;
    if (line.language)
        text += QStringLiteral("lang %1 ").arg(app::languageCode(*line.language));
    // No default case, so a compiler that checks switches over enums can point at an action added
    // later. Without a case of its own, such an action would leave only the language prefix in the
    // text.
    switch (line.action) {
    case Action::RunProgram:
        text += QStringLiteral("windows");
        if (line.projector)
            text += QStringLiteral(", projector");
        // Variant 0 stands for "none given". The reader can't return it for a typed 0, because the
        // accepted numbers are 1 to 99 and the row "--variant 0" expects a refusal.
        if (line.variant)
            text += QStringLiteral(", variant %1").arg(line.variant);
        break;
    case Action::WriteAnswerKey:
        // The output path goes in last on purpose: each arg() fills the lowest-numbered marker
        // left in the string, so a path containing "%1" would be altered by any call that came
        // after it.
        text += QStringLiteral("key %1-%2 x%3 %4")
                    .arg(line.key.first)
                    .arg(line.key.last)
                    .arg(line.key.exercises)
                    .arg(line.key.output);
        if (line.key.force)
            text += QStringLiteral(" force");
        break;
    case Action::ShowUsage:
        text += QStringLiteral("usage");
        break;
    case Action::ShowVersion:
        text += QStringLiteral("version");
        break;
    // The complaint comes in the language of this test process, not in the one read from the line:
    // the rows expect Russian text even after "lang en".
    case Action::Refuse:
        text += QStringLiteral("refused: ") + line.complaint();
        break;
    }
    return text;
}

struct Run {
    // Stays -1 when the program did not finish in time or ended abnormally. No row expects -1, so
    // both cases fail the status comparison.
    int status = -1;
    QString out;
    QString errors;
};

} // namespace

// Two table-driven tests. reads() calls the reader inside this process and compares describe()'s
// text; answersWithoutDisplay() starts the built program through runProgram() and compares its
// exit status and both output streams.
class tst_CommandLine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void reads_data();
    void reads();
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();

private:
    Run runProgram(const QStringList &arguments, const QString &locale, const QByteArray &settings);
    // Holds one settings folder per row of answersWithoutDisplay() and deletes them all when the
    // test object is destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_CommandLine::initTestCase()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // A failure in initTestCase() makes Qt Test skip the test functions, so no row runs the
    // program with an unusable settings folder.
    QVERIFY(m_dir->isValid());
}

void tst_CommandLine::reads_data()
{
    // The arguments leave out the program's name, which reads() puts in front; the second column
    // is the exact text expected from describe().
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("read");

    // The windows' options.
    QTest::newRow("nothing") << QStringList {} << "windows";
    QTest::newRow("--lang en") << QStringList { "--lang", "en" } << "lang en windows";
    QTest::newRow("--lang=ru") << QStringList { "--lang=ru" } << "lang ru windows";
    QTest::newRow("the last --lang") << QStringList { "--lang", "en", "--lang", "ru" } << "lang ru windows";
    QTest::newRow("--projector") << QStringList { "--projector" } << "windows, projector";
    QTest::newRow("all three") << QStringList { "--lang", "en", "--variant", "1", "--projector" }
                               << "lang en windows, projector, variant 1";
    QTest::newRow("--variant=99") << QStringList { "--variant=99" } << "windows, variant 99";
    // Qt's own options are Qt's.
    QTest::newRow("Qt's -style") << QStringList { "-style", "fusion", "--lang", "en" } << "lang en windows";
    // -platform takes the next argument as its value, -reverse takes none, and -style= carries its
    // value itself. If the reader did not skip "offscreen" along with -platform, it would be
    // refused as a stray argument.
    QTest::newRow("Qt's -platform, -reverse, -style=")
        << QStringList { "-platform", "offscreen", "-reverse", "-style=fusion", "--projector" } << "windows, projector";
    QTest::newRow("Qt's --qwindowgeometry") << QStringList { "--qwindowgeometry", "800x600+0+0" } << "windows";

    // --help and --version, in the language asked for, whatever else is given.
    QTest::newRow("--help") << QStringList { "--help" } << "usage";
    QTest::newRow("-h") << QStringList { "-h" } << "usage";
    // "--variant 0" on its own is refused, but a request for help wins over it, and a --lang that
    // comes after --help still counts.
    QTest::newRow("--help in English") << QStringList { "--variant", "0", "--help", "--lang", "en" } << "lang en usage";
    // The unknown language is dropped without a complaint here, so there is no "lang" prefix
    // either.
    QTest::newRow("--help, a wrong language") << QStringList { "--lang", "de", "--help" } << "usage";
    QTest::newRow("--version") << QStringList { "--version" } << "version";
    QTest::newRow("-v") << QStringList { "-v", "--projector" } << "version";

    // The answer key.
    QTest::newRow("key") << QStringList { "--answer-key", "1-30", "--output", "key.pdf" } << "key 1-30 x3 key.pdf";
    // A single number is a range of one, 7-7, and the ending of the file is accepted in capitals.
    // The x3 in the neighbouring rows is what --exercises comes to when it is not given.
    QTest::newRow("key, all its options") << QStringList { "--answer-key=7", "--exercises", "5", "--output", "k.CSV",
        "--force", "--lang", "en" } << "lang en key 7-7 x5 k.CSV force";
    QTest::newRow("key, en dash") << QStringList { "--answer-key", "2–4", "--output", "k.csv" } << "key 2-4 x3 k.csv";

    // Refused: the program does not start.
    QTest::newRow("unknown option") << QStringList { "--bogus" } << "refused: неизвестный параметр «--bogus»";
    // The complaint names the option alone, without the "=2" that was joined to it.
    QTest::newRow("unknown option with a value")
        << QStringList { "--lang", "en", "--zoom=2" } << "lang en refused: неизвестный параметр «--zoom»";
    QTest::newRow("unknown short option") << QStringList { "-x" } << "refused: неизвестный параметр «-x»";
    QTest::newRow("stray argument") << QStringList { "file.txt" } << "refused: лишний аргумент «file.txt»";
    QTest::newRow("after --") << QStringList { "--", "--projector" } << "refused: лишний аргумент «--projector»";
    QTest::newRow("a lone dash") << QStringList { "-" } << "refused: лишний аргумент «-»";
    QTest::newRow("--projector=2") << QStringList { "--projector=2" } << "refused: --projector пишется без значения";
    QTest::newRow("--help=yes") << QStringList { "--help=yes" } << "refused: --help пишется без значения";
    QTest::newRow("--lang at the end") << QStringList { "--lang" } << "refused: после --lang нужно значение";
    // An option in the place of a value means the value is missing; "--projector" is not taken for
    // a language code.
    QTest::newRow("--lang before an option")
        << QStringList { "--lang", "--projector" } << "refused: после --lang нужно значение";
    // This one complaint is in English although the rest are in Russian, and it lists the accepted
    // codes.
    QTest::newRow("--lang de") << QStringList { "--lang", "de" }
                               << "refused: unknown language \"de\" for --lang; accepted values: en, ru";
    // An empty value after "=" counts as a value, so the complaint is about an unknown language
    // and not about a missing value as for "--lang" at the end.
    QTest::newRow("--lang=") << QStringList { "--lang=" }
                             << "refused: unknown language \"\" for --lang; accepted values: en, ru";
    // Codes are case-sensitive. The later "en" sets the language, but it does not undo the refusal
    // earned by "EN".
    QTest::newRow("--lang EN, then en") << QStringList { "--lang", "EN", "--lang",
        "en" } << "lang en refused: unknown language \"EN\" for --lang; accepted values: en, ru";
    QTest::newRow("--variant 0") << QStringList { "--variant", "0" }
                                 << "refused: неверный вариант «0» для --variant: нужно целое число от 1 до 99";
    // A single dash before a digit does not make an option: "-5" is read as the value and fails on
    // the range, unlike "--projector" after --lang above.
    QTest::newRow("--variant -5") << QStringList { "--variant", "-5" }
                                  << "refused: неверный вариант «-5» для --variant: нужно целое число от 1 до 99";
    QTest::newRow("--variant at the end") << QStringList { "--variant" } << "refused: после --variant нужно значение";
    QTest::newRow("the key's option alone")
        << QStringList { "--output", "k.pdf" } << "refused: --output — только для ключа ответов, вместе с --answer-key";
    QTest::newRow("--force alone") << QStringList { "--projector", "--force" }
                                   << "refused: --force — только для ключа ответов, вместе с --answer-key";
    // The common tail of the refusals for options that don't go with --answer-key. A change to
    // that list in the program has to be made here too.
    const QString notForKey = QStringLiteral("для ключа ответов; допустимы --answer-key N-M, --exercises N, --output "
                                             "файл.pdf|файл.csv, --force, --lang en|ru");
    QTest::newRow("key with --projector") << QStringList { "--answer-key", "1", "--output", "k.pdf", "--projector" }
                                          << "refused: неизвестный параметр «--projector» " + notForKey;
    // --variant stands before --answer-key, so the refusal must not depend on the order of the
    // two.
    QTest::newRow("key with --variant") << QStringList { "--variant", "3", "--answer-key", "1", "--output", "k.pdf" }
                                        << "refused: неизвестный параметр «--variant» " + notForKey;
    // This line lacks --output as well, but the unknown option is what gets reported.
    QTest::newRow("key with an unknown option") << QStringList { "--answer-key", "1-3", "--pages", "2" }
                                                << "refused: неизвестный параметр «--pages» " + notForKey;
    QTest::newRow("key without a range") << QStringList { "--answer-key", "--output", "k.pdf" }
                                         << "refused: после --answer-key нужно значение";
    // A range given backwards is refused and not turned round into 1-30.
    QTest::newRow("key, range 30-1") << QStringList { "--answer-key", "30-1", "--output", "k.pdf" }
                                     << "refused: неверный диапазон вариантов «30-1» для --answer-key: нужен номер N "
                                        "или диапазон N-M, где 1 ≤ N ≤ M ≤ 99";
    QTest::newRow("key, 101 exercises") << QStringList { "--answer-key", "1", "--exercises", "101", "--output",
        "k.pdf" } << "refused: неверное число заданий «101» для --exercises: нужно целое число от 1 до 100";
    QTest::newRow("key without a file") << QStringList { "--answer-key", "1" }
                                        << "refused: нужен файл ключа ответов: --output ключ.pdf или --output ключ.csv";
    QTest::newRow("key, a text file") << QStringList { "--answer-key", "1", "--output", "k.txt" }
                                      << "refused: файл ключа ответов «k.txt» должен оканчиваться на .pdf или .csv";
}

void tst_CommandLine::reads()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, read);
    // readCommandLine() takes the whole list with the program's name at its head, as a process
    // receives it, so the name is added before the row's own arguments.
    QCOMPARE(describe(app::readCommandLine(QStringList { QStringLiteral("harmonic-stands") } + arguments)), read);
}

// The program with these arguments, no display and Qt told to use X (a
// window would abort it), in a home of its own with the given remembered
// settings (empty: none) and desktop language.
Run tst_CommandLine::runProgram(const QStringList &arguments, const QString &locale, const QByteArray &settings)
{
    // The row's name serves as the folder name, so rows can't see each other's settings. It also
    // means this helper has to be called from a test that has data rows.
    const QString config = m_dir->filePath(QString::fromLatin1(QTest::currentDataTag()));
    QDir(config).removeRecursively();
    if (!settings.isEmpty()) {
        // QFile creates no folders, so the path has to exist before the file is opened.
        QDir().mkpath(config + QStringLiteral("/kortiwan"));
        QFile file(config + QStringLiteral("/kortiwan/harmonic-stands.ini"));
        if (file.open(QIODevice::WriteOnly))
            file.write(settings);
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // With X forced and no DISPLAY, a program that goes on to open a window ends abnormally. That
    // shows up below as status -1, which is how a row notices that a command line was not answered
    // on the console.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Points the program at the row's folder, so the settings of whoever runs the tests can't
    // change the language of the answer.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    // LANGUAGE can outrank LC_ALL and LANG when an interface language is looked up, so a value
    // inherited from the desktop would defeat the row's locale.
    env.remove(QStringLiteral("LANGUAGE"));
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    p.setProcessEnvironment(env);
    p.start(hstest::programBinary(), arguments);
    // False after a minute, and also when the program could not be started at all. The second wait
    // lets the killed process end before p is destroyed; the default Run then reports -1.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    // The exit code means something only after a normal exit, so an abnormal end is turned into -1
    // first.
    return { p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
        QString::fromUtf8(p.readAllStandardError()) };
}

void tst_CommandLine::answersWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale"); // the desktop's
    QTest::addColumn<QByteArray>("settings"); // remembered in the menu
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // the start of standard output
    QTest::addColumn<QString>("errors"); // the start of the error output

    const QString ruUsage = QStringLiteral("Использование: harmonic-stands [параметры]\n");
    const QString enUsage = QStringLiteral("Usage: harmonic-stands [options]\n");
    const QByteArray english("[General]\nlanguage=en\n");
    // A "C" locale says nothing of English, and the answer is in Russian, the language used when
    // nothing else decides.
    QTest::newRow("--help") << QStringList { "--help" } << "C.UTF-8" << QByteArray() << 0 << ruUsage << "";
    QTest::newRow("--help --lang en") << QStringList { "--help", "--lang", "en" } << "C.UTF-8" << QByteArray() << 0
                                      << enUsage << "";
    QTest::newRow("-h, English desktop") << QStringList { "-h" } << "en_GB.UTF-8" << QByteArray() << 0 << enUsage << "";
    // This row and the next fix the order of precedence: --lang beats the remembered language, and
    // the remembered language beats the desktop's.
    QTest::newRow("-h, English remembered") << QStringList { "-h" } << "ru_RU.UTF-8" << english << 0 << enUsage << "";
    QTest::newRow("--lang ru beats the remembered English")
        << QStringList { "--lang", "ru", "--help" } << "en_US.UTF-8" << english << 0 << ruUsage << "";
    QTest::newRow("--version") << QStringList { "--version" } << "C.UTF-8" << QByteArray() << 0 << "harmonic-stands "
                               << "";
    // A refusal exits with 2, leaves standard output empty and writes the complaint, an empty line
    // and the usage to the error output.
    QTest::newRow("unknown option") << QStringList { "--bogus" } << "C.UTF-8" << QByteArray() << 2 << ""
                                    << "harmonic-stands: неизвестный параметр «--bogus»\n\n" + ruUsage;
    QTest::newRow("stray argument, in English") << QStringList { "notes.txt" } << "C.UTF-8" << english << 2 << ""
                                                << "harmonic-stands: unexpected argument \"notes.txt\"\n\n" + enUsage;
    QTest::newRow("--variant 0") << QStringList { "--variant", "0" } << "C.UTF-8" << QByteArray() << 2 << ""
                                 << "harmonic-stands: неверный вариант «0» для --variant: нужно целое число от 1 "
                                    "до 99\n\n"
            + ruUsage;
    QTest::newRow("--variant x --lang en")
        << QStringList { "--variant", "x", "--lang", "en" } << "C.UTF-8" << QByteArray() << 2 << ""
        << "harmonic-stands: bad variant \"x\" for --variant: give a whole number "
           "from 1 to 99\n\n"
            + enUsage;
    // "de" sets no language, so the English complaint is followed by the usage in the default
    // Russian.
    QTest::newRow("--lang de") << QStringList { "--lang", "de" } << "C.UTF-8" << QByteArray() << 2 << ""
                               << "harmonic-stands: unknown language \"de\" for --lang; accepted values: en, ru\n\n"
            + ruUsage;
    QTest::newRow("--projector=2") << QStringList { "--projector=2" } << "C.UTF-8" << QByteArray() << 2 << ""
                                   << "harmonic-stands: --projector пишется без значения\n\n" + ruUsage;
    QTest::newRow("--answer-key 0-5") << QStringList { "--answer-key", "0-5", "--output", "k.csv", "--lang", "en" }
                                      << "C.UTF-8" << QByteArray() << 2 << ""
                                      << "harmonic-stands: bad range of variants \"0-5\"";
}

// Everything here ends before any window system is reached: with no
// display, none of it may abort.
void tst_CommandLine::answersWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(QByteArray, settings);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, errors);
    // Checked first, because a wrong path would otherwise appear only as status -1 in each row.
    QVERIFY2(QFile::exists(hstest::programBinary()), "HS_APP_BINARY names the program");
#ifdef Q_OS_WIN
    // There the desktop's language is Windows' own and the settings are in
    // the user's application data, whatever the environment says.
    const qsizetype lang = arguments.indexOf(QStringLiteral("--lang"));
    // The version line is the same in both languages, so --version counts as settled. value()
    // gives an empty string when --lang is the last argument, where at() would be out of range.
    const bool languageGiven = arguments.contains(QStringLiteral("--version"))
        || (lang >= 0 && app::languageFromCode(arguments.value(lang + 1)));
    if (!languageGiven)
        QSKIP("the language comes from Windows here");
#endif

    const Run run = runProgram(arguments, locale, settings);
    QCOMPARE(run.status, status);
    // Nothing on the stream that should stay empty.
    if (out.isEmpty())
        QCOMPARE(run.out, QString());
    else
        QVERIFY2(run.out.startsWith(out), qPrintable(run.out));
    if (errors.isEmpty())
        QCOMPARE(run.errors, QString());
    else
        QVERIFY2(run.errors.startsWith(errors), qPrintable(run.errors));
    if (arguments.contains(QStringLiteral("--version"))) {
        // The comparison above looks only at the start of the output; this covers the whole of it.
        // "harmonic-stands 1.2" or "harmonic-stands 1.2.3" with one newline passes, and any
        // further text fails.
        static const QRegularExpression version(QStringLiteral("^harmonic-stands \\d+\\.\\d+(\\.\\d+)?\n$"));
        QVERIFY2(version.match(run.out).hasMatch(), qPrintable(run.out));
    }
    // The usage names every option, each on a line of its own.
    const QString usage = status == 0 ? run.out : run.errors;
    // Both headings, "[параметры]" and "[options]", contain this text, so the check works in
    // either language and passes over the version line. The newline and two spaces make sure an
    // option starts its own line and is not just mentioned in a complaint.
    if (usage.contains(QStringLiteral("harmonic-stands [")))
        for (const char *option : { "--lang en|ru", "--projector", "--variant N", "--answer-key N-M", "--exercises N",
                 "--output ", "--force", "-h, --help", "-v, --version" })
            QVERIFY2(usage.contains(QStringLiteral("\n  ") + QLatin1String(option)), option);
}

// Runs on QCoreApplication, so the test itself needs no display either.
QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
