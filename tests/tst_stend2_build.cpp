// Stand 2 in build mode: the starting state and the empty plots, the colour
// key strip, the animated run traced tick by tick, the checks of the six
// fields, restarts and closes during a run, and the form's own rules.

#include "app/unit1.h"
#include "signal/harmonics.h"
#include "stands/common/twoplots.h"
#include "tests/support/appwindows.h"
#include "tests/support/rangemessages.h"
#include "tests/support/scriptedboxes.h"
#include "tests/support/standtestcase.h"
#include "tests/support/stend2_fixture.h"
#include "toolkit/platform/look.h"
#include "toolkit/teaching/texts.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QSet>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace hstest;

namespace {

// The plots as a run leaves them after tick `last`, drawn the plain way:
// the empty plots, every curve segment so far, the vectors of that tick.
QImage expectedAfterTick(double voltStep, int last, const sig::Harmonic &first, std::optional<sig::Harmonic> second)
{
    // The canvas has the size of the plots' image, so the result can be compared with
    // surfaceImage2() pixel for pixel.
    tk::Canvas c(820, 270);
    drawEmptyPlots2(c, voltStep);
    auto trace = [&](const sig::Harmonic &s, QColor color) {
        c.setPenColor(color);
        c.setLineClip(stend2::kTimeArea);
        // Segment n joins point n - 1 to point n, so `last` ticks give `last` segments: 479 draws
        // 479 of them, and 0 would draw none.
        for (int n = 1; n <= last; ++n) {
            const QPoint a = stend2::CurvePoint2(s, voltStep, n - 1);
            const QPoint b = stend2::CurvePoint2(s, voltStep, n);
            c.moveTo(a.x(), a.y());
            c.lineTo(b.x(), b.y());
        }
    };
    // Unlike the curves, which grow, a vector is drawn for tick `last` alone, since the run shows
    // only the vectors of the current instant.
    auto vector = [&](const sig::Harmonic &s, QColor color) {
        c.setPenColor(color);
        c.setLineClip(stend2::kVectorArea);
        const QPoint tip = stend2::VectorTip2(s, voltStep, last);
        c.moveTo(twoplots::kVectorOrigin.x(), twoplots::kVectorOrigin.y());
        c.lineTo(tip.x(), tip.y());
    };
    // The order matters for an exact comparison: where the two curves cross, the red one is drawn
    // later and covers the blue.
    trace(first, Qt::blue);
    if (second)
        trace(*second, Qt::red);
    vector(first, Qt::blue);
    if (second)
        vector(*second, Qt::red);
    // copy() gives the caller pixels of its own, since the canvas is destroyed on return.
    return c.image().copy();
}

// Maps a table index to an edit field. The order is a contract with the data tables and
// rangeMessage2(): index % 3 selects amplitude, frequency or phase, and index < 3 means the first
// signal. The index must be 0 to 5, as it is not checked.
QLineEdit *field(int index)
{
    // The array is filled anew on each call, so the pointers come from the stand as it is now.
    QLineEdit *const fields[] = { stand2()->Edit_Um1, stand2()->Edit_F1, stand2()->Edit_fi1, stand2()->Edit_Um2,
        stand2()->Edit_F2, stand2()->Edit_fi2 };
    return fields[index];
}

} // namespace

// The tests work on one shared stand window through window2(), stand2() and model2(). tick2()
// advances a run by hand, which makes the picture after tick n exact; realTimerKeepsWallTime and
// noTickUnderABox also let the real timer deliver ticks. Message boxes are recorded and answered
// by m_boxes from the base class.
class tst_Stend2Build : public StandTestCase {
    Q_OBJECT

public:
    // The base receives a function rather than a widget, so window2() is not called while the
    // arguments are built. The unary plus turns the lambda into a plain function pointer.
    tst_Stend2Build()
        : StandTestCase(+[]() -> QWidget * { return window2(); })
    {
    }

private slots:

    // Qt Test runs the slots in the order of declaration, so this one sees the window before the
    // other tests of the class have used it.
    void firstOpeningFocus();
    void startingStateAfterOpenings();
    void voltLabels_data();
    void voltLabels();
    void defaultsBothGraphs();
    void descriptionReadsThePhase_data();
    void descriptionReadsThePhase();
    void differentAmplitudesShareTheLargerStep();
    void acceptedBounds_data();
    void acceptedBounds();
    void refusedValues_data();
    void refusedValues();
    void firstGraphIgnoresSecondFields();
    void bothSignalsWrongOnlyFirstMessage();
    void hugePastedText();
    void buildDuringRunRestarts();
    void closeDuringRunStops();
    void formRules();
    void realTimerKeepsWallTime();
    void noTickUnderABox_data();
    void noTickUnderABox();

private:
};

