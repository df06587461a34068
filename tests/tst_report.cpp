// The lab report of every stand, read back from the PDF as a teacher's
// tools read it: pdftotext finds every text and number of the page, and
// pdftoppm's rendering of the page shows the stand's plot pixel for pixel
// (each canvas pixel a square block). Also the faults of saving (a folder
// that cannot be written, a full disk, an existing file, a cancelled
// dialog), printing, the commands that reach the report, long names, a
// check under a variant and the English page.

#include "app/unit1.h"
#include "signal/numbertext.h"
#include "tests/support/appwindows.h"
#include "tests/support/scriptedboxes.h"
#include "tests/support/stend1_fixture.h"
#include "tests/support/stend2_fixture.h"
#include "tests/support/stend3_part2_fixture.h"
#include "toolkit/features/export.h"
#include "toolkit/features/report.h"
#include "toolkit/features/services.h"
#include "toolkit/platform/fonts.h"
#include "toolkit/platform/timer.h"
#include "toolkit/widgets/cursors.h"
#include "toolkit/widgets/standwindow.h"
#include "toolkit/widgets/surface.h"

#include <QAction>
#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGlyphRun>
#include <QMenu>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QShortcut>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include <cmath>
#include <functional>
#include <memory>

using namespace hstest;

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// False when the file does not open or takes fewer bytes than given; write() returns -1 on an
// error, which differs from any size. An existing file is overwritten from the start.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every white space out: pdftotext breaks the lines where the page does.
QString squeezed(QString text)
{
    // Both sides of a comparison have to pass through here, or be written without spaces:
    // "Студент: Петрова Анна" becomes "Студент:ПетроваАнна". That is why some tests below look for
    // "Оценкапреподавателя:".
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// The text of the PDF as pdftotext reads it; empty when it fails.
QString pdfText(const QString &path)
{
    QProcess run;
    // The final "-" sends the text to standard output, so no text file is left in the folder whose
    // contents some tests list.
    run.start(
        QStringLiteral("pdftotext"), { QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-") });
    // waitForFinished() is false both when the minute runs out and when the program could not be
    // started, so one check covers the two; the exit code then covers a PDF the tool refuses.
    if (!run.waitForFinished(60000) || run.exitCode() != 0)
        return {};
    return QString::fromUtf8(run.readAllStandardOutput());
}

// The rectangle crop of page 1 rendered by pdftoppm at dpi.
QImage pdfPlot(const QString &path, double dpi, const QRect &crop)
{
    // pdftoppm adds ".png" to this stem itself, and -singlefile keeps it from adding a page
    // number, so the name read back below is known. The picture lies beside the PDF and goes with
    // the temporary folder.
    const QString stem = path + QStringLiteral(".plot");
    QProcess run;
    // The crop is in pixels at this dpi, not in points. Six decimals of the dpi matter: a rounded
    // value would let the blocks of a plot hundreds of pixels wide drift away from the places the
    // caller computes.
    run.start(QStringLiteral("pdftoppm"),
        { QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi, 'f', 6), QStringLiteral("-x"),
            QString::number(crop.x()), QStringLiteral("-y"), QString::number(crop.y()), QStringLiteral("-W"),
            QString::number(crop.width()), QStringLiteral("-H"), QString::number(crop.height()),
            QStringLiteral("-singlefile"), path, stem });
    if (!run.waitForFinished(120000) || run.exitCode() != 0)
        return {};
    // One fixed format, so that two renderings can be compared with ==. If the file is missing the
    // image is null and stays null through the conversion, which callers test with isNull().
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// Answers the next real save dialog from inside its own event loop: notes
// the folder it opened in, then saves to path (typed whole into its name
// field, so the dialog never shows the path's folder) or, for an empty path,
// cancels. Whatever the dialog asks then is answered no, and the dialog
// cancelled. Lives on the test's stack around the call that opens it.
class RealSaveDialog {
public:
    // The call that opens the dialog does not return until the dialog closes, so the answer has to
    // come from inside: the timer ticks in the dialog's own event loop and looks at whichever
    // window is modal at that moment.
    explicit RealSaveDialog(const QString &path)
    {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this, path] {
            QWidget *modal = QApplication::activeModalWidget();
            // Looked at before the dialog itself: a box opened by the dialog is then the active
            // modal window, and the dialog cannot go on until it is answered. Its text is kept for
            // asked().
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                m_asked << box->text();
                box->reject();
                return;
            }
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog)
                return;
            // A folder already noted means the dialog was answered on an earlier tick and is still
            // open, for example after its question was answered no. Cancelling here keeps the test
            // from waiting without end.
            if (!m_openedIn.isEmpty()) {
                dialog->reject();
                return;
            }
            // Read before the name is typed, so it is the folder the program chose. Being
            // non-empty from now on, it also marks the dialog as answered.
            m_openedIn = dialog->directory().absolutePath();
            // This is the object name Qt's own file dialog gives its name field. When no such
            // field is found the dialog is cancelled, and the caller then sees that no file was
            // saved.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (path.isEmpty() || !name) {
                dialog->reject();
                return;
            }
            // The cast to QDialog below is needed because QFileDialog declares accept() protected;
            // the call is virtual, so the file dialog's own version still runs.
            name->setText(path);
            // Pressed from the event loop, so that this timer ticks again
            // for a box the dialog opens.
            QMetaObject::invokeMethod(
                dialog, [dialog] { static_cast<QDialog *>(dialog)->accept(); }, Qt::QueuedConnection);
        });
        m_poll.start();
    }
    // The timer's handler holds a pointer to this object, so a copy would leave the ticks writing
    // into the first one.
    RealSaveDialog(const RealSaveDialog &) = delete;
    RealSaveDialog &operator=(const RealSaveDialog &) = delete;

    // Empty until the dialog came.
    QString openedIn() const { return m_openedIn; }
    // The questions of the dialog's own boxes.
    QStringList asked() const { return m_asked; }

private:
    QTimer m_poll;
    QString m_openedIn;
    QStringList m_asked;
};

// Resolves symbolic links, so that two spellings of the temporary folder compare equal. A folder
// that does not exist gives an empty string, which differs from any folder that does.
QString canonical(const QString &folder)
{
    return QFileInfo(folder).canonicalFilePath();
}

// Any number other than 1 and 2 gives stand 3, the same fallback as in standOf().
tk::StandWindow *standWindow(int stand)
{
    switch (stand) {
    case 1:
        return menu()->stand1();
    case 2:
        return menu()->stand2();
    default:
        return menu()->stand3();
    }
}

// Found by object name, and the callers use the result without a check: a stand taking part in
// these tests has to name its plot widget "Image".
tk::SurfaceWidget *plotSurface(tk::StandWindow *window)
{
    return window->findChild<tk::SurfaceWidget *>(QStringLiteral("Image"));
}

// What the student did before the report, per stand.
enum class Scene {
    Stand1Built,
    Stand1Markers,
    Stand2Built,
    Stand3PartOneBuilt,
    Stand3PartTwoCalculating,
};

int standOf(Scene scene)
{
    switch (scene) {
    case Scene::Stand1Built:
    case Scene::Stand1Markers:
        return 1;
    case Scene::Stand2Built:
        return 2;
    default:
        return 3;
    }
}

// Calls the timer's handler directly instead of waiting for real ticks, and lets one step's
// highlight finish before the next press. The limit of 200 ticks keeps a highlight that does not
// end from hanging the test; a step button that goes disabled ends the presses early.
void runPartTwoSteps(int presses)
{
    const Controls3 *f = stand3();
    for (int press = 0; press < presses && f->BitBtn2_Next->isEnabled(); ++press) {
        click(f->BitBtn2_Next);
        for (int t = 0; t < 200 && window3()->Timer_Mig2->isActive(); ++t)
            window3()->Timer_Mig2Timer();
    }
}

