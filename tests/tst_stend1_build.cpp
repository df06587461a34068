// Stand 1 in build mode: the starting state, the default oscillogram, the
// scales chosen for the typed values and the checks of the three fields.

#include "app/unit1.h"
#include "signal/numbertext.h"
#include "tests/support/appwindows.h"
#include "tests/support/scriptedboxes.h"
#include "tests/support/standtestcase.h"
#include "tests/support/stend1_fixture.h"
#include "toolkit/platform/look.h"
#include "toolkit/widgets/fields.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

using namespace hstest;

// Drives the stand's window through its build mode by filling the amplitude, frequency and phase
// fields, pressing the build button and comparing the drawn picture, the message boxes and the
// field texts with what is expected. Label and scale functions are also called directly, so an
// error in the arithmetic can be told from one in the drawing. The tests share one window and the
// box record m_boxes, and they count on finding the stand freshly opened with no boxes recorded.
// None of them puts its changes back at the end.
class tst_Stend1Build : public StandTestCase {
    Q_OBJECT

public:
    // The base gets a function rather than a widget, so building the test object does not yet ask
    // for the window. The unary plus turns the lambda, which captures nothing, into a plain
    // function pointer.
    tst_Stend1Build()
        : StandTestCase(+[]() -> QWidget * { return window1(); })
    {
    }

private slots:

    // Qt Test runs these slots in the order of declaration. A slot ending in _data is not a test:
    // it fills the table for the slot of the same name, which then runs once per row.
    void startingState();
    void defaultOscillogram();
    void axisLabelTexts();
    void scales_data();
    void scales();
    void acceptedBounds_data();
    void acceptedBounds();
    void refusedValues_data();
    void refusedValues();
    void secondBuildReplacesFirst();
    void reopeningResets();
    void pastedLongNumbers_data();
    void pastedLongNumbers();
    void focusStartsOnFirstControl();

private:
};

// Builds a graph with non-default values in megahertz and starts the demonstration, then closes
// and shows the window, so both the build and the demonstration have something to reset.
void tst_Stend1Build::startingState()
{
    // Leave traces of a previous use first: the opening must wipe them.
    build1(QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("45"), 2);
    click(stand1()->BitBtn_demonstration);
    window1()->close();
    window1()->show();

    // The helper returns a description of the difference, and an empty text means a match.
    // Comparing it with QString() puts that description in the failure output.
    QCOMPARE(startingStateMismatch(), QString());
    QCOMPARE(stand1()->ComboBox_Build_Hz->count(), 3);
    QCOMPARE(stand1()->ComboBox_Build_Hz->itemText(1), QStringLiteral("килогерц"));
    QCOMPARE(stand1()->ComboBox_Build_Hz->itemText(2), QStringLiteral("мегагерц"));
    QCOMPARE(m_boxes->count(), 0);
}

