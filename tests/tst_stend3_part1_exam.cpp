// Part one of stand 3, knowledge check: the hidden exercise, its period and
// shift, the student's builds beside it and the question after each.

#include "signal/harmonics.h"
#include "tests/support/scriptedboxes.h"
#include "tests/support/standtestcase.h"
#include "tests/support/stend3_fixture.h"
#include "tests/support/wholetext.h"
#include "toolkit/platform/look.h"

#include <QApplication>
#include <QTest>

#include <memory>

using namespace hstest;

namespace {
// Shown before the student begins; startCheck compares it whole.
const QString kExamStartMessage
    = QStringLiteral("Проверьте себя, по готовому графику определите его параметры, и постройте свой график. "
                     "Посмотрите насколько Ваш график отличается от исходного.");
const QString kSatisfiedQuestion = QStringLiteral("Вы довольны результатом?");
} // namespace

// Each check begins with startCheck, which draws the exercise from the scripted random source and
// dismisses the opening message. buildAnswer then plays the student: it types U1 and builds it,
// which starts the highlight, and the question appears when that highlight ends. The exercise
// itself is held as Um2 and fi2 of part one, so it takes the place of the second function. The
// check lasts until the student answers Yes or presses the exit button.
class tst_Stend3Part1Exam : public StandTestCase {
    Q_OBJECT

public:
    tst_Stend3Part1Exam()
        : StandTestCase(+[]() -> QWidget * { return window3(); })
    {
    }

private slots:
    void init();

    void exercise_data();
    void exercise();
    void buttonsDuringTheCheck();
    void exactAnswerHidden();
    void answerNoKeepsTheCheck();
    void answerYesResets();
    void exitButtonResets();
    void largerExerciseSetsTheScale();
    void badAnswerValue();

private:
    // The exercise the random source gives next: amplitude 1..10, phase 0..360.
    void setExercise(int Um, int fi);
    void startCheck();
    void buildAnswer(const QString &Um, const QString &fi);
};

// Qt Test runs this before every test function and every data row. It hides the base version,
// which therefore has to be called by hand. Tests that need another exercise call setExercise
// again before startCheck.
void tst_Stend3Part1Exam::init()
{
    StandTestCase::init();
    setExercise(7, 45);
}

void tst_Stend3Part1Exam::setExercise(int Um, int fi)
{
    // The program asks for one of 10 values and adds 1 for the amplitude, and for one of 361
    // values for the phase. Exercise 7 V, 45° is thus returned as 6 and 45. Any other request gets
    // -1, which no valid draw can give, so an unexpected one shows up.
    hstest::services().setRandomSource([Um, fi](int n) { return n == 10 ? Um - 1 : n == 361 ? fi : -1; });
}

// The exercise is drawn during this click, so the random source has to be set beforehand. The box
// must also be the first of the test, as the whole list of texts is compared.
void tst_Stend3Part1Exam::startCheck()
{
    bool frameShown = false;
    m_boxes->setWhileOpen([&](const ShownBox &) { frameShown = stand3()->GroupBox3->isVisible(); });
    click(stand3()->BitBtn1_examination);
    // The callback holds a reference to a local variable and must be removed before this function
    // returns.
    m_boxes->setWhileOpen(nullptr);
    QCOMPARE(m_boxes->texts(), QStringList { kExamStartMessage });
    QCOMPARE(m_boxes->shown().first().kind, tk::BoxKind::Information);
    QVERIFY(frameShown);
    // Later counts and text lists then cover only the boxes that follow the start.
    m_boxes->clear();
}

// Fills the two fields of U1 alone and leaves those of U2 as they are. A refused value opens its
// own box and starts no highlight.
void tst_Stend3Part1Exam::buildAnswer(const QString &Um, const QString &fi)
{
    typePartOne(Um, fi);
    click(stand3()->BitBtn1_Build1);
}

// The shift is fi/360 of the period of 0,02 s, that is fi/18000: 90° gives 0,005 and 270° gives
// 0,015. The top label is four axis steps: 5 V takes a step of 2,5 and shows 10, 3 V takes a step
// of 1 and shows 4.
void tst_Stend3Part1Exam::exercise_data()
{
    QTest::addColumn<int>("Um");
    QTest::addColumn<int>("fi");
    QTest::addColumn<QString>("dT");
    QTest::addColumn<QString>("topLabel");
    QTest::newRow("90°") << 5 << 90 << QStringLiteral("0,005") << QStringLiteral("10");
    QTest::newRow("0°") << 1 << 0 << QStringLiteral("0") << QStringLiteral("1");
    QTest::newRow("360°") << 4 << 360 << QStringLiteral("0,02") << QStringLiteral("4");
    // 1/18000 is small enough to be written with an exponent, with a capital E and no padding
    // zeros.
    QTest::newRow("1°") << 10 << 1 << QStringLiteral("5,55555555555556E-5") << QStringLiteral("10");
    QTest::newRow("270°") << 2 << 270 << QStringLiteral("0,015") << QStringLiteral("4");
    // 172/18000 is 0,009555…5552 in the extended format, its double
    // 0,009555…5550: written from the double the last digit went down.
    QTest::newRow("172°") << 3 << 172 << QStringLiteral("0,00955555555555556") << QStringLiteral("4");
}