void tst_Stend2Build::firstOpeningFocus()
{
    // focusWidget() of a window names the child that has or would get the focus, so the check does
    // not need the window to be active.
    QCOMPARE(window2()->focusWidget(), stand2()->BitBtn_Build_G1);
}

void tst_Stend2Build::startingStateAfterOpenings()
{
    // The helper returns a text describing the difference, empty when there is none. Comparing it
    // with an empty string makes a failure print what differs.
    QCOMPARE(startingStateMismatch2(), QString());
    QCOMPARE(window2()->windowTitle(), QStringLiteral("Векторное представление гармонических колебаний"));
    // Leave traces of every activity, then open again; several times over.
    for (int round = 0; round < 3; ++round) {
        // The window is closed 100 ticks into a run of 479, so both the running timer and a
        // half-drawn picture have to be cleared by the next opening.
        click2(stand2()->BitBtn_Build_G2);
        for (int i = 0; i < 100; ++i)
            tick2();
        window2()->close();
        window2()->show();
        click2(stand2()->BitBtn_Demonstration);
        click2(stand2()->BitBtn_D_Go);
        tick2();
        window2()->close();
        window2()->show();
        QCOMPARE(startingStateMismatch2(), QString());

        const QImage strip = stand2()->Image_Line->canvas().image();
        QCOMPARE(strip.size(), QSize(785, 9));
        for (int y = 0; y < strip.height(); ++y) {
            for (int x = 0; x < strip.width(); ++x) {
                // Expected strip: blue in columns 1 to 371 and red in columns 400 to 769, both in
                // rows 1 to 4. The rest is beige, including row 0, rows 5 to 8 and the gap from
                // 372 to 399.
                QRgb want = kBeige2;
                if (y >= 1 && y <= 4 && x >= 1 && x <= 371)
                    want = kBlue2;
                else if (y >= 1 && y <= 4 && x >= 400 && x <= 769)
                    want = kRed2;
                QVERIFY2(pixel2(strip, x, y) == want, qPrintable(QStringLiteral("strip (%1, %2)").arg(x).arg(y)));
            }
        }
    }
    QCOMPARE(m_boxes->count(), 0);

    QStringList times;
    // With a step of 2 the labels run from one step before zero to nine steps after it, and zero
    // itself gets no label.
    for (const tk::Label &l : twoplots::TimeLabels(2))
        times << l.text;
    QCOMPARE(times, QString("-2 2 4 6 8 10 12 14 16 18").split(u' '));
}

void tst_Stend2Build::voltLabels_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("labels");
    // The labels are the step times 4, 3, 2, 1, -1, -2, -3 and -4. For 0,25 the second is 3 · 0,25
    // = 0,75. They use a decimal comma and no trailing zeros: 4 · 0,025 reads 0,1.
    QTest::newRow("10, the reset") << 10.0 << "40 30 20 10 -10 -20 -30 -40";
    QTest::newRow("0,25") << 0.25 << "1 0,75 0,5 0,25 -0,25 -0,5 -0,75 -1";
    QTest::newRow("0,025") << 0.025 << "0,1 0,075 0,05 0,025 -0,025 -0,05 -0,075 -0,1";
    QTest::newRow("2500") << 2500.0 << "10000 7500 5000 2500 -2500 -5000 -7500 -10000";
}

void tst_Stend2Build::voltLabels()
{
    QFETCH(double, step);
    QFETCH(QString, labels);
    QStringList texts;
    QList<int> ys;
    for (const tk::Label &l : twoplots::VoltLabels(step)) {
        texts << l.text;
        ys << l.at.y();
        QCOMPARE(l.at.x(), 297);
    }
    QCOMPARE(texts, labels.split(u' '));
    // One division is 25 pixels. The jump of 50 from 105 to 155 is the place of the zero label,
    // which is left out.
    QCOMPARE(ys, (QList<int> { 30, 55, 80, 105, 155, 180, 205, 230 }));
}

