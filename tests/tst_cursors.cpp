// The measuring cursors: the readout texts, the scales read backwards for
// every plot and scale, and the cursors on the three stands' surfaces as the
// student uses them (hover, markers, the menu, the screen reader's words,
// the reset), with the picture and the saved files left exactly as drawn.

#include "app/unit1.h"
#include "signal/harmonics.h"
#include "signal/readout.h"
#include "stands/common/twoplots.h"
#include "stands/stend1/oscillogram1.h"
#include "stands/stend1/unit_stend1.h"
#include "stands/stend2/unit_stend2.h"
#include "stands/stend2/vectors2.h"
#include "stands/stend3/plots3.h"
#include "stands/stend3/unit_stend3.h"
#include "tests/support/appwindows.h"
#include "tests/support/controls.h"
#include "tests/support/scriptedboxes.h"
#include "toolkit/features/export.h"
#include "toolkit/platform/look.h"
#include "toolkit/platform/timer.h"
#include "toolkit/widgets/cursors.h"
#include "toolkit/widgets/surface.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

using namespace hstest;

namespace {

// The amplitudes whose axis steps are the fourteen scales of the stands,
// from 0,001 to 2500 volts per division.
const double kAmplitudes[] = { 0.003, 0.005, 0.03, 0.07, 0.3, 1, 3, 8, 30, 70, 300, 700, 3000, 10000 };

// Any number other than 1 and 2 means stand 3. The window is looked up through menu() on each
// call, so initTestCase() must have built the application's windows before this is used.
QWidget *standWindow(int stand)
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

template<typename T> T *control(int stand, const char *name)
{
    // The hstest:: is needed: inside this namespace the plain name finds this template first, and
    // it takes a stand number where a window is passed.
    return hstest::control<T>(standWindow(stand), name);
}

// Shows the stand (which brings it to its starting state) on the screen.
bool showStand(int stand)
{
    standWindow(stand)->show();
    // Waits until the window system has really shown the window, and returns false if that takes
    // too long. Callers put it in QVERIFY, so the mouse events and grabs that follow don't run
    // against a hidden window.
    return QTest::qWaitForWindowExposed(standWindow(stand));
}

tk::SurfaceWidget *surface(int stand)
{
    return control<tk::SurfaceWidget>(stand, "Image");
}

tk::PlotCursors &cursors(int stand)
{
    // A reference to the cursors that belong to the stand's surface, so each call sees the current
    // markers and readout.
    return tk::cursorsOf(surface(stand));
}

void press(int stand, const char *button)
{
    QTest::mouseClick(control<QPushButton>(stand, button), Qt::LeftButton);
}

void type(int stand, const char *field, const QString &text)
{
    auto *edit = control<QLineEdit>(stand, field);
    // The field may hold a default value, and typing would only add to it. The new text goes in
    // key by key, as a student enters it, and not through setText().
    edit->clear();
    QTest::keyClicks(edit, text);
}

QString screenReaderDescription(QWidget *widget)
{
    // Asks the accessibility interface and not the widget's accessibleDescription():
    // markersMeasure() expects the markers in the first and the second unchanged.
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// The menu's command of that object name, as a right click prepares it.
QAction *menuAction(tk::SurfaceWidget *s, const char *name)
{
    // The menu is prepared anew on each call, so the returned action has its enabled state for
    // this moment. A name that isn't there stops the whole test program, since callers use the
    // result without a null check.
    for (QAction *a : s->prepareContextMenu()->actions()) {
        if (a->objectName() == QLatin1String(name))
            return a;
    }
    qFatal("the surface's menu has no %s", name);
}

// What the stand shows now, drawn on each stand the usual way.
void drawSomething(int stand)
{
    switch (stand) {
    case 1:
        type(1, "Edit_B_Um", QStringLiteral("5"));
        type(1, "Edit_B_F", QStringLiteral("50"));
        type(1, "Edit_B_fi", QStringLiteral("30"));
        press(1, "BitBtn_BuildDiagram");
        break;
    case 2:
        // The button starts the run and its timer, so the timer can only be switched off after
        // this. The ticks are then made by hand, which gives the same picture however fast the
        // machine is.
        press(2, "BitBtn_Build_G2");
        // The test ticks; the real timer would go on drawing meanwhile.
        menu()->stand2()->Timer_Build->setEnabled(false);
        for (int n = 0; n < 200; ++n)
            menu()->stand2()->Timer_BuildTimer();
        break;
    default:
        press(3, "BitBtn1_Build2");
        break;
    }
}

QByteArray bytesOf(const QImage &image)
{
    // Takes in the padding of each row as well as the pixels, so two results can be compared only
    // for images of the same size and format.
    return QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A file that can't be opened gives an empty array, the same as an empty file;
    // pictureAndFilesStayAsDrawn() therefore checks its first two files before comparing anything
    // with them.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The text tests and roundTrip() call the drawing and reading functions directly. The rest drive
// the real windows with mouse and keys, one stand at a time: init() and cleanup() run around each
// data row, and showStand() opens the stand afresh.
class tst_Cursors : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // The texts.
    void readingText_data();
    void readingText();
    void pointReadouts_data();
    void pointReadouts();
    void differences_data();
    void differences();

    // The scales read backwards.
    void roundTrip_data();
    void roundTrip();

    // On the stands.
    void hoverShowsValues_data();
    void hoverShowsValues();
    void readoutStaysInsideThePlot();
    void markersMeasure_data();
    void markersMeasure();
    void clickOnMarkerRemovesIt();
    void thirdClickMovesTheNearerMarker();
    void menuRemovesMarkers();
    void pictureAndFilesStayAsDrawn_data();
    void pictureAndFilesStayAsDrawn();
    void clicksDuringRunAndCheckOnlySetMarkers();
    void markersStayOnTheScale();
    void resetRemovesMarkers_data();
    void resetRemovesMarkers();

private:
    void hoverAt(int stand, QPoint p);
    void clickAt(int stand, QPoint p);
    void leave(int stand);

    // Made anew for each test and row, so the count of message boxes starts from nothing each
    // time.
    std::unique_ptr<ScriptedBoxes> m_boxes;
    // Built once for the whole run; the stands are only closed and shown again between tests.
    std::unique_ptr<AppWindows> m_windows;
};

void tst_Cursors::initTestCase()
{
    m_windows = std::make_unique<AppWindows>();
    QVERIFY(menu()->stand1() && menu()->stand2() && menu()->stand3());
}

void tst_Cursors::cleanupTestCase()
{
    m_windows.reset();
}

void tst_Cursors::init()
{
    m_boxes = std::make_unique<ScriptedBoxes>(hstest::services());
}

void tst_Cursors::cleanup()
{
    // Runs after a failed row too, so the next one doesn't find a stand left open. The windows
    // close before the scripted boxes are dropped.
    for (int stand = 1; stand <= 3; ++stand)
        standWindow(stand)->close();
    m_boxes.reset();
}

void tst_Cursors::hoverAt(int stand, QPoint p)
{
    QTest::mouseMove(surface(stand), p);
}

void tst_Cursors::clickAt(int stand, QPoint p)
{
    hoverAt(stand, p);
    QTest::mouseClick(surface(stand), Qt::LeftButton, {}, p);
}

void tst_Cursors::leave(int stand)
{
    // Moves the pointer onto another control of the same window, which takes it off the surface.
    QTest::mouseMove(control<QWidget>(stand, "GroupBox1"), QPoint(5, 5));
}

void tst_Cursors::readingText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0";
    // The sign of a negative zero must not show.
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("tiny: still fixed notation") << -1e-30 << "-0,000000000000000000000000000001";
    // Below 1000 the text keeps three significant digits: 0.70710678 becomes 0,707. Leading zeros
    // don't count towards them, which is why 0.00035 stays whole further down.
    QTest::newRow("three digits") << 0.70710678 << "0,707";
    QTest::newRow("trailing zeros dropped") << 2.5 << "2,5";
    QTest::newRow("whole") << 30.0 << "30";
    QTest::newRow("negative") << -12.54 << "-12,5";
    QTest::newRow("small") << 0.00035 << "0,00035";
    // Three digits of 9.996 are 10.0, and the trailing zero is then dropped. In the same way 999.6
    // becomes 1000 in the next row.
    QTest::newRow("rounds up a digit") << 9.996 << "10";
    QTest::newRow("rounds up to four") << 999.6 << "1000";
    QTest::newRow("four from 1000") << 1234.4 << "1234";
    // Four significant digits are kept and the rest are filled with zeros: 3333 and then 00000.
    QTest::newRow("large: four digits, then zeros") << 333333333.3 << "333300000";
}

void tst_Cursors::readingText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(sig::ReadingText(value), text);
}

