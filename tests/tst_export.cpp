// Plots for lab reports: the CSV text on its own, and the right-click menu of
// stand 1's oscillogram (clipboard, PNG, CSV, a file that cannot be written,
// the menu while the demonstration runs, the browser's downloads).

#include "app/unit1.h"
#include "signal/harmonics.h"
#include "signal/numbertext.h"
#include "tests/support/appwindows.h"
#include "tests/support/scriptedboxes.h"
#include "tests/support/stend1_fixture.h"
#include "toolkit/features/export.h"
#include "toolkit/platform/look.h"
#include "toolkit/widgets/surface.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

using namespace hstest;

namespace {

// Drives the plot's export commands through the surface's own context menu and checks what comes
// out: clipboard image, PNG, CSV, report download. The file dialog is replaced by an asker that
// returns m_nextPath, and message boxes are caught by m_boxes, so a test sets the path first,
// triggers the action, then reads the file back. The application windows are built once and shared
// by the tests, while init and cleanup give each test its own boxes, temporary folder and asker.
// Expected values come from the signal functions and the pixels on the surface.
const QByteArray kBom("\xEF\xBB\xBF");

// Prepares the surface's menu as a right click does and chooses one command.
// The menu is not popped up: the offscreen platform warns at every popup,
// and warnings are fatal in the sanitizer run (rightClickOpensTheMenu pops
// it up, on the X server).
void chooseFromMenu(tk::SurfaceWidget *surface, const char *action)
{
    // The menu is prepared anew on each call, so the action works on the surface as it stands now.
    // A test that needs the picture of an earlier click has to keep its own menu pointer.
    QMenu *menu = surface->prepareContextMenu();
    QVERIFY(menu);
    QAction *a = menu->findChild<QAction *>(QLatin1String(action));
    QVERIFY(a);
    // Triggering a disabled action does nothing in Qt, so without this check the test would fail
    // later with a less clear message.
    QVERIFY(a->isEnabled());
    a->trigger();
}

// QImage's comparison treats images of different formats as unequal. Bringing both sides to one
// format leaves size and colours to decide, whatever format the clipboard or the PNG reader
// returns.
QImage asRgb32(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// The text cells of a parsed file. Numbers stay as written, with a decimal comma, and the tests
// convert them with sig::TextToNumber.
struct Csv {
    QStringList header;
    QList<QStringList> rows;
};

// The file as the program writes it: BOM, CR LF lines, no quoted fields.
Csv readCsv(const QByteArray &bytes)
{
    Csv csv;
    // A file that breaks the format gives an empty Csv, so the caller's header comparison fails.
    // That covers a missing BOM here and a last line without its CR LF below.
    if (!bytes.startsWith(kBom))
        return csv;
    const QString text = QString::fromUtf8(bytes.mid(kBom.size()));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // Splitting "a;b" CR LF "1;2" CR LF gives "a;b", "1;2" and an empty string. That empty last
    // piece proves the final line was terminated, and it is dropped before the rows are read.
    if (lines.isEmpty() || !lines.last().isEmpty())
        return csv;
    lines.removeLast();
    csv.header = lines.takeFirst().split(u';');
    for (const QString &line : std::as_const(lines))
        csv.rows.append(line.split(u';'));
    return csv;
}

// A file that cannot be opened reads as empty bytes, so comparisons with expected content fail
// without a separate check.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace

// The private slots run in the order declared, with init before and cleanup after each data row,
// also when the row fails.
class tst_Export : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void csvText_data();
    void csvText();

    void copyImageIsTheSurface();
    void savedPngIsTheSurface();
    void csvValuesAreTheCurves_data();
    void csvValuesAreTheCurves();
    void examHidesTheExerciseParameters();
    void cancelledDialogWritesNothing();
    void unwritablePath_data();
    void unwritablePath();
    void failedSaveKeepsExistingFile();
    void rightClickOpensTheMenu();
    void menuDuringDemonstrationStopsNothing();
    void surfaceWithoutDataOffersNoCsv();
    void browserDownloadsInsteadOfDialog_data();
    void browserDownloadsInsteadOfDialog();

private:
    // Lives from initTestCase to cleanupTestCase, so whatever a test leaves in a window can reach
    // the next one. Hence the tests leave examination and demonstration modes themselves.
    std::unique_ptr<hstest::AppWindows> m_windows;
    std::unique_ptr<ScriptedBoxes> m_boxes;
    std::unique_ptr<QTemporaryDir> m_dir;
    // The path the replaced save dialog returns. Empty stands for a cancelled dialog, which is
    // also the state init leaves.
    QString m_nextPath;
    // Counts the calls of the asker installed by init. An asker that a test installs itself does
    // not add to it.
    int m_asked = 0;
    // The asker in place before init, put back by cleanup.
    tk::SavePathAsker m_previousAsker;
};

void tst_Export::initTestCase()
{
    m_windows = std::make_unique<hstest::AppWindows>();
    QVERIFY(window1());
}

void tst_Export::cleanupTestCase()
{
    // Destroys the windows while the QApplication made by QTEST_MAIN still exists, as widgets
    // need.
    m_windows.reset();
}

void tst_Export::init()
{
    // A fresh recorder for each row, so the box counts in the tests start from zero.
    m_boxes = std::make_unique<ScriptedBoxes>(hstest::services());
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_asked = 0;
    m_nextPath.clear();
    // The lambda reads m_nextPath when it is called, not now, so a test may set the path at any
    // time before it triggers the action.
    m_previousAsker = hstest::services().setSavePathAsker([this](QWidget *, tk::SaveKind) {
        ++m_asked;
        return m_nextPath;
    });
    window1()->show();
}

void tst_Export::cleanup()
{
    // The window closes while the scripted boxes and the asker are still in place, so nothing it
    // asks on closing meets a real dialog.
    window1()->close();
    // The installed lambda holds a pointer to this object. Restoring the previous asker also
    // undoes one that a test installed on its own.
    hstest::services().setSavePathAsker(m_previousAsker);
    m_boxes.reset();
    m_dir.reset();
}

void tst_Export::csvText_data()
{
    QTest::addColumn<std::vector<double>>("seconds");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QList<std::vector<double>>>("values");
    QTest::addColumn<QByteArray>("expected");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Decimal commas and plain notation for small values: 0.0001 is written 0,0001, not with an
    // exponent. The comma in the time header needs no quotes because the separator is the
    // semicolon.
    QTest::newRow("one signal") << std::vector<double> { -0.3, 0, 0.0001 }
                                << QStringList { QStringLiteral("U(t) = 1·sin(2·π·1·t + 0°), В") }
                                << QList<std::vector<double>> { { -0.951056516295154, 0, 1.5 } }
                                << QByteArray("t, с;U(t) = 1·sin(2·π·1·t + 0°), В\r\n"
                                              "-0,3;-0,951056516295154\r\n"
                                              "0;0\r\n"
                                              "0,0001;1,5\r\n");
    // 2/3 shows that the last of the 15 digits is rounded, not cut: it ends in 7. Exponents have a
    // capital E, no plus sign and no padding (1E-9, 1E20), while 10000 stays plain.
    QTest::newRow("15 digits, exponents")
        << std::vector<double> { 1.0 / 3, 1e-9 } << QStringList { "U1(t), В", "U2(t), В" }
        << QList<std::vector<double>> { { 2.0 / 3, -1e20 }, { 1.2246467991473532e-16, 10000 } }
        << QByteArray("t, с;U1(t), В;U2(t), В\r\n"
                      "0,333333333333333;0,666666666666667;1,22464679914735E-16\r\n"
                      "1E-9;-1E20;10000\r\n");
    // Two ways to have no value: NaN in the first column, and a second column with one value for
    // two rows. Both give an empty cell and keep the separators, so the rows stay equally wide.
    QTest::newRow("no value is an empty cell")
        << std::vector<double> { 0, 1 } << QStringList { "U1, В", "Uma, В" }
        << QList<std::vector<double>> { { nan, 1 }, { 2 } } << QByteArray("t, с;U1, В;Uma, В\r\n0;;2\r\n1;1;\r\n");
    // A field holding the separator or a quote is wrapped in quotes, and inner quotes are doubled:
    // say "x" becomes "say ""x""".
    QTest::newRow("header with separator or quote is quoted")
        << std::vector<double> { 0.5 } << QStringList { "a;b", "say \"x\"" }
        << QList<std::vector<double>> { { 1 }, { 2 } } << QByteArray("t, с;\"a;b\";\"say \"\"x\"\"\"\r\n0,5;1;2\r\n");
    // With no samples and no curves the time header is still written, with its line end.
    QTest::newRow("nothing shown") << std::vector<double> {} << QStringList {} << QList<std::vector<double>> {}
                                   << QByteArray("t, с\r\n");
}

void tst_Export::csvText()
{
    QFETCH(std::vector<double>, seconds);
    QFETCH(QStringList, headers);
    QFETCH(QList<std::vector<double>>, values);
    QFETCH(QByteArray, expected);

    tk::PlotData data;
    data.seconds = seconds;
    // Header k belongs to value list k, so a data row must give as many lists as headers. The
    // lists themselves may be shorter than the time column.
    for (qsizetype k = 0; k < headers.size(); ++k)
        data.columns.push_back({ headers[k], values[k] });
    const QByteArray csv = tk::plotCsv(data);
    QVERIFY(csv.startsWith(kBom));
    // The expected texts leave out the BOM, which is checked separately above.
    QCOMPARE(csv.mid(kBom.size()), expected);
}

void tst_Export::copyImageIsTheSurface()
{
    // An image left on the clipboard by something else could otherwise pass for the copied one.
    QGuiApplication::clipboard()->clear();
    build1("5", "50", "30");
    // Taken before the command, so the test would also notice if copying altered what it copies.
    const QImage shown = surfaceImage1();
    chooseFromMenu(stand1()->Image, "CopyImage");
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(609, 270));
    QVERIFY(asRgb32(copied) == asRgb32(shown));
    QCOMPARE(m_boxes->count(), 0);