void tst_Stend2Build::descriptionReadsThePhase_data()
{
    QTest::addColumn<QString>("fi1");
    QTest::addColumn<QString>("fi2");
    QTest::addColumn<QString>("description");
    // Amplitude 1 gives the 0,25 per division at the end of the text; only the two phases vary
    // between rows.
    const QString text = QStringLiteral("Кривая и вектор U1(t) = 1·sin(2·π·0,1·t %1°), синие; кривая и вектор "
                                        "U2(t) = 1·sin(2·π·0,1·t %2°), красные; 0,25 В на деление");
    // The minus sign as a reader says it: "t − 30°", not "t + -30°".
    QTest::newRow("negative") << "-30"
                              << "-1000" << text.arg(QStringLiteral("\u2212 30"), QStringLiteral("\u2212 1000"));
    QTest::newRow("positive") << "30"
                              << "90" << text.arg(QStringLiteral("+ 30"), QStringLiteral("+ 90"));
    // Minus zero is not less than zero, so "-0" must read "+ 0", while "-0,5" keeps its minus. A
    // sign taken from the first typed character would fail this row.
    QTest::newRow("minus zero") << "-0"
                                << "-0,5" << text.arg(QStringLiteral("+ 0"), QStringLiteral("\u2212 0,5"));
}

void tst_Stend2Build::descriptionReadsThePhase()
{
    QFETCH(QString, fi1);
    QFETCH(QString, fi2);
    QFETCH(QString, description);
    typeSignals2({ "1", "0,1", fi1 }, { "1", "0,1", fi2 });
    click2(stand2()->BitBtn_Build_G2);
    QCOMPARE(m_boxes->count(), 0);
    // No tick has been sent yet: the description has to be complete as soon as the run starts.
    QCOMPARE(stand2()->Image->accessibleDescription(), description);
}

void tst_Stend2Build::defaultsBothGraphs()
{
    // The fields are left at their defaults: amplitude 1 and frequency 0,1 for both signals,
    // phases 0 and 90. Amplitude 1 at 0,25 per division is 4 divisions of 25 pixels, so the curves
    // reach 100 pixels from the axis at y 135, up to y 35.
    click2(stand2()->BitBtn_Build_G2);
    QCOMPARE(model2().VoltStep(), 0.25);
    QCOMPARE(model2().PlotMode(), stend2::PlotMode2::Both);
    QVERIFY(window2()->Timer_Build->isActive());
    QCOMPARE(window2()->Timer_Build->interval(), 10);
    QCOMPARE(window2()->Timer_Build->timerType(), Qt::PreciseTimer);
    QVERIFY(stand2()->Image->accessibleDescription().contains(QStringLiteral("U1(t) = 1")));
    // Starting a run only clears the plots; the first segment and vectors appear with the first
    // tick.
    QCOMPARE(surfaceImage2(), emptyPlots2(0.25));

    const sig::Harmonic first { 1, 0.1, 0 };
    const sig::Harmonic second { 1, 0.1, 90 };
    tick2();
    QImage image = surfaceImage2();
    QCOMPARE(pixel2(image, 320, 135), kBlue2); // the first curve starts on the axis
    QCOMPARE(pixel2(image, 321, 133), kBlue2); // and rises
    QCOMPARE(pixel2(image, 320, 35), kRed2); // the second starts at its top
    // The first vector starts level and tick 1 lifts its tip from y 135 to 132. The second starts
    // upright, so the same small turn moves its tip to the left instead.
    QCOMPARE(stend2::VectorTip2(first, 0.25, 1), QPoint(210, 132));
    QCOMPARE(stend2::VectorTip2(second, 0.25, 1), QPoint(107, 35));
    // The line leaves out its end point: the last pixels lie just before the tips.
    QCOMPARE(pixel2(image, 209, 132), kBlue2);
    QCOMPARE(pixel2(image, 210, 132), kWhite2);
    QCOMPARE(pixel2(image, 107, 36), kRed2);
    QCOMPARE(image, expectedAfterTick(0.25, 1, first, second));

    // Every tick the vector diagram shows exactly the vectors of that instant.
    for (int n = 2; n <= 479; ++n) {
        QVERIFY(window2()->Timer_Build->isActive());
        tick2();
        // The whole picture is compared at ticks 20, 40 and so on up to 460, and at 479. The ticks
        // between compare the vector area alone, where a vector left over from the previous tick
        // would show.
        if (n % 20 == 0 || n == 479) {
            QVERIFY2(surfaceImage2() == expectedAfterTick(0.25, n, first, second),
                qPrintable(QStringLiteral("after tick %1").arg(n)));
        } else {
            const QImage now = surfaceImage2().copy(stend2::kVectorArea);
            const QImage want = expectedAfterTick(0.25, n, first, second).copy(stend2::kVectorArea);
            QVERIFY2(now == want, qPrintable(QStringLiteral("vectors after tick %1").arg(n)));
        }
    }
    // The timer was still active before tick 479 and is off after it, so the last tick itself ends
    // the run. BuildStep is the number of the next tick: 1 after the start, 480 after the last.
    QVERIFY(!window2()->Timer_Build->isActive());
    QCOMPARE(model2().BuildStep(), 480);
    QCOMPARE(stend2::VectorTip2(first, 0.25, 479), QPoint(196, 185));
    QCOMPARE(stend2::VectorTip2(second, 0.25, 479), QPoint(160, 49));
    image = surfaceImage2();
    // Point n lies at x 320 + n, so the last point is at 799. The line leaves out its end pixel,
    // hence the check one column earlier; nothing may reach column 800.
    QCOMPARE(countColumn(image, 798, kBlue2) + countColumn(image, 798, kRed2) > 0, true);
    QCOMPARE(countColumn(image, 800, kBlue2) + countColumn(image, 800, kRed2), 0);
    QCOMPARE(m_boxes->count(), 0); // no question outside the knowledge check
}