void tst_Cursors::pointReadouts_data()
{
    QTest::addColumn<bool>("vector");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("u");
    // The power of ten of the time unit. The time itself is always in seconds: 0.0125 with -3
    // reads 12,5 мс. Vector rows don't use it; there x is the angle in degrees and u the length.
    QTest::addColumn<int>("unitCode");
    QTest::addColumn<QString>("text");
    QTest::newRow("seconds") << false << 2.35 << 0.707 << 0 << "t = 2,35 с   U = 0,707 В";
    QTest::newRow("origin") << false << 0.0 << 0.0 << 0 << "t = 0 с   U = 0 В";
    QTest::newRow("negative time and voltage") << false << -0.3 << -0.25 << 0 << "t = -0,3 с   U = -0,25 В";
    QTest::newRow("milliseconds") << false << 0.0125 << 1.0 << -3 << "t = 12,5 мс   U = 1 В";
    QTest::newRow("negative milliseconds") << false << -0.005 << 2.5 << -3 << "t = -5 мс   U = 2,5 В";
    QTest::newRow("microseconds") << false << 1.5e-6 << 10000.0 << -6 << "t = 1,5 мкс   U = 10000 В";
    QTest::newRow("nanoseconds") << false << 2.5e-9 << 0.001 << -9 << "t = 2,5 нс   U = 0,001 В";
    QTest::newRow("vector") << true << 30.0 << 5.0 << 0 << "φ = 30°   |U| = 5 В";
    QTest::newRow("vector at the centre") << true << 0.0 << 0.0 << 0 << "φ = 0°   |U| = 0 В";
    // Angles are read from 0° up to 360°, so a tip a little below the axis on the right gives 333°
    // and not -27°.
    QTest::newRow("vector below the axis") << true << 333.43494882 << 0.0111803 << 0 << "φ = 333°   |U| = 0,0112 В";
}

void tst_Cursors::pointReadouts()
{
    QFETCH(bool, vector);
    QFETCH(double, x);
    QFETCH(double, u);
    QFETCH(int, unitCode);
    QFETCH(QString, text);
    QCOMPARE(vector ? sig::VectorReadout(x, u) : sig::TimeReadout(x, u, unitCode), text);
}

