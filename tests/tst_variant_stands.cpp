// The knowledge checks of the real stand windows under a variant against the
// teacher's answer key that the program itself writes (--answer-key): each
// check started twice through its button shows the key's exercises 1 and 2,
// hidden values and the texts of its fields alike, and names the exercise
// in the window's title until the check ends. Without a variant the title
// stays as it is.

#include "signal/numbertext.h"
#include "tests/support/appwindows.h"
#include "tests/support/input.h"
#include "tests/support/scriptedboxes.h"
#include "tests/support/stend1_fixture.h"
#include "tests/support/stend2_fixture.h"
#include "tests/support/stend3_fixture.h"
#include "toolkit/widgets/standwindow.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace hstest;

namespace {

// What a check shows of its exercise, under the key's column names.
using Shown = QList<std::pair<QString, QString>>;

struct CheckRun {
    QString keyName; // the key's «Проверка» column
    tk::StandWindow *window = nullptr;
    QAbstractButton *start = nullptr;
    QAbstractButton *end = nullptr;
    std::function<Shown()> shown;
};

// The key's columns: variant, check, exercise, Um, F, φ, T, ΔT, Uma, Ump.
enum Column { Variant, CheckName, Number, Um, F, Fi, T, DT, Uma, Ump };

} // namespace

class tst_VariantStands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void checkShowsTheKeysExercises_data();
    void checkShowsTheKeysExercises();
    void withoutVariantTitleStays_data();
    void withoutVariantTitleStays();

private:
    CheckRun run(int check);

    std::unique_ptr<AppWindows> m_windows;
    std::unique_ptr<ScriptedBoxes> m_boxes;
    // The key's rows of variant 7, by check and exercise number.
    QMap<std::pair<QString, int>, QStringList> m_key;
};

void tst_VariantStands::initTestCase()
{
    m_windows = std::make_unique<AppWindows>();

    const QString binary = qEnvironmentVariable("HS_APP_BINARY");
    QVERIFY2(QFile::exists(binary), "HS_APP_BINARY names the program");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("key.csv"));
    QProcess key;
    key.start(binary, { "--answer-key", "7", "--exercises", "2", "--output", path, "--lang", "ru" });
    QVERIFY(key.waitForFinished(60000));
    QCOMPARE(key.exitCode(), 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines
        = QString::fromUtf8(file.readAll()).remove(QChar(0xFEFF)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + 4 * 2);
    for (const QString &line : lines.mid(1)) {
        // Russian: semicolons between the fields, none inside them.
        const QStringList fields = line.split(u';');
        QCOMPARE(fields.size(), 10);
        QCOMPARE(fields[Variant], QStringLiteral("7"));
        m_key.insert({ fields[CheckName], fields[Number].toInt() }, fields);
    }
    QCOMPARE(m_key.size(), 8);
}

void tst_VariantStands::cleanupTestCase()
{
    m_windows.reset();
}

void tst_VariantStands::init()
{
    m_boxes = std::make_unique<ScriptedBoxes>(hstest::services());
    tk::LabWork &lab = hstest::services().lab();
    // From none to 7: every check numbers its exercises from 1.
    QVERIFY(lab.setVariant(0));
    QVERIFY(lab.setVariant(7));
}

void tst_VariantStands::cleanup()
{
    for (QWidget *w :
        { static_cast<QWidget *>(window1()), static_cast<QWidget *>(window2()), static_cast<QWidget *>(window3()) })
        w->close();
    hstest::services().lab().setVariant(0);
    m_boxes.reset();
}