// Checks single pixels of the picture shown before anything is built. The origin is at (200, 135),
// a time division is 50 pixels wide and a voltage division 25 pixels high.
void tst_Stend1Build::defaultOscillogram()
{
    const QImage image = surfaceImage1();
    QCOMPARE(image.size(), QSize(609, 270));

    // U(t) = sin(2*pi*t) with 0,1 s per 50 pixels: the top (1 V, four
    // divisions up) at t = 0,25 s, 125 pixels right of the origin.
    QCOMPARE(image.pixel(325, 35) | 0xff000000u, kBluePixel);
    QCOMPARE(countPixels(image, kRedPixel), 0);

    // Through the origin going up: below the axis just left of it, above just right.
    QCOMPARE(image.pixel(200, 135) | 0xff000000u, kBluePixel);
    // At 1 Hz, x = 185 is 15 pixels or 0,03 s before the origin, where the sine is about -0,187
    // and the curve lies near y = 154. Even at x = 199 it is more than a pixel below the axis.
    for (int x : { 185, 190, 195, 199 }) {
        int below = 0;
        for (int y = 0; y < image.height(); ++y) {
            // The OR sets the alpha byte to opaque, so the comparison depends on the colour alone.
            if ((image.pixel(x, y) | 0xff000000u) == kBluePixel) {
                QVERIFY2(y > 135, qPrintable(QStringLiteral("column %1, y %2").arg(x).arg(y)));
                ++below;
            }
        }
        // Without this count a column with no curve in it would pass, since the check inside the
        // loop would never run.
        QVERIFY(below > 0);
    }
    for (int x : { 201, 205, 210, 215 }) {
        int above = 0;
        for (int y = 0; y < image.height(); ++y) {
            if ((image.pixel(x, y) | 0xff000000u) == kBluePixel) {
                QVERIFY2(y < 135, qPrintable(QStringLiteral("column %1, y %2").arg(x).arg(y)));
                ++above;
            }
        }
        QVERIFY(above > 0);
    }

    // Black axes with their arrow heads and ticks.
    for (QPoint p : { QPoint(200, 5), QPoint(200, 255), QPoint(200, 264), QPoint(5, 135), QPoint(120, 135),
             QPoint(603, 135), QPoint(195, 15), QPoint(205, 15), QPoint(594, 130), QPoint(594, 140), QPoint(50, 132),
             QPoint(550, 137), QPoint(197, 35), QPoint(202, 235) })
        QVERIFY2(
            (image.pixel(p) | 0xff000000u) == kBlackPixel, qPrintable(QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y())));
    // Nothing beyond the arrow tips.
    QCOMPARE(image.pixel(200, 267) | 0xff000000u, kWhitePixel);
    QCOMPARE(image.pixel(606, 135) | 0xff000000u, kWhitePixel);

    // Labels for steps of 0,1 s and 0,25 V, with the unit text "t, c".
    QCOMPARE(axesMismatch(image, 0, 0.1, 0.25), QString());
    // Another scale would not pass the same comparison.
    QVERIFY(!axesMismatch(image, -3, 0.1, 0.25).isEmpty());
    // The first call above changes just the unit code and this one just the time step, so the
    // comparison is shown to react to each of them separately.
    QVERIFY(!axesMismatch(image, 0, 5, 0.25).isEmpty());
}

// Checks texts and positions without drawing. Zero gets no label on either axis.
void tst_Stend1Build::axisLabelTexts()
{
    QStringList times;
    QList<int> timeXs;
    for (const tk::Label &l : stend1::TimeLabels1(0.1)) {
        times << l.text;
        timeXs << l.at.x();
        QCOMPARE(l.at.y(), 140);
    }
    // The texts must come out rounded: in doubles 3 * 0.1 is 0.30000000000000004, yet the label is
    // "0,3". The decimal sign is a comma.
    QCOMPARE(times, QStringList({ "-0,3", "-0,2", "-0,1", "0,1", "0,2", "0,3", "0,4", "0,5", "0,6", "0,7" }));
    // Label k stands at 197 + 50 * k for k from -3 to 7, three pixels left of its tick: k = 2
    // gives 297. The gap at 197 is the skipped zero.
    QCOMPARE(timeXs, QList<int>({ 47, 97, 147, 247, 297, 347, 397, 447, 497, 547 }));

    QStringList volts;
    QList<int> voltYs;
    for (const tk::Label &l : stend1::VoltLabels1(0.25)) {
        volts << l.text;
        voltYs << l.at.y();
        QCOMPARE(l.at.x(), 177);
    }
    QCOMPARE(volts, QStringList({ "1", "0,75", "0,5", "0,25", "-0,25", "-0,5", "-0,75", "-1" }));
    // Label k stands at 130 - 25 * k, from k = 4 at the top to -4, five pixels above its division
    // line: "1" is at 30 and its line at 35.
    QCOMPARE(voltYs, QList<int>({ 30, 55, 80, 105, 155, 180, 205, 230 }));

    // The seconds are written with the Latin c.
    QCOMPARE(stend1::TimeUnitText1(0), QStringLiteral("t, c"));
    QCOMPARE(stend1::TimeUnitText1(0).back(), QChar(u'c'));
    QCOMPARE(stend1::TimeUnitText1(-3), QStringLiteral("t, мс"));
    QCOMPARE(stend1::TimeUnitText1(-6), QStringLiteral("t, мкс"));
    QCOMPARE(stend1::TimeUnitText1(-9), QStringLiteral("t, нс"));
    // A code without a time unit gives an empty text.
    QCOMPARE(stend1::TimeUnitText1(3), QString());
}