// Expects the stand to be shown already, because the scenes are played with clicks on its widgets.
// Each scene that starts a trace or a highlight runs it onward here, so that the canvas is at rest
// when a test takes its snapshot.
void play(Scene scene)
{
    switch (scene) {
    case Scene::Stand1Built:
        build1(QStringLiteral("5"), QStringLiteral("50"), QStringLiteral("30"));
        break;
    case Scene::Stand1Markers: {
        build1(QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("-45"));
        // Two clicks on the oscillogram: markers A and B.
        tk::SurfaceWidget *image = stand1()->Image;
        QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(250, 100));
        QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(400, 180));
        break;
    }
    case Scene::Stand2Built:
        // Typed with a decimal comma, as the Russian interface writes numbers; the English test
        // types the same frequency as 0.25.
        typeSignals2({ QStringLiteral("3"), QStringLiteral("0,25"), QStringLiteral("45") },
            { QStringLiteral("2"), QStringLiteral("0,125"), QStringLiteral("-60") });
        click2(stand2()->BitBtn_Build_G2);
        // The curves are drawn tick by tick. Without running them out, the canvas could change
        // between the snapshots before and after a save, and the report would seem to have altered
        // it.
        runWhileTimerOn2();
        break;
    case Scene::Stand3PartOneBuilt:
        typePartOne(QStringLiteral("7"), QStringLiteral("20"), QStringLiteral("4"), QStringLiteral("-35"));
        click(stand3()->BitBtn1_Build2);
        // Ticks until tickMig() says there was nothing left to tick, so part one's highlight is
        // over.
        while (tickMig()) { }
        break;
    case Scene::Stand3PartTwoCalculating:
        typeInto(stand3()->Edit2_4Um, QStringLiteral("6"));
        typeInto(stand3()->Edit2_4fi, QStringLiteral("40"));
        click(stand3()->BitBtn2_Build1);
        // Three presses leave the calculation under way instead of finished, which partInUse()
        // needs: while part two is calculating, the report holds that part alone.
        runPartTwoSteps(3);
        break;
    }
}

// The fields of the stand and the canvas, to see that a report changes nothing.
struct StandState {
    // Each entry is "name=text" in the order findChildren() gives, which stays the same for an
    // unchanged window, so two lists can be compared entry by entry and a failure names the field.
    QStringList fields;
    QImage plot;
    friend bool operator==(const StandState &, const StandState &) = default;
};

StandState stateOf(tk::StandWindow *window)
{
    StandState state;
    const QList<QLineEdit *> fields = window->findChildren<QLineEdit *>();
    for (QLineEdit *field : fields)
        state.fields << field->objectName() + QLatin1Char('=') + field->text();
    // A deep copy, so the snapshot owns its pixels whatever is painted into the canvas afterwards.
    state.plot = plotSurface(window)->canvas().image().copy();
    return state;
}

} // namespace

// Let these enums be columns of test data. The macro specialises a template of Qt's, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Scene)
Q_DECLARE_METATYPE(tk::SaveKind)

class tst_Report : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the first two once around all tests, and init() and cleanup() around every row.
    // A slot ending in _data fills the rows for the slot of the same name without the ending.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void everyTextOfEachStand_data();
    void everyTextOfEachStand();
    void plotPixelsOfEachStand_data();
    void plotPixelsOfEachStand();
    void partInUse();
    void checkUnderVariant_data();
    void checkUnderVariant();
    void longNames_data();
    void longNames();
    void pageFullOfValues();
    void everyCharacterDrawn_data();
    void everyCharacterDrawn();
    void longestValuesWhole_data();
    void longestValuesWhole();
    void frequencyUnitInEveryMode_data();
    void frequencyUnitInEveryMode();
    void unwritableTarget_data();
    void unwritableTarget();
    void fullDisk();
    void existingFileIsAskedFor();
    void cancelledDialogs();
    void folderRememberedAfterSuccessOnly_data();
    void folderRememberedAfterSuccessOnly();
    void printing();
    void dialogHoldsTheDemonstration();
    void commandsOfEachStand_data();
    void commandsOfEachStand();
    void english();

private:
    // Saves the report of window through its command, the save dialog
    // answering path.
    void save(tk::StandWindow *window, const QString &path);
    // Only joins the names: the file is not created, nor are folders within the name. The folder
    // is new for each row, so files of one row cannot be taken for those of another.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    void showStand(int stand);

    std::unique_ptr<AppWindows> m_windows;
    std::unique_ptr<ScriptedBoxes> m_boxes;
    std::unique_ptr<QTemporaryDir> m_dir;
    // What init() replaced in the services, put back by cleanup().
    tk::SavePathAsker m_previousAsker;
    tk::PrintAsker m_previousPrinter;
    QString m_nextPath;
    int m_asked = 0;
    // The stand cleanup() has to close, set by showStand(). A test that destroys or closes the
    // windows itself sets it back to null.
    tk::StandWindow *m_shown = nullptr;
};

void tst_Report::initTestCase()
{
    // A skip in initTestCase() skips every test of the class, so no test below needs to ask
    // whether the two tools are there.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("poppler-utils (pdftotext, pdftoppm) are not installed: tools/install-deps test");
    m_windows = std::make_unique<AppWindows>();
}

void tst_Report::cleanupTestCase()
{
    m_windows.reset();
}

void tst_Report::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_boxes = std::make_unique<ScriptedBoxes>(services());
    m_asked = 0;
    // Installed in place of the dialog, so no window waits for a person. Only a PDF gets a path; a
    // request for another kind of file is answered as cancelled.
    m_previousAsker = services().setSavePathAsker([this](QWidget *, tk::SaveKind kind) {
        ++m_asked;
        return kind == tk::SaveKind::Pdf ? m_nextPath : QString();
    });
    // False means cancelled: a test that sets no print asker of its own sends nothing to a
    // printer.
    m_previousPrinter = services().setPrintAsker([](QWidget *, QPrinter &) { return false; });
    services().lab().setStudent(QStringLiteral("Петрова Анна Сергеевна"));
    services().lab().setGroup(QStringLiteral("ЭТ-21"));
}

void tst_Report::cleanup()
{
    // Null when the row was skipped before a stand was shown, or when the test closed it itself.
    // Closing comes before the boxes are dropped, so a box shown on closing would still be
    // answered by the script.
    if (m_shown)
        m_shown->close();
    m_shown = nullptr;
    services().setSavePathAsker(m_previousAsker);
    services().setPrintAsker(m_previousPrinter);
    // The lab data outlives the row, so a variant set by one test would otherwise appear on the
    // pages of the next. Variant 0 is the state in which the page says "не задан".
    services().lab().setVariant(0);
    services().lab().setStudent({});
    services().lab().setGroup({});
    m_boxes.reset();
    m_dir.reset();
}

void tst_Report::showStand(int stand)
{
    m_shown = standWindow(stand);
    m_shown->show();
}