void tst_Cursors::differences_data()
{
    QTest::addColumn<bool>("vector");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("unitCode");
    QTest::addColumn<QString>("text");
    // Time plots: a is Δt in seconds, b is ΔU.
    QTest::newRow("seconds") << false << 0.5 << 0.25 << 0 << "Δt = 0,5 с   ΔU = 0,25 В   1/Δt = 2 Гц";
    QTest::newRow("a period in ms") << false << 0.02 << -1.5 << -3 << "Δt = 20 мс   ΔU = -1,5 В   1/Δt = 50 Гц";
    // Δt keeps its sign, but the frequency comes from its size: -0.02 s still gives 50 Гц.
    QTest::newRow("B left of A") << false << -0.02 << 0.0 << -3 << "Δt = -20 мс   ΔU = 0 В   1/Δt = 50 Гц";
    // With no time between the markers the 1/Δt part is left out, as there is nothing to divide
    // by.
    QTest::newRow("no 1/Δt at Δt = 0") << false << 0.0 << 3.0 << 0 << "Δt = 0 с   ΔU = 3 В";
    QTest::newRow("microseconds") << false << 2.5e-7 << 0.0 << -6 << "Δt = 0,25 мкс   ΔU = 0 В   1/Δt = 4000000 Гц";
    QTest::newRow("thirds") << false << 0.3 << 0.5 << 0 << "Δt = 0,3 с   ΔU = 0,5 В   1/Δt = 3,33 Гц";
    // Vector diagrams: a and b are the angles of A and B.
    QTest::newRow("angle") << true << 30.0 << 75.0 << 0 << "Δφ = 45°";
    // The shorter way round is taken: 10 - 350 = -340, and a full turn more gives 20. The next row
    // is the mirror case, 350 - 10 = 340, which becomes -20.
    QTest::newRow("across 0°") << true << 350.0 << 10.0 << 0 << "Δφ = 20°";
    QTest::newRow("clockwise") << true << 10.0 << 350.0 << 0 << "Δφ = -20°";
    // Exactly half a turn is shown as +180.
    QTest::newRow("opposite") << true << 0.0 << 180.0 << 0 << "Δφ = 180°";
    QTest::newRow("same") << true << 90.0 << 90.0 << 0 << "Δφ = 0°";
}

void tst_Cursors::differences()
{
    QFETCH(bool, vector);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(int, unitCode);
    QFETCH(QString, text);
    QCOMPARE(vector ? sig::AngleDifference(a, b) : sig::TimeDifference(a, b, unitCode), text);
}

void tst_Cursors::roundTrip_data()
{
    QTest::addColumn<int>("stand");
    QTest::addColumn<int>("unitIndex");
    QTest::addColumn<double>("F");
    QTest::addColumn<double>("Um");
    // Stand 1 at each time unit and time step, every plot at every volt step.
    const std::pair<int, double> frequencies1[]
        = { { 0, 0.5 }, { 0, 1 }, { 0, 50 }, { 0, 500 }, { 1, 1 }, { 1, 50 }, { 2, 5 }, { 2, 500 } };
    for (const auto &[unitIndex, F] : frequencies1) {
        for (const double Um : kAmplitudes) {
            // The scales are worked out here only to name the row. roundTrip() chooses them again
            // from the same unit, frequency and amplitude, so the two calls must stay alike.
            const stend1::Scales s = stend1::ChooseScales1(unitIndex, Um, F, std::nullopt);
            QTest::addRow(
                "stand 1, %s, %g per division, %g V", qPrintable(sig::TimeUnitName(s.unitCode)), s.timeStep, s.voltStep)
                << 1 << unitIndex << F << Um;
        }
    }
    // The time axes of stands 2 and 3 are fixed, so only the voltage step varies. Their unit index
    // is a filler that the test doesn't use.
    for (const double Um : kAmplitudes) {
        QTest::addRow("stand 2, %g V", sig::AxisStep(Um)) << 2 << 0 << 0.5 << Um;
        QTest::addRow("stand 3, %g V", sig::AxisStep(Um)) << 3 << 0 << 50.0 << Um;
    }
}