// The rows sit on both sides of the points where the scale changes, so moving a limit slightly
// makes a row fail. F is the typed number, and unit is the index in the unit list: 0 for hertz, 1
// for kilohertz, 2 for megahertz.
void tst_Stend1Build::scales_data()
{
    QTest::addColumn<QString>("Um");
    QTest::addColumn<QString>("F");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("unitCode");
    QTest::addColumn<QString>("unitText");
    // Steps in the rows need a decimal point, as in 5.0: Qt Test checks each value against the
    // column type, and a plain 5 would be an int.
    QTest::addColumn<double>("timeStep");
    QTest::addColumn<double>("voltStep");
    QTest::addColumn<QString>("firstTimeLabel");
    QTest::addColumn<QString>("lastTimeLabel");
    QTest::addColumn<QString>("topVoltLabel");

    // clang-format off
    QTest::newRow("15 Hz") << "1" << "15" << 0 << 0 << "t, c" << 0.1 << 0.25 << "-0,3" << "0,7" << "1";
    // Just above 15 Hz the axis goes from seconds to milliseconds. The outer labels are -3 and 7
    // steps from zero, so a step of 5 gives -15 and 35.
    QTest::newRow("15,01 Hz") << "1" << "15,01" << 0 << -3 << "t, мс" << 5.0 << 0.25 << "-15" << "35" << "1";
    QTest::newRow("255 Hz") << "1" << "255" << 0 << -3 << "t, мс" << 5.0 << 0.25 << "-15" << "35" << "1";
    QTest::newRow("256 Hz") << "1" << "256" << 0 << -3 << "t, мс" << 0.25 << 0.25 << "-0,75" << "1,75" << "1";
    QTest::newRow("0,01 Hz") << "1" << "0,01" << 0 << 0 << "t, c" << 2.0 << 0.25 << "-6" << "14" << "1";
    // Below 1 Hz the step is 2 s, while 1 kHz in the next row already uses 0,1 of its unit.
    QTest::newRow("0,99 Hz") << "1" << "0,99" << 0 << 0 << "t, c" << 2.0 << 0.25 << "-6" << "14" << "1";
    QTest::newRow("1 kHz") << "1" << "1" << 1 << -3 << "t, мс" << 0.1 << 0.25 << "-0,3" << "0,7" << "1";
    QTest::newRow("16 kHz") << "1" << "16" << 1 << -6 << "t, мкс" << 5.0 << 0.25 << "-15" << "35" << "1";
    QTest::newRow("15 MHz") << "1" << "15" << 2 << -6 << "t, мкс" << 0.1 << 0.25 << "-0,3" << "0,7" << "1";
    QTest::newRow("500 MHz") << "1" << "500" << 2 << -9 << "t, нс" << 0.25 << 0.25 << "-0,75" << "1,75" << "1";
    QTest::newRow("999 MHz") << "1" << "999" << 2 << -9 << "t, нс" << 0.25 << 0.25 << "-0,75" << "1,75" << "1";
    // The top label is four voltage steps: 4 * 0,1 gives 0,4, so here the curve's peak reaches the
    // first division, whereas 1 V with a step of 0,25 fills all four.
    QTest::newRow("0,1 V") << "0,1" << "1" << 0 << 0 << "t, c" << 0.1 << 0.1 << "-0,3" << "0,7" << "0,4";
    QTest::newRow("0,001 V") << "0,001" << "1" << 0 << 0 << "t, c" << 0.1 << 0.001 << "-0,3" << "0,7" << "0,004";
    // clang-format on
}

// Checks each row twice, first on the values returned by the functions and then on the picture the
// window draws from the same typed texts.
void tst_Stend1Build::scales()
{
    QFETCH(QString, Um);
    QFETCH(QString, F);
    QFETCH(int, unit);
    QFETCH(int, unitCode);
    QFETCH(QString, unitText);
    QFETCH(double, timeStep);
    QFETCH(double, voltStep);
    QFETCH(QString, firstTimeLabel);
    QFETCH(QString, lastTimeLabel);
    QFETCH(QString, topVoltLabel);

    const stend1::Scales s = stend1::ChooseScales1(unit, sig::TextToNumber(Um), sig::TextToNumber(F), std::nullopt);
    QCOMPARE(s.unitCode, unitCode);
    // QCOMPARE on doubles allows a tiny relative difference, so rounding in the calculation does
    // not fail the row.
    QCOMPARE(s.timeStep, timeStep);
    QCOMPARE(s.voltStep, voltStep);
    QCOMPARE(stend1::TimeUnitText1(unitCode), unitText);
    // The time labels run from left to right and the voltage labels from top to bottom, so the
    // front items are the leftmost and the highest.
    QCOMPARE(stend1::TimeLabels1(timeStep).front().text, firstTimeLabel);
    QCOMPARE(stend1::TimeLabels1(timeStep).back().text, lastTimeLabel);
    QCOMPARE(stend1::VoltLabels1(voltStep).front().text, topVoltLabel);

    // The same scales through the window.
    build1(Um, F, QStringLiteral("0"), unit);
    QCOMPARE(m_boxes->count(), 0);
    const QImage image = surfaceImage1();
    QCOMPARE(axesMismatch(image, unitCode, timeStep, voltStep), QString());
    QVERIFY(countPixels(image, kBluePixel) > 0);
}

