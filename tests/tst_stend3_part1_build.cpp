// Part one of stand 3, building: the checks of the four typed values and
// their messages, and the timed transfer of the typed texts into the
// complex amplitudes, tick by tick.

#include "tests/support/scriptedboxes.h"
#include "tests/support/standtestcase.h"
#include "tests/support/stend3_fixture.h"
#include "toolkit/platform/look.h"

#include <QApplication>
#include <QTest>

#include <memory>

using namespace hstest;

namespace {
// The four messages are written out in full because the tests compare the box text character for
// character, so a wording changed in the program must be changed here too. They name the signal as
// well as the quantity, which is how a row of ranges tells which of the four values was reported.
const QString kVolts1 = QStringLiteral(
    "Вы неправильно ввели количество вольт в функции U1. Это значение должно быть в интервале от 0,001 до 10000");
const QString kDegrees1 = QStringLiteral(
    "Вы неправильно ввели количество градусов в функции U1. Это значение должно быть в интервале от -1000 до 1000");
const QString kVolts2 = QStringLiteral(
    "Вы неправильно ввели количество вольт в функции U2. Это значение должно быть в интервале от 0,001 до 10000");
const QString kDegrees2 = QStringLiteral(
    "Вы неправильно ввели количество градусов в функции U2. Это значение должно быть в интервале от -1000 до 1000");
} // namespace

// Drives part one through its window: a click on a build button checks and draws at once, then the
// highlight is stepped by hand with tickMig instead of waiting for Timer_Mig. After each step the
// tests compare the eight fields as one colour string and one list of texts, alongside the model's
// HighlightStep.
class tst_Stend3Part1Build : public StandTestCase {
    Q_OBJECT

public:
    // The unary plus turns the captureless lambda into a plain function pointer; the written
    // return type makes window3() convert to QWidget *.
    tst_Stend3Part1Build()
        : StandTestCase(+[]() -> QWidget * { return window3(); })
    {
    }

private slots:
    void oneSignalTransfer();
    void twoSignalTransfer();
    void copiesTheTextAtTheTick();
    // Qt Test runs this slot before ranges() and then calls ranges() once per row it adds.
    void ranges_data();
    void ranges();
    void buildOneIgnoresSignalTwo();
    void failedBuildChangesNothing();
    void secondClickRestartsTheSequence();
};

// States 1 to 3 belong to one signal. The click itself marks the typed fields, the first tick
// copies row 1 to the left, the second clears the right-hand fields and the third clears the
// left-hand ones.
void tst_Stend3Part1Build::oneSignalTransfer()
{
    // Fields: row 1 left Um, φ, right Um, φ; row 2 the same.
    typeInto(stand3()->Edit1_Um2_L, QString()); // read-only: typing does nothing
    click(stand3()->BitBtn1_Build1);
    QCOMPARE(part1().HighlightStep(), 1u);
    QVERIFY(window3()->Timer_Mig->isActive());
    // One letter per field, in the order given above: only row 1's right-hand pair, the source of
    // the copy, is marked.
    QCOMPARE(partOneColours(), QStringLiteral("wwbbwwww"));
    QCOMPARE(partOneTexts().join(u'|'), QStringLiteral("||8|0|||8|90"));

    QVERIFY(tickMig());
    QCOMPARE(partOneColours(), QStringLiteral("bbbbwwww"));
    QCOMPARE(partOneTexts().join(u'|'), QStringLiteral("8|0|8|0|||8|90"));
    QCOMPARE(part1().HighlightStep(), 2u);

    QVERIFY(tickMig());
    QCOMPARE(partOneColours(), QStringLiteral("bbwwwwww"));
    QCOMPARE(part1().HighlightStep(), 3u);

    QVERIFY(tickMig());
    QCOMPARE(partOneColours(), QStringLiteral("wwwwwwww"));
    QVERIFY(!window3()->Timer_Mig->isActive());
    // The state number stays at 3 after the last tick, so the stopped timer, not the number, shows
    // that the sequence is over.
    QCOMPARE(part1().HighlightStep(), 3u);
    QCOMPARE(partOneTexts().join(u'|'), QStringLiteral("8|0|8|0|||8|90"));
    // Outside the knowledge check the sequence ends silently.
    QCOMPARE(m_boxes->count(), 0);
    QVERIFY(surfaceImage3() != resetPlots());
}