void tst_Stend2Build::differentAmplitudesShareTheLargerStep()
{
    typeSignals2({ "1", "0,5", "0" }, { "5", "0,0625", "0" });
    click2(stand2()->BitBtn_Build_G2);
    // Amplitude 5 needs 2,5 per division, while amplitude 1 alone would get 0,25. Both curves must
    // use one scale, and the larger step keeps the taller curve on the plot.
    QCOMPARE(model2().VoltStep(), 2.5);
    QCOMPARE(runWhileTimerOn2(), 479);
    const QImage image = surfaceImage2();
    // The first curve spans 0,4 division, 10 pixels each side of its axis.
    int top = 270, bottom = 0;
    // Finds the highest and lowest blue pixel. Starting at x 321 keeps the blue vector out of the
    // search. Should no blue be found, top stays 270 and bottom 0, and both comparisons fail.
    for (int y = 0; y < 270; ++y) {
        for (int x = 321; x < 800; ++x) {
            if (pixel2(image, x, y) == kBlue2) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    QCOMPARE(top, 125);
    QCOMPARE(bottom, 145);
    // 5 / 2,5 is 2 divisions, so at phase 0 the tip lies 50 pixels to the right of the vectors'
    // origin, level with the axis.
    QCOMPARE(stend2::VectorTip2({ 5, 0.0625, 0 }, 2.5, 0), QPoint(160, 135));
}

void tst_Stend2Build::acceptedBounds_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    const char *const names[] = { "Um1", "F1", "fi1", "Um2", "F2", "fi2" };
    // Lower and upper bound for amplitude, frequency and phase, picked by i % 3. Both ends belong
    // to the accepted range, and with six fields this makes 12 rows.
    const QStringList bounds[] = { { "0,001", "10000" }, { "0,0625", "0,5" }, { "-1000", "1000" } };
    for (int i = 0; i < 6; ++i) {
        for (const QString &b : bounds[i % 3])
            QTest::addRow("%s %s", names[i], qPrintable(b)) << i << b;
    }
}

void tst_Stend2Build::acceptedBounds()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    typeInto2(field(index), text);
    click2(stand2()->BitBtn_Build_G2);
    // The texts are compared rather than the count, so an unexpected refusal prints its message.
    QCOMPARE(m_boxes->texts(), QStringList());
    QVERIFY(window2()->Timer_Build->isActive());
    // A run takes 479 ticks whatever the values, even at the ends of the ranges.
    QCOMPARE(runWhileTimerOn2(), 479);
}

