// Stand 2's knowledge check with fixed hidden values: the period and shift
// shown, the hidden run, the student's answer traced beside it, the question
// at its end and the ways out.

#include "app/unit1.h"
#include "signal/fperror.h"
#include "tests/support/appwindows.h"
#include "tests/support/rangemessages.h"
#include "tests/support/scriptedboxes.h"
#include "tests/support/standtestcase.h"
#include "tests/support/stend2_fixture.h"
#include "toolkit/platform/look.h"
#include "toolkit/teaching/texts.h"

#include <QTest>

#include <limits>
#include <memory>

using namespace hstest;

// Fixes the values that the stand would draw at random and then plays the student's side of the
// knowledge check. hide() queues the draws and startCheck() presses the button; the stand then
// shows T and ΔT, opens its start box and traces the hidden signal. The answer goes through the
// ordinary fields and BitBtn_Build_G1, and the question follows the run that traces both signals.
// The draws are used up in the order Um, F, φ and give d + 1 volts, 0,0625 + d/10000 hertz and d
// degrees, so hide() has to come before startCheck().
class tst_Stend2Exam : public StandTestCase {
    Q_OBJECT

public:
    tst_Stend2Exam()
        : StandTestCase(+[]() -> QWidget * { return window2(); })
    {
    }

private slots:
    void initTestCase();

    void shownPeriodAndShift_data();
    void shownPeriodAndShift();
    void periodAndShiftErrors_data();
    void periodAndShiftErrors();
    void hiddenRunEndsWithoutQuestion();
    void exactAnswerCoversHiddenSignal();
    void answerNoKeepsBothYesResets();
    void wrongValueKeepsHiddenSignal();
    void buildDuringHiddenRunRestarts();
    void startDuringBuildRunWaitsForBox();
    void exitButtonResets();

private:
    // The next check draws these: R(10), R(4376), R(361).
    void hide(int drawUm, int drawF, int drawFi);
    void startCheck();

    QList<int> m_draws;
};

void tst_Stend2Exam::initTestCase()
{
    StandTestCase::initTestCase();
    // Installed once for the whole test object. An empty queue gives 0, and a draw too large for
    // the request is cut to n - 1, so the stand gets a number below n as it would from a real
    // source.
    hstest::services().setRandomSource([this](int n) {
        const int draw = m_draws.isEmpty() ? 0 : m_draws.takeFirst();
        return draw < n ? draw : n - 1;
    });
}

void tst_Stend2Exam::hide(int drawUm, int drawF, int drawFi)
{
    m_draws = { drawUm, drawF, drawFi };
}

void tst_Stend2Exam::startCheck()
{
    click2(stand2()->BitBtn_examination);
    // A failure here leaves just the helper; the calling test goes on, though it is already marked
    // as failed.
    QVERIFY(model2().ExamActive2());
}

// The expected texts have at most 15 significant digits and a decimal comma. T is 1/F and ΔT is
// φ/(360·F): 0,0625 Hz and 90° give 16 and 90/22,5 = 4, and at 360° the shift equals the period.
void tst_Stend2Exam::shownPeriodAndShift_data()
{
    QTest::addColumn<int>("drawF");
    QTest::addColumn<int>("drawFi");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("shift");
    QTest::newRow("0,3 Hz, 0°") << 2375 << 0 << "3,33333333333333"
                                << "0";
    QTest::newRow("0,3 Hz, 360°") << 2375 << 360 << "3,33333333333333"
                                  << "3,33333333333333";
    QTest::newRow("0,0625 Hz, 90°") << 0 << 90 << "16"
                                    << "4";
    QTest::newRow("0,5 Hz, 180°") << 4375 << 180 << "2"
                                  << "1";
    QTest::newRow("0,0626 Hz, 1°") << 1 << 1 << "15,9744408945687"
                                   << "0,0443734469293575";
    // The extended quotient lies just above a half in the 15th digit, its
    // double just below: written from the double the last digit went down.
    QTest::newRow("0,4179 Hz, 123°") << 3554 << 123 << "2,39291696578129"
                                     << "0,817579963308607";
    QTest::newRow("0,45 Hz, 84°") << 3875 << 84 << "2,22222222222222"
                                  << "0,518518518518519";
    QTest::newRow("0,4532 Hz, 0°") << 3907 << 0 << "2,20653133274493"
                                   << "0";
}