// A point drawn at (t, U) reads back within half a pixel's worth of time and
// voltage; a vector's tip reads back as an angle and a length whose exact
// tip lies within half a pixel of the true one; and every pixel read is the
// pixel of its values.
void tst_Cursors::roundTrip()
{
    QFETCH(int, stand);
    QFETCH(int, unitIndex);
    QFETCH(double, F);
    QFETCH(double, Um);
    const double fi = 30;
    // Rounding to whole pixels moves a point by at most half a pixel in each direction; the small
    // extra allows for floating-point error.
    const double halfPixel = 0.5 + 1e-9;
    // Turning read values back into a position may be off by floating-point error only, so the
    // tolerance is far below the half pixel allowed for drawing.
    auto samePixel = [](QPointF got, QPoint want) {
        return std::abs(got.x() - want.x()) < 1e-6 && std::abs(got.y() - want.y()) < 1e-6;
    };
    auto report = [](int i, QPointF exact, QPointF read) {
        return qPrintable(QStringLiteral("point %1: exactly at (%2, %3), read back at (%4, %5)")
                              .arg(i)
                              .arg(exact.x(), 0, 'g', 12)
                              .arg(exact.y(), 0, 'g', 12)
                              .arg(read.x(), 0, 'g', 12)
                              .arg(read.y(), 0, 'g', 12));
    };

    if (stand == 1) {
        const stend1::Scales s = stend1::ChooseScales1(unitIndex, Um, F, std::nullopt);
        const double hertz = stend1::FrequencyInHertz1(unitIndex, F);
        // Times and heights run in step: entry i of both belongs to the pixel column kCurveFirstX
        // + i.
        const auto ts = stend1::CurveTimes1(s);
        const auto ys = stend1::CurvePoints1(s, Um, hertz, fi);
        const double perPixel = double(stend1::SecondsPerPixel1(s));
        for (int i = 0; i < stend1::kCurvePoints; ++i) {
            const QPoint p(stend1::kCurveFirstX + i, ys[size_t(i)]);
            const double t = stend1::TimeAt1(p.x(), s);
            const double u = stend1::VoltAt1(p.y(), s.voltStep);
            // In pixels: the exact point against the pixel it reads back from.
            const QPointF exact(stend1::kOriginX + ts[size_t(i)] / perPixel,
                stend1::kOriginY - sig::HarmonicValue(ts[size_t(i)], Um, hertz, fi) * 25 / s.voltStep);
            const QPointF read(stend1::kOriginX + t / perPixel, stend1::kOriginY - u * 25 / s.voltStep);
            QVERIFY2(std::abs(exact.x() - read.x()) <= halfPixel && std::abs(exact.y() - read.y()) <= halfPixel,
                report(i, exact, read));
            // The values read from a pixel must lead back to that same pixel. A marker can then be
            // drawn from its values without shifting from where it was set.
            QVERIFY(samePixel(stend1::PixelOf1(t, u, s), p));
        }
        return;
    }

    const double step = sig::AxisStep(Um);
    if (stand == 2) {
        const sig::Harmonic s { Um, F, fi };
        // Both ends are included: tick 0 is the start of the run and kTicksPerRun its last point.
        for (int n = 0; n <= stend2::kTicksPerRun; ++n) {
            const double t0 = stend2::TickTime2(n);
            const double u0 = sig::HarmonicValue(t0, Um, F, fi);
            const QPoint p = stend2::CurvePoint2(s, step, n);
            const double t = stend2::TimeAt2(p.x());
            const double u = twoplots::VoltAt(p.y(), step);
            // One pixel is 0.04 s on this axis, so 2 s lies 50 pixels to the right of the origin.
            const QPointF exact(twoplots::kTimeOrigin.x() + t0 / 0.04, twoplots::kTimeOrigin.y() - u0 * 25 / step);
            const QPointF read(twoplots::kTimeOrigin.x() + t / 0.04, twoplots::kTimeOrigin.y() - u * 25 / step);
            QVERIFY2(std::abs(exact.x() - read.x()) <= halfPixel && std::abs(exact.y() - read.y()) <= halfPixel,
                report(n, exact, read));
            QVERIFY(samePixel(stend2::TimePlotPixelOf2(t, u, step), p));

            const QPoint tip = stend2::VectorTip2(s, step, n);
            const QPointF polar = twoplots::VectorAt(tip, step);
            // The harmonic taken 90° ahead is the cosine, which gives the horizontal part of the
            // vector. The vertical part is u0 itself, so the tip is level with the point on the
            // curve at the same tick.
            const QPointF exactTip(twoplots::kVectorOrigin.x() + sig::HarmonicValue(t0, Um, F, fi + 90) * 25 / step,
                twoplots::kVectorOrigin.y() - u0 * 25 / step);
            const QPointF readTip = twoplots::VectorPixelOf(polar.x(), polar.y(), step);
            QVERIFY2(
                std::abs(exactTip.x() - readTip.x()) <= halfPixel && std::abs(exactTip.y() - readTip.y()) <= halfPixel,
                report(n, exactTip, readTip));
            QVERIFY(samePixel(readTip, tip));
            // A full turn must come out as 0, so no readout can show 360° or a negative angle.
            QVERIFY(polar.x() >= 0 && polar.x() < 360);
        }
        return;
    }

    const auto ys = stend3::CurvePoints3(Um, fi, step);
    for (int i = 0; i < stend3::kCurvePoints; ++i) {
        const double t0 = stend3::CurveTime3(i);
        const QPoint p(stend3::kCurveFirstX + i, ys[size_t(i)]);
        const double t = stend3::TimeAt3(p.x());
        const double u = twoplots::VoltAt(p.y(), step);
        // 10000 pixels per second is 0.1 ms per pixel. The frequency is the fixed 50 Hz of this
        // stand, not the row's F.
        const QPointF exact(twoplots::kTimeOrigin.x() + t0 * 10000,
            twoplots::kTimeOrigin.y() - sig::HarmonicValue(t0, Um, 50, fi) * 25 / step);
        const QPointF read(twoplots::kTimeOrigin.x() + t * 10000, twoplots::kTimeOrigin.y() - u * 25 / step);
        QVERIFY2(std::abs(exact.x() - read.x()) <= halfPixel && std::abs(exact.y() - read.y()) <= halfPixel,
            report(i, exact, read));
        QVERIFY(samePixel(stend3::TimePlotPixelOf3(t, u, step), p));
    }
    // The vector at every whole degree.
    for (int degrees = -180; degrees <= 180; ++degrees) {
        const QPoint tip = stend3::VectorEnd3(Um, degrees, step);
        // The loop counts from -180 to 180 while the angle read lies between 0 and 360, so the
        // check below compares positions in pixels and not angles.
        const QPointF polar = twoplots::VectorAt(tip, step);
        // The exact tip is worked out here with its own cosine and sine, independently of
        // VectorEnd3(), so an error in the drawing can't hide in both sides of the comparison.
        const long double angle = degrees * 3.141592653589793238L / 180;
        const QPointF exactTip(double(twoplots::kVectorOrigin.x() + Um * std::cos(angle) * 25 / step),
            double(twoplots::kVectorOrigin.y() - Um * std::sin(angle) * 25 / step));
        const QPointF readTip = twoplots::VectorPixelOf(polar.x(), polar.y(), step);
        QVERIFY2(std::abs(exactTip.x() - readTip.x()) <= halfPixel && std::abs(exactTip.y() - readTip.y()) <= halfPixel,
            report(degrees, exactTip, readTip));
        QVERIFY(samePixel(readTip, tip));
    }
}

