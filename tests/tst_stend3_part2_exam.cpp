// Part two's knowledge check through its real controls, with a fixed
// exercise: the start, the student's red vector over the blue one by its
// pixels, empty and enormous answers, the answers No and Yes, and the exit.

#include "signal/harmonics.h"
#include "tests/support/scriptedboxes.h"
#include "tests/support/standtestcase.h"
#include "tests/support/stend3_part2_fixture.h"
#include "toolkit/platform/look.h"

#include <QTest>

#include <memory>

using namespace hstest;

// Checks the exercise by setting the random numbers, pressing the real controls and reading pixels
// off the drawn surface. A test starts the exercise, takes the surface as a baseline, types an
// answer and presses build. The red line has to be examined while the question box is open,
// because answering the box either restores the exercise or resets the stand. Box texts and counts
// come from the shared m_boxes record, which startWith empties so that later counts leave out the
// opening message.
class tst_Stend3Part2Exam : public StandTestCase {
    Q_OBJECT

public:
    // The unary plus turns the captureless lambda into a plain function pointer.
    tst_Stend3Part2Exam()
        : StandTestCase(+[]() -> QWidget * { return window3(); })
    {
    }

private slots:
    void start();
    void correctAnswerEndsOnTheTip();
    void nothingToDraw_data();
    void nothingToDraw();
    void hugeAnswerStaysInTheDiagram_data();
    void hugeAnswerStaysInTheDiagram();
    void answerNoRedrawsAndKeepsTexts();
    void answerYesResets();
    void exitButtonResets();
    void smallestAmplitudeScale();

private:
    // Starts the check with the exercise Um = (a + 1) V, φ = b degrees.
    void startWith(int a, int b);
    // The surface while the question is open, after a build with these texts.
    QImage buildWith(const QString &Uma, const QString &Ump, tk::Answer answer = tk::Answer::No);
};

// The two draws are told apart by their bound: a request with n equal to 4 gets a, any other gets
// b. With a = 2 and b = 120 the exercise is 3 V at 120°. The source must be set before the click,
// which draws the numbers.
void tst_Stend3Part2Exam::startWith(int a, int b)
{
    hstest::services().setRandomSource([a, b](int n) { return n == 4 ? a : b; });
    click(stand3()->BitBtn2_Examination);
    m_boxes->clear();
}

// Returns the surface as it was under the question; the image stays null if no box opened. The
// answer is queued before the click because the box opens and is answered inside it.
QImage tst_Stend3Part2Exam::buildWith(const QString &Uma, const QString &Ump, tk::Answer answer)
{
    QImage underBox;
    m_boxes->setWhileOpen([&](const ShownBox &) { underBox = surfaceImage3(); });
    typeInto(stand3()->Edit3_Uma, Uma);
    typeInto(stand3()->Edit3_Ump, Ump);
    m_boxes->queue(answer);
    click(stand3()->BitBtn3_build);
    // The callback holds a reference to the local underBox, so it must be removed before this
    // function returns.
    m_boxes->setWhileOpen({});
    return underBox;
}

void tst_Stend3Part2Exam::start()
{
    const Controls3 *f = stand3();
    // Leftover text, to prove below that starting empties the answer fields.
    typeInto(f->Edit3_Uma, QStringLiteral("old"));
    bool frameUnderBox = false;
    m_boxes->setWhileOpen([&](const ShownBox &) { frameUnderBox = f->GroupBox4->isVisible(); });
    // startWith is not used here because it clears the box record this test inspects.
    hstest::services().setRandomSource([](int n) { return n == 4 ? 2 : 120; });
    click(f->BitBtn2_Examination);

    QCOMPARE(m_boxes->texts(),
        QStringList { QStringLiteral("Проверьте себя, по готовому графику определите его параметры, и постройте свой "
                                     "график. Посмотрите насколько Ваш график отличается от исходного.") });
    QCOMPARE(m_boxes->shown()[0].kind, tk::BoxKind::Information);
    QVERIFY(frameUnderBox);
    QVERIFY(f->GroupBox4->isVisible());
    QCOMPARE(f->Edit3_Um->text(), QStringLiteral("3"));
    QCOMPARE(f->Edit3_fi->text(), QStringLiteral("120"));
    QVERIFY(f->Edit3_Uma->text().isEmpty());
    QVERIFY(f->Edit3_Ump->text().isEmpty());
    QCOMPARE(enabledStartButtons(), QStringList());
    QVERIFY(!anyStandTimerRuns());
    QCOMPARE(part2().Um1(), 3.0);
    QCOMPARE(part2().fi1(), 120.0);

    // The exercise in blue: 3 V at 120° at 1 V a step, and its curve.
    const QImage image = surfaceImage3();
    const QPoint tip = stend3::VectorEnd3(3, 120, 1);
    // The vector starts at (110, 135) and its end pixel is not coloured, so the count equals the
    // longer of the two distances, not one more.
    QCOMPARE(countPixels(image, kBluePixel, stend3::kVectorArea),
        std::max(std::abs(tip.x() - 110), std::abs(tip.y() - 135)));
    QCOMPARE(countPixels(image, kRedPixel), 0);
    const int curveStart = stend3::CurveStartY3(3, 120, 1);
    // The OR forces the alpha byte to opaque, so only the colour is compared.
    QCOMPARE(image.pixel(270, curveStart) | 0xff000000u, kBluePixel);
    QCOMPARE(labelMismatch(image, 297, 30, QStringLiteral("4")), QString());
}