// The same three ticks over both rows, with states 4 to 6 in place of 1 to 3. Row 1 is marked b
// and row 2 r.
void tst_Stend3Part1Build::twoSignalTransfer()
{
    typePartOne(QStringLiteral("5"), QStringLiteral("-30"), QStringLiteral("7,5"), QStringLiteral("120"));
    click(stand3()->BitBtn1_Build2);
    QCOMPARE(part1().HighlightStep(), 4u);
    QCOMPARE(partOneColours(), QStringLiteral("wwbbwwrr"));
    QCOMPARE(partOneTexts().join(u'|'), QStringLiteral("||5|-30|||7,5|120"));

    QVERIFY(tickMig());
    QCOMPARE(partOneColours(), QStringLiteral("bbbbrrrr"));
    QCOMPARE(partOneTexts().join(u'|'), QStringLiteral("5|-30|5|-30|7,5|120|7,5|120"));
    QVERIFY(tickMig());
    QCOMPARE(partOneColours(), QStringLiteral("bbwwrrww"));
    QVERIFY(tickMig());
    QCOMPARE(partOneColours(), QStringLiteral("wwwwwwww"));
    QVERIFY(!window3()->Timer_Mig->isActive());
    QCOMPARE(part1().HighlightStep(), 6u);
    QCOMPARE(m_boxes->count(), 0);

    // Both signals drawn, signal 2 in red over signal 1 in blue.
    const QImage image = surfaceImage3();
    QVERIFY(countPixels(image, kBluePixel, stend3::kTimeArea) > 0);
    QVERIFY(countPixels(image, kRedPixel, stend3::kTimeArea) > 0);
    QVERIFY(countPixels(image, kRedPixel, stend3::kVectorArea) > 0);
}

void tst_Stend3Part1Build::copiesTheTextAtTheTick()
{
    // What the student typed shows unchanged, leading zeros and all; a text
    // changed after the click is the one copied.
    typePartOne(QStringLiteral("008,50"), QStringLiteral("+45,0"), QStringLiteral("1e1"), QStringLiteral(" 90 "));
    click(stand3()->BitBtn1_Build2);
    // "+45,0" and "045,00" both read as 45 but differ as text, so the copied characters show which
    // of the two the tick took.
    typeInto(stand3()->Edit1_fi1_R, QStringLiteral("045,00"));
    QVERIFY(tickMig());
    QCOMPARE(partOneTexts().join(u'|'), QStringLiteral("008,50|045,00|008,50|045,00|1e1| 90 |1e1| 90 "));
    // The drawing uses the values read at the click.
    QCOMPARE(part1().fi1(), 45.0);
    QCOMPARE(part1().Um1(), 8.5);
}

void tst_Stend3Part1Build::ranges_data()
{
    QTest::addColumn<int>("button"); // 1 or 2
    QTest::addColumn<QStringList>("values"); // Um1, fi1, Um2, fi2
    QTest::addColumn<QString>("message"); // empty: accepted

    // An empty message marks an accepted row; ranges() branches on it.
    const QString ok;
    auto row = [](const char *name, int button, QStringList values, const QString &message) {
        QTest::newRow(name) << button << values << message;
    };
    row("lowest amplitude", 1, { "0,001", "0", "8", "90" }, ok);
    row("highest amplitude", 1, { "10000", "0", "8", "90" }, ok);
    row("lowest phase", 1, { "8", "-1000", "8", "90" }, ok);
    row("highest phase", 1, { "8", "1000", "8", "90" }, ok);
    row("amplitude below", 1, { "0,00099", "0", "8", "90" }, kVolts1);
    row("amplitude above", 1, { "10000,001", "0", "8", "90" }, kVolts1);
    row("phase above", 1, { "8", "1000,001", "8", "90" }, kDegrees1);
    row("phase below", 1, { "8", "-1000,001", "8", "90" }, kDegrees1);
    // An empty amplitude reads as 0, which is under 0,001, so it gets the ordinary range message.
    row("empty amplitude", 1, { "", "0", "8", "90" }, kVolts1);
    row("empty phase", 1, { "8", "", "8", "90" }, kDegrees1);
    // A phase that is not a number is read as -1001, just outside the range, and so is refused
    // like any number out of bounds.
    row("phase not a number", 1, { "8", "abc", "8", "90" }, kDegrees1);
    row("amplitude and phase bad", 1, { "x", "y", "8", "90" }, kVolts1);
    row("a very long text", 1, { QString(100000, u'7'), "0", "8", "90" }, kVolts1);
    row("both at their bounds", 2, { "0,001", "-1000", "10000", "1000" }, ok);
    row("signal 2 amplitude", 2, { "8", "0", "0", "90" }, kVolts2);
    row("signal 2 amplitude above", 2, { "8", "0", "10001", "90" }, kVolts2);
    row("signal 2 phase", 2, { "8", "0", "8", "-1001" }, kDegrees2);
    row("signal 2 phase empty", 2, { "8", "0", "8", "" }, kDegrees2);
    // Both fi1 (2000) and Um2 (0) are bad here. The U1 message shows that signal 1 is checked
    // completely before signal 2.
    row("signal 1 first", 2, { "8", "2000", "0", "abc" }, kDegrees1);
    row("only the first bad value", 2, { "abc", "abc", "abc", "abc" }, kVolts1);
}