void tst_Cursors::hoverShowsValues_data()
{
    QTest::addColumn<int>("stand");
    QTest::addColumn<QString>("F"); // stand 1: built at 1 V, F Hz, 0° first; empty keeps the default
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QString>("readout"); // empty: none

    // Stand 1's default oscillogram: 0,002 s and 0,01 V per pixel, origin (200, 135).
    QTest::newRow("stand 1") << 1 << "" << QPoint(250, 110) << "t = 0,1 с   U = 0,25 В";
    QTest::newRow("stand 1, negative time") << 1 << "" << QPoint(150, 160) << "t = -0,1 с   U = -0,25 В";
    QTest::newRow("stand 1, origin") << 1 << "" << QPoint(200, 135) << "t = 0 с   U = 0 В";
    // At 50 Hz the axis changes to 0.1 ms per pixel: the same 50 pixels now read 5 мс, and 100
    // pixels up read 1 В.
    QTest::newRow("stand 1, ms axis") << 1 << "50" << QPoint(250, 35) << "t = 5 мс   U = 1 В";
    QTest::newRow("stand 1, left column is no plot") << 1 << "" << QPoint(0, 100) << "";
    QTest::newRow("stand 1, top row is no plot") << 1 << "" << QPoint(300, 0) << "";
    // Stand 2 after its reset: 10 V per division.
    QTest::newRow("stand 2, time plot") << 2 << "" << QPoint(370, 85) << "t = 2 с   U = 20 В";
    QTest::newRow("stand 2, before the run's start") << 2 << "" << QPoint(270, 185) << "t = -2 с   U = -20 В";
    // The centre of the vector diagram is at (110, 135). This pixel is 25 to the right and 25 up,
    // one division of 10 V each way: 45° and 10·√2, or 14,1 В.
    QTest::newRow("stand 2, vector diagram") << 2 << "" << QPoint(135, 110) << "φ = 45°   |U| = 14,1 В";
    QTest::newRow("stand 2, below the 0° axis") << 2 << "" << QPoint(135, 160) << "φ = 315°   |U| = 14,1 В";
    QTest::newRow("stand 2, left column is no plot") << 2 << "" << QPoint(0, 100) << "";
    // Stand 3 after its reset: 2,5 V per division, 0,1 ms per pixel.
    QTest::newRow("stand 3, oscillogram") << 3 << "" << QPoint(370, 35) << "t = 5 мс   U = 10 В";
    QTest::newRow("stand 3, negative time") << 3 << "" << QPoint(270, 135) << "t = -5 мс   U = 0 В";
    QTest::newRow("stand 3, vector diagram") << 3 << "" << QPoint(110, 85) << "φ = 90°   |U| = 5 В";
}

void tst_Cursors::hoverShowsValues()
{
    QFETCH(int, stand);
    QFETCH(QString, F);
    QFETCH(QPoint, pixel);
    QFETCH(QString, readout);

    QVERIFY(showStand(stand));
    // Only rows of stand 1 give a frequency; the field and the button used here are that stand's.
    if (!F.isEmpty()) {
        type(1, "Edit_B_F", F);
        press(1, "BitBtn_BuildDiagram");
    }
    hoverAt(stand, pixel);
    // value(0) gives an empty string when there is no readout, so the same line also serves the
    // rows that expect none.
    QCOMPARE(cursors(stand).readout().value(0), readout);
    // The grab shows the surface with the cursors on it, while canvas() holds the drawing alone.
    // Comparing the two at one pixel tells whether the crosshair is there and whether it stayed
    // out of the drawing.
    const QImage shown = surface(stand)->grab().toImage();
    const QRgb canvas = surface(stand)->canvas().pixel(pixel.x(), pixel.y());
    if (readout.isEmpty()) {
        QVERIFY(cursors(stand).readoutBox().isEmpty());
        // Sets the alpha of both colours to opaque, so only red, green and blue are compared.
        QCOMPARE(shown.pixel(pixel) | 0xff000000u, canvas | 0xff000000u);
        return;
    }
    // The crosshair is on the screen, over the canvas, not in it.
    QCOMPARE(QColor(shown.pixel(pixel.x(), pixel.y())), QColor(128, 128, 128));
    QVERIFY(!cursors(stand).readoutBox().isEmpty());

    // Leaving the surface takes the readout away.
    leave(stand);
    QVERIFY(cursors(stand).readout().isEmpty());
    // The screen must show the canvas colour noted before again, so the crosshair has to be wiped
    // and not just its text.
    QCOMPARE(surface(stand)->grab().toImage().pixel(pixel) | 0xff000000u, canvas | 0xff000000u);
}

