// Stand 1's state and transitions without a window: the checks of typed
// values, the demonstration's steps, limits and its rule for a text that is
// not a number, the knowledge check from its draws to the answer, and which
// curves clear the oscillogram to which scales.

#include "signal/numbertext.h"
#include "stands/stend1/model1.h"
#include "toolkit/teaching/fieldrules.h"

#include <QTest>

using sig::Harmonic;
using sig::HarmonicSteps;
using stend1::Build1;
using stend1::DemoTick1;
using stend1::Model1;
using stend1::Texts1;

Q_DECLARE_METATYPE(sig::HarmonicSteps)

namespace {

using Kind = DemoTick1::Kind;

Texts1 textsOf(const sig::Harmonic &s)
{
    return { sig::NumberToText(s.Um), sig::NumberToText(s.F), sig::NumberToText(s.fi) };
}

// Ticks as the window does, writing each drawn value back as its text,
// until a tick does not draw; the ticks drawn and the kind of the last.
std::pair<int, Kind> sweep(Model1 &m, Texts1 &running, const sig::HarmonicSteps &steps, int limit = 100000)
{
    int drawn = 0;
    for (;;) {
        const DemoTick1 t = m.demonstrationStep(running, steps);
        if (t.kind != Kind::Draw || drawn == limit)
            return { drawn, t.kind };
        running = textsOf(t.values);
        ++drawn;
    }
}

} // namespace

class tst_Stend1Model : public QObject {
    Q_OBJECT

private slots:
    void build_data();
    void build();
    void buildAsksOnlyDuringTheCheck();
    void demonstrationGo();
    void sweeps_data();
    void sweeps();
    void textNotANumberReportedOnce();
    void checkStartsFromTheDraws();
    void checkTexts_data();
    void checkTexts();
    void curvesAndTheirScales();
    void answerDecidesWhatFollows();
};

void tst_Stend1Model::build_data()
{
    QTest::addColumn<QString>("Um");
    QTest::addColumn<QString>("F");
    QTest::addColumn<QString>("fi");
    QTest::addColumn<QString>("message");

    const QString volts = QStringLiteral(
        "Вы неправильно ввели количество вольт. Это значение должно быть в интервале от 0,001 до 10000");
    const QString hertz
        = QStringLiteral("Вы неправильно ввели количество герц. Это значение должно быть в интервале от 0,01 до 999");
    const QString degrees = QStringLiteral(
        "Вы неправильно ввели количество градусов. Это значение должно быть в интервале от -1000 до 1000");
    QCOMPARE(tk::amplitudeRule().message, volts);
    QCOMPARE(tk::frequencyRule(stend1::kFrequencyRange1).message, hertz);
    QCOMPARE(tk::phaseRule().message, degrees);

    // clang-format off
    QTest::newRow("defaults") << "1" << "1" << "0" << QString();
    QTest::newRow("lower bounds") << "0,001" << "0,01" << "-1000" << QString();
    QTest::newRow("upper bounds") << "10000" << "999" << "1000" << QString();
    QTest::newRow("exponents and sign") << "1E1" << "2,5e0" << "+30" << QString();
    QTest::newRow("just below 0,001 V") << "0,000999" << "1" << "0" << volts;
    QTest::newRow("just above 10000 V") << "10000,001" << "1" << "0" << volts;
    QTest::newRow("0 V") << "0" << "1" << "0" << volts;
    QTest::newRow("1000 Hz") << "1" << "1000" << "0" << hertz;
    QTest::newRow("just below 0,01 Hz") << "1" << "0,00999" << "0" << hertz;
    QTest::newRow("1000,1 degrees") << "1" << "1" << "1000,1" << degrees;
    QTest::newRow("-1000,1 degrees") << "1" << "1" << "-1000,1" << degrees;
    // A text that is not a number gets the range message of its field; the
    // first field in the order amplitude, frequency, phase is reported.
    QTest::newRow("empty phase") << "1" << "1" << "" << degrees;
    QTest::newRow("letters in amplitude and frequency") << "abc" << "xyz" << "0" << volts;
    QTest::newRow("point in frequency") << "1" << "1.5" << "0" << hertz;
    QTest::newRow("bad frequency and phase") << "1" << "0" << "2000" << hertz;
    QTest::newRow("far beyond a double") << "1" << "1" << "1e400" << degrees;
    // clang-format on
}

