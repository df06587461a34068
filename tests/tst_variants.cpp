// The variants' exercises without a window: the generator against its
// published reference sequences, pinned draws that may never change, the
// services' draws with and without a variant, the numbering of exercises,
// --variant, and the answer key's rows.

#include "app/answerkey.h"
#include "app/commandline.h"
#include "signal/exercisedraws.h"
#include "stands/checks.h"
#include "toolkit/features/services.h"
#include "toolkit/teaching/labwork.h"

#include <QTest>

#include <cstdint>
#include <vector>

Q_DECLARE_METATYPE(tk::Check)

class tst_Variants : public QObject {
    Q_OBJECT

private slots:
    void referenceSequences();
    void pinnedDraws_data();
    void pinnedDraws();
    void belowStaysInRangeWithoutBias_data();
    void belowStaysInRangeWithoutBias();

    void noVariantDrawsFromTheClock();
    void variantDrawsRepeat();
    void scriptedDrawsWinUnderAVariant();
    void exercisesNumberedPerCheck();

    void variantOption_data();
    void variantOption();

    void keyMatchesTheModels();
    void keyCsvRows();
};

void tst_Variants::referenceSequences()
{
    // SplitMix64 from 0 and pcg32_srandom(42, 54): the sequences their
    // authors publish.
    std::uint64_t state = 0;
    QCOMPARE(sig::SplitMix64(state), 0xE220A8397B1DCDAFULL);
    QCOMPARE(sig::SplitMix64(state), 0x6E789E6AA1B965F4ULL);
    QCOMPARE(sig::SplitMix64(state), 0x06C45D188009454FULL);

    sig::ExerciseGenerator pcg = sig::ExerciseGenerator::seeded(42, 54);
    const std::uint32_t expected[] = { 0xA15C02B7u, 0x7B47F409u, 0xBA1D3330u, 0x83D2F293u, 0xBFA4784Bu, 0xCBED606Eu };
    for (std::uint32_t e : expected)
        QCOMPARE(pcg.next(), e);

    // Variant 7, stand 1, exercise 1: the raw words.
    sig::ExerciseGenerator v7(7, 0, 1);
    for (std::uint32_t e : { 0xBD6DED1Cu, 0x2C8DB941u, 0xC696B2EBu, 0x3D2B211Bu })
        QCOMPARE(v7.next(), e);
}

void tst_Variants::pinnedDraws_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("check");
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<int>>("ranges");
    QTest::addColumn<QList<int>>("draws");

    // Printed in answer keys: these may never change.
    QTest::newRow("variant 7, stand 1, exercise 1")
        << 7 << 0 << 1 << QList<int> { 10, 999, 361 } << QList<int> { 7, 173, 280 };
    QTest::newRow("variant 7, stand 1, exercise 2")
        << 7 << 0 << 2 << QList<int> { 10, 999, 361 } << QList<int> { 8, 518, 161 };
    QTest::newRow("variant 7, stand 2, exercise 1")
        << 7 << 1 << 1 << QList<int> { 10, 4376, 361 } << QList<int> { 4, 474, 64 };
    QTest::newRow("variant 7, stand 3 part one, exercise 1")
        << 7 << 2 << 1 << QList<int> { 10, 361 } << QList<int> { 2, 216 };
    QTest::newRow("variant 7, stand 3 part two, exercise 1")
        << 7 << 3 << 1 << QList<int> { 4, 361 } << QList<int> { 0, 17 };
    QTest::newRow("variant 99, stand 3 part two, exercise 65535")
        << 99 << 3 << 65535 << QList<int> { 4, 361 } << QList<int> { 3, 300 };
}

void tst_Variants::pinnedDraws()
{
    QFETCH(int, variant);
    QFETCH(int, check);
    QFETCH(int, number);
    QFETCH(QList<int>, ranges);
    QFETCH(QList<int>, draws);

    sig::ExerciseGenerator generator(variant, check, number);
    QList<int> got;
    for (int n : ranges)
        got << generator.below(n);
    QCOMPARE(got, draws);

    // The same through the services, as a stand draws them.
    tk::Services services;
    QVERIFY(services.lab().setVariant(variant));
    tk::Exercise exercise;
    for (int i = 0; i < number; ++i)
        exercise = services.startExercise(static_cast<tk::Check>(check));
    QCOMPARE(exercise, (tk::Exercise { variant, number }));
    got.clear();
    for (int n : ranges)
        got << services.random(n);
    QCOMPARE(got, draws);
}

void tst_Variants::belowStaysInRangeWithoutBias_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("1") << 1;
    QTest::newRow("3") << 3;
    QTest::newRow("361") << 361;
    // Just above 2^31: about half of the raw words are rejected.
    QTest::newRow("2^31 - 1") << 2147483647;
}