void tst_Cursors::readoutStaysInsideThePlot()
{
    QVERIFY(showStand(1));
    const QRect plot = stend1::kEraseArea1;
    // The four corners and the middle. A box always placed on the same side of the pointer would
    // stick out of the plot in at least one corner.
    for (const QPoint p : { QPoint(1, 1), QPoint(608, 1), QPoint(1, 269), QPoint(608, 269), QPoint(400, 135) }) {
        hoverAt(1, p);
        const QRect box = cursors(1).readoutBox();
        QVERIFY2(plot.contains(box), qPrintable(QStringLiteral("pointer at (%1, %2)").arg(p.x()).arg(p.y())));
    }
    // With the difference line too, the box still fits.
    clickAt(1, QPoint(20, 20));
    clickAt(1, QPoint(590, 250));
    hoverAt(1, QPoint(605, 266));
    QCOMPARE(cursors(1).readout().size(), 2);
    QVERIFY(plot.contains(cursors(1).readoutBox()));
}

void tst_Cursors::markersMeasure_data()
{
    QTest::addColumn<int>("stand");
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<QPoint>("b");
    QTest::addColumn<QString>("difference");

    // From A to B: 150 pixels at 0.002 s give 0.3 s, 50 pixels up at 0.01 V give 0.5 V, and 1/0.3
    // rounds to 3,33.
    QTest::newRow("stand 1") << 1 << QPoint(250, 110) << QPoint(400, 60) << "Δt = 0,3 с   ΔU = 0,5 В   1/Δt = 3,33 Гц";
    QTest::newRow("stand 1, same instant") << 1 << QPoint(300, 60) << QPoint(300, 160) << "Δt = 0 с   ΔU = -1 В";
    // B lies to the left of A and lower, so both differences are negative: -50 pixels at 0.04 s
    // and one division of 10 V down.
    QTest::newRow("stand 2, time plot") << 2 << QPoint(370, 110) << QPoint(320, 135)
                                        << "Δt = -2 с   ΔU = -10 В   1/Δt = 0,5 Гц";
    // A is straight to the right of the centre, at 0°, and B straight above it, at 90°.
    QTest::newRow("stand 2, vector diagram") << 2 << QPoint(135, 135) << QPoint(110, 110) << "Δφ = 90°";
    QTest::newRow("stand 3, oscillogram")
        << 3 << QPoint(320, 35) << QPoint(520, 35) << "Δt = 20 мс   ΔU = 0 В   1/Δt = 50 Гц";
    // B is 50 pixels left of and 50 below the centre, at 225°. The shorter way there from 0° is
    // clockwise, hence -135°.
    QTest::newRow("stand 3, vector diagram") << 3 << QPoint(160, 135) << QPoint(60, 185) << "Δφ = -135°";
}

void tst_Cursors::markersMeasure()
{
    QFETCH(int, stand);
    QFETCH(QPoint, a);
    QFETCH(QPoint, b);
    QFETCH(QString, difference);

    QVERIFY(showStand(stand));
    tk::SurfaceWidget *s = surface(stand);
    // Taken before the first click: the words for the markers must come after this text and leave
    // it as it was.
    const QString described = screenReaderDescription(s);
    clickAt(stand, a);
    const QString pointA = cursors(stand).readout().value(0);
    QCOMPARE(cursors(stand).readout().size(), 1);
    clickAt(stand, b);
    QCOMPARE(cursors(stand).readout().value(1), difference);

    // Screen readers get the markers in the same words, after what the
    // surface shows.
    const QString withMarkers = screenReaderDescription(s);
    QVERIFY2(withMarkers.startsWith(described), qPrintable(withMarkers));
    QVERIFY2(withMarkers.contains(QStringLiteral("маркер A: ") + pointA), qPrintable(withMarkers));
    QVERIFY2(withMarkers.contains(difference), qPrintable(withMarkers));
    QCOMPARE(s->accessibleDescription(), described);

    // On screen: a dashed line (time plots) or a dashed ray through a cross.
    leave(stand);
    const QImage shown = s->grab().toImage();
    // Looks two pixels to the right of A and two below B, just off their centres, for the green of
    // the markers.
    QCOMPARE(QColor(shown.pixel(a.x() + 2, a.y())), QColor(0, 140, 0));
    QCOMPARE(QColor(shown.pixel(b.x(), b.y() + 2)), QColor(0, 140, 0));
}

void tst_Cursors::clickOnMarkerRemovesIt()
{
    QVERIFY(showStand(1));
    clickAt(1, QPoint(250, 110));
    clickAt(1, QPoint(400, 60));
    QCOMPARE(cursors(1).markerCount(0), 2);
    // Near A's cross: A goes, B stays, the difference goes.
    clickAt(1, QPoint(252, 108));
    QCOMPARE(cursors(1).markerCount(0), 1);
    QCOMPARE(cursors(1).readout().size(), 1);
    QVERIFY(!screenReaderDescription(surface(1)).contains(QStringLiteral("маркер A")));
    // B keeps its letter and its values when A has gone: 200 pixels at 0.002 s and 75 at 0.01 V.
    QVERIFY(screenReaderDescription(surface(1)).contains(QStringLiteral("маркер B: t = 0,4 с   U = 0,75 В")));
    // The next click sets A again.
    clickAt(1, QPoint(300, 135));
    QCOMPARE(cursors(1).readout().value(1), QStringLiteral("Δt = 0,2 с   ΔU = 0,75 В   1/Δt = 5 Гц"));
}