void tst_Stend1Model::build()
{
    QFETCH(QString, Um);
    QFETCH(QString, F);
    QFETCH(QString, fi);
    QFETCH(QString, message);

    const Model1 m;
    const Build1 b = m.build({ Um, F, fi });
    QCOMPARE(b.message.value_or(QString()), message);
    QVERIFY(!b.ask);
    if (message.isEmpty()) {
        QCOMPARE(b.values.Um, sig::TextToNumber(Um));
        QCOMPARE(b.values.F, sig::TextToNumber(F));
        QCOMPARE(b.values.fi, sig::TextToNumber(fi));
    }
}

void tst_Stend1Model::buildAsksOnlyDuringTheCheck()
{
    Model1 m;
    m.startCheck(2, 49, 45);
    QVERIFY(m.build({ QStringLiteral("3"), QStringLiteral("50"), QStringLiteral("45") }).ask);
    // A refused value asks nothing and leaves the check as it is.
    const Build1 refused = m.build({ QStringLiteral("3"), QStringLiteral("50"), QStringLiteral("1.5") });
    QCOMPARE(refused.message.value_or(QString()), tk::phaseRule().message);
    QVERIFY(!refused.ask);
    QVERIFY(m.ExamActive1());
    m.reset();
    QVERIFY(!m.build({ QStringLiteral("3"), QStringLiteral("50"), QStringLiteral("45") }).ask);
}