CheckRun tst_VariantStands::run(int check)
{
    auto text = [](double v) { return sig::NumberToText(v); };
    switch (check) {
    case 0:
        return { QStringLiteral("Стенд 1"), window1(), stand1()->BitBtn_examination, stand1()->BitBtn_Ex_exit, [=] {
                    return Shown { { "Um", text(model1().ExamUm1()) }, { "F", text(model1().ExamF1()) },
                        { "fi", text(model1().ExamFi1()) }, { "T", stand1()->Edit_E_T->text() },
                        { "dT", stand1()->Edit_E_dT->text() } };
                } };
    case 1:
        return { QStringLiteral("Стенд 2"), window2(), stand2()->BitBtn_examination, stand2()->BitBtn_Ex_Exit, [=] {
                    return Shown { { "Um", text(model2().Um2()) }, { "F", text(model2().F2()) },
                        { "fi", text(model2().fi2()) }, { "T", stand2()->Edit_Ex_T->text() },
                        { "dT", stand2()->Edit_Ex_dT->text() } };
                } };
    case 2:
        return { QStringLiteral("Стенд 3, часть 1"), window3(), stand3()->BitBtn1_examination, stand3()->BitBtn_Ex_Exit,
            [=] {
                return Shown { { "Um", text(window3()->partOne().Um1()) }, { "fi", text(window3()->partOne().fi1()) },
                    { "T", stand3()->Edit_Ex_T->text() }, { "dT", stand3()->Edit_Ex_dT->text() } };
            } };
    default:
        // Part two shows Um and φ in its fields; Uma and Ump are the answers.
        return { QStringLiteral("Стенд 3, часть 2"), window3(), stand3()->BitBtn2_Examination, stand3()->BitBtn3_exit,
            [=] {
                return Shown { { "Um", text(window3()->partTwo().Um1()) }, { "fi", text(window3()->partTwo().fi1()) },
                    { "Um", stand3()->Edit3_Um->text() }, { "fi", stand3()->Edit3_fi->text() } };
            } };
    }
}

void tst_VariantStands::checkShowsTheKeysExercises_data()
{
    QTest::addColumn<int>("check");
    QTest::newRow("stand 1") << 0;
    QTest::newRow("stand 2") << 1;
    QTest::newRow("stand 3 part one") << 2;
    QTest::newRow("stand 3 part two") << 3;
}

void tst_VariantStands::checkShowsTheKeysExercises()
{
    QFETCH(int, check);
    const CheckRun r = run(check);
    r.window->show();
    const QString plainTitle = r.window->windowTitle();
    const QMap<QString, Column> columns { { "Um", Um }, { "F", F }, { "fi", Fi }, { "T", T }, { "dT", DT } };

    for (int number = 1; number <= 2; ++number) {
        QVERIFY(r.start->isEnabled());
        click(r.start);
        const QStringList keyRow = m_key.value({ r.keyName, number });
        QVERIFY2(!keyRow.isEmpty(), qPrintable(r.keyName));
        for (const auto &[name, shown] : r.shown())
            QCOMPARE(shown, keyRow[columns.value(name)]);
        QCOMPARE(r.window->exercise(), (tk::Exercise { 7, number }));
        QCOMPARE(r.window->windowTitle(), plainTitle + QStringLiteral(" — вариант 7, задание %1").arg(number));

        click(r.end);
        QCOMPARE(r.window->exercise(), tk::Exercise {});
        QCOMPARE(r.window->windowTitle(), plainTitle);
    }
}

void tst_VariantStands::withoutVariantTitleStays_data()
{
    checkShowsTheKeysExercises_data();
}

void tst_VariantStands::withoutVariantTitleStays()
{
    QFETCH(int, check);
    QVERIFY(hstest::services().lab().setVariant(0));
    const CheckRun r = run(check);
    r.window->show();
    const QString plainTitle = r.window->windowTitle();
    click(r.start);
    QCOMPARE(r.window->exercise(), tk::Exercise {});
    QCOMPARE(r.window->windowTitle(), plainTitle);
    click(r.end);
    QCOMPARE(r.window->windowTitle(), plainTitle);
}

QTEST_MAIN(tst_VariantStands)
#include "tst_variant_stands.moc"