    // The default oscillogram too, after a reset.
    click(stand1()->BitBtn_examination);
    // Entering and leaving the examination resets the stand, so the second copy is of a picture
    // that build1 did not draw.
    click(stand1()->BitBtn_Ex_exit);
    chooseFromMenu(stand1()->Image, "CopyImage");
    QVERIFY(asRgb32(QGuiApplication::clipboard()->image()) == asRgb32(surfaceImage1()));
}

void tst_Export::savedPngIsTheSurface()
{
    // The Cyrillic name also checks that a path outside ASCII reaches the file system intact.
    m_nextPath = m_dir->filePath(QStringLiteral("осциллограмма.png"));
    chooseFromMenu(stand1()->Image, "SaveImage");
    QCOMPARE(m_asked, 1);
    QCOMPARE(m_boxes->count(), 0);
    // The signature shows the bytes really are PNG, independently of the file name. Loading the
    // image below then checks the pixels.
    QVERIFY(readFile(m_nextPath).startsWith("\x89PNG"));
    const QImage saved(m_nextPath);
    QCOMPARE(saved.size(), QSize(609, 270));
    QVERIFY(asRgb32(saved) == asRgb32(surfaceImage1()));
}

void tst_Export::csvValuesAreTheCurves_data()
{
    QTest::addColumn<QString>("Um");
    QTest::addColumn<QString>("F");
    QTest::addColumn<QString>("fi");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("header");

    // Empty texts mean that nothing is built and the curve shown by default is checked, with
    // amplitude 1, frequency 1 and phase 0.
    QTest::newRow("default") << ""
                             << ""
                             << "" << 0 << QStringLiteral("U(t) = 1·sin(2·π·1·t + 0°), В");
    QTest::newRow("5 V, 50 Hz, 30°") << "5"
                                     << "50"
                                     << "30" << 0 << QStringLiteral("U(t) = 5·sin(2·π·50·t + 30°), В");
    // The unit is a power of 1000: 2 with unit 1 appears in the header as 2000 Hz. A negative
    // phase is written with a minus sign (U+2212) and its absolute value, not as "+ -45".
    QTest::newRow("kilohertz, negative phase") << "0,1"
                                               << "2"
                                               << "-45" << 1 << QStringLiteral("U(t) = 0,1·sin(2·π·2000·t − 45°), В");
    // The phase of 1000° must appear as typed, not reduced to one turn, and 500 with unit 2 must
    // be written out as 500000000.
    QTest::newRow("megahertz") << "10000"
                               << "500"
                               << "1000" << 2 << QStringLiteral("U(t) = 10000·sin(2·π·500000000·t + 1000°), В");
    QTest::newRow("below one hertz") << "0,001"
                                     << "0,01"
                                     << "0" << 0 << QStringLiteral("U(t) = 0,001·sin(2·π·0,01·t + 0°), В");
}

