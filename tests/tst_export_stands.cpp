// The CSV data of stands 2 and 3: every value is the signal's value at its
// time and lies on the pixel drawn in its column, the headers name the
// signals with their parameters (the knowledge checks' exercises without
// them), part two adds Uma and Ump once it shows them, and taking the data
// changes nothing in the stand.

#include "app/unit1.h"
#include "signal/harmonics.h"
#include "signal/numbertext.h"
#include "stands/common/twoplots.h"
#include "stands/stend3/plots3.h"
#include "tests/support/appwindows.h"
#include "tests/support/scriptedboxes.h"
#include "tests/support/stend2_fixture.h"
#include "tests/support/stend3_part2_fixture.h"
#include "toolkit/features/export.h"
#include "toolkit/platform/look.h"
#include "toolkit/widgets/surface.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

using namespace hstest;

namespace {

const QByteArray kBom("\xEF\xBB\xBF");
const QString kHidden = QStringLiteral("U(t) задания (параметры скрыты), В");

struct Csv {
    QStringList header;
    QList<QStringList> rows;
};

Csv readCsv(const QByteArray &bytes)
{
    Csv csv;
    if (!bytes.startsWith(kBom))
        return csv;
    QStringList lines = QString::fromUtf8(bytes.mid(kBom.size())).split(QStringLiteral("\r\n"));
    if (lines.isEmpty() || !lines.last().isEmpty())
        return csv;
    lines.removeLast();
    csv.header = lines.takeFirst().split(u';');
    for (const QString &line : std::as_const(lines))
        csv.rows.append(line.split(u';'));
    return csv;
}

// Whether the surface offers the data now. Prepares the menu as a right click
// does, without popping it up (the offscreen platform warns at a popup).
bool csvOffered(tk::SurfaceWidget *surface)
{
    return surface->prepareContextMenu()->findChild<QAction *>(QStringLiteral("SaveData"))->isEnabled();
}

// A curve as drawn: its signal, the column of its first row, the y of a
// voltage and the colours its pixels may have (a later curve covers it).
struct DrawnCurve {
    double Um;
    double F;
    double fi;
    int firstX;
    std::function<int(double)> y;
    QList<QRgb> colours;
    QRect area;
};

// Compares column `column` of the CSV with the curve, row by row: the time of
// the row (times[row]), the signal's value at it, the pixel of that value.
// The last row is the end point of the curve's last line, which a line
// leaves unpainted, as the desktop's line drawing does.
void checkCurve(
    const Csv &csv, int column, const std::vector<double> &times, const DrawnCurve &curve, const QImage &shown)
{
    QCOMPARE(csv.rows.size(), qsizetype(times.size()));
    const double step = times.size() > 1 ? times[1] - times[0] : 1;
    for (qsizetype row = 0; row < csv.rows.size(); ++row) {
        const QStringList &cells = csv.rows[row];
        QCOMPARE(cells.size(), csv.header.size());
        const double t = sig::TextToNumber(cells[0]);
        const double wantT = times[size_t(row)];
        QVERIFY2(std::abs(t - wantT) <= 1e-14 * std::max(std::abs(wantT), step),
            qPrintable(QStringLiteral("row %1: t %2, column time %3").arg(row).arg(cells[0]).arg(wantT)));
        const double u = sig::TextToNumber(cells[column]);
        const double want = sig::HarmonicValue(t, curve.Um, curve.F, curve.fi);
        const double slack = 1e-14 * curve.Um * (1 + 2 * M_PI * curve.F * std::max(std::abs(t), step));
        QVERIFY2(std::abs(u - want) <= slack,
            qPrintable(
                QStringLiteral("row %1: t %2, u %3, signal %4").arg(row).arg(cells[0], cells[column]).arg(want)));
        const QPoint p(curve.firstX + int(row), curve.y(u));
        if (row + 1 < csv.rows.size() && curve.area.contains(p)) {
            QVERIFY2(curve.colours.contains(shown.pixel(p) | 0xff000000u),
                qPrintable(QStringLiteral("column %1: row %2, no curve pixel at (%3, %4)")
                               .arg(column)
                               .arg(row)
                               .arg(p.x())
                               .arg(p.y())));
        }
    }
}

std::vector<double> stand2Times(int rows)
{
    std::vector<double> times;
    for (int n = 0; n < rows; ++n)
        times.push_back(stend2::TickTime2(n));
    return times;
}

std::vector<double> stand3Times()
{
    std::vector<double> times;
    for (int i = 0; i < stend3::kCurvePoints; ++i)
        times.push_back(stend3::CurveTime3(i));
    return times;
}

DrawnCurve stand2Curve(const sig::Harmonic &s, QList<QRgb> colours)
{
    const double step = model2().VoltStep();
    return { s.Um, s.F, s.fi, twoplots::kTimeOrigin.x(),
        [step](double u) { return twoplots::kTimeOrigin.y() - twoplots::VoltPixels(u, step); }, std::move(colours),
        stend2::kTimeArea };
}

DrawnCurve stand3Curve(double Um, double fi, double step, QList<QRgb> colours)
{
    return { Um, stend3::kFrequency, fi, stend3::kCurveFirstX,
        [step](double u) { return twoplots::kTimeOrigin.y() - twoplots::VoltPixels(u, step); }, std::move(colours),
        stend3::kTimeArea };
}

QStringList stand2Fields()
{
    QStringList texts;
    for (QLineEdit *e : window2()->findChildren<QLineEdit *>())
        texts << e->objectName() + u'=' + e->text();
    return texts;
}

QStringList stand3Fields()
{
    QStringList texts;
    for (QLineEdit *e : window3()->findChildren<QLineEdit *>())
        texts << e->objectName() + u'=' + e->text() + u'/' + colour(e).name();
    return texts;
}

} // namespace

