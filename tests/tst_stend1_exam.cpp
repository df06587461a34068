// Stand 1's knowledge check with fixed random draws: the period and shift
// shown, the hidden red graph, the student's answer drawn over it and the
// question that follows.

#include "app/unit1.h"
#include "tests/support/appwindows.h"
#include "tests/support/scriptedboxes.h"
#include "tests/support/standtestcase.h"
#include "tests/support/stend1_fixture.h"
#include "toolkit/platform/dialogs.h"
#include "toolkit/platform/look.h"
#include "toolkit/widgets/fields.h"

#include <QTest>

#include <memory>

using namespace hstest;

namespace {

// The tests replace the program's random source with fixed draws, so the hidden graph of each
// check is known in advance. A test sets the draws, presses the examination button, passes the
// start message and then types an answer and builds it. The build opens a question, and the reply
// queued for it decides whether the check ends or the hidden graph comes back alone. Pictures are
// taken both while a box is open and after it closes, because the student's curve is there only
// during the question.
const QString kStartMessage
    = QStringLiteral("Проверьте себя, по готовому графику определите его параметры, и постройте свой график. "
                     "Посмотрите насколько Ваш график отличается от исходного.");
const QString kQuestion = QStringLiteral("Вы довольны результатом?");

} // namespace

// Tests of the check through the window. Draws have to be fixed before startCheck(), since they
// are taken when the check begins.
class tst_Stend1Exam : public StandTestCase {
    Q_OBJECT

public:
    tst_Stend1Exam()
        : StandTestCase(+[]() -> QWidget * { return window1(); })
    {
    }

private slots:
    void init();
    void cleanup();

    void periodAndShift_data();
    void periodAndShift();
    void startDrawsHiddenGraphBeforeTheMessage();
    void exactAnswerCoversHiddenCurve_data();
    void exactAnswerCoversHiddenCurve();
    void answerNoKeepsHiddenGraph();
    void answerYesEndsCheck();
    void exitButtonEndsCheck();
    void badBuildDuringCheck();
    void leavingDuringCheck();
    void wildAnswerLeavesNothingBehind_data();
    void wildAnswerLeavesNothingBehind();

private:
    // The draws of the next start: amplitude 0..9, frequency 0..998, phase 0..360.
    void fixDraws(int um, int f, int fi);
    void startCheck();

    // The range of every random request in the order made, written by the source that fixDraws()
    // installs. It shows both what was asked for and that nothing was drawn again.
    QList<int> m_drawRanges;
    QImage m_defaultImage;
};

void tst_Stend1Exam::init()
{
    StandTestCase::init();
    m_defaultImage = surfaceImage1();
    // The test object serves all the tests, so ranges noted by an earlier one would otherwise
    // still be here.
    m_drawRanges.clear();
}

void tst_Stend1Exam::cleanup()
{
    StandTestCase::cleanup();
    // The installed source captures this test object and its fixed numbers, so it is taken out
    // after each test and cannot answer for the next.
    hstest::services().setRandomSource(nullptr);
}

void tst_Stend1Exam::fixDraws(int um, int f, int fi)
{
    // The three numbers are captured by value, because the source is called long after fixDraws()
    // has returned.
    hstest::services().setRandomSource([this, um, f, fi](int n) {
        m_drawRanges << n;
        // The reply depends on the range asked for, not on the order of calls, so a change of
        // order shows up in m_drawRanges instead of mixing up the values.
        switch (n) {
        case 10:
            return um;
        case 999:
            return f;
        case 361:
            return fi;
        default:
            // A range no test expects gets 0, which is inside any range, and its entry in
            // m_drawRanges gives it away.
            return 0;
        }
    });
}

void tst_Stend1Exam::startCheck()
{
    click(stand1()->BitBtn_examination);
}

void tst_Stend1Exam::periodAndShift_data()
{
    QTest::addColumn<int>("fDraw");
    QTest::addColumn<int>("fiDraw");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("shift");

    // clang-format off
    QTest::newRow("400 Hz, 90 degrees") << 399 << 90 << "0,0025" << "0,000625";
    // The highest frequency with the smallest shift other than zero: 1/999/360 is so small that
    // the text takes the exponent form.
    QTest::newRow("999 Hz, 1 degree") << 998 << 1 << "0,001001001001001" << "2,78055833611389E-6";
    QTest::newRow("3 Hz, 0 degrees") << 2 << 0 << "0,333333333333333" << "0";
    // A full turn is a shift of one whole period, 1 s here; it is not folded back to 0.
    QTest::newRow("1 Hz, 360 degrees") << 0 << 360 << "1" << "1";
    // The extended quotient lies just beside a half in the 15th digit and its
    // double on the other side: written from the double, the last digit
    // would be one off (0,00917431192660551, 0,0680555555555555, ...).
    QTest::newRow("109 Hz, 0 degrees") << 108 << 0 << "0,0091743119266055" << "0";
    QTest::newRow("119 Hz, 0 degrees") << 118 << 0 << "0,00840336134453782" << "0";
    // 0,5·49/360 is 0,068055555..., and the 15th significant digit rounds up to 6.
    QTest::newRow("2 Hz, 49 degrees") << 1 << 49 << "0,5" << "0,0680555555555556";
    // The opposite case: 106/1080 is 0,09814814814814814..., and the 15th digit stays 1.
    QTest::newRow("3 Hz, 106 degrees") << 2 << 106 << "0,333333333333333" << "0,0981481481481481";
    // clang-format on
}