void tst_Export::csvValuesAreTheCurves()
{
    QFETCH(QString, Um);
    QFETCH(QString, F);
    QFETCH(QString, fi);
    QFETCH(int, unit);
    QFETCH(QString, header);

    if (!Um.isEmpty())
        build1(Um, F, fi, unit);
    const double um = Um.isEmpty() ? 1 : sig::TextToNumber(Um);
    // In hertz, for the signal formula: "2" with unit 1 gives 2 · 1000 = 2000. ChooseScales1 below
    // takes the number in the chosen unit instead, together with the unit.
    const double hertz = (F.isEmpty() ? 1 : sig::TextToNumber(F)) * std::pow(1000.0, unit);
    const double phase = fi.isEmpty() ? 0 : sig::TextToNumber(fi);
    const stend1::Scales scales = stend1::ChooseScales1(unit, um, F.isEmpty() ? 1 : sig::TextToNumber(F), {});
    const QImage shown = surfaceImage1();

    m_nextPath = m_dir->filePath(QStringLiteral("данные.csv"));
    chooseFromMenu(stand1()->Image, "SaveData");
    QCOMPARE(m_boxes->count(), 0);
    const Csv csv = readCsv(readFile(m_nextPath));
    QCOMPARE(csv.header, QStringList({ QStringLiteral("t, с"), header }));

    // One row per pixel column of the curve that lies on the surface.
    QCOMPARE(csv.rows.size(), qsizetype(609 - stend1::kCurveFirstX));
    const auto times = stend1::CurveTimes1(scales);
    // The column spacing serves as a floor for the tolerances. Near t = 0 a purely relative
    // tolerance would shrink to nothing.
    const double step = times[1] - times[0];
    for (qsizetype row = 0; row < csv.rows.size(); ++row) {
        const QStringList &cells = csv.rows[row];
        QCOMPARE(cells.size(), 2);
        const double t = sig::TextToNumber(cells[0]);
        const double u = sig::TextToNumber(cells[1]);
        // The time of the column, to the 15 digits written.
        const double wantT = times[size_t(row)];
        // The bound is relative to the time, or to one column's spacing where the time is smaller
        // than that.
        QVERIFY2(std::abs(t - wantT) <= 1e-14 * std::max(std::abs(wantT), step),
            qPrintable(QStringLiteral("row %1: t %2, column time %3").arg(row).arg(t).arg(wantT)));
        // The signal at that time: the rounding of t to 15 digits moves the
        // value by at most its slope times that rounding.
        const double want = sig::HarmonicValue(t, um, hertz, phase);
        // The steepest slope of the sine is um · 2π · hertz, and the 1 allows for the rounding of
        // u itself. For 5 V, 50 Hz and t = 0.01 s, where t exceeds the step, this is 1e-14 · 5 ·
        // (1 + 3.14), about 2.1e-13.
        const double slack = 1e-14 * um * (1 + 2 * M_PI * hertz * std::max(std::abs(t), step));
        QVERIFY2(std::abs(u - want) <= slack,
            qPrintable(QStringLiteral("row %1: t %2, u %3, signal %4").arg(row).arg(cells[0], cells[1]).arg(want)));
        // And it is the value that was drawn in this column.
        const int x = stend1::kCurveFirstX + int(row);
        // Image rows count downwards, so a positive voltage is subtracted from the origin's row. A
        // value of two voltage steps lies 2 · kPixelsPerVoltStep rows above it.
        const int y = stend1::kOriginY - sig::PixelRound(u * stend1::kPixelsPerVoltStep / scales.voltStep);
        // The surface is 609 by 270 pixels. Its outermost rows 0 and 269 and its last column 608
        // are left out, as are values that fall outside the picture, where there is no pixel to
        // read.
        if (y >= 1 && y < 269 && x < 608)
            QVERIFY2(shown.pixel(x, y) == kBluePixel, qPrintable(QStringLiteral("column %1, y %2").arg(x).arg(y)));
    }
}