void tst_Stend2Build::refusedValues_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    const char *const names[] = { "Um1", "F1", "fi1", "Um2", "F2", "fi2" };
    // Values just outside the bounds stand beside text that is no number: empty, a lone comma or a
    // lone minus. "1.5" would be in range but has a point instead of a comma, "1e400" is too large
    // for a double, and "9e99" is a valid double far out of range.
    const QStringList refused[] = {
        { "10001", "0,0009999", "0", "-1", "", "abc", "1.5", "1e400" },
        { "0,06", "0,51", "0,0624999", "", "x", "," },
        { "-1001", "1001", "1000,0001", "", "-", "9e99" },
    };
    for (int i = 0; i < 6; ++i) {
        for (const QString &r : refused[i % 3])
            QTest::addRow("%s '%s'", names[i], qPrintable(r)) << i << r;
    }
}

void tst_Stend2Build::refusedValues()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    // A run is under way; the refusal must leave it stopped and the plots as they are.
    click2(stand2()->BitBtn_Build_G2);
    for (int i = 0; i < 30; ++i)
        tick2();
    typeInto2(field(index), text);
    // Taken after the typing, so the comparison below covers only what the refused build does to
    // the plots.
    const QImage before = surfaceImage2();
    // Runs while the warning is open. A failing QVERIFY here leaves only the lambda, but the test
    // is still recorded as failed.
    m_boxes->setWhileOpen([](const ShownBox &) { QVERIFY(!window2()->Timer_Build->isActive()); });

    // A wrong second signal is noticed only by the button for both graphs; the first button does
    // not read those fields, as firstGraphIgnoresSecondFields shows.
    QPushButton *build = index < 3 ? stand2()->BitBtn_Build_G1 : stand2()->BitBtn_Build_G2;
    click2(build);
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->shown().first().kind, tk::BoxKind::Warning);
    QCOMPARE(m_boxes->shown().first().text, hstest::rangeMessage2(index));
    QVERIFY(!window2()->Timer_Build->isActive());
    // The values have to be checked before anything is drawn: clearing the plots first would lose
    // the picture of the interrupted run.
    QVERIFY(surfaceImage2() == before);
    QCOMPARE(field(index)->text(), text);
    QCOMPARE(window2()->focusWidget(), build); // no field is focused for the student
}

void tst_Stend2Build::firstGraphIgnoresSecondFields()
{
    typeSignals2({ "2", "0,2", "45" }, { "abc", "", "1e9999" });
    click2(stand2()->BitBtn_Build_G1);
    QCOMPARE(m_boxes->count(), 0);
    QCOMPARE(model2().PlotMode(), stend2::PlotMode2::First);
    // The scale follows the first amplitude alone: 2 at 1 per division is 2 divisions.
    QCOMPARE(model2().VoltStep(), 1.0);
    QCOMPARE(runWhileTimerOn2(), 479);
    const QImage image = surfaceImage2();
    QCOMPARE(countPixels2(image, kRed2, image.rect()), 0);
    QCOMPARE(image, expectedAfterTick(1, 479, { 2, 0.2, 45 }, std::nullopt));
    QCOMPARE(stand2()->Edit_Um2->text(), QStringLiteral("abc"));
}

void tst_Stend2Build::bothSignalsWrongOnlyFirstMessage()
{
    typeSignals2({ "0", "0", "5000" }, { "-1", "9", "9999" });
    click2(stand2()->BitBtn_Build_G2);
    // All six fields are wrong. Checking stops at the first refused one in field order, so a
    // single box appears, for the amplitude of the first signal.
    QCOMPARE(m_boxes->texts(), QStringList { hstest::rangeMessage2(0) });
}

void tst_Stend2Build::hugePastedText()
{
    const QString huge = QString(200000, u'7');
    stand2()->Edit_F1->clear();
    // insert() puts the text in at once, as a paste does, and is subject to the field's maximum
    // length. The size check after it proves that nothing was cut off.
    stand2()->Edit_F1->insert(huge);
    QCOMPARE(stand2()->Edit_F1->text().size(), huge.size());
    QElapsedTimer clock;
    clock.start();
    click2(stand2()->BitBtn_Build_G1);
    // The limit guards against reading or showing a very long number in a time that grows badly
    // with its length.
    QVERIFY(clock.elapsed() < 1000);
    QCOMPARE(m_boxes->texts(), QStringList { hstest::rangeMessage2(1) });
    QCOMPARE(stand2()->Edit_F1->text(), huge);
}

