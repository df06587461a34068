// harmonic-stands --answer-key as a teacher runs it: the CSV and the PDF
// (read back with pdftotext) in both languages, without any display; the
// command lines it refuses, an existing file, a folder it cannot write to.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// What one run of the program left behind. The default exitCode of -1 stands for a run without a
// usable code, so a test that expects 0, 1 or 2 fails on it without a separate check.
struct Result {
    int exitCode = -1;
    QString errors;
    QString output;
};

// The program with these arguments, no display, and Qt told to use X: the
// key must choose its headless platform itself.
Result runProgram(const QStringList &arguments)
{
    // If the wait below times out, leaving this function destroys the QProcess, which kills a
    // child that is still running.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The copied environment loses both display variables and is told to use xcb, which cannot
    // start without a display. A run that obeyed the variable would abort, so an exit code of 0
    // shows that the program overrode it.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    p.setProcessEnvironment(env);
    p.start(qEnvironmentVariable("HS_APP_BINARY"), arguments);
    // Also false when the program could not be started. The empty Result then carries exitCode -1
    // and no error text.
    if (!p.waitForFinished(120000))
        return {};
    // QProcess::exitCode() has a meaning only after a normal exit, so a crash is mapped to -1
    // instead of whatever number is left there.
    return { p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError()),
        QString::fromUtf8(p.readAllStandardOutput()) };
}

// A file that cannot be opened reads as empty, the same as an empty file. Callers compare the
// content, so a missing file fails their checks.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Turns a PDF into text for searching. "-layout" keeps the cells of a table row on one line, which
// the row patterns in pdfReadsBack rely on, and the final "-" sends the text to standard output. A
// failed conversion gives an empty string, in which no expected text is found.
QString pdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, QStringLiteral("-") });
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// Each test runs the program as a separate process through runProgram and judges it by its exit
// code, its error text and the files it leaves. The codes expected are 0 for a written key, 1 for
// a target that cannot be written and 2 for a refused command line.
class tst_AnswerKey : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void csvWithoutDisplay();
    void csvInEnglish();
    void pdfReadsBack_data();
    void pdfReadsBack();
    void refusedCommandLines_data();
    void refusedCommandLines();
    void existingFileNeedsForce();
    void unwritableFolder_data();
    void unwritableFolder();

private:
    // Replaced before each test and each data row; destroying the old QTemporaryDir deletes its
    // folder, so no output of an earlier run can satisfy or disturb a later one.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// A failure here makes Qt Test skip the test functions, so a missing program or tool is reported
// once instead of as many unrelated failures. An unset HS_APP_BINARY gives an empty path, which
// does not exist.
void tst_AnswerKey::initTestCase()
{
    QVERIFY2(QFile::exists(qEnvironmentVariable("HS_APP_BINARY")), "HS_APP_BINARY names the program");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
        "pdftotext (poppler-utils) is installed");
}

void tst_AnswerKey::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_AnswerKey::csvWithoutDisplay()
{
    const QString path = m_dir->filePath(QStringLiteral("ключ.csv"));
    const Result r = runProgram({ "--answer-key", "1-30", "--output", path, "--lang", "ru" });
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.errors.isEmpty(), qPrintable(r.errors));
    const QByteArray bytes = readAll(path);
    // The UTF-8 byte order mark. It is three bytes long, hence the mid(3) before the text is split
    // into lines.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // 30 variants, 4 checks, 3 exercises each by default.
    QCOMPARE(lines.size(), 1 + 30 * 4 * 3);
    QCOMPARE(lines[0], QStringLiteral("Вариант;Проверка;Задание;Um, В;F, Гц;φ, град;T, с;ΔT, с;Uma, В;Ump, В"));
    QCOMPARE(lines[1].section(u';', 0, 2), QStringLiteral("1;Стенд 1;1"));
    QCOMPARE(lines.last().section(u';', 0, 2), QStringLiteral("30;Стенд 3, часть 2;3"));
    // The derived columns follow from F and φ: T = 1/174 = 0.005747… and ΔT = T·280/360 =
    // 0.004469…. The two empty cells at the end are Uma and Ump, which this check does not use.
    QVERIFY(lines.contains(QStringLiteral("7;Стенд 1;1;8;174;280;0,00574712643678161;0,00446998722860792;;")));

    // --exercises, and --answer-key=N for one variant.
    const QString one = m_dir->filePath(QStringLiteral("one.csv"));
    QCOMPARE(runProgram({ "--answer-key=7", "--exercises", "5", "--output", one, "--lang", "ru" }).exitCode, 0);
    // Counts line ends rather than lines: a header and 4 checks of 5 exercises make 21, so the
    // last row must end with CRLF too.
    QCOMPARE(QString::fromUtf8(readAll(one)).count(QStringLiteral("\r\n")), 1 + 4 * 5);
}