void tst_Export::examHidesTheExerciseParameters()
{
    // A fixed source makes the hidden exercise the same on each run: a draw from n values gives n
    // / 2.
    hstest::services().setRandomSource([](int n) { return n / 2; });
    click(stand1()->BitBtn_examination);
    // The answer has to be queued before build1, because the build itself opens the question.
    m_boxes->queue(tk::Answer::No);
    build1("3", "40", "20");
    // The answer "No" redrew the exercise alone: one column, no parameters.
    m_nextPath = m_dir->filePath(QStringLiteral("exam.csv"));
    chooseFromMenu(stand1()->Image, "SaveData");
    Csv csv = readCsv(readFile(m_nextPath));
    QCOMPARE(csv.header, QStringList({ QStringLiteral("t, с"), QStringLiteral("U(t) задания (параметры скрыты), В") }));

    // While the question is open, the student's curve is shown over the
    // exercise, and the data hold both, the exercise first.
    m_boxes->setWhileOpen([&](const ShownBox &) {
        // Runs inside build1 while the box is open. A separate file name keeps this result apart
        // from the one saved after the answer.
        m_nextPath = m_dir->filePath(QStringLiteral("exam2.csv"));
        chooseFromMenu(stand1()->Image, "SaveData");
    });
    m_boxes->queue(tk::Answer::No);
    build1("3", "40", "20");
    // The callback refers to this test's locals and would save again at the next box, so it is
    // removed once it has served.
    m_boxes->setWhileOpen({});
    csv = readCsv(readFile(m_nextPath));
    QCOMPARE(csv.header,
        QStringList({ QStringLiteral("t, с"), QStringLiteral("U(t) задания (параметры скрыты), В"),
            QStringLiteral("U(t) = 3·sin(2·π·40·t + 20°), В") }));
    QCOMPARE(csv.rows.size(), qsizetype(609 - stend1::kCurveFirstX));
    // The exercise's values are those of its hidden parameters.
    const double t = sig::TextToNumber(csv.rows[100][0]);
    // Row 100 is a sample. Column 1 is the exercise, compared with the parameters the model keeps
    // although the header hides them.
    QVERIFY(std::abs(sig::TextToNumber(csv.rows[100][1])
                - sig::HarmonicValue(t, model1().ExamUm1(), model1().ExamF1(), model1().ExamFi1()))
        < 1e-9);
    hstest::services().setRandomSource(nullptr);
    // Leaves the examination so that the next test starts from the ordinary mode of the shared
    // window.
    click(stand1()->BitBtn_Ex_exit);
}