// Goes through the menu's action, not saveReport(), so the link from the command to the report is
// tested as well. The action has done its work when trigger() returns, and callers read the file
// right after. The path reaches the report only while the asker from init() is in place.
void tst_Report::save(tk::StandWindow *window, const QString &target)
{
    m_nextPath = target;
    window->reportMenu()->findChild<QAction *>(QStringLiteral("ReportPdf"))->trigger();
    // HS_KEEP_REPORTS=<folder> keeps a copy of each report, to look at.
    const QString keep = qEnvironmentVariable("HS_KEEP_REPORTS");
    // A save that was meant to fail may leave no file, and then there is nothing to copy.
    if (!keep.isEmpty() && QFileInfo::exists(target)) {
        // For the row "stand 1, markers" the name is everyTextOfEachStand-stand_1_markers.pdf:
        // each run of other characters becomes one underscore. A test without rows has an empty
        // tag, and a second save in one row replaces the copy of the first.
        const QString name = QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('-')
            + QString::fromUtf8(QTest::currentDataTag())
                  .replace(QRegularExpression(QStringLiteral("\\W+")), QStringLiteral("_"))
            + QStringLiteral(".pdf");
        // QFile::copy() does not overwrite, so a copy kept from an earlier run has to go first.
        QFile::remove(keep + QLatin1Char('/') + name);
        QFile::copy(target, keep + QLatin1Char('/') + name);
    }
}

void tst_Report::everyTextOfEachStand_data()
{
    QTest::addColumn<Scene>("scene");
    // Texts the page must hold besides the fields the window shows.
    QTest::addColumn<QStringList>("texts");

    // The texts give the name a field carries and the value play() typed into it, so a change of a
    // value there has to be made here too.
    QTest::newRow("stand 1") << Scene::Stand1Built
                             << QStringList { "Знакомство с гармоническими колебаниями", "Построение графика",
                                    "Амплитуда Um, вольты: 5", "Частота F, в единицах из списка под полем: 50",
                                    "Начальная фаза φ, градусы: 30", "Единицы частоты F: герц", "Осциллограмма" };
    QTest::newRow("stand 1, markers") << Scene::Stand1Markers
                                      << QStringList { "Амплитуда Um, вольты: 2", "Начальная фаза φ, градусы: -45",
                                             "маркер A:", "маркер B:" };
    QTest::newRow("stand 2") << Scene::Stand2Built
                             << QStringList { "Векторное представление гармонических колебаний", "Построение графиков",
                                    "Амплитуда U1, В: 3", "Частота U1, Гц: 0,25", "Начальная фаза U1, градусы: 45",
                                    "Амплитуда U2, В: 2", "Частота U2, Гц: 0,125", "Начальная фаза U2, градусы: -60",
                                    "Графики" };
    QTest::newRow("stand 3, part one") << Scene::Stand3PartOneBuilt
                                       << QStringList { "Символическое представление гармонических колебаний", "Часть1",
                                              "Амплитуда U1, В: 7", "Начальная фаза U1, градусы: 20",
                                              "Модуль комплексной амплитуды U1, В: 7",
                                              "Аргумент комплексной амплитуды U1, градусы: 20", "Амплитуда U2, В: 4",
                                              "Начальная фаза U2, градусы: -35",
                                              "Векторная диаграмма и осциллограмма" };
    QTest::newRow("stand 3, part two") << Scene::Stand3PartTwoCalculating
                                       << QStringList { "Символическое представление гармонических колебаний", "Часть2",
                                              "Um показательной формы, В: 6", "φ показательной формы, градусы: 40" };
}

void tst_Report::everyTextOfEachStand()
{
    QFETCH(Scene, scene);
    QFETCH(QStringList, texts);

    showStand(standOf(scene));
    play(scene);
    // Taken before saving: it is the list of values the page is then searched for.
    const tk::Report report = m_shown->report();
    const StandState before = stateOf(m_shown);
    const QString file = path(QStringLiteral("отчёт.pdf"));
    // Playing the scene may have shown boxes already, so only those added by the save are checked.
    const int boxes = m_boxes->count();
    save(m_shown, file);
    QCOMPARE(m_asked, 1);
    QCOMPARE(m_boxes->count(), boxes);
    // Making a report must leave each field's text and the canvas as they were, also in the middle
    // of a calculation.
    QCOMPARE(stateOf(m_shown), before);

    const QString text = squeezed(pdfText(file));
    QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
    const QDate today = QDate::currentDate();
    QStringList wanted = texts;
    wanted << "Kortiwan. Гармонические колебания"
           << "Студент: Петрова Анна Сергеевна"
           << "Группа: ЭТ-21"
           << "Вариант: не задан" << today.toString(QStringLiteral("dd.MM.yyyy"))
           << "Оценка преподавателя:" << m_shown->windowTitle();
    // Every value of every frame the window reports, as the page writes it.
    QVERIFY(!report.frames.empty());
    // Besides the texts listed by hand, everything the stand itself reports is looked for, so a
    // field added to a report later is covered without a new row.
    for (const tk::ReportFrame &frame : report.frames) {
        wanted << frame.title;
        for (const tk::ReportValue &value : frame.values)
            wanted << value.name + QLatin1Char(':') + value.value;
    }
    for (const tk::ReportPlot &plot : report.plots)
        wanted << plot.name << plot.markers;
    for (const QString &want : std::as_const(wanted)) {
        QVERIFY2(text.contains(squeezed(want)),
            qPrintable(QStringLiteral("«%1» is not in the report:\n%2").arg(want, pdfText(file))));
    }
    // The page ends a shortened text with an ellipsis, as longNames() checks; here nothing may be
    // shortened.
    QVERIFY(!text.contains(QStringLiteral("…")));
}

void tst_Report::plotPixelsOfEachStand_data()
{
    QTest::addColumn<Scene>("scene");
    QTest::newRow("stand 1, markers") << Scene::Stand1Markers;
    QTest::newRow("stand 2") << Scene::Stand2Built;
    QTest::newRow("stand 3, part one") << Scene::Stand3PartOneBuilt;
    QTest::newRow("stand 3, part two") << Scene::Stand3PartTwoCalculating;
}