void tst_Stend1Exam::periodAndShift()
{
    QFETCH(int, fDraw);
    QFETCH(int, fiDraw);
    QFETCH(QString, period);
    QFETCH(QString, shift);

    // The amplitude draw is the same in every row, as period and shift do not depend on it.
    fixDraws(4, fDraw, fiDraw);
    startCheck();
    // Exactly three draws, in the order amplitude, frequency, phase.
    QCOMPARE(m_drawRanges, QList<int>({ 10, 999, 361 }));
    QVERIFY(model1().ExamActive1());
    QCOMPARE(model1().ExamUm1(), 5.0);
    // Amplitude and frequency are the draw plus one, so neither can be 0; the phase is the draw
    // itself.
    QCOMPARE(model1().ExamF1(), double(fDraw + 1));
    QCOMPARE(model1().ExamFi1(), double(fiDraw));

    const Controls1 *f = stand1();
    QCOMPARE(f->Edit_E_T->text(), period);
    QCOMPARE(f->Edit_E_dT->text(), shift);
    QVERIFY(f->Edit_E_T->isReadOnly());
    QVERIFY(f->Edit_E_dT->isReadOnly());
    // The fields show some 8 digits; the tooltip and the screen reader get all.
    QCOMPARE(wholeTextMismatch(f->Edit_E_T, period), QString());
    QCOMPARE(wholeTextMismatch(f->Edit_E_dT, shift), QString());
    // The field keeps its size however long the text is, which is why the full text has to be
    // available elsewhere.
    QCOMPARE(f->Edit_E_T->size(), QSize(47, 21));
    // With the cursor at the front the field shows the leading digits and not the tail of a long
    // number.
    QCOMPARE(f->Edit_E_T->cursorPosition(), 0);

    QCOMPARE(m_boxes->texts(), QStringList { kStartMessage });
    QCOMPARE(int(m_boxes->shown().front().kind), int(tk::BoxKind::Information));

    // The build fields are kept; the modes other than building are closed.
    QCOMPARE(f->Edit_B_Um->text(), QStringLiteral("1"));
    QCOMPARE(f->Edit_B_F->text(), QStringLiteral("1"));
    QCOMPARE(f->Edit_B_fi->text(), QStringLiteral("0"));
    QVERIFY(f->BitBtn_BuildDiagram->isEnabled());
    QVERIFY(f->BitBtn_Ex_exit->isEnabled());
    QVERIFY(!f->BitBtn_demonstration->isEnabled());
    QVERIFY(!f->BitBtn_examination->isEnabled());
    // The unit cannot be changed once the check has begun, so a test that wants another one must
    // choose it beforehand.
    QVERIFY(!f->ComboBox_Build_Hz->isEnabled());
    QCOMPARE(f->ComboBox_Build_Hz->currentIndex(), 0);
    QVERIFY(!f->Edit_D_Um->isEnabled());
    QVERIFY(!f->BitBtn_D_Go->isEnabled());
}

void tst_Stend1Exam::startDrawsHiddenGraphBeforeTheMessage()
{
    fixDraws(4, 399, 90); // 5 V, 400 Hz, 90 degrees
    QImage whileOpen;
    // Taken from inside the box, so the graph must already be on the surface when the message
    // appears.
    m_boxes->setWhileOpen([&](const ShownBox &) { whileOpen = surfaceImage1(); });
    startCheck();
    QCOMPARE(m_boxes->count(), 1);

    QVERIFY(countPixels(whileOpen, kRedPixel) > 100);
    // Blue is the colour of a built curve, so none of it means the hidden graph stands alone.
    QCOMPARE(countPixels(whileOpen, kBluePixel), 0);
    // Axes of the hidden graph: milliseconds in steps of 0,25, 2,5 V per division.
    QCOMPARE(axesMismatch(whileOpen, -3, 0.25, 2.5), QString());
    // Closing the message draws nothing further.
    QVERIFY(surfaceImage1() == whileOpen);
}