void tst_Variants::belowStaysInRangeWithoutBias()
{
    QFETCH(int, n);
    sig::ExerciseGenerator generator(1, 0, 1);
    QCOMPARE(generator.below(0), 0);
    QCOMPARE(generator.below(-5), 0);
    constexpr int kDraws = 30000;
    // Counts in the lower and upper third of the range: alike without bias.
    int low = 0;
    int high = 0;
    for (int i = 0; i < kDraws; ++i) {
        const int v = generator.below(n);
        QVERIFY2(v >= 0 && v < n, qPrintable(QString::number(v)));
        if (n >= 3) {
            if (v < n / 3)
                ++low;
            else if (v >= n - n / 3)
                ++high;
        }
    }
    if (n >= 3) {
        // A third of 30000 is 10000 with a spread of about 82; the draws are
        // fixed, so this is no gamble.
        QVERIFY2(qAbs(low - 10000) < 500 && qAbs(high - 10000) < 500,
            qPrintable(QStringLiteral("%1 low, %2 high").arg(low).arg(high)));
    }
}

void tst_Variants::noVariantDrawsFromTheClock()
{
    // Without a variant a start seeds from the clock: no exercise is named
    // and two starts draw differently (30 draws of 2^30 alike by chance: never).
    tk::Services services;
    auto draws = [&] {
        QList<int> d;
        for (int i = 0; i < 30; ++i)
            d << services.random(1 << 30);
        return d;
    };
    QCOMPARE(services.startExercise(checks::Stand1), tk::Exercise {});
    const QList<int> first = draws();
    QCOMPARE(services.startExercise(checks::Stand1), tk::Exercise {});
    const QList<int> second = draws();
    QVERIFY(first != second);

    // Leaving a variant goes back to the clock, not to the variant's generator.
    QVERIFY(services.lab().setVariant(7));
    services.startExercise(checks::Stand1);
    QCOMPARE(services.random(10), 7);
    QVERIFY(services.lab().setVariant(0));
    QCOMPARE(services.startExercise(checks::Stand1), tk::Exercise {});
    QList<int> clock;
    for (int i = 0; i < 30; ++i)
        clock << services.random(1 << 30);
    // What the variant's generator would have drawn next.
    sig::ExerciseGenerator variant7(7, 0, 1);
    variant7.below(10);
    QList<int> variant;
    for (int i = 0; i < 30; ++i)
        variant << variant7.below(1 << 30);
    QVERIFY(clock != variant);
}

void tst_Variants::variantDrawsRepeat()
{
    // Two runs with the same variant meet the same exercises; a different
    // exercise number or check draws differently.
    auto run = [](int variant) {
        tk::Services services;
        services.lab().setVariant(variant);
        QList<int> d;
        for (tk::Check check : { checks::Stand1, checks::Stand1, checks::Stand2 }) {
            services.startExercise(check);
            for (int i = 0; i < 5; ++i)
                d << services.random(1000000);
        }
        return d;
    };
    const QList<int> a = run(12);
    QCOMPARE(run(12), a);
    QVERIFY(a.mid(0, 5) != a.mid(5, 5));
    QVERIFY(a.mid(5, 5) != a.mid(10, 5));
    QVERIFY(run(13) != a);
}

void tst_Variants::scriptedDrawsWinUnderAVariant()
{
    tk::Services services;
    services.lab().setVariant(7);
    services.setRandomSource([](int n) { return n - 1; });
    services.startExercise(checks::Stand2);
    QCOMPARE(services.random(10), 9);
    QCOMPARE(services.random(4376), 4375);
    services.setRandomSource(nullptr);
    services.startExercise(checks::Stand1);
    // Exercise 1 of stand 1: the scripted start did not count for it.
    QCOMPARE(services.random(10), 7);
}

void tst_Variants::exercisesNumberedPerCheck()
{
    tk::Services services;
    tk::LabWork &lab = services.lab();
    QVERIFY(lab.setVariant(7));
    QCOMPARE(services.startExercise(checks::Stand1), (tk::Exercise { 7, 1 }));
    QCOMPARE(services.startExercise(checks::Stand1), (tk::Exercise { 7, 2 }));
    QCOMPARE(services.startExercise(checks::Stand3PartTwo), (tk::Exercise { 7, 1 }));
    QCOMPARE(services.startExercise(checks::Stand3PartOne), (tk::Exercise { 7, 1 }));
    QCOMPARE(services.startExercise(checks::Stand1), (tk::Exercise { 7, 3 }));
    // The same variant again goes on counting; another starts from 1.
    QVERIFY(lab.setVariant(7));
    QCOMPARE(services.startExercise(checks::Stand1), (tk::Exercise { 7, 4 }));
    QVERIFY(lab.setVariant(8));
    QCOMPARE(services.startExercise(checks::Stand1), (tk::Exercise { 8, 1 }));
    // Refused variants change nothing.
    QVERIFY(!lab.setVariant(100));
    QVERIFY(!lab.setVariant(-1));
    QCOMPARE(services.startExercise(checks::Stand1), (tk::Exercise { 8, 2 }));
    QCOMPARE(tk::exerciseText({ 7, 2 }), QStringLiteral("вариант 7, задание 2"));
    QCOMPARE(tk::exerciseText({}), QString());
}