void tst_Stend3Part1Exam::exercise()
{
    QFETCH(int, Um);
    QFETCH(int, fi);
    QFETCH(QString, dT);
    QFETCH(QString, topLabel);
    setExercise(Um, fi);
    // Traces of an earlier build must not survive the start.
    buildAnswer(QStringLiteral("3"), QStringLiteral("10"));
    startCheck();

    QVERIFY(part1().Part1ExamActive());
    QCOMPARE(stand3()->GroupBox3->pos(), QPoint(352, 336));
    QCOMPARE(stand3()->Edit_Ex_T->text(), QStringLiteral("0,02"));
    QCOMPARE(stand3()->Edit_Ex_dT->text(), dT);
    // The fields show some 8 digits; the tooltip and the screen reader get all.
    QCOMPARE(wholeTextMismatch(stand3()->Edit_Ex_T, QStringLiteral("0,02")), QString());
    QCOMPARE(wholeTextMismatch(stand3()->Edit_Ex_dT, dT), QString());
    QCOMPARE(stand3()->Edit_Ex_dT->size(), QSize(47, 21));
    QCOMPARE(part1().Um2(), double(Um));
    QCOMPARE(part1().fi2(), double(fi));
    // The 3 and 10 typed before the start are gone, and the other fields are back at 8|0 and 8|90.
    // None of them gives the exercise away.
    QCOMPARE(partOneTexts().join(u'|'), QStringLiteral("||8|0|||8|90"));
    QVERIFY(!window3()->Timer_Mig->isActive());

    // The exercise alone, in red, on its own scale.
    const QImage image = surfaceImage3();
    QCOMPARE(countPixels(image, kBluePixel), 0);
    QVERIFY(countPixels(image, kRedPixel, stend3::kTimeArea) > 400);
    QCOMPARE(labelMismatch(image, 297, 30, topLabel), QString());
    const QPoint tip = stend3::VectorEnd3(Um, fi, sig::AxisStep(Um));
    // Samples the vector a twentieth of the way back from its tip to the origin (110, 135). A tip
    // at (110, 35) would be sampled at (110, 40).
    const QPoint nearTip = tip + (QPoint(110, 135) - tip) / 20;
    // The OR sets the alpha byte, so that only the colour is compared.
    QCOMPARE(image.pixel(nearTip) | 0xff000000u, kRedPixel);
}

void tst_Stend3Part1Exam::buttonsDuringTheCheck()
{
    startCheck();
    const Controls3 *f = stand3();
    // Build1 is the single build left enabled, as it is the one through which the student answers.
    for (QAbstractButton *b : { f->BitBtn1_Build2, f->BitBtn1_Demonstration, f->BitBtn1_examination, f->BitBtn2_Build1,
             f->BitBtn2_Build2, f->BitBtn2_Demonstration, f->BitBtn2_Examination })
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    for (QAbstractButton *b : { f->BitBtn1_Build1, f->BitBtn_Ex_Exit, f->BitBtn_Exit })
        QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
    QVERIFY(!f->SpeedButton1_D_Pause->isEnabled());
    QVERIFY(!f->BitBtn1_D_exit->isEnabled());
    QVERIFY(f->GroupBox3->isVisible());
    QVERIFY(f->Edit_Ex_T->isReadOnly() && f->Edit_Ex_dT->isReadOnly());
}

void tst_Stend3Part1Exam::exactAnswerHidden()
{
    setExercise(6, 135);
    startCheck();
    buildAnswer(QStringLiteral("6"), QStringLiteral("135"));
    // The exercise is drawn after the answer, exactly over it.
    QCOMPARE(countPixels(surfaceImage3(), kBluePixel), 0);
    QVERIFY(countPixels(surfaceImage3(), kRedPixel) > 400);
}