void tst_Cursors::thirdClickMovesTheNearerMarker()
{
    QVERIFY(showStand(1));
    clickAt(1, QPoint(250, 135));
    clickAt(1, QPoint(450, 135));
    // This is 170 pixels from A and 30 from B, so B moves. The new distance of 170 pixels makes
    // 0,34 с; had A moved, it would be 30 pixels and 0,06 с.
    clickAt(1, QPoint(420, 135));
    QCOMPARE(cursors(1).markerCount(0), 2);
    QCOMPARE(cursors(1).readout().value(1), QStringLiteral("Δt = 0,34 с   ΔU = 0 В   1/Δt = 2,94 Гц"));
}

void tst_Cursors::menuRemovesMarkers()
{
    QVERIFY(showStand(2));
    tk::SurfaceWidget *s = surface(2);
    const QString described = screenReaderDescription(s);
    // The local variable hides the function menu() for the rest of this test.
    QMenu *menu = s->prepareContextMenu();
    const QList<QAction *> actions = menu->actions();
    // The stand's report, then the program's help last, after a separator.
    QCOMPARE(actions.size(), 7);
    QCOMPARE(actions[4]->objectName(), QStringLiteral("Report"));
    QVERIFY(actions[5]->isSeparator());
    QCOMPARE(actions[6]->objectName(), QStringLiteral("Help"));
    QCOMPARE(actions[3]->objectName(), QStringLiteral("ClearMarkers"));
    QCOMPARE(actions[3]->text(), QStringLiteral("Убрать маркеры"));
    QVERIFY(!actions[3]->isEnabled());

    // The first click falls in the vector diagram, area 0, and the second in the time plot, area
    // 1. Each area counts its own markers, so no difference is formed between them.
    clickAt(2, QPoint(150, 100));
    clickAt(2, QPoint(500, 100));
    QCOMPARE(cursors(2).markerCount(0), 1);
    QCOMPARE(cursors(2).markerCount(1), 1);
    // Looked up through menuAction() and not in the list above, because the menu has to be
    // prepared again for the command to follow the markers.
    QVERIFY(menuAction(s, "ClearMarkers")->isEnabled());
    menuAction(s, "ClearMarkers")->trigger();
    QCOMPARE(cursors(2).markerCount(0), 0);
    QCOMPARE(cursors(2).markerCount(1), 0);
    QVERIFY(!menuAction(s, "ClearMarkers")->isEnabled());
    QCOMPARE(screenReaderDescription(s), described);
}

void tst_Cursors::pictureAndFilesStayAsDrawn_data()
{
    QTest::addColumn<int>("stand");
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<QPoint>("b");
    // Stand 1 has both points in its one plot. On stands 2 and 3 the first is in the time plot and
    // the second in the vector diagram, so each area gets a marker.
    QTest::newRow("stand 1") << 1 << QPoint(250, 60) << QPoint(350, 200);
    QTest::newRow("stand 2") << 2 << QPoint(400, 60) << QPoint(130, 100);
    QTest::newRow("stand 3") << 3 << QPoint(400, 60) << QPoint(130, 100);
}

void tst_Cursors::pictureAndFilesStayAsDrawn()
{
    QFETCH(int, stand);
    QFETCH(QPoint, a);
    QFETCH(QPoint, b);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path;
    // The callback returns whatever path holds at that moment, so save() sets the path first and
    // then triggers the menu command; no file dialog is needed.
    const tk::SavePathAsker previous
        = hstest::services().setSavePathAsker([&](QWidget *, tk::SaveKind) { return path; });
    auto save = [&](const char *action, const QString &name) {
        path = dir.filePath(name);
        menuAction(surface(stand), action)->trigger();
        return readFile(path);
    };

    QVERIFY(showStand(stand));
    drawSomething(stand);
    // A deep copy, so later painting on the canvas can't change what it is compared with.
    const QImage before = surface(stand)->canvas().image().copy();
    const QByteArray png = save("SaveImage", QStringLiteral("before.png"));
    const QByteArray csv = save("SaveData", QStringLiteral("before.csv"));
    // An empty or failed save would be equal to another failed one and prove nothing, so both
    // first files are checked before they serve as the standard.
    QVERIFY(png.startsWith("\x89PNG"));
    QVERIFY(!csv.isEmpty());

    hoverAt(stand, a);
    clickAt(stand, a);
    clickAt(stand, b);
    // Leaves the pointer on the surface, away from the marker, so the crosshair and the readout
    // are showing too while the second pair of files is saved.
    hoverAt(stand, b + QPoint(3, 7));
    QCOMPARE(cursors(stand).markerCount(0) + cursors(stand).markerCount(1), 2);
    QVERIFY(!cursors(stand).readout().isEmpty());
    QTest::qWait(0); // the repaint of the overlay runs before the comparisons

    QVERIFY(bytesOf(surface(stand)->canvas().image()) == bytesOf(before));
    // Byte for byte the same, so a saved file may contain nothing that differs between two saves
    // of one picture.
    QVERIFY(save("SaveImage", QStringLiteral("after.png")) == png);
    QVERIFY(save("SaveData", QStringLiteral("after.csv")) == csv);
    hstest::services().setSavePathAsker(previous);
}