void tst_Report::plotPixelsOfEachStand()
{
    QFETCH(Scene, scene);

    showStand(standOf(scene));
    play(scene);
    const tk::Report report = m_shown->report();
    QCOMPARE(report.plots.size(), size_t(1));
    // Compared after conversion to the plot's format below, because images of different formats
    // are not equal even when they show the same colours.
    const QImage canvas = plotSurface(m_shown)->canvas().image();
    const QImage plot = report.plots[0].image;
    QCOMPARE(plot.size(), canvas.size());
    if (scene == Scene::Stand1Markers) {
        // The markers are painted into the report's copy, never into the canvas.
        QVERIFY(plot != canvas.convertToFormat(plot.format()));
        QCOMPARE(tk::cursorsOf(stand1()->Image).markerCount(0), 2);
    } else {
        QVERIFY(plot == canvas.convertToFormat(plot.format()));
    }

    // The unit of the layout's rectangles: 1200 to the inch. The same number has to go into
    // reportPdf() and into the conversion to page pixels.
    constexpr int kResolution = 1200;
    tk::ReportLayout layout;
    const QByteArray pdf = tk::reportPdf(report, &layout, kResolution);
    const QString file = path(QStringLiteral("plot.pdf"));
    QVERIFY(writeFile(file, pdf));
    QCOMPARE(layout.plots.size(), size_t(1));

    // The plot's part of the page, rendered so that each canvas pixel is
    // 8 x 8 page pixels: every page pixel wholly inside a canvas pixel's
    // square, but for a one-pixel rim, has exactly its colour. A smoothed
    // plot would blend them near every edge of a line.
    constexpr int kSide = 8;
    // The dpi is chosen to make a canvas pixel 8 page pixels wide. For a plot 609 pixels wide
    // placed on 7308 units, a canvas pixel takes 12 units; 8 * 1200 * 609 / 7308 gives 800 dpi,
    // the scale is 800 / 1200, and 12 units become 8 page pixels.
    const QRectF target = layout.plots[0];
    const double dpi = kSide * kResolution * plot.width() / target.width();
    const double scale = dpi / kResolution;
    // The crop starts one pixel before the plot and is 3 pixels larger than it, so that cutting
    // the corner to whole pixels loses nothing at any edge.
    const QPoint corner(int(target.left() * scale) - 1, int(target.top() * scale) - 1);
    const QImage page = pdfPlot(file, dpi, QRect(corner, QSize(plot.width() * kSide + 3, plot.height() * kSide + 3)));
    QVERIFY(!page.isNull());
    // Where the plot starts within the crop, from 1 up to but not including 2, since the corner
    // was cut down to a whole pixel and moved back by one. The fraction has to be kept, or the
    // blocks would be looked for in the wrong place.
    const double originX = target.left() * scale - corner.x();
    const double originY = target.top() * scale - corner.y();
    int wrong = 0;
    QString first;
    for (int y = 0; y < plot.height(); ++y) {
        // With an origin of 1.25 the first block covers 1.25 to 9.25. The pixels wholly inside are
        // 2 to 8, and without the one-pixel rim 3 to 7 are compared, five in each direction.
        const int top = int(std::ceil(originY + y * kSide)) + 1;
        const int bottom = int(std::floor(originY + (y + 1) * kSide)) - 2;
        for (int x = 0; x < plot.width(); ++x) {
            // The alpha byte is set on both sides, so that only the colours decide.
            const QRgb want = plot.pixel(x, y) | 0xff000000u;
            const int left = int(std::ceil(originX + x * kSide)) + 1;
            const int right = int(std::floor(originX + (x + 1) * kSide)) - 2;
            for (int py = top; py <= bottom; ++py) {
                for (int px = left; px <= right; ++px) {
                    const QRgb got = page.pixel(px, py) | 0xff000000u;
                    // Counts each differing pixel but describes the first alone: a shifted plot
                    // would otherwise produce many thousands of messages.
                    if (got != want && wrong++ == 0)
                        first = QStringLiteral("canvas (%1, %2) is %3, page (%4, %5) is %6")
                                    .arg(x)
                                    .arg(y)
                                    .arg(want, 8, 16)
                                    .arg(px)
                                    .arg(py)
                                    .arg(got, 8, 16);
                }
            }
        }
    }
    QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 page pixels differ; %2").arg(wrong).arg(first)));
}

void tst_Report::partInUse()
{
    // Stand 3 reports the part that runs; at rest, both parts whose fields
    // hold anything.
    showStand(3);
    play(Scene::Stand3PartTwoCalculating);
    QStringList titles;
    for (const tk::ReportFrame &frame : m_shown->report().frames)
        titles << frame.title;
    QCOMPARE(titles, QStringList { "Часть2" });

    // Closing has to clear what part two was given: with its 6 and 40 still in the fields, the
    // second report would list both parts instead of "Часть1" alone.
    m_shown->close();
    showStand(3);
    play(Scene::Stand3PartOneBuilt);
    titles.clear();
    for (const tk::ReportFrame &frame : m_shown->report().frames)
        titles << frame.title;
    QCOMPARE(titles, QStringList { "Часть1" });
}

void tst_Report::checkUnderVariant_data()
{
    // The button that starts the check and the object names of two answer fields. Part two of
    // stand 3 has other fields than the rest, so its row puts Edit3_Um and Edit3_fi into these
    // columns.
    QTest::addColumn<int>("stand");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("T");
    QTest::addColumn<QByteArray>("dT");

    QTest::newRow("stand 1") << 1 << QByteArray("BitBtn_examination") << QByteArray("Edit_E_T")
                             << QByteArray("Edit_E_dT");
    QTest::newRow("stand 2") << 2 << QByteArray("BitBtn_examination") << QByteArray("Edit_Ex_T")
                             << QByteArray("Edit_Ex_dT");
    QTest::newRow("stand 3, part one") << 3 << QByteArray("BitBtn1_examination") << QByteArray("Edit_Ex_T")
                                       << QByteArray("Edit_Ex_dT");
    QTest::newRow("stand 3, part two") << 3 << QByteArray("BitBtn2_Examination") << QByteArray("Edit3_Um")
                                       << QByteArray("Edit3_fi");
}

void tst_Report::checkUnderVariant()
{
    QFETCH(int, stand);
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, T);
    QFETCH(QByteArray, dT);

    // Set before the check is begun, as a student would choose it; cleanup() takes it off again.
    QVERIFY(services().lab().setVariant(7));
    showStand(stand);
    click(control<QPushButton>(m_shown, start.constData()));
    if (stand == 2)
        runWhileTimerOn2(); // the exercise's curves traced
    // What the stands do under a variant at the start of a check.
    m_shown->showExercise({ 7, 2 });
    // Read after the check has begun and the exercise is shown. They must not be empty: an empty
    // value would be found on nearly any page, and the search below would prove nothing.
    const QString shownT = control<QLineEdit>(m_shown, T.constData())->text();
    const QString shownDT = control<QLineEdit>(m_shown, dT.constData())->text();
    QVERIFY(!shownT.isEmpty() && !shownDT.isEmpty());

    const QString file = path(QStringLiteral("проверка.pdf"));
    save(m_shown, file);
    const QString text = squeezed(pdfText(file));
    // The page names a value by its field's accessible name, so the expected text is built from
    // the widget itself.
    const QString name = control<QLineEdit>(m_shown, T.constData())->accessibleName();
    const QString nameD = control<QLineEdit>(m_shown, dT.constData())->accessibleName();
    for (const QString &want : { QStringLiteral("Вариант: 7, задание 2"), name + QLatin1Char(':') + shownT,
             nameD + QLatin1Char(':') + shownDT }) {
        QVERIFY2(text.contains(squeezed(want)), qPrintable(want + QStringLiteral(" not in ") + text));
    }
    // The stand's own name, without the exercise the title adds.
    QVERIFY(m_shown->windowTitle().endsWith(QStringLiteral(" — вариант 7, задание 2")));
    // Takes what stands before the first " — ", so a title "X — вариант 7, задание 2" gives "X".
    QCOMPARE(m_shown->report().stand, m_shown->windowTitle().section(QStringLiteral(" — "), 0, 0));
    // The window is shared by all rows, so the exercise is taken out of its title again.
    m_shown->showExercise({});
}

void tst_Report::longNames_data()
{
    QTest::addColumn<QString>("student");
    QTest::addColumn<bool>("whole");

    // Numbered words, so a piece taken from the wrong place of the name would not match its
    // beginning. Ten words of 21 characters and fourteen of 22 make 518, which are then cut to
    // 500.
    QString long500;
    for (int i = 0; long500.size() < 500; ++i)
        long500 += QStringLiteral("Константинопольский%1 ").arg(i);
    long500.truncate(500);
    // Offers no place to break the line, so the page has to shorten it within the word.
    QString unbroken(500, QChar(u'Ж'));
    QTest::newRow("500 characters with spaces") << long500 << false;
    QTest::newRow("500 characters without a space") << unbroken << false;
    QTest::newRow("Greek") << QStringLiteral("Αλέξανδρος Παπαδόπουλος") << true;
    QTest::newRow("emoji") << QStringLiteral("Анна 😀 Смирнова") << true;
    QTest::newRow("empty: a line to write on") << QString() << true;
}