// The limits themselves are accepted. The frequency limit applies to the typed number and not to
// the value in hertz, so 999 passes in megahertz as well. Every row must differ from the default 1
// V, 1 Hz and 0 degrees, or the test could not see a new picture.
void tst_Stend1Build::acceptedBounds_data()
{
    QTest::addColumn<QString>("Um");
    QTest::addColumn<QString>("F");
    QTest::addColumn<QString>("fi");
    QTest::addColumn<int>("unit");

    // clang-format off
    QTest::newRow("0,001 V") << "0,001" << "1" << "0" << 0;
    QTest::newRow("10000 V") << "10000" << "1" << "0" << 0;
    QTest::newRow("0,01 Hz") << "1" << "0,01" << "0" << 0;
    QTest::newRow("999 Hz") << "1" << "999" << "0" << 0;
    QTest::newRow("999 MHz") << "1" << "999" << "0" << 2;
    QTest::newRow("-1000 degrees") << "1" << "1" << "-1000" << 0;
    QTest::newRow("1000 degrees") << "1" << "1" << "1000" << 0;
    // Exponents in either case and a leading plus are valid input: 1E1 reads as 10 and 2,5e0 as
    // 2,5.
    QTest::newRow("exponent") << "1E1" << "2,5e0" << "+30" << 0;
    // clang-format on
}

void tst_Stend1Build::acceptedBounds()
{
    QFETCH(QString, Um);
    QFETCH(QString, F);
    QFETCH(QString, fi);
    QFETCH(int, unit);

    const QImage before = surfaceImage1();
    build1(Um, F, fi, unit);
    QCOMPARE(m_boxes->count(), 0);
    const QImage after = surfaceImage1();
    // Even the phase rows change the curve: -1000 degrees equals 80 and 1000 equals 280 after
    // whole turns are removed.
    QVERIFY(after != before);
    QVERIFY(countPixels(after, kBluePixel) > 0);
    // The fields keep the text as typed, so "1E1" must not be rewritten as "10".
    QCOMPARE(stand1()->Edit_B_Um->text(), Um);
    QCOMPARE(stand1()->Edit_B_F->text(), F);
    QCOMPARE(stand1()->Edit_B_fi->text(), fi);
}