void tst_Stend2Exam::shownPeriodAndShift()
{
    QFETCH(int, drawF);
    QFETCH(int, drawFi);
    QFETCH(QString, period);
    QFETCH(QString, shift);
    hide(3, drawF, drawFi);
    startCheck();
    QCOMPARE(stand2()->Edit_Ex_T->text(), period);
    QCOMPARE(stand2()->Edit_Ex_dT->text(), shift);
    QVERIFY(stand2()->Edit_Ex_T->isReadOnly() && stand2()->Edit_Ex_dT->isReadOnly());
    // The fields show some 8 digits; the tooltip and the screen reader get all.
    QCOMPARE(wholeTextMismatch(stand2()->Edit_Ex_T, period), QString());
    QCOMPARE(wholeTextMismatch(stand2()->Edit_Ex_dT, shift), QString());
    // The long texts must not change the size of the field.
    QCOMPARE(stand2()->Edit_Ex_T->size(), QSize(47, 21));
    QCOMPARE(model2().Um2(), 4.0);
    QCOMPARE(model2().VoltStep(), 1.0);
}

void tst_Stend2Exam::periodAndShiftErrors_data()
{
    QTest::addColumn<bool>("period");
    QTest::addColumn<double>("fi");
    QTest::addColumn<double>("F");
    QTest::addColumn<QString>("error");

    // The hidden frequency is never this small; the texts still take the
    // error path of every stored result.
    const double tiny = std::numeric_limits<double>::denorm_min();
    QTest::newRow("T, F 0") << true << 0.0 << 0.0 << QString::fromLatin1(sig::kDivisionByZero);
    QTest::newRow("ΔT, F 0") << false << 90.0 << 0.0 << QString::fromLatin1(sig::kDivisionByZero);
    QTest::newRow("ΔT, 0 by 0") << false << 0.0 << 0.0 << QString::fromLatin1(sig::kInvalidOperation);
    // 1/F and fi/(360·F) fit the extended format but no double.
    QTest::newRow("T beyond a double") << true << 0.0 << tiny << QString::fromLatin1(sig::kOverflow);
    // 360/(360·1E-310) is 1E310, past the largest double of about 1,8E308. The 1E-300 of the next
    // row gives 1E300, which still fits.
    QTest::newRow("ΔT beyond a double") << false << 360.0 << 1e-310 << QString::fromLatin1(sig::kOverflow);
    QTest::newRow("T of 1E-300 fits") << true << 0.0 << 1e-300 << QString();
}

void tst_Stend2Exam::periodAndShiftErrors()
{
    QFETCH(bool, period);
    QFETCH(double, fi);
    QFETCH(double, F);
    QFETCH(QString, error);
    try {
        const QString text = period ? sig::PeriodText(F) : sig::ShiftText(fi, F);
        // Reached when nothing was thrown, so a row that expects an error fails here and prints
        // the text it got. An error in the row that expects none fails in the handler, against the
        // empty string.
        QVERIFY2(error.isEmpty(), qPrintable(text));
    } catch (const sig::Error &e) {
        QCOMPARE(e.message(), error);
    }
}