void tst_Stend3Part1Build::ranges()
{
    QFETCH(int, button);
    QFETCH(QStringList, values);
    QFETCH(QString, message);
    const Controls3 *f = stand3();
    // A long text arrives pasted.
    f->Edit1_Um1_R->setText(values[0]);
    f->Edit1_fi1_R->setText(values[1]);
    f->Edit1_Um2_R->setText(values[2]);
    f->Edit1_fi2_R->setText(values[3]);
    click(button == 1 ? f->BitBtn1_Build1 : f->BitBtn1_Build2);
    if (message.isEmpty()) {
        QCOMPARE(m_boxes->count(), 0);
        QVERIFY(window3()->Timer_Mig->isActive());
        QVERIFY(surfaceImage3() != resetPlots());
    } else {
        // Comparing the whole list also fails on a second box, so one refused click may show only
        // one message.
        QCOMPARE(m_boxes->texts(), QStringList { message });
        QCOMPARE(m_boxes->shown().first().kind, tk::BoxKind::Warning);
        // The typed fields may differ from the reset state, so only the entries about plots,
        // colours and timers are kept; none may remain after a refusal.
        QCOMPARE(resetStateMismatch().split(QStringLiteral(", ")).filter(QRegularExpression("plots|colour|Timer")),
            QStringList());
    }
    // The field must hold the text at full length, all 100000 characters in the longest row.
    QCOMPARE(f->Edit1_Um1_R->text().size(), values[0].size());
}

void tst_Stend3Part1Build::buildOneIgnoresSignalTwo()
{
    typePartOne(QStringLiteral("6"), QStringLiteral("45"), QStringLiteral("nonsense"), QStringLiteral(""));
    // Signal 2 as an earlier build of both left it.
    QVERIFY(!part1().build2({ QStringLiteral("6"), QStringLiteral("45"), QStringLiteral("7"), QStringLiteral("30") }));
    click(stand3()->BitBtn1_Build1);
    QCOMPARE(m_boxes->count(), 0);
    // Still 7: the one-signal build neither reads signal 2's fields nor clears its stored values.
    QCOMPARE(part1().Um2(), 7.0);
    // Signal 1 alone, in blue.
    QCOMPARE(countPixels(surfaceImage3(), kRedPixel), 0);
    QVERIFY(countPixels(surfaceImage3(), kBluePixel) > 500);
    // Runs the sequence out; tickMig returns false once there is nothing left to tick.
    while (tickMig()) { }
    QCOMPARE(partOneTexts().join(u'|'), QStringLiteral("6|45|6|45|||nonsense|"));
}

void tst_Stend3Part1Build::failedBuildChangesNothing()
{
    // A sequence under way holds while the message is open and goes on after
    // it; drawing and colours stay as they were.
    typePartOne(QStringLiteral("3"), QStringLiteral("20"), QStringLiteral("4"), QStringLiteral("50"));
    click(stand3()->BitBtn1_Build2);
    QVERIFY(tickMig());
    const QImage image = surfaceImage3();
    const QString colours = partOneColours();
    // Starts false, so the check below also fails if no box ever opened.
    bool timersHeld = false;
    m_boxes->setWhileOpen(
        [&](const ShownBox &) { timersHeld = !window3()->Timer_Mig->isActive() && !window3()->Timer_D1->isActive(); });
    typeInto(stand3()->Edit1_fi2_R, QStringLiteral("1001"));
    click(stand3()->BitBtn1_Build2);
    QCOMPARE(m_boxes->texts(), QStringList { kDegrees2 });
    QVERIFY(timersHeld);
    QVERIFY(surfaceImage3() == image);
    QCOMPARE(partOneColours(), colours);
    QVERIFY(window3()->Timer_Mig->isActive());
    // One tick took the sequence from 4 to 5, and the refused click neither restarts nor advances
    // it.
    QCOMPARE(part1().HighlightStep(), 5u);
    // The rejected values are kept until the next read.
    QCOMPARE(part1().fi2(), 1001.0);
}

// Two ticks of the two-signal sequence leave "bbwwrrww". The one-signal build then starts over at
// state 1 and clears row 1 only, so row 2's left-hand pair stays red.
void tst_Stend3Part1Build::secondClickRestartsTheSequence()
{
    click(stand3()->BitBtn1_Build2);
    QVERIFY(tickMig());
    QVERIFY(tickMig());
    typeInto(stand3()->Edit1_Um1_R, QStringLiteral("2"));
    click(stand3()->BitBtn1_Build1);
    QCOMPARE(part1().HighlightStep(), 1u);
    QVERIFY(tickMig());
    QCOMPARE(stand3()->Edit1_Um1_L->text(), QStringLiteral("2"));
    QVERIFY(tickMig());
    QVERIFY(tickMig());
    QVERIFY(!window3()->Timer_Mig->isActive());
    // Row 2 keeps what the first sequence gave it.
    QCOMPARE(partOneColours(), QStringLiteral("wwwwrrww"));
}

// The tests need real widgets, hence QTEST_MAIN and not the guiless variant that suffices for the
// model tests.
QTEST_MAIN(tst_Stend3Part1Build)
#include "moc_standtestcase.cpp"
#include "tst_stend3_part1_build.moc"