void tst_Stend1Exam::exactAnswerCoversHiddenCurve_data()
{
    // The first three columns are draws and the next three the texts of the matching answer: 4,
    // 399, 90 stand for 5 V, 400 Hz, 90 degrees.
    QTest::addColumn<int>("umDraw");
    QTest::addColumn<int>("fDraw");
    QTest::addColumn<int>("fiDraw");
    QTest::addColumn<QString>("Um");
    QTest::addColumn<QString>("F");
    QTest::addColumn<QString>("fi");
    QTest::addColumn<int>("unit");

    // clang-format off
    QTest::newRow("400 Hz, 90 degrees") << 4 << 399 << 90 << "5" << "400" << "90" << 0;
    QTest::newRow("12 Hz, 300 degrees") << 0 << 11 << 300 << "1" << "12" << "300" << 0;
    // The largest value of all three draws at once.
    QTest::newRow("999 Hz, 360 degrees") << 9 << 998 << 360 << "10" << "999" << "360" << 0;
    // The unit list kept on kilohertz: the answer is typed in kilohertz.
    QTest::newRow("0,4 kHz") << 4 << 399 << 90 << "5" << "0,4" << "90" << 1;
    // clang-format on
}

void tst_Stend1Exam::exactAnswerCoversHiddenCurve()
{
    QFETCH(int, umDraw);
    QFETCH(int, fDraw);
    QFETCH(int, fiDraw);
    QFETCH(QString, Um);
    QFETCH(QString, F);
    QFETCH(QString, fi);
    QFETCH(int, unit);

    const Controls1 *f = stand1();
    // Has to come before startCheck(), which locks the list but keeps the index chosen.
    f->ComboBox_Build_Hz->setCurrentIndex(unit);
    fixDraws(umDraw, fDraw, fiDraw);
    startCheck();
    QCOMPARE(f->ComboBox_Build_Hz->currentIndex(), unit);
    QVERIFY(!f->ComboBox_Build_Hz->isEnabled());
    const QImage hidden = surfaceImage1();
    // The measure for the comparison below: an exact answer must turn just as many pixels blue.
    const int redPixels = countPixels(hidden, kRedPixel);
    QVERIFY(redPixels > 100);

    typeInto(f->Edit_B_Um, Um);
    typeInto(f->Edit_B_F, F);
    typeInto(f->Edit_B_fi, fi);
    QImage answered;
    m_boxes->setWhileOpen([&](const ShownBox &box) {
        if (box.kind == tk::BoxKind::Question)
            answered = surfaceImage1();
    });
    // Drops the start message from the record, so that the question is the only text left to
    // compare.
    m_boxes->clear();
    // Queued before the click, because the box opens and gets its reply while the click is still
    // being handled.
    m_boxes->queue(tk::Answer::No);
    click(f->BitBtn_BuildDiagram);

    QCOMPARE(m_boxes->texts(), QStringList { kQuestion });
    QCOMPARE(int(m_boxes->shown().front().kind), int(tk::BoxKind::Question));
    // The student's curve lies exactly on the hidden one.
    QCOMPARE(countPixels(answered, kRedPixel), 0);
    // No red is left and there is as much blue as there was red. Since the loop below finds every
    // other pixel unchanged, the blue can only lie where the red was.
    QCOMPARE(countPixels(answered, kBluePixel), redPixels);
    for (int y = 0; y < hidden.height(); ++y) {
        for (int x = 0; x < hidden.width(); ++x) {
            // Setting the alpha byte leaves the colour alone to decide the comparison.
            if ((hidden.pixel(x, y) | 0xff000000u) != kRedPixel)
                QCOMPARE(answered.pixel(x, y), hidden.pixel(x, y));
        }
    }

    // No: the hidden graph alone again, the check goes on.
    QVERIFY(surfaceImage1() == hidden);
    // Even an exact answer does not end the check by itself; only the reply to the question does.
    QVERIFY(model1().ExamActive1());
    QCOMPARE(f->ComboBox_Build_Hz->currentIndex(), unit);
}