void tst_Stend2Build::buildDuringRunRestarts()
{
    click2(stand2()->BitBtn_Build_G2);
    for (int i = 0; i < 200; ++i)
        tick2();
    click2(stand2()->BitBtn_Build_G1);
    // The second build must begin from nothing: step back to 1, plots emptied, and no red left
    // from the interrupted run of both graphs.
    QCOMPARE(model2().BuildStep(), 1);
    QVERIFY(window2()->Timer_Build->isActive());
    QCOMPARE(surfaceImage2(), emptyPlots2(0.25));
    tick2();
    QCOMPARE(surfaceImage2(), expectedAfterTick(0.25, 1, { 1, 0.1, 0 }, std::nullopt));
}

void tst_Stend2Build::closeDuringRunStops()
{
    click2(stand2()->BitBtn_Build_G2);
    for (int i = 0; i < 120; ++i)
        tick2();
    window2()->close();
    // Checked before the window is shown again, so that it is the closing which stopped the timer
    // and not the new opening.
    QVERIFY(!window2()->Timer_Build->isActive());
    window2()->show();
    QCOMPARE(startingStateMismatch2(), QString());

    // The exit button goes the same way.
    click2(stand2()->BitBtn_Build_G1);
    tick2();
    click2(stand2()->BitBtn_exit);
    QVERIFY(!window2()->isVisible());
    QVERIFY(!window2()->Timer_Build->isActive());
    window2()->show();
    QCOMPARE(startingStateMismatch2(), QString());
}

void tst_Stend2Build::formRules()
{
    QCOMPARE(window2()->size(), QSize(837, 712));
    for (QLineEdit *edit : window2()->findChildren<QLineEdit *>()) {
        // A line edit inside a combo box belongs to the list and is not a field of the form.
        if (edit->parent()->inherits("QComboBox"))
            continue;
        // This is the largest int, so the field never shortens a text. Qt's default of 32767 would
        // cut the text of hugePastedText.
        QCOMPARE(edit->maxLength(), 2147483647);
    }

    // Every control one can use has its own Russian name.
    QSet<QString> names;
    for (QWidget *w : window2()->findChildren<QWidget *>()) {
        const bool interactive = qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w)
            || (qobject_cast<QLineEdit *>(w) && !w->parent()->inherits("QComboBox"));
        if (!interactive)
            continue;
        QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        // A screen reader tells controls apart by these names, so two equal ones would be
        // ambiguous. Emptiness is checked first, so that unnamed controls are not reported as
        // duplicates.
        QVERIFY2(!names.contains(w->accessibleName()), qPrintable(w->accessibleName()));
        names.insert(w->accessibleName());
    }
    QVERIFY(!stand2()->Image->accessibleName().isEmpty());
    // The button cannot be reached with Tab, so the shortcut is the way to it from the keyboard,
    // and its description has to mention it.
    QCOMPARE(stand2()->SpeedButton_D_Pause->focusPolicy(), Qt::NoFocus);
    QCOMPARE(stand2()->SpeedButton_D_Pause->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    QVERIFY(stand2()->SpeedButton_D_Pause->accessibleDescription().contains(QStringLiteral("Ctrl+P")));
    QCOMPARE(stand2()->SpeedButton_D_Pause->toolTip(), QStringLiteral("пауза"));

    // Every item of every list is readable whole in the closed list.
    for (QComboBox *list : window2()->findChildren<QComboBox *>()) {
        QCOMPARE(list->size(), QSize(50, 21));
        // The width available for text depends on the style's frame and arrow. It is therefore
        // asked from the style for a non-editable list of this size instead of being assumed.
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = false;
        const QRect textArea
            = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        for (int i = 0; i < list->count(); ++i) {
            QVERIFY2(list->fontMetrics().horizontalAdvance(list->itemText(i)) <= textArea.width(),
                qPrintable(QStringLiteral("%1: '%2' in %3 pixels")
                               .arg(list->objectName(), list->itemText(i))
                               .arg(textArea.width())));
        }
    }

    // Every field and list lies on a blank of its formula picture: no ink
    // of the picture hides under it (a light frame marking a blank may).
    for (QLabel *picture :
        { stand2()->Image2, stand2()->Image3, stand2()->Image4, stand2()->Image5, stand2()->Image6 }) {
        const QImage ink = picture->pixmap().toImage();
        // With equal sizes a pixel of the picture and a point of the label have the same
        // coordinates, which the loop below relies on.
        QCOMPARE(ink.size(), picture->size());
        int covered = 0;
        for (QWidget *control : picture->parentWidget()->findChildren<QWidget *>()) {
            if (!qobject_cast<QLineEdit *>(control) && !qobject_cast<QComboBox *>(control))
                continue;
            // The control's rectangle in picture coordinates, cut to the picture. A control at x
            // 100 over a picture at x 80 starts in column 20. This holds for controls with the
            // same parent as the picture, since geometry() is relative to the parent.
            const QRect under = control->geometry().translated(-picture->pos()) & ink.rect();
            if (under.isEmpty())
                continue;
            ++covered;
            for (int y = under.top(); y <= under.bottom(); ++y) {
                for (int x = under.left(); x <= under.right(); ++x) {
                    const QColor c = ink.pixelColor(x, y);
                    // The darkest channel decides, so coloured ink counts too: pure red has a
                    // minimum of 0 and fails, a light grey of 200 passes.
                    QVERIFY2(std::min({ c.red(), c.green(), c.blue() }) >= 180,
                        qPrintable(QStringLiteral("%1 under %2 at (%3, %4)")
                                       .arg(picture->objectName(), control->objectName())
                                       .arg(x)
                                       .arg(y)));
                }
            }
        }
        // Without this count a misplaced picture that lies under no control would pass, because no
        // pixel of it would be examined.
        QCOMPARE(covered, picture == stand2()->Image6 ? 2 : 3);
    }

    // Tab order: the build frame first, the window's buttons (the report
    // button among them) last.
    QWidget *w = stand2()->BitBtn_Build_G1;
    QStringList order;
    for (int i = 0; i < 26; ++i) {
        order << w->objectName();
        // The focus chain is a ring of all the window's widgets, including those Tab does not stop
        // at, so these are skipped. The inner loop ends because the first build button is itself a
        // Tab stop. The exit button must be the 26th stop.
        w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus))
            w = w->nextInFocusChain();
    }
    QCOMPARE(order.mid(0, 9),
        QString("BitBtn_Build_G1 BitBtn_Build_G2 Edit_Um1 Edit_F1 Edit_fi1 Edit_Um2 Edit_F2 Edit_fi2 ComboBox_dUm1")
            .split(u' '));
    QCOMPARE(order.last(), QStringLiteral("BitBtn_exit"));
}