void tst_Cursors::clicksDuringRunAndCheckOnlySetMarkers()
{
    // Stand 2's run goes on, its buttons as they were.
    QVERIFY(showStand(2));
    press(2, "BitBtn_Build_G1");
    QVERIFY(menu()->stand2()->Timer_Build->isActive());
    QWidget *window = menu()->stand2();
    // The state of each button during the run, in the order in which the window lists them; the
    // same search after the clicks gives a list that can be compared entry by entry.
    QList<bool> enabled;
    for (const QPushButton *b : window->findChildren<QPushButton *>())
        enabled << b->isEnabled();
    clickAt(2, QPoint(500, 100));
    clickAt(2, QPoint(600, 180));
    QCOMPARE(cursors(2).markerCount(1), 2);
    // A click on the plot must not stop the run, and the box count below shows that it must not
    // raise a message either.
    QVERIFY(menu()->stand2()->Timer_Build->isActive());
    QList<bool> after;
    for (const QPushButton *b : window->findChildren<QPushButton *>())
        after << b->isEnabled();
    QCOMPARE(after, enabled);
    QCOMPARE(m_boxes->count(), 0);

    // Stand 1's knowledge check: markers, and nothing else happens.
    window->close();
    QVERIFY(showStand(1));
    press(1, "BitBtn_examination");
    QVERIFY(menu()->stand1()->model().ExamActive1());
    // The check's own field and the number of boxes are noted before the click, so starting the
    // check may itself have changed them; only what the click adds would fail.
    const QString period = control<QLineEdit>(1, "Edit_E_T")->text();
    const int boxes = m_boxes->count();
    clickAt(1, QPoint(300, 100));
    QCOMPARE(cursors(1).markerCount(0), 1);
    QVERIFY(menu()->stand1()->model().ExamActive1());
    QCOMPARE(control<QLineEdit>(1, "Edit_E_T")->text(), period);
    QCOMPARE(m_boxes->count(), boxes);
}

void tst_Cursors::markersStayOnTheScale()
{
    QVERIFY(showStand(1));
    clickAt(1, QPoint(250, 110));
    clickAt(1, QPoint(400, 60));
    const QString difference = cursors(1).readout().value(1);
    const QImage first = surface(1)->canvas().image().copy();

    // Another curve on the same scales: the markers are where they were.
    type(1, "Edit_B_fi", QStringLiteral("90"));
    press(1, "BitBtn_BuildDiagram");
    // Proves that the curve really was redrawn; without it, markers that stay put would show
    // nothing.
    QVERIFY(surface(1)->canvas().image() != first);
    QCOMPARE(cursors(1).markerCount(0), 2);
    hoverAt(1, QPoint(300, 200));
    QCOMPARE(cursors(1).readout().value(1), difference);

    // Milliseconds: 0,1 s and 0,4 s are off the plot now.
    type(1, "Edit_B_F", QStringLiteral("50"));
    press(1, "BitBtn_BuildDiagram");
    QCOMPARE(cursors(1).markerCount(0), 0);

    // Nanoseconds: 5 ms lies some ten billion pixels away, and goes too.
    clickAt(1, QPoint(250, 110));
    control<QComboBox>(1, "ComboBox_Build_Hz")->setCurrentIndex(2);
    type(1, "Edit_B_F", QStringLiteral("500"));
    press(1, "BitBtn_BuildDiagram");
    QCOMPARE(cursors(1).markerCount(0), 0);
    hoverAt(1, QPoint(250, 110));
    // The whole list is compared, so a difference line left over would fail. The same 50 pixels
    // now read 0,25 нс, or 0.005 ns each.
    QCOMPARE(cursors(1).readout(), QStringList { QStringLiteral("t = 0,25 нс   U = 0,25 В") });
}

void tst_Cursors::resetRemovesMarkers_data()
{
    // The start and stop columns hold the object names of the buttons that enter and leave the
    // mode.
    QTest::addColumn<int>("stand");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stop");
    QTest::newRow("stand 1, knowledge check") << 1 << "BitBtn_examination"
                                              << "BitBtn_Ex_exit";
    QTest::newRow("stand 1, demonstration") << 1 << "BitBtn_demonstration"
                                            << "BitBtn_D_exit";
    QTest::newRow("stand 2, demonstration") << 2 << "BitBtn_Demonstration"
                                            << "BitBtn_D_Stop";
    QTest::newRow("stand 3, part one demonstration") << 3 << "BitBtn1_Demonstration"
                                                     << "BitBtn1_D_exit";
}

void tst_Cursors::resetRemovesMarkers()
{
    QFETCH(int, stand);
    QFETCH(QString, start);
    QFETCH(QString, stop);

    QVERIFY(showStand(stand));
    press(stand, qPrintable(start));
    clickAt(stand, QPoint(300, 100));
    clickAt(stand, QPoint(100, 100));
    // Adds up over all areas, because stand 1 has one plot and the others two, and the clicks may
    // fall in different ones.
    int count = 0;
    for (size_t a = 0; a < cursors(stand).areas().size(); ++a)
        count += cursors(stand).markerCount(a);
    // Makes sure the clicks did set markers while the mode was on; otherwise finding none after
    // the stop button would prove nothing.
    QVERIFY(count > 0);
    press(stand, qPrintable(stop));
    for (size_t a = 0; a < cursors(stand).areas().size(); ++a)
        QCOMPARE(cursors(stand).markerCount(a), 0);
    QVERIFY(!screenReaderDescription(surface(stand)).contains(QStringLiteral("Маркеры")));

    // Closing and opening again starts without markers too.
    clickAt(stand, QPoint(300, 100));
    standWindow(stand)->close();
    QVERIFY(showStand(stand));
    for (size_t a = 0; a < cursors(stand).areas().size(); ++a)
        QCOMPARE(cursors(stand).markerCount(a), 0);
}

// Needs the full QApplication, since the test shows and clicks real widgets.
QTEST_MAIN(tst_Cursors)
#include "tst_cursors.moc"