void tst_Stend1Exam::answerNoKeepsHiddenGraph()
{
    fixDraws(2, 49, 45); // 3 V, 50 Hz, 45 degrees
    startCheck();
    const QImage hidden = surfaceImage1();
    const Controls1 *f = stand1();
    const QString period = f->Edit_E_T->text();
    const QString shift = f->Edit_E_dT->text();
    // 50 Hz gives a period of 0,02 s, and 45/360 of it is 0,0025 s.
    QCOMPARE(period, QStringLiteral("0,02"));
    QCOMPARE(shift, QStringLiteral("0,0025"));
    m_boxes->clear();

    // A wrong answer: blue and red both visible while the question is open.
    typeInto(f->Edit_B_Um, QStringLiteral("2"));
    typeInto(f->Edit_B_F, QStringLiteral("60"));
    typeInto(f->Edit_B_fi, QStringLiteral("10"));
    QImage whileAsked;
    m_boxes->setWhileOpen([&](const ShownBox &) { whileAsked = surfaceImage1(); });
    m_boxes->queue(tk::Answer::No);
    click(f->BitBtn_BuildDiagram);
    QCOMPARE(m_boxes->texts(), QStringList { kQuestion });
    QVERIFY(countPixels(whileAsked, kBluePixel) > 0);
    QVERIFY(countPixels(whileAsked, kRedPixel) > 0);
    // The answer is drawn to the scales of the hidden graph, 5 ms and 1 V per division. On axes of
    // its own it could not be compared with the red curve.
    QCOMPARE(axesMismatch(whileAsked, -3, 5, 1), QString());
    QVERIFY(surfaceImage1() == hidden);
    // The typed answer survives a No, so the student can improve it instead of starting over.
    QCOMPARE(f->Edit_B_Um->text(), QStringLiteral("2"));
    QCOMPARE(f->Edit_B_F->text(), QStringLiteral("60"));
    QCOMPARE(f->Edit_B_fi->text(), QStringLiteral("10"));

    // A second try, closed without an answer: the same again.
    typeInto(f->Edit_B_F, QStringLiteral("50"));
    // Closing the box counts as No: the check may not end without a clear Yes.
    m_boxes->queue(tk::Answer::Closed);
    click(f->BitBtn_BuildDiagram);
    // One question for each build since the record was cleared.
    QCOMPARE(m_boxes->count(), 2);
    QVERIFY(surfaceImage1() == hidden);
    QCOMPARE(f->Edit_B_F->text(), QStringLiteral("50"));
    QCOMPARE(f->Edit_E_T->text(), period);
    QCOMPARE(f->Edit_E_dT->text(), shift);
    QVERIFY(model1().ExamActive1());
    QVERIFY(f->BitBtn_Ex_exit->isEnabled());
    QVERIFY(!f->BitBtn_examination->isEnabled());
    QCOMPARE(m_drawRanges.size(), 3); // no new draws
}