void tst_Export::cancelledDialogWritesNothing()
{
    m_nextPath.clear();
    chooseFromMenu(stand1()->Image, "SaveImage");
    chooseFromMenu(stand1()->Image, "SaveData");
    // Both commands must have reached the dialog. Without this count, the empty folder below could
    // also mean that nothing was asked.
    QCOMPARE(m_asked, 2);
    QCOMPARE(m_boxes->count(), 0);
    QVERIFY(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

void tst_Export::unwritablePath_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("absolute");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QByteArray>("action");

    // The folder in the relative path does not exist in the temporary folder. The test expects it
    // to be reported, not created.
    QTest::newRow("no such folder, PNG") << "нет/график.png" << QString() << "такой папки нет"
                                         << QByteArray("SaveImage");
    QTest::newRow("no such folder, CSV") << "нет/график.csv" << QString() << "такой папки нет"
                                         << QByteArray("SaveData");
    // Not even root may create a file there.
    QTest::newRow("no write permission") << QString() << "/proc/self/график.csv"
                                         << "нет права записи в эту папку или в этот файл" << QByteArray("SaveData");
}

void tst_Export::unwritablePath()
{
    QFETCH(QString, relative);
    QFETCH(QString, absolute);
    QFETCH(QString, reason);
    QFETCH(QByteArray, action);

    // Values other than the defaults, so that a reset caused by the error would show in the fields
    // and the picture.
    build1("2", "3", "4");
    const QImage before = surfaceImage1();
    const QStringList fieldsBefore { stand1()->Edit_B_Um->text(), stand1()->Edit_B_F->text(),
        stand1()->Edit_B_fi->text() };
    // A null absolute path selects the relative one, resolved in this row's temporary folder. The
    // data rows therefore use QString() and not an empty literal, which would not be null.
    m_nextPath = absolute.isNull() ? m_dir->filePath(relative) : absolute;
    chooseFromMenu(stand1()->Image, action.constData());

    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->shown()[0].kind, tk::BoxKind::Error);
    QCOMPARE(m_boxes->shown()[0].text,
        QStringLiteral("Не удалось сохранить файл «%1»: %2. Выберите другую папку или другое имя.")
            .arg(QDir::toNativeSeparators(m_nextPath), reason));
    QVERIFY(surfaceImage1() == before);
    QCOMPARE(QStringList({ stand1()->Edit_B_Um->text(), stand1()->Edit_B_F->text(), stand1()->Edit_B_fi->text() }),
        fieldsBefore);
    QVERIFY(!QFileInfo(m_nextPath).isFile());
    // Neither a temporary file nor the missing folder may remain after the failure.
    QVERIFY(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    QVERIFY(window1()->isVisible());
}

void tst_Export::failedSaveKeepsExistingFile()
{
    // A file the student saved before stays whole when a later save to the
    // same name fails half way; here the write fails because the name is
    // taken by a folder whose files must not change either.
    const QString folder = m_dir->filePath(QStringLiteral("отчёт.csv"));
    // The folder takes the very name the CSV is to be saved under, so opening that name for
    // writing cannot succeed.
    QVERIFY(QDir().mkdir(folder));
    QFile inside(folder + QStringLiteral("/keep.txt"));
    QVERIFY(inside.open(QIODevice::WriteOnly));
    inside.write("keep");
    inside.close();
    m_nextPath = folder;
    chooseFromMenu(stand1()->Image, "SaveData");
    QCOMPARE(m_boxes->count(), 1);
    QVERIFY2(m_boxes->texts()[0].contains(QStringLiteral(": это имя папки.")), qPrintable(m_boxes->texts()[0]));
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(readFile(folder + QStringLiteral("/keep.txt")), QByteArray("keep"));
    // The listing also shows that no temporary file was left inside the folder.
    QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList { "keep.txt" });

    // A good save over an existing file replaces it whole.
    const QString file = m_dir->filePath(QStringLiteral("график.csv"));
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // A long filler of a letter that the CSV does not contain. If the new data were written over
    // the old without cutting it off, x bytes would remain at the end.
    old.write(QByteArray(100000, 'x'));
    old.close();
    m_nextPath = file;
    chooseFromMenu(stand1()->Image, "SaveData");
    // Still the one box from the failed save above, so the good save showed none.
    QCOMPARE(m_boxes->count(), 1);
    QVERIFY(readFile(file).startsWith(kBom + "t, с;U(t) = 1·"));
    QVERIFY(!readFile(file).contains('x'));
}