void tst_Stend3Part2Exam::correctAnswerEndsOnTheTip()
{
    startWith(2, 120);
    const QImage before = surfaceImage3();
    const int bluePixels = countPixels(before, kBluePixel, stend3::kVectorArea);

    // 3·cos 120° = -1,5 and 3·sin 120° ≈ 2,598, so the answer matches the exercise. One number is
    // typed with a comma.
    const QImage answered = buildWith(QStringLiteral("-1,5"), QStringLiteral("2,598"));
    QCOMPARE(m_boxes->texts(), QStringList { QStringLiteral("Вы довольны результатом?") });
    QCOMPARE(m_boxes->shown()[0].kind, tk::BoxKind::Question);
    // The red line runs where the blue one ran and covers it.
    QCOMPARE(stend3::AnswerEnd2(-1.5, 2.598, 1), stend3::VectorEnd3(3, 120, 1));
    QCOMPARE(countPixels(answered, kRedPixel, stend3::kVectorArea), bluePixels);
    QCOMPARE(countPixels(answered, kBluePixel, stend3::kVectorArea), 0);
    // An answer is drawn in the vector diagram only; the curve must not change.
    QCOMPARE(answered.copy(stend3::kTimeArea), before.copy(stend3::kTimeArea));
}

void tst_Stend3Part2Exam::nothingToDraw_data()
{
    QTest::addColumn<QString>("Uma");
    QTest::addColumn<QString>("Ump");
    QTest::newRow("empty") << ""
                           << "";
    // One unreadable field is enough to suppress the line, although 1.5 alone would be long enough
    // to see.
    QTest::newRow("not numbers") << "abc"
                                 << "1.5";
    QTest::newRow("zeros") << "0"
                           << "-0";
}

void tst_Stend3Part2Exam::nothingToDraw()
{
    QFETCH(QString, Uma);
    QFETCH(QString, Ump);
    startWith(1, 45);
    const QImage before = surfaceImage3();
    QCOMPARE(buildWith(Uma, Ump), before);
    // The question is still asked when there is no line to draw.
    QCOMPARE(m_boxes->count(), 1);
}

void tst_Stend3Part2Exam::hugeAnswerStaysInTheDiagram_data()
{
    QTest::addColumn<QString>("Uma");
    QTest::addColumn<QString>("Ump");
    QTest::addColumn<QPoint>("inside"); // a pixel the line must colour
    QTest::addColumn<int>("redPixels");

    // To the right along the axis: x 110 to 220, the diagram's last column.
    QTest::newRow("1e300 right") << "1e300"
                                 << "" << QPoint(220, 135) << 111;
    // From y = 135 up to 0 inclusive is 136 pixels. The empty field counts as zero here.
    QTest::newRow("1e300 up") << ""
                              << "1e300" << QPoint(110, 0) << 136;
    // The 45° line meets the left edge first: 110 steps left and 110 down, from 135 to 245.
    QTest::newRow("1e300 down left") << "-1e300"
                                     << "-1e300" << QPoint(0, 245) << 111;
    // Both numbers overflow a double, yet the line must keep the direction of their signs: 110
    // left and 110 up, from 135 to 25.
    QTest::newRow("beyond doubles") << "-1e400"
                                    << "1e400" << QPoint(0, 25) << 111;
    // A tenth of the slope: 110 right and 11 up, from 135 to 124.
    QTest::newRow("slope kept") << "1e300"
                                << "1e299" << QPoint(220, 124) << 111;
}