void tst_Stend1Model::demonstrationGo()
{
    Model1 m;
    QCOMPARE(m.demonstrationGo({ QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("0") }).value_or(QString()),
        tk::amplitudeRule().message);
    QCOMPARE(m.demonstrationGo({ QStringLiteral("1"), QStringLiteral("1"), QString() }).value_or(QString()),
        tk::phaseRule().message);
    QVERIFY(!m.demonstrationGo({ QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0") }));
}

void tst_Stend1Model::sweeps_data()
{
    QTest::addColumn<QString>("Um");
    QTest::addColumn<QString>("F");
    QTest::addColumn<QString>("fi");
    QTest::addColumn<sig::HarmonicSteps>("steps");
    QTest::addColumn<int>("drawn");
    QTest::addColumn<QString>("lastUm"); // the texts after the last tick that drew
    QTest::addColumn<QString>("lastF");
    QTest::addColumn<QString>("lastFi");

    // clang-format off
    // 1010 degrees at the 101st tick ends the sweep of the starting values.
    QTest::newRow("starting values") << "1" << "1" << "0" << sig::HarmonicSteps { 1, 1, 10 } << 100 << "101" << "101" << "1000";
    QTest::newRow("amplitude down to 0") << "1" << "1" << "0" << sig::HarmonicSteps { -0.1, 0, 0 } << 9 << "0,1" << "1" << "0";
    // A tenth added 9980 times stays exact in the texts, up to 999.
    QTest::newRow("tenths up to 999") << "1" << "1" << "0" << sig::HarmonicSteps { 0.1, 0.1, 0 } << 9980 << "999" << "999" << "0";
    QTest::newRow("frequency below 0,01") << "1" << "0,5" << "0" << sig::HarmonicSteps { 0, -0.1, 0 } << 4 << "1" << "0,1" << "0";
    QTest::newRow("phase below -1000") << "1" << "1" << "-955" << sig::HarmonicSteps { 0, 0, -45 } << 1 << "1" << "1" << "-1000";
    QTest::newRow("amplitude above 10000") << "9800" << "1" << "0" << sig::HarmonicSteps { 100, 0, 0 } << 2 << "10000" << "1" << "0";
    // clang-format on
}

void tst_Stend1Model::sweeps()
{
    QFETCH(QString, Um);
    QFETCH(QString, F);
    QFETCH(QString, fi);
    QFETCH(sig::HarmonicSteps, steps);
    QFETCH(int, drawn);
    QFETCH(QString, lastUm);
    QFETCH(QString, lastF);
    QFETCH(QString, lastFi);

    Model1 m;
    QVERIFY(!m.demonstrationGo({ Um, F, fi }));
    Texts1 running { Um, F, fi };
    const auto [ticks, last] = sweep(m, running, steps);
    QCOMPARE(ticks, drawn);
    QCOMPARE(last, Kind::Limit);
    QCOMPARE(running.Um, lastUm);
    QCOMPARE(running.F, lastF);
    QCOMPARE(running.fi, lastFi);
}

void tst_Stend1Model::textNotANumberReportedOnce()
{
    Model1 m;
    QVERIFY(!m.demonstrationGo({ QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0") }));
    const sig::HarmonicSteps steps { 1, 1, 10 };
    const Texts1 good { QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("10") };
    Texts1 bad = good;
    bad.Um = QStringLiteral("abc");

    DemoTick1 t = m.demonstrationStep(bad, steps);
    QCOMPARE(t.kind, Kind::Report);
    QCOMPARE(t.report, QStringLiteral("'abc' is not a valid floating point value"));
    for (int k = 0; k < 3; ++k)
        QCOMPARE(m.demonstrationStep(bad, steps).kind, Kind::Skip);

    // Another text that is not a number is news; so is the first one once a
    // tick has read numbers in between.
    bad.fi = QStringLiteral("1.5");
    QCOMPARE(m.demonstrationStep(bad, steps).kind, Kind::Skip); // the amplitude is still the first bad field
    bad.Um = QStringLiteral("6");
    t = m.demonstrationStep(bad, steps);
    QCOMPARE(t.kind, Kind::Report);
    QCOMPARE(t.report, QStringLiteral("'1.5' is not a valid floating point value"));
    t = m.demonstrationStep(good, steps);
    QCOMPARE(t.kind, Kind::Draw);
    QCOMPARE(t.values.Um, 6.0);
    QCOMPARE(t.values.F, 3.0);
    QCOMPARE(t.values.fi, 20.0);
    QCOMPARE(m.demonstrationStep(bad, steps).kind, Kind::Report);

    // A new sweep, and the reset, may report the same text again.
    QVERIFY(!m.demonstrationGo(good));
    QCOMPARE(m.demonstrationStep(bad, steps).kind, Kind::Report);
    m.reset();
    QCOMPARE(m.demonstrationStep(bad, steps).kind, Kind::Report);
    // A refused start does not start a sweep: nothing forgotten.
    QVERIFY(m.demonstrationGo({ QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0") }));
    QCOMPARE(m.demonstrationStep(bad, steps).kind, Kind::Skip);
}

void tst_Stend1Model::checkStartsFromTheDraws()
{
    Model1 m;
    m.startCheck(4, 399, 90);
    QVERIFY(m.ExamActive1());
    QVERIFY(m.AxesDirty1());
    QCOMPARE(m.ExamUm1(), 5.0);
    QCOMPARE(m.ExamF1(), 400.0);
    QCOMPARE(m.ExamFi1(), 90.0);
    const sig::Harmonic hidden = m.hiddenSignal();
    QCOMPARE(hidden.Um, 5.0);
    QCOMPARE(hidden.F, 400.0);
    QCOMPARE(hidden.fi, 90.0);

    // The extreme draws stay inside the ranges of the build checks.
    m.startCheck(0, 0, 0);
    QCOMPARE(m.hiddenSignal().Um, 1.0);
    QCOMPARE(m.hiddenSignal().F, 1.0);
    QCOMPARE(m.hiddenSignal().fi, 0.0);
    m.startCheck(9, 998, 360);
    QVERIFY(!m.build(textsOf(m.hiddenSignal())).message);
}

void tst_Stend1Model::checkTexts_data()
{
    QTest::addColumn<int>("fDraw");
    QTest::addColumn<int>("fiDraw");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("shift");

    // clang-format off
    QTest::newRow("400 Hz, 90 degrees") << 399 << 90 << "0,0025" << "0,000625";
    QTest::newRow("999 Hz, 1 degree") << 998 << 1 << "0,001001001001001" << "2,78055833611389E-6";
    QTest::newRow("3 Hz, 0 degrees") << 2 << 0 << "0,333333333333333" << "0";
    // Written from the extended quotient, not from a double in between.
    QTest::newRow("109 Hz") << 108 << 0 << "0,0091743119266055" << "0";
    QTest::newRow("2 Hz, 49 degrees") << 1 << 49 << "0,5" << "0,0680555555555556";
    // clang-format on
}

void tst_Stend1Model::checkTexts()
{
    QFETCH(int, fDraw);
    QFETCH(int, fiDraw);
    QFETCH(QString, period);
    QFETCH(QString, shift);

    Model1 m;
    m.startCheck(0, fDraw, fiDraw);
    QCOMPARE(m.periodText(), period);
    QCOMPARE(m.shiftText(), shift);
}

void tst_Stend1Model::curvesAndTheirScales()
{
    Model1 m;
    // Outside the check every curve clears the oscillogram, to its own scales.
    stend1::CurveDrawing1 d = m.drawSignal(0, false, { 1, 1, 0 });
    QVERIFY(d.erase);
    QCOMPARE(d.scales.unitCode, 0);
    QCOMPARE(d.scales.timeStep, 0.1);
    QCOMPARE(d.scales.voltStep, 0.25);
    QCOMPARE(d.ys[150], stend1::kOriginY); // the sine crosses the origin
    QCOMPARE(d.ys[275], 35); // and tops at 1 V, four divisions up
    d = m.drawSignal(1, false, { 5, 50, 30 });
    QVERIFY(d.erase);
    QCOMPARE(d.scales.unitCode, -6);
    QCOMPARE(d.scales.timeStep, 5.0);
    QCOMPARE(d.scales.voltStep, 2.5);
    QCOMPARE(m.description(),
        QStringLiteral("Осциллограмма: U(t) = 5·sin(2·π·50000·t + 30°), шаг по напряжению 2,5 В, по времени 5 мкс"));
    QCOMPARE(m.shownData(609).columns.size(), size_t(1));
    // Red outside the check is an ordinary curve, named in the description.
    m.drawSignal(0, true, { 2, 3, 4 });
    QVERIFY(m.description().contains(QStringLiteral("U(t) = 2·sin(2·π·3·t + 4°)")));

    // The check: the hidden graph on fresh axes in hertz, whatever the unit.
    m.startCheck(2, 49, 45); // 3 V, 50 Hz, 45 degrees
    d = m.drawSignal(0, true, m.hiddenSignal());
    QVERIFY(d.erase);
    QVERIFY(!m.AxesDirty1());
    QCOMPARE(d.scales.unitCode, -3);
    QCOMPARE(d.scales.timeStep, 5.0);
    QCOMPARE(d.scales.voltStep, 1.0);
    const stend1::CurveDrawing1 hidden = d;
    QCOMPARE(m.description(),
        QStringLiteral(
            "Осциллограмма: красный график с неизвестными параметрами, шаг по напряжению 1 В, по времени 5 мс"));

    // The answer goes over it, to the hidden graph's scales, its frequency
    // taken in the unit chosen: 0,05 kHz lies exactly on 50 Hz.
    d = m.drawSignal(1, false, { 3, 0.05, 45 });
    QVERIFY(!d.erase);
    QCOMPARE(d.scales.unitCode, -3);
    QCOMPARE(d.scales.timeStep, 5.0);
    QCOMPARE(d.scales.voltStep, 1.0);
    QCOMPARE(d.ys, hidden.ys);
    d = m.drawSignal(0, false, { 9, 200, 0 });
    QVERIFY(!d.erase);
    QCOMPARE(d.scales.voltStep, 1.0);
    QCOMPARE(m.shownData(609).columns.size(), size_t(3));
    QCOMPARE(m.description(),
        QStringLiteral("Осциллограмма: красный график с неизвестными параметрами; U(t) = 3·sin(2·π·50·t + 45°); "
                       "U(t) = 9·sin(2·π·200·t + 0°), шаг по напряжению 1 В, по времени 5 мс"));
}

void tst_Stend1Model::answerDecidesWhatFollows()
{
    Model1 m;
    m.startCheck(2, 49, 45);
    m.drawSignal(0, true, m.hiddenSignal());
    m.drawSignal(0, false, { 2, 60, 10 });

    // No: the hidden graph alone again on fresh axes; the check goes on.
    QVERIFY(!m.answerSatisfied(false));
    QVERIFY(m.ExamActive1());
    QVERIFY(m.AxesDirty1());
    const stend1::CurveDrawing1 d = m.drawSignal(0, true, m.hiddenSignal());
    QVERIFY(d.erase);
    QVERIFY(!m.AxesDirty1());
    QCOMPARE(m.shownData(609).columns.size(), size_t(1));
    QCOMPARE(m.periodText(), QStringLiteral("0,02"));
    QCOMPARE(m.shiftText(), QStringLiteral("0,0025"));

    // Yes ends the check; the next curve clears the oscillogram to its own scales.
    QVERIFY(m.answerSatisfied(true));
    QVERIFY(!m.ExamActive1());
    QVERIFY(m.drawSignal(0, false, { 1, 1, 0 }).erase);
}

QTEST_MAIN(tst_Stend1Model)
#include "tst_stend1_model.moc"