void tst_Export::rightClickOpensTheMenu()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen") && qEnvironmentVariableIsSet("QT_FATAL_WARNINGS"))
        QSKIP("the offscreen platform warns at every popup; this case runs on the X server (tst_export_x11)");
    click(stand1()->BitBtn_demonstration);
    click(stand1()->BitBtn_D_Go);
    const QPoint at(300, 100);
    // The event carries both the position in the widget and its global counterpart. The menu is
    // expected to open at the latter.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, stand1()->Image->mapToGlobal(at));
    QApplication::sendEvent(stand1()->Image, &event);
    QMenu *menu = stand1()->Image->contextMenu();
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QStringList texts;
    for (const QAction *a : menu->actions())
        texts << a->text();
    // The empty text between the report and help entries is an action without a caption, as a
    // separator has.
    QCOMPARE(texts,
        QStringList({ QStringLiteral("Копировать изображение"), QStringLiteral("Сохранить изображение…"),
            QStringLiteral("Сохранить данные (CSV)…"), QStringLiteral("Убрать маркеры"), QStringLiteral("Отчёт…"),
            QString(), QStringLiteral("Справка") }));
    // The three commands work; there are no markers to remove yet.
    for (const QAction *a : menu->actions())
        QVERIFY2(a->isEnabled() == (a->objectName() != QLatin1String("ClearMarkers")), qPrintable(a->text()));
    QCOMPARE(menu->geometry().topLeft(), stand1()->Image->mapToGlobal(at));
    // Opening it returned at once and stopped nothing.
    QVERIFY(window1()->Timer_demonstration->isActive());
    QCOMPARE(QApplication::activePopupWidget(), menu);
    menu->hide();
    click(stand1()->BitBtn_D_exit);
}