class tst_ExportStands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void stand2Run_data();
    void stand2Run();
    void stand2Exam();
    void stand2FailedBuildKeepsTheData();

    void stand3PartOne_data();
    void stand3PartOne();
    void stand3PartOneDemonstration();
    void stand3PartOneExam();
    void stand3PartTwo_data();
    void stand3PartTwo();
    void stand3PartTwoExamGivesNoAnswer();

private:
    std::unique_ptr<hstest::AppWindows> m_windows;
    // Saves the surface's data through its menu and reads the file back.
    Csv saveCsv(tk::SurfaceWidget *surface);

    std::unique_ptr<ScriptedBoxes> m_boxes;
    std::unique_ptr<QTemporaryDir> m_dir;
    tk::SavePathAsker m_previousAsker;
    int m_saved = 0;
    QList<int> m_draws;
};

void tst_ExportStands::initTestCase()
{
    m_windows = std::make_unique<hstest::AppWindows>();
    hstest::services().setRandomSource([this](int n) {
        const int draw = m_draws.isEmpty() ? 0 : m_draws.takeFirst();
        return draw < n ? draw : n - 1;
    });
    QVERIFY(window2());
    QVERIFY(window3());
}

void tst_ExportStands::cleanupTestCase()
{
    m_windows.reset();
}

void tst_ExportStands::init()
{
    m_boxes = std::make_unique<ScriptedBoxes>(hstest::services());
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_draws.clear();
    m_previousAsker = hstest::services().setSavePathAsker(
        [this](QWidget *, tk::SaveKind) { return m_dir->filePath(QStringLiteral("данные%1.csv").arg(m_saved)); });
}

void tst_ExportStands::cleanup()
{
    window2()->close();
    window3()->close();
    hstest::services().setSavePathAsker(m_previousAsker);
    m_boxes.reset();
    m_dir.reset();
}

Csv tst_ExportStands::saveCsv(tk::SurfaceWidget *surface)
{
    const int boxes = m_boxes->count();
    QMenu *menu = surface->prepareContextMenu();
    QAction *save = menu->findChild<QAction *>(QStringLiteral("SaveData"));
    if (!save || !save->isEnabled())
        return {};
    save->trigger();
    QFile file(m_dir->filePath(QStringLiteral("данные%1.csv").arg(m_saved++)));
    if (m_boxes->count() != boxes || !file.open(QIODevice::ReadOnly))
        return {};
    return readCsv(file.readAll());
}