void tst_AnswerKey::csvInEnglish()
{
    // The upper-case ending must be accepted as CSV as well.
    const QString path = m_dir->filePath(QStringLiteral("key.CSV"));
    QCOMPARE(runProgram({ "--answer-key", "7", "--exercises", "1", "--output", path, "--lang", "en" }).exitCode, 0);
    const QStringList lines = QString::fromUtf8(readAll(path).mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // English output has a decimal point and a comma as separator, so cells that contain a comma
    // are quoted. The numbers of variant 7 match those of the Russian 1-30 key: neither the
    // language, the range nor the number of exercises may change them. Part 2 of stand 3 fills Uma
    // and Ump instead of T and ΔT: with Um = 1 and φ = 17°, they are cos 17° = 0.9563… and sin 17°
    // = 0.2923….
    QCOMPARE(lines,
        QStringList({ QStringLiteral("Variant,Check,Exercise,\"Um, V\",\"F, Hz\",\"φ, deg\",\"T, s\",\"ΔT, s\","
                                     "\"Uma, V\",\"Ump, V\""),
            QStringLiteral("7,Stand 1,1,8,174,280,0.00574712643678161,0.00446998722860792,,"),
            QStringLiteral("7,Stand 2,1,5,0.1099,64,9.09918107370337,1.6176321908806,,"),
            QStringLiteral("7,\"Stand 3, part 1\",1,3,50,216,0.02,0.012,,"),
            QStringLiteral("7,\"Stand 3, part 2\",1,1,50,17,,,0.956304755963035,0.292371704722737") }));
}

void tst_AnswerKey::pdfReadsBack_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("ru") << "ru"
                        << QStringList { "Ключ ответов к проверкам знаний: варианты 1–30", "Вариант", "ΔT, с",
                               "Стенд 3, часть 2", "0,00574712643678161", "0,00446998722860792", "0,956304755963035",
                               "0,292371704722737", "Страница 1 из" };
    QTest::newRow("en") << "en"
                        << QStringList { "Answer key to the knowledge checks: variants 1–30", "Variant", "ΔT, s",
                               "Stand 3, part 2", "0.00574712643678161", "0.00446998722860792", "0.956304755963035",
                               "0.292371704722737", "Page 1 of" };
}

void tst_AnswerKey::pdfReadsBack()
{
    QFETCH(QString, language);
    QFETCH(QStringList, expected);
    const QString path = m_dir->filePath(QStringLiteral("key.pdf"));
    const Result r = runProgram({ "--answer-key", "1-30", "--output", path, "--lang", language });
    QCOMPARE(r.exitCode, 0);
    QVERIFY(readAll(path).startsWith("%PDF-"));
    const QString text = pdfText(path);
    for (const QString &e : expected)
        QVERIFY2(text.contains(e), qPrintable(e));
    // Every exercise is on a page: variant 7's stand 1 rows read in order.
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("7\\s+\\S+ 1\\s+1\\s+8\\s+174\\s+280\\s"))));
    // Every row of the key: 360 exercises, the 12 rows of each variant.
    for (int v : { 1, 15, 30 }) {
        // (?m) lets ^ match at each line start, and the \s+ after the number keeps variant 1 from
        // matching 15. "\S+ [123]" fits the stand's name in either language, and "part 2" may
        // follow it. 4 checks of 3 exercises give 12 rows.
        const QRegularExpression row(QStringLiteral("(?m)^\\s*%1\\s+\\S+ [123]").arg(v));
        QCOMPARE(text.count(row), 12);
    }
}