void tst_Report::longNames()
{
    QFETCH(QString, student);
    QFETCH(bool, whole);

    services().lab().setStudent(student);
    services().lab().setGroup(student);
    showStand(1);
    const QString file = path(QStringLiteral("имя.pdf"));
    save(m_shown, file);
    const QString text = squeezed(pdfText(file));
    QVERIFY(!text.isEmpty());
    // The page draws the emoji (from a fallback font), but pdftotext does
    // not read characters beyond the Basic Multilingual Plane back from the
    // fonts Qt embeds: those are left out of the comparison.
    QString name = squeezed(student);
    // Goes from the end, so a removal does not shift the characters still to be looked at. An
    // emoji takes two units of the string, and both are surrogates: "Анна 😀 Смирнова" is looked
    // for as "АннаСмирнова".
    for (qsizetype i = name.size() - 1; i >= 0; --i) {
        if (name[i].isSurrogate())
            name.remove(i, 1);
    }
    if (student.isEmpty()) {
        QVERIFY(text.contains(QStringLiteral("Студент:_____")));
        QVERIFY(text.contains(QStringLiteral("Группа:_____")));
    } else if (whole) {
        QVERIFY2(text.contains(QStringLiteral("Студент:") + name), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Группа:") + name), qPrintable(text));
    } else {
        // Shortened, visibly: a good part of the name, then «…».
        const qsizetype at = text.indexOf(QStringLiteral("Студент:"));
        // The label with its colon is 8 characters long, so the name starts at +8 and ends before
        // the next ellipsis. If there is no ellipsis, the piece cut out here has no meaning, and
        // the check that follows it fails the test.
        QVERIFY(at >= 0);
        const QString shown = text.mid(at + 8, text.indexOf(QStringLiteral("…"), at) - at - 8);
        QVERIFY2(text.indexOf(QStringLiteral("…"), at) > at, qPrintable(text));
        QVERIFY2(shown.size() > 100 && name.startsWith(shown), qPrintable(shown));
        // Only the first 100 characters, because the group may be cut at another place than the
        // student's name.
        QVERIFY(text.contains(QStringLiteral("Группа:") + shown.left(100)));
        // The rest of the page is still there.
        QVERIFY(text.contains(QStringLiteral("Оценкапреподавателя:")));
        QVERIFY(text.contains(squeezed(stand1()->Edit_B_Um->accessibleName())));
    }
}

void tst_Report::pageFullOfValues()
{
    // More values than a page holds: the page says how many it left out,
    // and the teacher's line stays.
    tk::Report report;
    // Built by hand, without a window, since reportPdf() needs only the data.
    report.stand = QStringLiteral("Стенд");
    tk::ReportFrame frame { QStringLiteral("Рамка"), {} };
    for (int i = 0; i < 400; ++i)
        frame.values.push_back({ QStringLiteral("Величина %1").arg(i), QString::number(i) });
    report.frames.push_back(frame);
    tk::ReportLayout layout;
    const QString file = path(QStringLiteral("много.pdf"));
    QVERIFY(writeFile(file, tk::reportPdf(report, &layout)));
    // Without this the case would pass without testing anything if the page came to hold all 400
    // values. The number itself is taken from the layout, so it can change with the page's design.
    QVERIFY(layout.valuesLeftOut > 0);
    const QString text = squeezed(pdfText(file));
    QVERIFY(text.contains(squeezed(QStringLiteral("не уместившихся на странице: %1").arg(layout.valuesLeftOut))));
    // The values left out must not be the first ones.
    QVERIFY(text.contains(QStringLiteral("Величина0:0")));
    QVERIFY(text.contains(QStringLiteral("Оценкапреподавателя:")));
}

void tst_Report::everyCharacterDrawn_data()
{
    QTest::addColumn<QString>("group");
    QTest::newRow("woman scientist") << QStringLiteral("ЭТ-21 👩‍🔬");
    QTest::newRow("test tube") << QStringLiteral("🧪 химики");
    QTest::newRow("grinning face") << QStringLiteral("😀");
    QTest::newRow("Arabic") << QStringLiteral("مجموعة");
    QTest::newRow("Hebrew") << QStringLiteral("קבוצה");
    QTest::newRow("Greek") << QStringLiteral("Ομάδα");
}

void tst_Report::everyCharacterDrawn()
{
    // A character the page's font lacks comes from a fallback font that has
    // it as an outline: never the empty box of a missing glyph, nor a colour
    // bitmap, which the PDF does not show.
    QFETCH(QString, group);

    // Nothing is painted on this writer. It serves as the device for the text layouts, so that
    // fonts are chosen as they are for a PDF and not for the screen.
    QBuffer unused;
    QPdfWriter device(&unused);
    const QFont font = tk::reportFont(10, true);
    // Goes by code points: an emoji is two units of a QString but one character here.
    for (const char32_t c : group.toUcs4()) {
        // Joiners and spaces have no outline.
        if (QChar::category(c) == QChar::Other_Format || QChar::isSpace(c))
            continue;
        // One character at a time, so a failure names the one at fault. The layout picks the
        // fallback font, and its glyph runs tell which font was used in the end.
        QTextLayout layout(QString::fromUcs4(&c, 1), font, &device);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QVERIFY(!runs.isEmpty());
        for (const QGlyphRun &run : runs) {
            // Glyph 0 is the missing-glyph box of a font. A glyph with a number but an empty path
            // is one without an outline, such as a colour bitmap.
            for (const quint32 glyph : run.glyphIndexes()) {
                const QString what
                    = QStringLiteral("U+%1 in %2").arg(quint32(c), 4, 16).arg(run.rawFont().familyName());
                QVERIFY2(glyph != 0, qPrintable(what + QStringLiteral(": no glyph")));
                QVERIFY2(
                    !run.rawFont().pathForGlyph(glyph).isEmpty(), qPrintable(what + QStringLiteral(": no outline")));
            }
        }
    }

    // And the page prints them: it differs from the page with the box of a
    // missing glyph (that of U+10FFFD, which no font has) for each of them.
    QString boxes;
    for (const char32_t c : group.toUcs4()) {
        const bool keep = c < 0x80 || QChar::category(c) == QChar::Other_Format || QChar::isSpace(c);
        boxes += keep ? QString::fromUcs4(&c, 1) : QStringLiteral("\U0010FFFD");
    }
    tk::Report report;
    report.stand = QStringLiteral("Стенд");
    // A fixed time, the same on both pages; the current one could differ between them and make the
    // pages unequal by itself.
    report.made = QDateTime(QDate(2026, 9, 1), QTime(9, 0));
    const auto page = [&](const QString &name, const QString &file) {
        report.group = name;
        if (!writeFile(file, tk::reportPdf(report)))
            return QImage();
        // A whole A4 page at 100 dpi: 8.27 by 11.69 inches.
        return pdfPlot(file, 100, QRect(0, 0, 827, 1169));
    };
    const QImage drawn = page(group, path(QStringLiteral("группа.pdf")));
    const QImage missing = page(boxes, path(QStringLiteral("квадраты.pdf")));
    // Has to come before the comparison: a null image also differs from a drawn page, so a failed
    // rendering would pass for success.
    QVERIFY(!drawn.isNull() && !missing.isNull());
    QVERIFY(drawn != missing);
}

void tst_Report::longestValuesWhole_data()
{
    QTest::addColumn<int>("stand");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArrayList>("fields");

    QTest::newRow("stand 1") << 1 << QByteArray("BitBtn_examination") << QByteArrayList { "Edit_E_T", "Edit_E_dT" };
    QTest::newRow("stand 2") << 2 << QByteArray("BitBtn_examination") << QByteArrayList { "Edit_Ex_T", "Edit_Ex_dT" };
    QTest::newRow("stand 3, part one") << 3 << QByteArray("BitBtn1_examination")
                                       << QByteArrayList { "Edit_Ex_T", "Edit_Ex_dT" };
    QTest::newRow("stand 3, part two") << 3 << QByteArray("BitBtn2_Examination")
                                       << QByteArrayList { "Edit3_Um", "Edit3_fi", "Edit3_Uma", "Edit3_Ump" };
}

void tst_Report::longestValuesWhole()
{
    // The longest texts a check's field can show, 15 significant digits
    // with a sign, leading zeros or an exponent: each on one line of the
    // page, beside its name.
    QFETCH(int, stand);
    QFETCH(QByteArray, start);
    QFETCH(QByteArrayList, fields);

    showStand(stand);
    click(control<QPushButton>(m_shown, start.constData()));
    if (stand == 2)
        runWhileTimerOn2();
    // Long double literals, so all 15 digits reach the conversion. The two checks below pin the
    // texts themselves: if the number format changed, the rows would no longer hold the longest
    // texts.
    const QString longest[] = { sig::NumberToText(-0.000107758620689655L), sig::NumberToText(-1.07758620689655e-300L),
        sig::NumberToText(-123456789012345.0L), sig::NumberToText(-9.99999999999999e299L) };
    QCOMPARE(longest[0], QStringLiteral("-0,000107758620689655"));
    QCOMPARE(longest[1], QStringLiteral("-1,07758620689655E-300"));
    QStringList wanted;
    // Part two has four fields and takes all four texts; the other rows have two fields and take
    // the first two.
    for (qsizetype i = 0; i < fields.size(); ++i) {
        auto *field = control<QLineEdit>(m_shown, fields[i].constData());
        field->setText(longest[i % std::size(longest)]);
        wanted << field->accessibleName() + QStringLiteral(": ") + field->text();
    }
    const QString file = path(QStringLiteral("проверка.pdf"));
    save(m_shown, file);
    // Not squeezed, unlike elsewhere: the line breaks are what is tested. Runs of spaces become
    // one, and a whole line has to equal "name: value", so a value moved to the next line is not
    // found.
    const QString text = pdfText(file);
    QStringList lines;
    for (const QString &line : text.split(u'\n'))
        lines << line.simplified();
    for (const QString &want : std::as_const(wanted))
        QVERIFY2(lines.contains(want), qPrintable(QStringLiteral("no line «%1» in:\n%2").arg(want, text)));
}

void tst_Report::frequencyUnitInEveryMode_data()
{
    QTest::addColumn<QString>("mode");
    // The index of the unit in the stand's list; the text beside it is what the list and the page
    // must then show.
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("unitText");

    QTest::newRow("built in kilohertz") << "build" << 1 << "килогерц";
    // The check disables the list; the answer is still read in its unit.
    QTest::newRow("check begun in kilohertz") << "check" << 1 << "килогерц";
    QTest::newRow("check begun in megahertz") << "check" << 2 << "мегагерц";
    // A running demonstration disables it too, showing the demonstration's.
    QTest::newRow("demonstration in megahertz") << "demonstration" << 2 << "мегагерц";
}

void tst_Report::frequencyUnitInEveryMode()
{
    QFETCH(QString, mode);
    QFETCH(int, unit);
    QFETCH(QString, unitText);

    showStand(1);
    const Controls1 *f = stand1();
    if (mode == u"build") {
        build1(QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("10"), unit);
    } else if (mode == u"check") {
        // Chosen before the check begins, because the check disables this list.
        f->ComboBox_Build_Hz->setCurrentIndex(unit);
        click(f->BitBtn_examination);
        typeInto(f->Edit_B_F, QStringLiteral("0,4"));
    } else {
        click(f->BitBtn_demonstration);
        // The demonstration has a unit list of its own. After the start, the main list must show
        // the unit chosen here, which is checked below.
        f->ComboBox_demo_Hz->setCurrentIndex(unit);
        click(f->BitBtn_D_Go);
    }
    QCOMPARE(f->ComboBox_Build_Hz->currentText(), unitText);
    QCOMPARE(f->ComboBox_Build_Hz->isEnabled(), mode == u"build");

    // The frequency, then its unit, as the window shows them.
    QStringList shown;
    for (const tk::ReportFrame &frame : m_shown->report().frames) {
        for (const tk::ReportValue &value : frame.values)
            shown << value.name + QStringLiteral(": ") + value.value;
    }
    const QString frequency = f->Edit_B_F->accessibleName() + QStringLiteral(": ") + f->Edit_B_F->text();
    const QString units = f->ComboBox_Build_Hz->accessibleName() + QStringLiteral(": ") + unitText;
    QVERIFY2(shown.contains(frequency), qPrintable(shown.join(u'\n')));
    // The unit has to come after the frequency it belongs to. A unit that is missing gives -1 and
    // fails as well, since the frequency was found just above.
    QVERIFY2(shown.indexOf(units) > shown.indexOf(frequency), qPrintable(shown.join(u'\n')));
    const QString file = path(QStringLiteral("единицы.pdf"));
    save(m_shown, file);
    QVERIFY2(squeezed(pdfText(file)).contains(squeezed(units)), qPrintable(pdfText(file)));
}

void tst_Report::unwritableTarget_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no such folder") << "нет/отчёт.pdf"
                                    << "такой папки нет";
    // Not even root may create a file there.
    QTest::newRow("no write permission") << "/proc/self/отчёт.pdf"
                                         << "нет права записи в эту папку или в этот файл";
}