void tst_Variants::variantOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("variant"); // after it, starting from 5

    QTest::newRow("none") << QStringList {} << true << 5;
    QTest::newRow("7") << QStringList { "--variant", "7" } << true << 7;
    QTest::newRow("=99") << QStringList { "--variant=99" } << true << 99;
    QTest::newRow("1 among others") << QStringList { "--lang", "en", "--variant", "1", "--projector" } << true << 1;
    QTest::newRow("last wins") << QStringList { "--variant", "3", "--variant=4" } << true << 4;
    QTest::newRow("0") << QStringList { "--variant", "0" } << false << 5;
    QTest::newRow("100") << QStringList { "--variant", "100" } << false << 5;
    QTest::newRow("letters") << QStringList { "--variant", "seven" } << false << 5;
    QTest::newRow("negative") << QStringList { "--variant=-3" } << false << 5;
    QTest::newRow("missing value") << QStringList { "--variant" } << false << 5;
    QTest::newRow("bad after good") << QStringList { "--variant", "3", "--variant", "x" } << false << 5;
}

void tst_Variants::variantOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, accepted);
    QFETCH(int, variant);

    tk::LabWork lab;
    lab.setVariant(5);
    const app::CommandLine line = app::readCommandLine(QStringList { "harmonic-stands" } + arguments);
    QCOMPARE(line.action == app::CommandLine::Action::RunProgram, accepted);
    // As main() sets it.
    if (accepted && line.variant > 0)
        lab.setVariant(line.variant);
    QCOMPARE(lab.variant(), variant);
    if (!accepted)
        QVERIFY2(line.complaint().contains(QStringLiteral("--variant")), qPrintable(line.complaint()));
}

void tst_Variants::keyMatchesTheModels()
{
    // The key walks variant by variant, each check's exercises in turn.
    const std::vector<app::KeyExercise> key = app::AnswerKey(6, 7, 2);
    QCOMPARE(key.size(), size_t(2 * 4 * 2));
    const app::KeyExercise &first = key[8];
    QCOMPARE(first.variant, 7);
    QCOMPARE(first.check, checks::Stand1);
    QCOMPARE(first.number, 1);
    QCOMPARE(first.values.Um, 8.0);
    QCOMPARE(first.values.F, 174.0);
    QCOMPARE(first.values.fi, 280.0);
    QCOMPARE(first.values.T, QStringLiteral("0,00574712643678161"));
    QCOMPARE(first.values.dT, QStringLiteral("0,00446998722860792"));
    QCOMPARE(key[9].number, 2);
    QCOMPARE(key[9].values.F, 519.0);

    const app::KeyExercise &partTwo = key[14];
    QCOMPARE(partTwo.check, checks::Stand3PartTwo);
    QCOMPARE(partTwo.values.Um, 1.0);
    QCOMPARE(partTwo.values.fi, 17.0);
    QVERIFY(partTwo.values.T.isEmpty() && partTwo.values.dT.isEmpty());
    // Um·cos 17° and Um·sin 17°, as the part's calculation writes them.
    QCOMPARE(partTwo.values.Uma, QStringLiteral("0,956304755963035"));
    QCOMPARE(partTwo.values.Ump, QStringLiteral("0,292371704722737"));
}

void tst_Variants::keyCsvRows()
{
    const QByteArray csv = app::AnswerKeyCsv(app::AnswerKey(7, 7, 1));
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 1 + 4 + 1); // header, the four checks, the empty end
    QCOMPARE(lines[0], QStringLiteral("Вариант;Проверка;Задание;Um, В;F, Гц;φ, град;T, с;ΔT, с;Uma, В;Ump, В"));
    QCOMPARE(lines[1], QStringLiteral("7;Стенд 1;1;8;174;280;0,00574712643678161;0,00446998722860792;;"));
    QCOMPARE(lines[2], QStringLiteral("7;Стенд 2;1;5;0,1099;64;9,09918107370337;1,6176321908806;;"));
    QCOMPARE(lines[3], QStringLiteral("7;Стенд 3, часть 1;1;3;50;216;0,02;0,012;;"));
    QCOMPARE(lines[4], QStringLiteral("7;Стенд 3, часть 2;1;1;50;17;;;0,956304755963035;0,292371704722737"));
    QVERIFY(lines[5].isEmpty());
}

QTEST_MAIN(tst_Variants)
#include "tst_variants.moc"