void tst_AnswerKey::refusedCommandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString range = QStringLiteral("неверный диапазон вариантов");
    QTest::newRow("0-5") << QStringList { "--answer-key", "0-5" } << range;
    QTest::newRow("30-1") << QStringList { "--answer-key", "30-1" } << range;
    QTest::newRow("letters") << QStringList { "--answer-key", "a-b" } << range;
    QTest::newRow("1-100") << QStringList { "--answer-key", "1-100" } << range;
    // refusedCommandLines appends --output right after this bare option, so the row also requires
    // that a following option is not taken for its value.
    QTest::newRow("no range") << QStringList { "--answer-key" } << QStringLiteral("нужно значение");
    QTest::newRow("exercises 0") << QStringList { "--answer-key", "1-3", "--exercises", "0" }
                                 << QStringLiteral("неверное число заданий");
    QTest::newRow("exercises letters") << QStringList { "--answer-key", "1-3", "--exercises", "x" }
                                       << QStringLiteral("неверное число заданий");
    QTest::newRow("unknown option") << QStringList { "--answer-key", "1-3", "--pages", "2" }
                                    << QStringLiteral("неизвестный параметр «--pages»");
    QTest::newRow("other file kind") << QStringList { "--answer-key", "1-3", "--output", "key.txt" }
                                     << QStringLiteral("должен оканчиваться на .pdf или .csv");
    QTest::newRow("no output") << QStringList { "--answer-key", "1-3" } << QStringLiteral("нужен файл ключа ответов");
}

void tst_AnswerKey::refusedCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QStringList all = arguments;
    // An output for those that do not test it, so the refusal is the one meant.
    if (!all.contains(QStringLiteral("--output")) && !message.contains(QStringLiteral("файл")))
        all << "--output" << m_dir->filePath(QStringLiteral("key.csv"));
    all << "--lang"
        << "ru";
    const Result r = runProgram(all);
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.errors.contains(message), qPrintable(r.errors));
    QVERIFY(r.errors.startsWith(QStringLiteral("harmonic-stands: ")));
    // The key.csv offered above would lie in this folder, so an empty listing shows that the
    // refusal came before any file was made there.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
}

void tst_AnswerKey::existingFileNeedsForce()
{
    const QString path = m_dir->filePath(QStringLiteral("key.csv"));
    {
        // The inner block closes the file, so its text is on disk before the program looks at it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("the teacher's own notes");
    }
    Result r = runProgram({ "--answer-key", "1-2", "--output", path, "--lang", "ru" });
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.errors.contains(QStringLiteral("уже есть; чтобы заменить его, добавьте --force")), qPrintable(r.errors));
    // The refusal must leave the old content byte for byte, not merely report an error after
    // truncating it.
    QCOMPARE(readAll(path), QByteArray("the teacher's own notes"));

    r = runProgram({ "--answer-key", "1-2", "--output", path, "--force", "--lang", "ru" });
    QCOMPARE(r.exitCode, 0);
    QVERIFY(readAll(path).contains("Стенд 1"));

    // A folder by the name is never replaced.
    const QString folder = m_dir->filePath(QStringLiteral("folder.pdf"));
    QVERIFY(QDir().mkdir(folder));
    r = runProgram({ "--answer-key", "1-2", "--output", folder, "--force", "--lang", "ru" });
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.errors.contains(QStringLiteral("это папка")), qPrintable(r.errors));
    QVERIFY(QFileInfo(folder).isDir());
}

void tst_AnswerKey::unwritableFolder_data()
{
    QTest::addColumn<QString>("relative");
    QTest::newRow("no such folder") << "missing/key.csv";
    // Even root cannot make a file under a plain file.
    QTest::newRow("under a file") << "plain/key.pdf";
}

void tst_AnswerKey::unwritableFolder()
{
    QFETCH(QString, relative);
    {
        // An empty plain file that the "under a file" row uses as if it were a folder; the other
        // row does not need it.
        QFile plain(m_dir->filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
    }
    const QString path = m_dir->filePath(relative);
    const Result r = runProgram({ "--answer-key", "1-2", "--output", path, "--lang", "ru" });
    QCOMPARE(r.exitCode, 1);
    // The message must quote the path just as it was given, and the exit code is 1 because the
    // command line itself is valid.
    QVERIFY2(r.errors.contains(QStringLiteral("не удалось записать «%1»").arg(path)), qPrintable(r.errors));
    QVERIFY(!QFileInfo::exists(path));
}

QTEST_MAIN(tst_AnswerKey)
#include "tst_answer_key.moc"