void tst_ExportStands::stand2Run_data()
{
    QTest::addColumn<QStringList>("u1");
    QTest::addColumn<QStringList>("u2"); // empty: U1 alone
    QTest::addColumn<int>("ticks"); // -1: to the end of the run
    QTest::addColumn<QStringList>("headers");

    QTest::newRow("U1, whole run") << QStringList { "5", "0,1", "30" } << QStringList {} << -1
                                   << QStringList { QStringLiteral("U1(t) = 5·sin(2·π·0,1·t + 30°), В") };
    QTest::newRow("both, negative phase")
        << QStringList { "2", "0,25", "-45" } << QStringList { "3000", "0,5", "1000" } << -1
        << QStringList { QStringLiteral("U1(t) = 2·sin(2·π·0,25·t − 45°), В"),
               QStringLiteral("U2(t) = 3000·sin(2·π·0,5·t + 1000°), В") };
    QTest::newRow("first tick") << QStringList { "0,001", "0,0625", "-1000" } << QStringList { "1", "0,1", "90" } << 1
                                << QStringList { QStringLiteral("U1(t) = 0,001·sin(2·π·0,0625·t − 1000°), В"),
                                       QStringLiteral("U2(t) = 1·sin(2·π·0,1·t + 90°), В") };
    QTest::newRow("half a run") << QStringList { "10000", "0,5", "0" } << QStringList {} << 240
                                << QStringList { QStringLiteral("U1(t) = 10000·sin(2·π·0,5·t + 0°), В") };
}

void tst_ExportStands::stand2Run()
{
    QFETCH(QStringList, u1);
    QFETCH(QStringList, u2);
    QFETCH(int, ticks);
    QFETCH(QStringList, headers);

    window2()->show();
    // After a reset and at the start of a run nothing is traced: no data.
    QVERIFY(!csvOffered(stand2()->Image));
    typeSignals2(u1, u2);
    click2(u2.isEmpty() ? stand2()->BitBtn_Build_G1 : stand2()->BitBtn_Build_G2);
    QVERIFY(window2()->Timer_Build->isActive());
    QVERIFY(!csvOffered(stand2()->Image));
    if (ticks < 0) {
        QCOMPARE(runWhileTimerOn2(), stend2::kTicksPerRun);
    } else {
        for (int k = 0; k < ticks; ++k)
            tick2();
    }

    const bool running = window2()->Timer_Build->isActive();
    QCOMPARE(running, ticks >= 0);
    const int step = model2().BuildStep();
    const QStringList fields = stand2Fields();
    const QImage shown = surfaceImage2();

    const Csv csv = saveCsv(stand2()->Image);
    QCOMPARE(csv.header, QStringList { QStringLiteral("t, с") } + headers);
    // One row per column traced: ticks 0 .. BuildStep - 1.
    const std::vector<double> times = stand2Times(ticks < 0 ? stend2::kTicksPerRun + 1 : ticks + 1);
    checkCurve(csv, 1, times,
        stand2Curve(sig::Harmonic { model2().Um1(), model2().F1(), model2().fi1() }, { kBlue2, kRed2 }), shown);
    if (!u2.isEmpty())
        checkCurve(csv, 2, times,
            stand2Curve(sig::Harmonic { model2().Um2(), model2().F2(), model2().fi2() }, { kRed2 }), shown);

    // Taking the data changed nothing: the run goes on from the same tick.
    QCOMPARE(window2()->Timer_Build->isActive(), running);
    QCOMPARE(model2().BuildStep(), step);
    QCOMPARE(stand2Fields(), fields);
    QVERIFY(surfaceImage2() == shown);
    QCOMPARE(m_boxes->count(), 0);
    if (running) {
        tick2();
        QCOMPARE(model2().BuildStep(), step + 1);
    }
    click2(stand2()->BitBtn_exit);
}

void tst_ExportStands::stand2Exam()
{
    window2()->show();
    m_draws = { 4, 1000, 200 };
    click2(stand2()->BitBtn_examination);
    const sig::Harmonic hidden { model2().Um2(), model2().F2(), model2().fi2() };
    QCOMPARE(hidden.Um, 5.0);
    for (int k = 0; k < 50; ++k)
        tick2();
    // The exercise alone, in red, without its parameters.
    Csv csv = saveCsv(stand2()->Image);
    QCOMPARE(csv.header, QStringList({ QStringLiteral("t, с"), kHidden }));
    checkCurve(csv, 1, stand2Times(51), stand2Curve(hidden, { kRed2 }), surfaceImage2());
    QVERIFY(window2()->Timer_Build->isActive());
    QCOMPARE(model2().BuildStep(), 51);
    runWhileTimerOn2();

    // The answer beside it, U1 named, the exercise still hidden.
    typeSignals2({ "3", "0,2", "10" });
    click2(stand2()->BitBtn_Build_G1);
    m_boxes->queue(tk::Answer::No);
    runWhileTimerOn2();
    QCOMPARE(m_boxes->count(), 2);
    csv = saveCsv(stand2()->Image);
    QCOMPARE(csv.header,
        QStringList({ QStringLiteral("t, с"), QStringLiteral("U1(t) = 3·sin(2·π·0,2·t + 10°), В"), kHidden }));
    const QImage shown = surfaceImage2();
    checkCurve(csv, 1, stand2Times(480), stand2Curve({ 3, 0.2, 10 }, { kBlue2, kRed2 }), shown);
    checkCurve(csv, 2, stand2Times(480), stand2Curve(hidden, { kRed2 }), shown);
    click2(stand2()->BitBtn_Ex_Exit);
    QVERIFY(!csvOffered(stand2()->Image));
}