void tst_Stend1Build::refusedValues_data()
{
    QTest::addColumn<QString>("Um");
    QTest::addColumn<QString>("F");
    QTest::addColumn<QString>("fi");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("message");

    // The expected texts come from the rules themselves, so a new wording needs no change here.
    const QString volts = tk::amplitudeRule().message;
    const QString hertz = tk::frequencyRule(stend1::kFrequencyRange1).message;
    const QString degrees = tk::phaseRule().message;
    // clang-format off
    QTest::newRow("0,000999 V") << "0,000999" << "1" << "0" << 0 << volts;
    QTest::newRow("10000,001 V") << "10000,001" << "1" << "0" << 0 << volts;
    QTest::newRow("0 V") << "0" << "1" << "0" << 0 << volts;
    QTest::newRow("0,00999 Hz") << "1" << "0,00999" << "0" << 0 << hertz;
    QTest::newRow("999,001 Hz") << "1" << "999,001" << "0" << 0 << hertz;
    // Refused although it equals 1 kHz, because the range is checked on the typed number before
    // the unit counts.
    QTest::newRow("1000 Hz") << "1" << "1000" << "0" << 0 << hertz;
    QTest::newRow("1000 MHz") << "1" << "1000" << "0" << 2 << hertz;
    QTest::newRow("-1000,1 degrees") << "1" << "1" << "-1000,1" << 0 << degrees;
    QTest::newRow("1000,1 degrees") << "1" << "1" << "1000,1" << 0 << degrees;
    QTest::newRow("empty phase") << "1" << "1" << "" << 0 << degrees;
    QTest::newRow("empty amplitude") << "" << "1" << "0" << 0 << volts;
    // With several bad fields one message is shown, for the first bad field in the order
    // amplitude, frequency, phase.
    QTest::newRow("letters in amplitude and frequency") << "abc" << "xyz" << "0" << 0 << volts;
    QTest::newRow("letters everywhere") << "abc" << "xyz" << "qq" << 0 << volts;
    QTest::newRow("bad frequency and phase") << "1" << "0" << "2000" << 0 << hertz;
    // The decimal sign must be a comma, so a number with a point is refused in each field.
    QTest::newRow("point in amplitude") << "1.5" << "1" << "0" << 0 << volts;
    QTest::newRow("point in frequency") << "1" << "1.5" << "0" << 0 << hertz;
    QTest::newRow("point in phase") << "1" << "1" << "1.5" << 0 << degrees;
    // clang-format on
}

void tst_Stend1Build::refusedValues()
{
    QFETCH(QString, Um);
    QFETCH(QString, F);
    QFETCH(QString, fi);
    QFETCH(int, unit);
    QFETCH(QString, message);

    // Start from a built graph, so that "nothing changed" is not the default.
    build1(QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("30"));
    // Shows that the first build was accepted, so the single box counted below belongs to the
    // second.
    QCOMPARE(m_boxes->count(), 0);
    const QImage before = surfaceImage1();

    build1(Um, F, fi, unit);
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(int(m_boxes->shown().front().kind), int(tk::BoxKind::Warning));
    QCOMPARE(m_boxes->shown().front().text, message);

    QVERIFY(surfaceImage1() == before);
    QCOMPARE(stand1()->Edit_B_Um->text(), Um);
    QCOMPARE(stand1()->Edit_B_F->text(), F);
    QCOMPARE(stand1()->Edit_B_fi->text(), fi);
    // A refusal must leave the chosen unit alone too, and the lines below check that it neither
    // locks the other modes nor starts the examination.
    QCOMPARE(stand1()->ComboBox_Build_Hz->currentIndex(), unit);
    QVERIFY(stand1()->BitBtn_demonstration->isEnabled());
    QVERIFY(stand1()->BitBtn_examination->isEnabled());
    QVERIFY(!model1().ExamActive1());
}

// Builds the same graph on a fresh stand and over another graph. Equal pictures mean that no curve
// or label of the 8 V, 40 Hz graph remains.
void tst_Stend1Build::secondBuildReplacesFirst()
{
    build1(QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("90"));
    const QImage secondAlone = surfaceImage1();

    window1()->close();
    window1()->show();
    build1(QStringLiteral("8"), QStringLiteral("40"), QStringLiteral("-20"));
    build1(QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("90"));
    QCOMPARE(m_boxes->count(), 0);
    QVERIFY(surfaceImage1() == secondAlone);
}

void tst_Stend1Build::reopeningResets()
{
    // Taken before anything is built, as the reference for both reopenings.
    const QImage defaultImage = surfaceImage1();
    build1(QStringLiteral("5"), QStringLiteral("20"), QStringLiteral("45"), 1);
    // This value is typed but not built, so the reset has to cover a field that no longer agrees
    // with the graph.
    typeInto(stand1()->Edit_B_Um, QStringLiteral("6"));
    click(stand1()->BitBtn_demonstration);
    QVERIFY(surfaceImage1() != defaultImage);

    // The stand's own exit button closes it; the next opening starts afresh.
    click(stand1()->BitBtn_exit);
    QVERIFY(!window1()->isVisible());
    window1()->show();
    QCOMPARE(startingStateMismatch(), QString());
    QVERIFY(surfaceImage1() == defaultImage);

    // Hidden and shown again behaves the same.
    build1(QStringLiteral("5"), QStringLiteral("20"), QStringLiteral("45"), 1);
    // hide() sends no close event, so a reset tied to closing alone would fail here.
    window1()->hide();
    window1()->show();
    QCOMPARE(startingStateMismatch(), QString());
    QVERIFY(surfaceImage1() == defaultImage);
}