void tst_Report::unwritableTarget()
{
    QFETCH(QString, target);
    QFETCH(QString, reason);

    showStand(1);
    play(Scene::Stand1Markers);
    const StandState before = stateOf(m_shown);
    // A target starting with a slash is used as it is; the other one lies in a folder "нет" inside
    // the temporary folder, which nobody creates.
    const QString file = target.startsWith(u'/') ? target : path(target);
    save(m_shown, file);
    // The boxes are new for each row, so this also says that building the curve and setting the
    // markers showed none.
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->shown()[0].kind, tk::BoxKind::Error);
    QCOMPARE(m_boxes->shown()[0].text,
        QStringLiteral("Не удалось сохранить файл «%1»: %2. Выберите другую папку или другое имя.").arg(file, reason));
    QVERIFY(!QFileInfo::exists(file));
    QCOMPARE(stateOf(m_shown), before);
    // The markers are no part of the snapshot, so they are counted apart.
    QCOMPARE(tk::cursorsOf(stand1()->Image).markerCount(0), 2);
    QVERIFY(m_shown->isVisible());
}

void tst_Report::fullDisk()
{
    // A small file system, filled up but for a little: the report does not
    // fit, the old report there stays whole, and the box says why.
    const QString mount = path(QStringLiteral("full"));
    QVERIFY(QDir().mkdir(mount));
    QProcess run;
    run.start(QStringLiteral("mount"), { "-t", "tmpfs", "-o", "size=64k", "tmpfs", mount });
    // Mounting fails for an ordinary user, and then the case is skipped, not failed.
    if (!run.waitForFinished(10000) || run.exitCode() != 0)
        QSKIP("cannot mount a small tmpfs here (needs root)");
    // Unmounts on every way out, also when a check fails, and before cleanup() removes the folder.
    // The filler below is declared later and so is closed earlier; a file still open there would
    // keep the mount busy.
    auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), { mount }); });
    const QByteArray old = "%PDF old report";
    QVERIFY(writeFile(mount + QStringLiteral("/отчёт.pdf"), old));
    QFile filler(mount + QStringLiteral("/filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    // Flushed after each kilobyte: without that the bytes would wait in the file's buffer and the
    // full disk would not be noticed here.
    while (filler.write(QByteArray(1024, 'x')) == 1024 && filler.flush()) { }
    filler.close();

    showStand(2);
    play(Scene::Stand2Built);
    const StandState before = stateOf(m_shown);
    m_boxes->queue(tk::Answer::Yes); // replace the old report
    save(m_shown, mount + QStringLiteral("/отчёт.pdf"));
    // First the question about replacing, then the error. The answer yes must not cost the student
    // the old file when the new one does not fit.
    QCOMPARE(m_boxes->count(), 2);
    QCOMPARE(m_boxes->shown()[0].kind, tk::BoxKind::Question);
    QCOMPARE(m_boxes->shown()[1].kind, tk::BoxKind::Error);
    QVERIFY2(m_boxes->shown()[1].text.contains(QStringLiteral("данные не записались (возможно, диск заполнен)")),
        qPrintable(m_boxes->shown()[1].text));
    QCOMPARE(readFile(mount + QStringLiteral("/отчёт.pdf")), old);
    QCOMPARE(stateOf(m_shown), before);
}

void tst_Report::existingFileIsAskedFor()
{
    showStand(1);
    play(Scene::Stand1Built);
    const QString file = path(QStringLiteral("отчёт.pdf"));
    const QByteArray old = "the report of last week";
    QVERIFY(writeFile(file, old));

    m_boxes->queue(tk::Answer::No);
    save(m_shown, file);
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->shown()[0].kind, tk::BoxKind::Question);
    QCOMPARE(m_boxes->shown()[0].text, QStringLiteral("Файл «%1» уже существует. Заменить его?").arg(file));
    QCOMPARE(readFile(file), old);
    // The folder holds the old file and nothing else, so a refused save leaves no temporary file
    // behind.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList { "отчёт.pdf" });

    m_boxes->queue(tk::Answer::Yes);
    save(m_shown, file);
    // The count runs on from the first save: one question then, one now, and no other box.
    QCOMPARE(m_boxes->count(), 2);
    QVERIFY(readFile(file).startsWith("%PDF-"));
    QVERIFY(squeezed(pdfText(file)).contains(QStringLiteral("Амплитуда")));
}