void tst_Stend1Exam::answerYesEndsCheck()
{
    fixDraws(2, 49, 45);
    startCheck();
    // Only the amplitude is put right; the frequency stays 1 against a hidden 50 Hz. A Yes ends
    // the check all the same, as the student is the judge.
    typeInto(stand1()->Edit_B_Um, QStringLiteral("3"));
    m_boxes->queue(tk::Answer::Yes);
    click(stand1()->BitBtn_BuildDiagram);
    QCOMPARE(m_boxes->texts().back(), kQuestion);
    QCOMPARE(startingStateMismatch(), QString());
    QVERIFY(surfaceImage1() == m_defaultImage);

    // Outside the check a build asks nothing.
    const int shown = m_boxes->count();
    build1(QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"));
    QCOMPARE(m_boxes->count(), shown);
}

void tst_Stend1Exam::exitButtonEndsCheck()
{
    fixDraws(2, 49, 45);
    // Another unit here and the 7 typed below give the exit something to undo.
    stand1()->ComboBox_Build_Hz->setCurrentIndex(2);
    startCheck();
    typeInto(stand1()->Edit_B_Um, QStringLiteral("7"));
    // Makes sure there was a tooltip, so that finding none after the exit means something.
    QVERIFY(!stand1()->Edit_E_T->toolTip().isEmpty());
    click(stand1()->BitBtn_Ex_exit);
    QCOMPARE(startingStateMismatch(), QString()); // the tooltips empty too
    QVERIFY(surfaceImage1() == m_defaultImage);
    // Just the start message: giving up the check asks nothing.
    QCOMPARE(m_boxes->count(), 1);
}

void tst_Stend1Exam::badBuildDuringCheck()
{
    fixDraws(2, 49, 45);
    startCheck();
    const QImage hidden = surfaceImage1();
    m_boxes->clear();

    // Amplitude and frequency match the hidden graph, so the phase with its point is the sole
    // reason for refusal.
    build1(QStringLiteral("3"), QStringLiteral("50"), QStringLiteral("1.5"), 0);
    // The warning comes instead of the question, not before it: a refused build draws no curve, so
    // there is nothing to judge.
    QCOMPARE(m_boxes->texts(), QStringList { tk::phaseRule().message });
    QCOMPARE(int(m_boxes->shown().front().kind), int(tk::BoxKind::Warning));
    QVERIFY(surfaceImage1() == hidden);
    QVERIFY(model1().ExamActive1());
    QVERIFY(stand1()->BitBtn_Ex_exit->isEnabled());
    QCOMPARE(stand1()->Edit_B_fi->text(), QStringLiteral("1.5"));
}

void tst_Stend1Exam::leavingDuringCheck()
{
    fixDraws(2, 49, 45);
    startCheck();
    // Shows that the check has filled its fields, so that there is something for closing to clear.
    QVERIFY(!stand1()->Edit_E_T->text().isEmpty());

    click(stand1()->BitBtn_exit);
    QVERIFY(!window1()->isVisible());
    // The window was only hidden, so a check left running would still be visible here.
    window1()->show();
    QCOMPARE(startingStateMismatch(), QString());
    QVERIFY(surfaceImage1() == m_defaultImage);
    QCOMPARE(m_boxes->count(), 1);
}

void tst_Stend1Exam::wildAnswerLeavesNothingBehind_data()
{
    QTest::addColumn<QString>("Um");
    QTest::addColumn<QString>("F");
    QTest::addColumn<QString>("fi");
    QTest::addColumn<int>("unit");
    // The reply travels as an int, which needs no meta type for the enum, and is turned back with
    // tk::Answer(answer) in the test.
    QTest::addColumn<int>("answer"); // tk::Answer to "Вы довольны результатом?"

    // Over a hidden graph of 1 V at 999 Hz, answers that run far off the plot.
    // clang-format off
    QTest::newRow("10000 V, 999 Hz, No") << "10000" << "999" << "0" << 0 << int(tk::Answer::No);
    QTest::newRow("10000 V, 999 Hz, Yes") << "10000" << "999" << "0" << 0 << int(tk::Answer::Yes);
    // A high frequency and the lowest phase join the large amplitude, in kilohertz where the
    // hidden graph was drawn in hertz.
    QTest::newRow("10000 V, 999 kHz, -1000 degrees, closed") << "10000" << "999" << "-1000" << 1 << int(tk::Answer::Closed);
    QTest::newRow("10000 V, 12,3 MHz, 90 degrees, No") << "10000" << "12,3" << "90" << 2 << int(tk::Answer::No);
    // clang-format on
}

void tst_Stend1Exam::wildAnswerLeavesNothingBehind()
{
    QFETCH(QString, Um);
    QFETCH(QString, F);
    QFETCH(QString, fi);
    QFETCH(int, unit);
    QFETCH(int, answer);

    // 1 V, 999 Hz and 0 degrees. A 1 V graph has 0,25 V to a division, so an answer of 10000 V
    // would reach 40000 divisions up.
    fixDraws(0, 998, 0);
    startCheck();
    m_boxes->clear();
    QImage whileAsked;
    m_boxes->setWhileOpen([&](const ShownBox &) { whileAsked = surfaceImage1(); });
    m_boxes->queue(tk::Answer(answer));
    build1(Um, F, fi, unit);
    QCOMPARE(m_boxes->texts(), QStringList { kQuestion });

    // The curve is drawn, but only where the erase of the next redraw reaches.
    QVERIFY(countPixels(whileAsked, kBluePixel) > 0);
    // The topmost pixel row must stay white. A curve that reached it would outlive the next redraw
    // and spoil the comparisons with m_defaultImage below.
    for (int x = 0; x < whileAsked.width(); ++x)
        QCOMPARE(whileAsked.pixel(x, 0) | 0xff000000u, kWhitePixel);
    // The same for the leftmost pixel column.
    for (int y = 0; y < whileAsked.height(); ++y)
        QCOMPARE(whileAsked.pixel(0, y) | 0xff000000u, kWhitePixel);

    // Every way back to the starting state shows exactly a fresh stand's surface.
    if (tk::Answer(answer) != tk::Answer::Yes)
        click(stand1()->BitBtn_Ex_exit);
    QCOMPARE(startingStateMismatch(), QString());
    QVERIFY(surfaceImage1() == m_defaultImage);
    // A second way back, closing and reopening the window, must give the same picture as the
    // first.
    click(stand1()->BitBtn_exit);
    window1()->show();
    QVERIFY(surfaceImage1() == m_defaultImage);
}

// Each of these test sources has its own main(), so they are separate programs and share no window
// or random source.
QTEST_MAIN(tst_Stend1Exam)
#include "moc_standtestcase.cpp"
#include "tst_stend1_exam.moc"