// Without an answer there is nothing to ask, so the run ends quietly and the start message stays
// the one box shown. The "10,10" below is the first signal's untouched 1, 0,1 and 0 joined without
// spaces.
void tst_Stend2Exam::hiddenRunEndsWithoutQuestion()
{
    hide(9, 1375, 30); // 10 V, 0,2 Hz, 30°
    // The hidden run must not start until the student has closed the start box.
    m_boxes->setWhileOpen([](const ShownBox &) { QVERIFY(!window2()->Timer_Build->isActive()); });
    startCheck();
    QCOMPARE(m_boxes->texts(), QStringList { tk::examStartMessage() });
    QCOMPARE(m_boxes->shown().first().kind, tk::BoxKind::Information);
    const Controls2 *f = stand2();
    QVERIFY(f->BitBtn_Build_G1->isEnabled());
    QVERIFY(!f->BitBtn_Build_G2->isEnabled());
    QVERIFY(f->BitBtn_Ex_Exit->isEnabled());
    QVERIFY(!f->BitBtn_Demonstration->isEnabled() && !f->BitBtn_examination->isEnabled());
    QCOMPARE(model2().PlotMode(), stend2::PlotMode2::Hidden);
    QCOMPARE(model2().VoltStep(), 2.5);
    // The hidden values never show in the fields.
    QCOMPARE(f->Edit_Um1->text() + f->Edit_F1->text() + f->Edit_fi1->text(), QStringLiteral("10,10"));
    QVERIFY(!f->Image->accessibleDescription().contains(QStringLiteral("0,2")));

    QCOMPARE(runWhileTimerOn2(), 479);
    QCOMPARE(m_boxes->count(), 1);
    QVERIFY(model2().ExamActive2());
    const QImage image = surfaceImage2();
    // Blue is the colour of the student's own signal, so none of it may appear yet.
    QCOMPARE(countPixels2(image, kBlue2, image.rect()), 0);
    QVERIFY(countPixels2(image, kRed2, stend2::kTimeArea) > 479);
    QVERIFY(countPixels2(image, kRed2, stend2::kVectorArea) > 50);
}

// Comparing whole pictures works because the red hidden signal is drawn after the blue one and
// covers it where the two agree. The answer's 5 V equals the hidden amplitude, so the scale does
// not change either.
void tst_Stend2Exam::exactAnswerCoversHiddenSignal()
{
    hide(4, 2375, 40); // 5 V, 0,3 Hz, 40°
    startCheck();
    runWhileTimerOn2();
    const QImage hiddenOnly = surfaceImage2();

    // Read off: amplitude from the axis, F = 1/T, φ = 360·ΔT/T.
    typeSignals2({ "5", "0,3", "40" });
    // Queued before the run, because the question opens within its last tick.
    m_boxes->queue(tk::Answer::No);
    click2(stand2()->BitBtn_Build_G1);
    QCOMPARE(model2().PlotMode(), stend2::PlotMode2::Both);
    QCOMPARE(runWhileTimerOn2(), 479);
    QCOMPARE(m_boxes->texts().last(), tk::satisfiedQuestion());
    QCOMPARE(m_boxes->shown().last().kind, tk::BoxKind::Question);
    // The answer lies exactly on the hidden curve and vector: not one pixel apart.
    QCOMPARE(surfaceImage2(), hiddenOnly);
}

// The four boxes are the start message and three questions, answered No, Closed and Yes; of these
// Yes alone ends the check. The first answer is built after 50 ticks, so the hidden run need not
// be finished.
void tst_Stend2Exam::answerNoKeepsBothYesResets()
{
    hide(1, 625, 0); // 2 V, 0,125 Hz, 0°
    startCheck();
    for (int n = 0; n < 50; ++n)
        tick2();
    typeSignals2({ "3", "0,25", "90" });
    m_boxes->queue(tk::Answer::No);
    click2(stand2()->BitBtn_Build_G1);
    QCOMPARE(model2().VoltStep(), 1.0);
    runWhileTimerOn2();
    QCOMPARE(m_boxes->count(), 2);
    QImage image = surfaceImage2();
    QVERIFY(countPixels2(image, kBlue2, stend2::kTimeArea) > 479);
    QVERIFY(countPixels2(image, kRed2, stend2::kTimeArea) > 479);
    QVERIFY(model2().ExamActive2());
    QVERIFY(stand2()->BitBtn_Ex_Exit->isEnabled());
    QCOMPARE(stand2()->Edit_Ex_T->text(), QStringLiteral("8"));

    // Closing the question without an answer counts as No.
    m_boxes->queue(tk::Answer::Closed);
    click2(stand2()->BitBtn_Build_G1);
    runWhileTimerOn2();
    QVERIFY(model2().ExamActive2());

    m_boxes->queue(tk::Answer::Yes);
    click2(stand2()->BitBtn_Build_G1);
    runWhileTimerOn2();
    QCOMPARE(m_boxes->count(), 4);
    QCOMPARE(startingStateMismatch2(), QString());
}