void tst_Report::cancelledDialogs()
{
    showStand(2);
    play(Scene::Stand2Built);
    const StandState before = stateOf(m_shown);
    m_nextPath.clear();
    m_shown->reportMenu()->findChild<QAction *>(QStringLiteral("ReportPdf"))->trigger();
    QCOMPARE(m_asked, 1);
    int printAsked = 0;
    // Names an output file and still answers cancelled. Were the answer ignored, the page would be
    // printed into the temporary folder, and the check that the folder is empty would show it.
    services().setPrintAsker([&](QWidget *, QPrinter &printer) {
        ++printAsked;
        printer.setOutputFileName(path(QStringLiteral("printed.pdf")));
        return false;
    });
    m_shown->reportMenu()->findChild<QAction *>(QStringLiteral("ReportPrint"))->trigger();
    QCOMPARE(printAsked, 1);
    QCOMPARE(m_boxes->count(), 0);
    QVERIFY(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    QCOMPARE(stateOf(m_shown), before);
}

void tst_Report::folderRememberedAfterSuccessOnly_data()
{
    QTest::addColumn<tk::SaveKind>("kind");
    QTest::addColumn<QString>("refusing");

    // Not even root may create a file in /proc/self; and in /proc the file
    // dialog itself can hang, reading /proc/kmsg.
    QTest::newRow("PDF into /proc/self") << tk::SaveKind::Pdf << "/proc/self/второй.pdf";
    QTest::newRow("PNG into a missing folder") << tk::SaveKind::Png << "нет/второй.png";
    QTest::newRow("CSV into /proc/self") << tk::SaveKind::Csv << "/proc/self/второй.csv";
}

void tst_Report::folderRememberedAfterSuccessOnly()
{
    // The real save dialog, which every save (PNG, CSV, PDF) opens in the
    // folder of the last file saved: a folder where saving failed is never
    // that folder.
    QFETCH(tk::SaveKind, kind);
    QFETCH(QString, refusing);
    if (QGuiApplication::platformName() == QLatin1String("offscreen") && qEnvironmentVariableIsSet("QT_FATAL_WARNINGS"))
        QSKIP("the offscreen platform warns at every dialog; this case runs on the X server (tst_report_x11)");

    showStand(1);
    play(Scene::Stand1Built);
    // No asker means the real dialog. The one from before init() is put back by cleanup().
    services().setSavePathAsker(nullptr);
    // Opens the dialog once by the route of the given kind and returns the folder it opened in,
    // empty if it did not come. An empty target cancels it.
    const auto saveThrough = [&](const QString &target) {
        RealSaveDialog dialog(target);
        // Checked on leaving, when the dialog has closed but its record still exists. The check
        // sits in a lambda of its own because QCOMPARE returns without a value, which the outer
        // lambda, returning a string, could not do.
        const auto noQuestion = qScopeGuard([&] { QCOMPARE(dialog.asked(), QStringList()); });
        switch (kind) {
        case tk::SaveKind::Pdf:
            m_shown->saveReport();
            break;
        case tk::SaveKind::Png:
            services().saveImageAs(m_shown, plotSurface(m_shown)->canvas().image());
            break;
        case tk::SaveKind::Csv:
            // The smallest useful table: two times and one column with two values.
            services().saveDataAs(m_shown, { { 0, 0.5 }, { { QStringLiteral("U, В"), { 1, 2 } } } });
            break;
        }
        return dialog.openedIn();
    };
    // Not the name the dialog offers, which would be chosen in its list.
    const QString saved = path(QStringLiteral("сюда/первый.") + QFileInfo(refusing).suffix());
    const QString good = QFileInfo(saved).path();
    QVERIFY(QDir().mkdir(good));
    const QString refused = refusing.startsWith(u'/') ? refusing : path(refusing);

    // A folder that is not empty proves the real dialog came; otherwise the comparisons below
    // would say nothing about it.
    QVERIFY(!saveThrough(saved).isEmpty());
    QVERIFY(QFileInfo::exists(saved));
    QCOMPARE(canonical(services().saveFolder()), canonical(good));
    QCOMPARE(m_boxes->count(), 0);

    // The value compared is where the dialog opened, before the refused path was typed: the folder
    // of the first save. The save itself then fails with one error box.
    QCOMPARE(canonical(saveThrough(refused)), canonical(good));
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->shown()[0].kind, tk::BoxKind::Error);
    QVERIFY(!QFileInfo::exists(refused));

    // The next dialog opens where the last save succeeded; cancelled, it
    // changes nothing.
    QCOMPARE(canonical(saveThrough(QString())), canonical(good));
    QCOMPARE(canonical(services().saveFolder()), canonical(good));
    QCOMPARE(m_boxes->count(), 1);
}