void tst_ExportStands::stand2FailedBuildKeepsTheData()
{
    // A build whose input fails the check stops the run but leaves its trace,
    // and the data stay those of the trace, not of the rejected input.
    window2()->show();
    typeSignals2({ "4", "0,3", "20" }, { "2", "0,1", "0" });
    click2(stand2()->BitBtn_Build_G2);
    for (int k = 0; k < 100; ++k)
        tick2();
    const Csv before = saveCsv(stand2()->Image);
    QCOMPARE(before.rows.size(), qsizetype(101));
    typeSignals2({ "4", "5", "20" });
    click2(stand2()->BitBtn_Build_G1);
    QCOMPARE(m_boxes->count(), 1);
    QVERIFY(!window2()->Timer_Build->isActive());
    const Csv after = saveCsv(stand2()->Image);
    QCOMPARE(after.header, before.header);
    QCOMPARE(after.rows, before.rows);
    QCOMPARE(after.header.size(), 3);
}

void tst_ExportStands::stand3PartOne_data()
{
    QTest::addColumn<QStringList>("values"); // Um1, fi1 and, for two signals, Um2, fi2
    QTest::addColumn<QStringList>("headers");

    QTest::newRow("U1") << QStringList { "5", "30" }
                        << QStringList { QStringLiteral("U1(t) = 5·sin(2·π·50·t + 30°), В") };
    QTest::newRow("U1, U2, the second larger") << QStringList { "2", "-45", "3", "120" }
                                               << QStringList { QStringLiteral("U1(t) = 2·sin(2·π·50·t − 45°), В"),
                                                      QStringLiteral("U2(t) = 3·sin(2·π·50·t + 120°), В") };
    QTest::newRow("extremes") << QStringList { "10000", "-1000", "0,001", "1000" }
                              << QStringList { QStringLiteral("U1(t) = 10000·sin(2·π·50·t − 1000°), В"),
                                     QStringLiteral("U2(t) = 0,001·sin(2·π·50·t + 1000°), В") };
}

void tst_ExportStands::stand3PartOne()
{
    QFETCH(QStringList, values);
    QFETCH(QStringList, headers);

    window3()->show();
    QVERIFY(!csvOffered(stand3()->Image));
    const bool two = values.size() == 4;
    typePartOne(values[0], values[1], values.value(2), values.value(3));
    click(two ? stand3()->BitBtn1_Build2 : stand3()->BitBtn1_Build1);
    // The highlight of the transfer runs meanwhile.
    QVERIFY(window3()->Timer_Mig->isActive());
    const std::uint32_t highlight = part1().HighlightStep();
    const QStringList fields = stand3Fields();
    const QImage shown = surfaceImage3();

    const Csv csv = saveCsv(stand3()->Image);
    QCOMPARE(csv.header, QStringList { QStringLiteral("t, с") } + headers);
    const stend3::PartOne *w = &part1();
    const double step = sig::AxisStep(stend3::ReferenceAmplitude3(two ? 2 : 1, w->Um1(), w->Um2()));
    checkCurve(csv, 1, stand3Times(), stand3Curve(w->Um1(), w->fi1(), step, { kBluePixel, kRedPixel }), shown);
    if (two)
        checkCurve(csv, 2, stand3Times(), stand3Curve(w->Um2(), w->fi2(), step, { kRedPixel }), shown);

    QVERIFY(window3()->Timer_Mig->isActive());
    QCOMPARE(part1().HighlightStep(), highlight);
    QCOMPARE(stand3Fields(), fields);
    QVERIFY(surfaceImage3() == shown);
    QCOMPARE(m_boxes->count(), 0);
    runHighlight();

    // A build that fails its check leaves the curves, and the data with them.
    typePartOne(QStringLiteral("0"), QStringLiteral("0"));
    click(stand3()->BitBtn1_Build1);
    QCOMPARE(m_boxes->count(), 1);
    const Csv kept = saveCsv(stand3()->Image);
    QCOMPARE(kept.header, csv.header);
    QCOMPARE(kept.rows, csv.rows);
    click(stand3()->BitBtn_Exit);
}