void tst_Stend3Part2Exam::hugeAnswerStaysInTheDiagram()
{
    QFETCH(QString, Uma);
    QFETCH(QString, Ump);
    QFETCH(QPoint, inside);
    QFETCH(int, redPixels);
    startWith(2, 300);
    const QImage before = surfaceImage3();

    const QImage answered = buildWith(Uma, Ump);
    QCOMPARE(m_boxes->texts(), QStringList { QStringLiteral("Вы довольны результатом?") });
    QCOMPARE(answered.copy(stend3::kTimeArea), before.copy(stend3::kTimeArea));
    // Counted over the whole surface, so red outside the diagram would fail too.
    QCOMPARE(countPixels(answered, kRedPixel), redPixels);
    QCOMPARE(answered.pixel(inside) | 0xff000000u, kRedPixel);
    QCOMPARE(answered.pixel(110, 135) | 0xff000000u, kRedPixel);
}

void tst_Stend3Part2Exam::answerNoRedrawsAndKeepsTexts()
{
    const Controls3 *f = stand3();
    startWith(3, 0);
    const QImage exercise = surfaceImage3();

    const QImage first = buildWith(QStringLiteral("4"), QStringLiteral("1"));
    QVERIFY(countPixels(first, kRedPixel) > 0);
    // After No the red line is gone again and the picture equals the exercise alone.
    QCOMPARE(surfaceImage3(), exercise);
    QVERIFY(f->GroupBox4->isVisible());
    QCOMPARE(f->Edit3_Uma->text(), QStringLiteral("4"));
    QCOMPARE(f->Edit3_Ump->text(), QStringLiteral("1"));
    QCOMPARE(f->Edit3_Um->text(), QStringLiteral("4"));
    QCOMPARE(f->Edit3_fi->text(), QStringLiteral("0"));

    // A second build of the same texts draws the same line again.
    m_boxes->queue(tk::Answer::Closed);
    QImage second;
    m_boxes->setWhileOpen([&](const ShownBox &) { second = surfaceImage3(); });
    click(f->BitBtn3_build);
    QCOMPARE(second, first);
    QCOMPARE(surfaceImage3(), exercise);
    QCOMPARE(m_boxes->count(), 2);
}

void tst_Stend3Part2Exam::answerYesResets()
{
    // 360 must be shown as drawn, not folded to 0.
    startWith(0, 360);
    QCOMPARE(stand3()->Edit3_fi->text(), QStringLiteral("360"));
    buildWith(QStringLiteral("1"), QStringLiteral("0"), tk::Answer::Yes);
    QCOMPARE(resetStateMismatch(), QString());
    // The frame's fields keep their texts until the next start.
    QCOMPARE(stand3()->Edit3_Uma->text(), QStringLiteral("1"));
    QCOMPARE(stand3()->Edit3_Um->text(), QStringLiteral("1"));
}

void tst_Stend3Part2Exam::exitButtonResets()
{
    startWith(1, 90);
    click(stand3()->BitBtn3_exit);
    QCOMPARE(resetStateMismatch(), QString());
    // Leaving by the button asks no question.
    QCOMPARE(m_boxes->count(), 0);
}

void tst_Stend3Part2Exam::smallestAmplitudeScale()
{
    // 1 V is drawn at 0,25 V a step: four times the scale of 2 to 4 V.
    startWith(0, 0);
    QCOMPARE(sig::AxisStep(part2().Um1()), 0.25);
    const QImage answered = buildWith(QStringLiteral("1"), QStringLiteral("0"));
    // 1 V at 0,25 V a step is 4 steps of 25 pixels, so x runs from 110 to 209.
    QCOMPARE(countPixels(answered, kRedPixel, stend3::kVectorArea), 100);
    QCOMPARE(answered.pixel(209, 135) | 0xff000000u, kRedPixel);
}

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(tst_Stend3Part2Exam)
#include "moc_standtestcase.cpp"
#include "tst_stend3_part2_exam.moc"