void tst_Report::printing()
{
    // The print dialog's printer gets the same page; here it prints into a
    // PDF file, as "Print to file" does.
    showStand(3);
    play(Scene::Stand3PartOneBuilt);
    const QString file = path(QStringLiteral("printed.pdf"));
    services().setPrintAsker([&](QWidget *, QPrinter &printer) {
        // An inner lambda because the asker returns bool, while QCOMPARE returns without a value.
        // A failure is recorded and the printing goes on.
        [&] { QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4); }();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    });
    m_shown->printReport();
    QCOMPARE(m_boxes->count(), 0);
    const QString text = squeezed(pdfText(file));
    QVERIFY(text.contains(squeezed(m_shown->windowTitle())));
    QVERIFY(text.contains(squeezed(QStringLiteral("Амплитуда U1, В: 7"))));
    QVERIFY(text.contains(QStringLiteral("Оценкапреподавателя:")));
}

void tst_Report::dialogHoldsTheDemonstration()
{
    // While the save or print dialog is open no tick of a running
    // demonstration passes unseen; afterwards it runs on.
    showStand(1);
    click(stand1()->BitBtn_demonstration);
    click(stand1()->BitBtn_D_Go);
    tk::Timer *timer = window1()->Timer_demonstration;
    QVERIFY(timer->isActive());
    bool heldWhileAsked = false;
    // The asker runs at the moment the dialog would be open, so this is the place to see whether
    // the timer is held.
    services().setSavePathAsker([&](QWidget *, tk::SaveKind) {
        heldWhileAsked = timer->held() && !timer->isActive();
        return path(QStringLiteral("демонстрация.pdf"));
    });
    m_shown->saveReport();
    QVERIFY(heldWhileAsked);
    QVERIFY(timer->isActive());
    QVERIFY(QFileInfo::exists(path(QStringLiteral("демонстрация.pdf"))));

    // Cleared, so that the result of the save cannot stand in for that of the print.
    heldWhileAsked = false;
    services().setPrintAsker([&](QWidget *, QPrinter &) {
        heldWhileAsked = timer->held();
        return false;
    });
    // This dialog is cancelled, whereas the save went through: the timer has to be released on
    // both ways out.
    m_shown->printReport();
    QVERIFY(heldWhileAsked);
    QVERIFY(timer->isActive());
}

void tst_Report::commandsOfEachStand_data()
{
    QTest::addColumn<int>("stand");
    QTest::newRow("stand 1") << 1;
    QTest::newRow("stand 2") << 2;
    QTest::newRow("stand 3") << 3;
}

void tst_Report::commandsOfEachStand()
{
    QFETCH(int, stand);
    showStand(stand);

    // The button, under the stand's other buttons' rules.
    auto *button = control<QPushButton>(m_shown, "BitBtn_Report");
    QCOMPARE(button->text(), QStringLiteral("Отчёт…"));
    QVERIFY(button->isVisible() && button->isEnabled());
    QVERIFY(m_shown->rect().contains(button->geometry()));
    // Direct children only: their geometry is measured in the window, like the button's, so the
    // rectangles can be compared. Hidden widgets may share the place.
    const QList<QWidget *> others = m_shown->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *other : others) {
        if (other != button && other->isVisible())
            QVERIFY2(!other->geometry().intersects(button->geometry()), qPrintable(other->objectName()));
    }

    // The menu offers PDF and print, from the button and from the plot.
    QMenu *menu = m_shown->reportMenu();
    QVERIFY(menu->findChild<QAction *>(QStringLiteral("ReportPdf")));
    QVERIFY(menu->findChild<QAction *>(QStringLiteral("ReportPrint")));
    QMenu *plotMenu = plotSurface(m_shown)->prepareContextMenu();
    // The plot's menu holds the same menu as the button, not a second one, so what is checked on
    // one of them is true of both.
    QVERIFY(plotMenu->actions().contains(menu->menuAction()));
    QCOMPARE(menu->menuAction()->text(), QStringLiteral("Отчёт…"));
    QCOMPARE(plotMenu->actions().constLast()->objectName(), QStringLiteral("Help"));

    // From the plot's menu to the file.
    const QString file = path(QStringLiteral("из меню.pdf"));
    m_nextPath = file;
    menu->findChild<QAction *>(QStringLiteral("ReportPdf"))->trigger();
    QVERIFY(readFile(file).startsWith("%PDF-"));

    // Ctrl+R, which no other command of the window takes.
    auto *shortcut = m_shown->findChild<QShortcut *>(QStringLiteral("ReportShortcut"));
    QVERIFY(shortcut);
    QCOMPARE(shortcut->key(), QKeySequence(Qt::CTRL | Qt::Key_R));
    // Collects the keys of all shortcuts and buttons of the window, the report's own among them,
    // so exactly one Ctrl+R is expected. A second one would make the key ambiguous, and Qt would
    // then run neither command in the usual way.
    QList<QKeySequence> taken;
    for (QShortcut *other : m_shown->findChildren<QShortcut *>())
        taken << other->key();
    for (QAbstractButton *other : m_shown->findChildren<QAbstractButton *>())
        taken << other->shortcut();
    QCOMPARE(taken.count(QKeySequence(Qt::CTRL | Qt::Key_R)), 1);
    // The skip comes this late on purpose of order: all checks above need no popup and have run by
    // now on either platform.
    if (QGuiApplication::platformName() == QLatin1String("offscreen") && qEnvironmentVariableIsSet("QT_FATAL_WARNINGS"))
        QSKIP("the offscreen platform warns at every popup; this case runs on the X server (tst_report_x11)");
    QVERIFY(!menu->isVisible());
    // Sent as a signal, not as a key press, so the window does not need the keyboard focus. The
    // menu may open a little later, hence the check that waits.
    emit shortcut->activated();
    QTRY_VERIFY(menu->isVisible());
    menu->hide();
}

void tst_Report::english()
{
    // In English the whole page is English, numbers with the point.
    m_boxes.reset();
    // The boxes were made for the services of these windows, so they go first and are made again
    // once the new windows exist.
    m_windows.reset();
    m_windows = std::make_unique<AppWindows>(AppWindows::Stands::Created, app::Language::English);
    m_boxes = std::make_unique<ScriptedBoxes>(services());
    const QString file = path(QStringLiteral("report.pdf"));
    // Set again for the new windows, like the student's name. The group is left unset, and the
    // page is expected to show "Group: ____" for it.
    services().setSavePathAsker([&](QWidget *, tk::SaveKind) { return file; });
    services().lab().setStudent(QStringLiteral("Anna Petrova"));
    showStand(2);
    typeSignals2({ QStringLiteral("3"), QStringLiteral("0.25"), QStringLiteral("45") });
    click2(stand2()->BitBtn_Build_G1);
    runWhileTimerOn2();
    m_shown->saveReport();
    const QString text = squeezed(pdfText(file));
    for (const char *want : { "Kortiwan. Harmonic oscillations", "Student: Anna Petrova", "Group: ____",
             "Variant: none", "Teacher's mark:", "Date and time:", ": 0.25" })
        QVERIFY2(
            text.contains(squeezed(QString::fromUtf8(want))), qPrintable(want + QStringLiteral(" not in ") + text));
    // The letters ё and Ё lie outside the ranges а-я and А-Я and have to be named apart.
    QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[а-яА-ЯёЁ]"))), qPrintable(text));
    // Closed here and forgotten, so cleanup() has no window left to close.
    m_shown->close();
    m_shown = nullptr;
    services().setSavePathAsker(nullptr);
}

// As main() does it: the program's own font configuration, whose fallbacks
// draw what Liberation Sans has no glyph for.
int main(int argc, char *argv[])
{
    // Has to come before the application object, since Qt looks up its fonts once that exists.
    // QTEST_MAIN creates the application first and leaves no room for this call, hence a main()
    // written out.
    tk::useOwnFontConfiguration();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QTEST_SET_MAIN_SOURCE_PATH
    tst_Report test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_report.moc"