void tst_ExportStands::stand3PartOneDemonstration()
{
    window3()->show();
    typePartOne(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("90"));
    stand3()->ComboBox_Um1->setCurrentIndex(6); // +1 V a second; the phase of U2 goes +10° by default
    click(stand3()->BitBtn1_Demonstration);
    QVERIFY(tickD1());
    // The curves of the step just drawn, with its values.
    const stend3::PartOne *w = &part1();
    const QStringList expected { QStringLiteral("t, с"), QStringLiteral("U1(t) = 2·sin(2·π·50·t + 0°), В"),
        QStringLiteral("U2(t) = 2·sin(2·π·50·t + 100°), В") };
    const Csv csv = saveCsv(stand3()->Image);
    QCOMPARE(csv.header, expected);
    const double step = sig::AxisStep(std::max(w->Um1(), w->Um2()));
    checkCurve(csv, 2, stand3Times(), stand3Curve(w->Um2(), w->fi2(), step, { kRedPixel }), surfaceImage3());
    QVERIFY(window3()->Timer_D1->isActive());
    click(stand3()->BitBtn1_D_exit);
    QVERIFY(!csvOffered(stand3()->Image));
}

void tst_ExportStands::stand3PartOneExam()
{
    window3()->show();
    tk::SurfaceWidget *surface = stand3()->Image;
    m_draws = { 6, 45 };
    click(stand3()->BitBtn1_examination);
    const stend3::PartOne *w = &part1();
    QCOMPARE(w->Um2(), 7.0);
    Csv csv = saveCsv(surface);
    QCOMPARE(csv.header, QStringList({ QStringLiteral("t, с"), kHidden }));
    checkCurve(csv, 1, stand3Times(), stand3Curve(7, 45, sig::AxisStep(7), { kRedPixel }), surfaceImage3());

    typePartOne(QStringLiteral("3"), QStringLiteral("10"));
    click(stand3()->BitBtn1_Build1);
    csv = saveCsv(surface);
    QCOMPARE(csv.header,
        QStringList({ QStringLiteral("t, с"), QStringLiteral("U1(t) = 3·sin(2·π·50·t + 10°), В"), kHidden }));
    const QImage shown = surfaceImage3();
    checkCurve(csv, 1, stand3Times(), stand3Curve(3, 10, sig::AxisStep(7), { kBluePixel, kRedPixel }), shown);
    checkCurve(csv, 2, stand3Times(), stand3Curve(7, 45, sig::AxisStep(7), { kRedPixel }), shown);
    click(stand3()->BitBtn_Ex_Exit);
}

void tst_ExportStands::stand3PartTwo_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("first"); // Um or Uma
    QTest::addColumn<QString>("second"); // φ or Ump
    QTest::addColumn<double>("Um");
    QTest::addColumn<double>("fi");

    QTest::newRow("from Um and φ") << 1 << "5"
                                   << "30" << 5.0 << 30.0;
    QTest::newRow("from Um and negative φ") << 1 << "2,5"
                                            << "-120" << 2.5 << -120.0;
    QTest::newRow("from Uma and Ump") << 2 << "4"
                                      << "3" << 5.0 << std::atan2(3.0, 4.0) * 180 / M_PI;
}