void tst_Stend3Part1Exam::answerNoKeepsTheCheck()
{
    startCheck();
    // The answer is queued before the build because the box takes it as soon as it opens, inside
    // the third highlight tick.
    m_boxes->queue(tk::Answer::No);
    buildAnswer(QStringLiteral("5"), QStringLiteral("30"));
    QCOMPARE(m_boxes->count(), 0);
    QVERIFY(tickMig());
    QVERIFY(tickMig());
    QCOMPARE(m_boxes->count(), 0);
    QVERIFY(tickMig());
    QCOMPARE(m_boxes->texts(), QStringList { kSatisfiedQuestion });
    QCOMPARE(m_boxes->shown().first().kind, tk::BoxKind::Question);
    QVERIFY(!window3()->Timer_Mig->isActive());

    QVERIFY(part1().Part1ExamActive());
    QVERIFY(stand3()->GroupBox3->isVisible());
    // The exercise stays the same after a No, so the student goes on against the same curve.
    QCOMPARE(part1().Um2(), 7.0);
    QCOMPARE(part1().fi2(), 45.0);
    const QImage image = surfaceImage3();
    QVERIFY(countPixels(image, kBluePixel) > 300);
    QVERIFY(countPixels(image, kRedPixel) > 300);
    QCOMPARE(partOneTexts().mid(0, 2), QStringList({ "5", "30" }));

    // The next build asks again.
    m_boxes->queue(tk::Answer::Closed);
    buildAnswer(QStringLiteral("7"), QStringLiteral("40"));
    while (tickMig()) { }
    QCOMPARE(m_boxes->count(), 2);
    QVERIFY(part1().Part1ExamActive());
}

void tst_Stend3Part1Exam::answerYesResets()
{
    startCheck();
    m_boxes->queue(tk::Answer::Yes);
    buildAnswer(QStringLiteral("7"), QStringLiteral("45"));
    while (tickMig()) { }
    QCOMPARE(m_boxes->texts(), QStringList { kSatisfiedQuestion });
    QCOMPARE(resetStateMismatch(), QString());
    // The check's fields keep their texts until the next check, in the
    // hidden frame; their tooltips go on showing what the fields hold.
    QCOMPARE(stand3()->Edit_Ex_T->text(), QStringLiteral("0,02"));
    QCOMPARE(wholeTextMismatch(stand3()->Edit_Ex_T, QStringLiteral("0,02")), QString());
    // 45/18000 = 0,0025, from the exercise that init set.
    QCOMPARE(wholeTextMismatch(stand3()->Edit_Ex_dT, QStringLiteral("0,0025")), QString());
}

void tst_Stend3Part1Exam::exitButtonResets()
{
    startCheck();
    buildAnswer(QStringLiteral("7"), QStringLiteral("45"));
    // Leaves the highlight unfinished, so the exit has to cancel it; otherwise the question would
    // still appear after the reset.
    QVERIFY(tickMig());
    click(stand3()->BitBtn_Ex_Exit);
    QCOMPARE(resetStateMismatch(), QString());
    QCOMPARE(m_boxes->count(), 0);
}

// The scale follows the larger amplitude even when that is the exercise. At 25 pixels a step, 10 V
// is 4 steps or 100 pixels above the axis at y = 135, hence y = 35; 3 V is 1,2 steps or 30 pixels,
// hence y = 105. At 90° both curves peak at t = 0.
void tst_Stend3Part1Exam::largerExerciseSetsTheScale()
{
    setExercise(10, 90);
    startCheck();
    buildAnswer(QStringLiteral("3"), QStringLiteral("90"));
    const QImage image = surfaceImage3();
    // Labelled for 10 V (step 2,5), the exercise reaching the top label at t = 0.
    QCOMPARE(labelMismatch(image, 297, 30, QStringLiteral("10")), QString());
    QCOMPARE(image.pixel(320, 35) | 0xff000000u, kRedPixel);
    QCOMPARE(image.pixel(320, 105) | 0xff000000u, kBluePixel);
}

// 1001 is just past the limit of 1000 degrees. The refusal comes before any drawing, so the
// picture and the running check are untouched.
void tst_Stend3Part1Exam::badAnswerValue()
{
    startCheck();
    const QImage image = surfaceImage3();
    buildAnswer(QStringLiteral("8"), QStringLiteral("1001"));
    QCOMPARE(m_boxes->count(), 1);
    QVERIFY(m_boxes->texts().first().contains(QStringLiteral("градусов в функции U1")));
    QVERIFY(surfaceImage3() == image);
    QVERIFY(part1().Part1ExamActive());
    QVERIFY(!window3()->Timer_Mig->isActive());
}

QTEST_MAIN(tst_Stend3Part1Exam)
#include "moc_standtestcase.cpp"
#include "tst_stend3_part1_exam.moc"