void tst_Stend2Build::realTimerKeepsWallTime()
{
    // The real timer and event loop. The thread is blocked for 300 ms right
    // after the start, as a busy machine might: the run still ends at its
    // nominal time, 479 ticks of 10 ms, instead of 300 ms late.
    QElapsedTimer clock;
    qint64 endedNs = -1;
    // Slots run in the order they were connected, so this one sees the timer as the earlier
    // handlers of the same tick left it. An inactive timer here means that this tick ended the
    // run; only the first such moment is kept.
    const QMetaObject::Connection watch = connect(window2()->Timer_Build, &QTimer::timeout, this, [&] {
        if (!window2()->Timer_Build->isActive() && endedNs < 0)
            endedNs = clock.nsecsElapsed();
    });
    clock.start();
    click2(stand2()->BitBtn_Build_G1);
    // No events are processed meanwhile, so the run falls about 30 ticks of 10 ms behind and has
    // to make them up later.
    QThread::msleep(300);
    QTRY_VERIFY_WITH_TIMEOUT(endedNs >= 0, 15000);
    // The handler refers to clock and endedNs, which end with this function, so it must not
    // outlive the test.
    disconnect(watch);
    const double ratio = double(endedNs) / 4.79e9;
    qInfo("run with a 300 ms stall: %.1f ms, %.4f of 4790 ms", double(endedNs) / 1e6, ratio);
    QCOMPARE(model2().BuildStep(), 480);
    // Without the catching up it would come to 1,063; the margin is for a busy machine.
    QVERIFY2(ratio > 0.98 && ratio < 1.04, qPrintable(QString::number(ratio)));
    // Every column was drawn: the catching up draws ticks, it does not skip them.
    const QImage image = surfaceImage2();
    QCOMPARE(image, expectedAfterTick(0.25, 479, { 1, 0.1, 0 }, std::nullopt));
}