void tst_Stend1Build::pastedLongNumbers_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusal"); // empty: the text reads as 1

    // Exactly 40 000 characters each, far over Qt's default field limit.
    const QString one = QStringLiteral("1") + QString(39992, u'0') + QStringLiteral("e-39992");
    // 1E39999 is far beyond the largest double, about 1,8E308, and 1E-39998 below is under the
    // smallest positive one. Both must be refused with the ordinary range message.
    const QString huge = QStringLiteral("1") + QString(39999, u'0');
    const QString tiny = QStringLiteral("0,") + QString(39997, u'0') + QStringLiteral("1");
    // A 1 with 39992 zeros times 10 to the power -39992 is exactly 1. Converting the digits to a
    // double before applying the exponent would overflow.
    QTest::newRow("amplitude 1") << "Edit_B_Um" << one << QString();
    QTest::newRow("frequency 1") << "Edit_B_F" << one << QString();
    QTest::newRow("amplitude 1E39999") << "Edit_B_Um" << huge << tk::amplitudeRule().message;
    QTest::newRow("frequency 1E-39998") << "Edit_B_F" << tiny << tk::frequencyRule(stend1::kFrequencyRange1).message;
    QTest::newRow("phase 1E39999") << "Edit_B_fi" << huge << tk::phaseRule().message;
}

void tst_Stend1Build::pastedLongNumbers()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, refusal);
    // Guards the table: a shorter text might fit within the default field limit and prove nothing.
    QCOMPARE(text.size(), 40000);
    const QImage defaultImage = surfaceImage1();
    // This graph differs from the default, so the two outcomes can be told apart: an accepted text
    // gives the default picture, a refused one leaves this picture.
    build1(QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"));
    const QImage before = surfaceImage1();

    // The values of the default graph, then the long text pasted over one.
    typeInto(stand1()->Edit_B_Um, QStringLiteral("1"));
    typeInto(stand1()->Edit_B_F, QStringLiteral("1"));
    typeInto(stand1()->Edit_B_fi, QStringLiteral("0"));
    // The field is found by object name, so the names in the table must match those of the
    // widgets.
    auto *edit = window1()->findChild<QLineEdit *>(field);
    QGuiApplication::clipboard()->setText(text);
    // The selection makes the paste replace the typed value instead of adding to it.
    edit->selectAll();
    QTest::keySequence(edit, QKeySequence::Paste);
    // A QLineEdit cuts pasted text at its maximum length, 32767 by default, so this fails unless
    // the field allows more.
    QCOMPARE(edit->text(), text);

    QElapsedTimer clock;
    // Started after the paste, so the time covers the click on the build button and not the
    // field's own work.
    clock.start();
    click(stand1()->BitBtn_BuildDiagram);
    // Reading or refusing the long text takes no noticeable time.
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(edit->text(), text);
    if (refusal.isEmpty()) {
        QCOMPARE(m_boxes->count(), 0);
        QVERIFY(surfaceImage1() == defaultImage);
    } else {
        QCOMPARE(m_boxes->texts(), QStringList { refusal });
        QVERIFY(surfaceImage1() == before);
    }
}

void tst_Stend1Build::focusStartsOnFirstControl()
{
    // Qt reports no focus widget until one of the application's windows is active, and activation
    // comes some time after show().
    QVERIFY(QTest::qWaitForWindowActive(window1()));
    QCOMPARE(QApplication::focusWidget(), stand1()->BitBtn_demonstration);

    // Wherever the focus was at the close, the next opening starts there again.
    stand1()->Edit_B_Um->setFocus();
    // Confirms that the focus really moved, otherwise the last check could pass without any reset.
    QCOMPARE(QApplication::focusWidget(), stand1()->Edit_B_Um);
    window1()->close();
    window1()->show();
    QVERIFY(QTest::qWaitForWindowActive(window1()));
    QCOMPARE(QApplication::focusWidget(), stand1()->BitBtn_demonstration);
}

// Creates the application object and runs the slots. The .moc file included below holds the code
// for Q_OBJECT and must follow the class, which is defined in this source file.
QTEST_MAIN(tst_Stend1Build)
#include "moc_standtestcase.cpp"
#include "tst_stend1_build.moc"