void tst_Export::menuDuringDemonstrationStopsNothing()
{
    click(stand1()->BitBtn_demonstration);
    click(stand1()->BitBtn_D_Go);
    QVERIFY(window1()->Timer_demonstration->isActive());
    const QImage atClick = surfaceImage1();

    // Preparing the menu captures the picture, as the comparison with atClick after saving shows.
    // The steps of the sweep below happen between that moment and the save.
    QMenu *menu = stand1()->Image->prepareContextMenu();
    QVERIFY(window1()->Timer_demonstration->isActive());
    // The sweep goes on while the menu is open.
    window1()->Timer_demonstrationTimer();
    QCOMPARE(stand1()->Edit_B_Um->text(), QStringLiteral("2"));
    QVERIFY(surfaceImage1() != atClick);

    // What is saved is what was right-clicked, and the sweep goes on during
    // the save dialog too.
    m_nextPath = m_dir->filePath(QStringLiteral("момент.png"));
    // Steps the sweep from inside the dialog call, as a timer tick would while a real dialog is
    // open. Um goes from 2 to 3 there, and cleanup later restores the asker saved by init.
    hstest::services().setSavePathAsker([this](QWidget *, tk::SaveKind) {
        window1()->Timer_demonstrationTimer();
        return m_nextPath;
    });
    // Uses the menu prepared above. chooseFromMenu would prepare a new one and so capture the
    // picture after the sweep had moved on.
    menu->findChild<QAction *>(QStringLiteral("SaveImage"))->trigger();
    QCOMPARE(stand1()->Edit_B_Um->text(), QStringLiteral("3"));
    QVERIFY(asRgb32(QImage(m_nextPath)) == asRgb32(atClick));
    QVERIFY(window1()->Timer_demonstration->isActive());
    QCOMPARE(m_boxes->count(), 0);
    click(stand1()->BitBtn_D_exit);
}