void tst_Stend2Build::noTickUnderABox_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("runsAfter"); // a run is going once the box is closed
    QTest::addColumn<int>("stepAfter"); // BuildStep then; 0: the stand is reset, -1: as under the box

    // The message is the one for index 1, the frequency of the first signal, which the test sets
    // to 0,6, above the bound of 0,5.
    QTest::newRow("bad value on a build") << "build" << hstest::rangeMessage2(1) << false << -1;
    QTest::newRow("knowledge check started") << "check" << tk::examStartMessage() << true << 1;
    QTest::newRow("demonstration limit on Next") << "next" << tk::demoLimitMessage() << false << 0;
    QTest::newRow("question at the end of the answer") << "answer" << tk::satisfiedQuestion() << false << -1;
}

// The boxes open while Timer_Build runs, from the real controls and the real
// timer; the event loop runs under the box as a modal box's loop would, and
// no tick may arrive before the box is closed.
void tst_Stend2Build::noTickUnderABox()
{
    QFETCH(QString, action);
    QFETCH(QString, box);
    QFETCH(bool, runsAfter);
    QFETCH(int, stepAfter);

    // Brings the stand into a run of the kind the row needs. The -100 is chosen so that the Next
    // pressed later goes past the demonstration's limit. For the answer, the run of the check is
    // played to its end first, and the build after it is the student's answer.
    if (action == QLatin1String("next")) {
        click2(stand2()->BitBtn_Demonstration);
        stand2()->ComboBox_dUm1->setCurrentIndex(0); // -100
        click2(stand2()->BitBtn_D_Go);
    } else if (action == QLatin1String("answer")) {
        click2(stand2()->BitBtn_examination);
        runWhileTimerOn2();
        click2(stand2()->BitBtn_Build_G1);
    } else {
        click2(stand2()->BitBtn_Build_G2);
    }
    QVERIFY(window2()->Timer_Build->isActive());
    // The answer stops one tick short of the end, because its question is opened by the final
    // tick, which is left to the real timer. The other rows are simply interrupted in mid-run.
    const int ticksBefore = action == QLatin1String("answer") ? stend2::kTicksPerRun - 1 : 40;
    for (int i = 0; i < ticksBefore; ++i)
        tick2();
    QVERIFY(window2()->Timer_Build->isActive());

    // Starting the knowledge check has already shown a box of its own, so the boxes are counted
    // from here.
    const int boxesBefore = m_boxes->count();
    int stepOpened = -1;
    int stepClosing = -1;
    bool held = false;
    m_boxes->setWhileOpen([&](const ShownBox &) {
        // The state is stored and verified after the box is closed, since a failed check inside
        // the lambda would not end the test. If no box opens, held stays false and the test fails
        // too.
        held = window2()->Timer_Build->held() && !window2()->Timer_Build->isActive();
        stepOpened = model2().BuildStep();
        // Runs the event loop for five timer intervals, long enough for a timer that was not held
        // to tick several times and change BuildStep.
        QTest::qWait(5 * stend2::kTimerIntervalMs);
        stepClosing = model2().BuildStep();
    });
    if (action == QLatin1String("build")) {
        typeInto2(stand2()->Edit_F1, QStringLiteral("0,6"));
        click2(stand2()->BitBtn_Build_G1);
    } else if (action == QLatin1String("check")) {
        click2(stand2()->BitBtn_examination);
    } else if (action == QLatin1String("next")) {
        click2(stand2()->BitBtn_D_Next);
    } else {
        // The last tick comes from the timer itself; No keeps both graphs.
        m_boxes->queue(tk::Answer::No);
        QTRY_COMPARE(m_boxes->count(), boxesBefore + 1);
    }
    // The callback refers to local variables, so it is removed as soon as it has done its work.
    m_boxes->setWhileOpen({});

    QCOMPARE(m_boxes->count(), boxesBefore + 1);
    QCOMPARE(m_boxes->texts().last(), box);
    QVERIFY(held);
    QCOMPARE(stepClosing, stepOpened);
    QCOMPARE(hstest::services().openBoxCount(), 0);
    QCOMPARE(window2()->Timer_Build->isActive(), runsAfter);
    if (stepAfter == 0)
        QCOMPARE(startingStateMismatch2(), QString());
    else
        QCOMPARE(model2().BuildStep(), stepAfter < 0 ? stepOpened : stepAfter);
    if (runsAfter)
        QTRY_VERIFY(model2().BuildStep() > stepAfter);
    else
        QVERIFY(!window2()->Timer_Build->enabled());
}

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it is included
// at the end, where the class is already known.
QTEST_MAIN(tst_Stend2Build)
#include "moc_standtestcase.cpp"
#include "tst_stend2_build.moc"