// 0,04 Hz is below 0,0625, so the answer is refused and no run starts. The hidden signal and its
// picture stay as they were, and one corrected field is enough for the next try.
void tst_Stend2Exam::wrongValueKeepsHiddenSignal()
{
    hide(6, 3375, 200); // 7 V, 0,4 Hz, 200°
    startCheck();
    runWhileTimerOn2();
    const QImage before = surfaceImage2();
    typeSignals2({ "7", "0,04", "200" });
    click2(stand2()->BitBtn_Build_G1);
    QCOMPARE(m_boxes->texts().last(), hstest::rangeMessage2(1));
    QVERIFY(!window2()->Timer_Build->isActive());
    QCOMPARE(surfaceImage2(), before);
    QCOMPARE(model2().Um2(), 7.0);
    QCOMPARE(model2().F2(), 0.4);
    QCOMPARE(model2().fi2(), 200.0);

    // Corrected, the answer is traced beside the same hidden signal.
    typeInto2(stand2()->Edit_F1, QStringLiteral("0,4"));
    m_boxes->queue(tk::Answer::No);
    click2(stand2()->BitBtn_Build_G1);
    runWhileTimerOn2();
    QCOMPARE(surfaceImage2(), before);
}

// An answer built in the middle of the hidden run replaces that run: the counter goes back to 1,
// the plots are cleared and both signals are traced from t = 0.
void tst_Stend2Exam::buildDuringHiddenRunRestarts()
{
    hide(0, 0, 0); // 1 V, 0,0625 Hz, 0°
    startCheck();
    for (int n = 0; n < 100; ++n)
        tick2();
    typeSignals2({ "4", "0,5", "0" });
    click2(stand2()->BitBtn_Build_G1);
    QCOMPARE(model2().BuildStep(), 1);
    // The hidden 1 V alone would use steps of 0,25 V; the answer's 4 V raises them to 1.
    QCOMPARE(model2().VoltStep(), 1.0);
    QCOMPARE(surfaceImage2(), emptyPlots2(1.0));
    tick2();
    const QImage image = surfaceImage2();
    QCOMPARE(pixel2(image, 320, 135), kRed2); // both start at t = 0, the red one drawn last
}

// Starting the check has to stop the ordinary build's run and clear the plots before the box
// opens, and begin the hidden run after it is closed.
void tst_Stend2Exam::startDuringBuildRunWaitsForBox()
{
    click2(stand2()->BitBtn_Build_G2);
    for (int n = 0; n < 100; ++n)
        tick2();
    hide(2, 100, 100);
    // Shows that the callback ran. If no box opened, the checks inside it would be skipped and
    // nothing else here would notice.
    bool checked = false;
    m_boxes->setWhileOpen([&](const ShownBox &) {
        checked = true;
        QVERIFY(!window2()->Timer_Build->isActive());
        QCOMPARE(surfaceImage2(), emptyPlots2(stend2::kResetVoltStep));
    });
    startCheck();
    QVERIFY(checked);
    QVERIFY(window2()->Timer_Build->isActive());
    QCOMPARE(model2().BuildStep(), 1);
}

// The second set of draws gives 9 V, 0,0625 + 0,4 = 0,4625 Hz and 300°, none of which can be left
// over from the first check's 6 V, 0,063 Hz and 5°.
void tst_Stend2Exam::exitButtonResets()
{
    hide(5, 5, 5);
    startCheck();
    for (int n = 0; n < 10; ++n)
        tick2();
    click2(stand2()->BitBtn_Ex_Exit);
    QCOMPARE(startingStateMismatch2(), QString());
    // A new check draws new values.
    hide(8, 4000, 300);
    startCheck();
    QCOMPARE(model2().Um2(), 9.0);
    QCOMPARE(model2().F2(), 0.4625);
    QCOMPARE(model2().fi2(), 300.0);
}

// QTEST_MAIN creates the QApplication that widgets need. The .moc include is there because a class
// with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(tst_Stend2Exam)
#include "moc_standtestcase.cpp"
#include "tst_stend2_exam.moc"