void tst_Export::surfaceWithoutDataOffersNoCsv()
{
    tk::SurfaceWidget surface;
    surface.resize(50, 40);
    surface.canvas().setPenColor(Qt::red);
    surface.canvas().moveTo(0, 0);
    surface.canvas().lineTo(30, 20);
    // Prepares the menu at each call, so the answer follows the data source set just before.
    const auto csvOffered
        = [&] { return surface.prepareContextMenu()->findChild<QAction *>(QStringLiteral("SaveData"))->isEnabled(); };
    QVERIFY(!csvOffered());
    // A source with nothing drawn yet offers none either; one with rows does.
    surface.setPlotDataSource([] { return tk::PlotData {}; });
    QVERIFY(!csvOffered());
    // One time and one column with one value: the smallest data that enables the command.
    surface.setPlotDataSource([] { return tk::PlotData { { 0 }, { { QStringLiteral("U, В"), { 1 } } } }; });
    QVERIFY(csvOffered());
    chooseFromMenu(&surface, "CopyImage");
    QVERIFY(asRgb32(QGuiApplication::clipboard()->image()) == asRgb32(surface.canvas().image()));
}

void tst_Export::browserDownloadsInsteadOfDialog_data()
{
    QTest::addColumn<QString>("command"); // an action of the plot's menu or of the report menu
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");

    // Each row gives the proposed file name and the first bytes that identify the format: the PNG
    // signature, the BOM for CSV, the PDF header.
    QTest::newRow("image") << "SaveImage" << QStringLiteral("график.png") << QByteArray("\x89PNG");
    QTest::newRow("data") << "SaveData" << QStringLiteral("график.csv") << kBom;
    QTest::newRow("report") << "ReportPdf" << QStringLiteral("отчёт.pdf") << QByteArray("%PDF-");
    // Where there are no printers, printing is the same download
    // (tk::Saving::printReport); here only the save command can show it.
}

void tst_Export::browserDownloadsInsteadOfDialog()
{
    QFETCH(QString, command);
    QFETCH(QString, name);
    QFETCH(QByteArray, start);

    // The browser: every file goes to the browser as a download under the
    // name the dialog would propose; no dialog, no file of ours, no box, and
    // the save folder of the session stays as it was.
    build1("5", "50", "30");
    const QString folder = hstest::services().saveFolder();
    QStringList names;
    QList<QByteArray> downloads;
    // While a downloader is set, the save commands hand it the name and the bytes. The previous
    // one is kept so the second half can save to a file again.
    const tk::Downloader before = hstest::services().setDownloader([&](const QString &file, const QByteArray &bytes) {
        names.append(file);
        downloads.append(bytes);
    });
    if (command == u"ReportPdf")
        window1()->reportMenu()->findChild<QAction *>(command)->trigger();
    else
        chooseFromMenu(stand1()->Image, command.toLatin1().constData());
    // Restored before the checks, because a failed check returns from the test at once, and the
    // lambda refers to locals that would then be gone.
    hstest::services().setDownloader(before);

    QCOMPARE(names, QStringList { name });
    // The comparison of names above has established that there was exactly one download, so the
    // first entry exists.
    QVERIFY(downloads.constFirst().startsWith(start));
    QCOMPARE(m_asked, 0);
    QCOMPARE(m_boxes->count(), 0);
    QCOMPARE(hstest::services().saveFolder(), folder);
    QVERIFY(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

    // The bytes are those the desktop writes into the file.
    m_nextPath = m_dir->filePath(name);
    // The same command with the downloader removed: now the asker is called once and the bytes
    // land in the file.
    if (command == u"ReportPdf")
        window1()->reportMenu()->findChild<QAction *>(command)->trigger();
    else
        chooseFromMenu(stand1()->Image, command.toLatin1().constData());
    QCOMPARE(m_asked, 1);
    if (command == u"ReportPdf")
        QCOMPARE(readFile(m_nextPath).size() > 0, true); // a PDF holds its time of making
    else
        QCOMPARE(readFile(m_nextPath), downloads.constFirst());
}

// Creates the QApplication that the windows, menus and clipboard need. The moc include after it
// supplies the meta-object code for a Q_OBJECT class defined in a source file.
QTEST_MAIN(tst_Export)
#include "tst_export.moc"