void tst_ExportStands::stand3PartTwo()
{
    QFETCH(int, direction);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(double, Um);
    QFETCH(double, fi);

    window3()->show();
    const Controls3 *f = stand3();
    typeInto(direction == 1 ? f->Edit2_4Um : f->Edit2_1Uma, first);
    typeInto(direction == 1 ? f->Edit2_4fi : f->Edit2_1Ump, second);
    click(direction == 1 ? f->BitBtn2_Build1 : f->BitBtn2_Build2);

    // Step by step to the end; at every stop the data are the curve, once
    // drawn, with the Uma and Ump the fields show.
    bool sawCurve = false;
    bool sawUma = false;
    bool sawUmp = false;
    bool sawCurveAlone = false;
    for (int press = 0; press < 20 && f->BitBtn2_Next->isEnabled(); ++press) {
        click(f->BitBtn2_Next);
        for (int t = 0; t < 200 && window3()->Timer_Mig2->isActive(); ++t) {
            const QStringList fields = stand3Fields();
            const std::uint32_t highlight = part2().HighlightStep();
            const QImage shown = surfaceImage3();
            const Csv csv = saveCsv(f->Image);
            QCOMPARE(stand3Fields(), fields);
            QCOMPARE(part2().HighlightStep(), highlight);
            QVERIFY(window3()->Timer_Mig2->isActive());
            QVERIFY(surfaceImage3() == shown);

            if (!csv.header.isEmpty()) {
                sawCurve = true;
                // Direction 2 drew it from Um and φ computed from Uma and Ump.
                const double shownUm = part2().Um1();
                const double shownFi = part2().fi1();
                QVERIFY(std::abs(shownUm - Um) < 1e-12 && std::abs(shownFi - fi) < 1e-12);
                QCOMPARE(csv.header.value(1),
                    QStringLiteral("U(t) = %1·sin(2·π·50·t %2°), В")
                        .arg(sig::NumberToText(Um),
                            (fi < 0 ? QStringLiteral("− ") : QStringLiteral("+ "))
                                + sig::NumberToText(std::abs(shownFi))));
                checkCurve(
                    csv, 1, stand3Times(), stand3Curve(shownUm, shownFi, sig::AxisStep(Um), { kBluePixel }), shown);
                const bool uma = !f->Edit2_5Uma->text().isEmpty() || !f->Edit2_1Uma->text().isEmpty();
                const bool ump = !f->Edit2_6Ump->text().isEmpty() || !f->Edit2_1Ump->text().isEmpty();
                QStringList want { QStringLiteral("t, с"), csv.header.value(1) };
                if (uma)
                    want << QStringLiteral("Uma, В");
                if (ump)
                    want << QStringLiteral("Ump, В");
                QCOMPARE(csv.header, want);
                sawUma |= uma;
                sawUmp |= ump;
                sawCurveAlone |= !uma && !ump;
                // The same value in every row, as the result fields compute it.
                for (const QStringList &row : std::as_const(csv.rows)) {
                    if (uma)
                        QVERIFY(std::abs(sig::TextToNumber(row[2]) - Um * std::cos(fi * M_PI / 180)) < 1e-12 * Um);
                    if (ump)
                        QVERIFY(std::abs(sig::TextToNumber(row.last()) - Um * std::sin(fi * M_PI / 180)) < 1e-12 * Um);
                }
                if (!f->Edit2_5Uma->text().isEmpty())
                    QCOMPARE(csv.rows[0][2], f->Edit2_5Uma->text());
            }
            tickMig();
        }
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(sawCurve);
    QVERIFY(sawUma);
    QVERIFY(sawUmp);
    // From Um and φ the curve comes first, Uma and Ump only once computed.
    QCOMPARE(sawCurveAlone, direction == 1);
    // The calculation ended with its message and the reset: nothing shown.
    QVERIFY(!csvOffered(f->Image));
}

void tst_ExportStands::stand3PartTwoExamGivesNoAnswer()
{
    window3()->show();
    const Controls3 *f = stand3();
    m_draws = { 2, 60 };
    click(f->BitBtn2_Examination);
    QCOMPARE(part2().Um1(), 3.0);
    // The curve is named with the values the window shows; its Uma and Ump
    // are the answer asked for, and stay out of the file.
    Csv csv = saveCsv(f->Image);
    QCOMPARE(csv.header, QStringList({ QStringLiteral("t, с"), QStringLiteral("U(t) = 3·sin(2·π·50·t + 60°), В") }));
    checkCurve(csv, 1, stand3Times(), stand3Curve(3, 60, sig::AxisStep(3), { kBluePixel }), surfaceImage3());

    typeInto(f->Edit3_Uma, QStringLiteral("1,5"));
    typeInto(f->Edit3_Ump, QStringLiteral("2,6"));
    m_boxes->queue(tk::Answer::No);
    click(f->BitBtn3_build);
    csv = saveCsv(f->Image);
    QCOMPARE(csv.header, QStringList({ QStringLiteral("t, с"), QStringLiteral("U(t) = 3·sin(2·π·50·t + 60°), В") }));
    click(f->BitBtn3_exit);
}

QTEST_MAIN(tst_ExportStands)
#include "tst_export_stands.moc"
