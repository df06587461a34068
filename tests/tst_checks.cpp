// The table of the knowledge checks: every row names a window of the program
// and a section of the help, and a fifth check is a row and a small window
// of its own: the answer key lists it beside the four (whose rows stay as
// they were), the lab work numbers its exercises apart from theirs, and F1
// in its window opens its row's section.

#include "app/answerkey.h"
#include "signal/exercisedraws.h"
#include "signal/numbertext.h"
#include "stands/checks.h"
#include "stands/stend1/unit_stend1.h"
#include "stands/stend2/unit_stend2.h"
#include "stands/stend3/unit_stend3.h"
#include "tests/support/appwindows.h"
#include "toolkit/features/help.h"
#include "toolkit/features/services.h"
#include "toolkit/platform/handler.h"
#include "toolkit/teaching/checks.h"
#include "toolkit/widgets/standwindow.h"

#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// The fifth check: a volt, a frequency and a phase drawn, and the period shown.
tk::CheckValues drawFifth(const sig::Draw &draw)
{
    tk::CheckValues values;
    values.Um = 1 + draw(10);
    values.F = 10 * (1 + draw(100));
    values.fi = draw(360);
    values.T = sig::NumberToText(1 / values.F);
    return values;
}

const tk::CheckRow kFifth { tk::Check { 4 }, "Стенд 4", drawFifth, "Form_stend4",
    tk::HelpTopic { QLatin1String("stand1"), QLatin1String("check") } };

// The window that runs it, as a stand runs its check: the exercise's number
// from the services, the draws from the row, the period into a field.
class Stand4 : public tk::StandWindow {
public:
    explicit Stand4(tk::Services &services)
        : tk::StandWindow(services)
    {
        setObjectName(QLatin1String(kFifth.window));
        setWindowTitle(QStringLiteral("Стенд 4"));
        resize(200, 100);
        BitBtn_examination = new QPushButton(QStringLiteral("Проверка знаний"), this);
        Edit_E_T = new QLineEdit(this);
        Edit_E_T->move(0, 40);
        connect(BitBtn_examination, &QPushButton::clicked, this, tk::handler(this, &Stand4::BitBtn_examinationClick));
    }

    void FormActivate() override { }
    tk::HelpTopic helpTopic() const override { return kFifth.topic; }

    void BitBtn_examinationClick()
    {
        showExercise(services().startExercise(kFifth.id));
        Edit_E_T->setText(kFifth.draw(services().draw()).T);
    }

    QPushButton *BitBtn_examination = nullptr;
    QLineEdit *Edit_E_T = nullptr;
};

} // namespace

class tst_Checks : public QObject {
    Q_OBJECT

private slots:
    void everyRowNamesAWindowAndASection();
    void fifthCheckIsARowAndAWindow();
};

void tst_Checks::everyRowNamesAWindowAndASection()
{
    const tk::CheckTable &table = checks::table();
    QCOMPARE(table.size(), size_t(4));
    hstest::AppWindows windows;
    const QList<QWidget *> stands = { static_cast<QWidget *>(hstest::menu()->stand1()),
        static_cast<QWidget *>(hstest::menu()->stand2()), static_cast<QWidget *>(hstest::menu()->stand3()) };
    for (size_t i = 0; i < table.size(); ++i) {
        const tk::CheckRow &row = table[i];
        // Numbered in the order of the answer key, as the variants' keys were made.
        QCOMPARE(static_cast<int>(row.id), int(i));
        QCOMPARE(&checks::row(row.id), &row);
        QVERIFY2(std::any_of(stands.begin(), stands.end(),
                     [&](const QWidget *stand) { return stand->objectName() == QLatin1String(row.window); }),
            row.window);
        for (const char *language : { "ru", "en" }) {
            QFile page(QStringLiteral(":/help/%1/%2.html").arg(QLatin1String(language), row.topic.page));
            QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
            if (!row.topic.anchor.isEmpty())
                QVERIFY2(page.readAll().contains(QStringLiteral("id=\"%1\"").arg(row.topic.anchor).toUtf8()),
                    qPrintable(page.fileName() + u'#' + row.topic.anchor));
        }
    }
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, checks::row(kFifth.id));
}

void tst_Checks::fifthCheckIsARowAndAWindow()
{
    tk::CheckTable table = checks::table();
    table.push_back(kFifth);

    // The key lists the fifth check after the four; theirs stay to the byte.
    const std::vector<app::KeyExercise> four = app::AnswerKey(6, 7, 2);
    const std::vector<app::KeyExercise> five = app::AnswerKey(6, 7, 2, table);
    QCOMPARE(five.size(), four.size() + 2 * 2);
    std::vector<app::KeyExercise> real;
    std::vector<app::KeyExercise> fifth;
    for (const app::KeyExercise &e : five)
        (e.check == kFifth.id ? fifth : real).push_back(e);
    QCOMPARE(app::AnswerKeyCsv(real), app::AnswerKeyCsv(four));
    QCOMPARE(fifth.size(), size_t(4));
    QCOMPARE(fifth[3].variant, 7);
    QCOMPARE(fifth[3].number, 2);
    QCOMPARE(fifth[3].checkName, QStringLiteral("Стенд 4"));
    QVERIFY(app::AnswerKeyCsv(five).contains("7;Стенд 4;2;"));
    // Its draws are its exercise's own, keyed by its number as every check's.
    sig::ExerciseGenerator generator(7, 4, 2);
    const tk::CheckValues expected = drawFifth([&](int n) { return generator.below(n); });
    QCOMPARE(fifth[3].values.Um, expected.Um);
    QCOMPARE(fifth[3].values.F, expected.F);
    QCOMPARE(fifth[3].values.fi, expected.fi);

    // Its window runs it: the lab work numbers its exercises apart from the
    // other checks', and the window shows the exercise the key lists.
    tk::Services services;
    QVERIFY(services.lab().setVariant(7));
    Stand4 window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(services.startExercise(checks::Stand1), (tk::Exercise { 7, 1 }));
    QTest::mouseClick(window.BitBtn_examination, Qt::LeftButton);
    QCOMPARE(window.exercise(), (tk::Exercise { 7, 1 }));
    QTest::mouseClick(window.BitBtn_examination, Qt::LeftButton);
    QCOMPARE(window.exercise(), (tk::Exercise { 7, 2 }));
    QCOMPARE(window.windowTitle(), QStringLiteral("Стенд 4 — вариант 7, задание 2"));
    QCOMPARE(window.Edit_E_T->text(), fifth[3].values.T);
    QCOMPARE(services.startExercise(checks::Stand1), (tk::Exercise { 7, 2 }));
    QCOMPARE(services.startExercise(checks::Stand3PartTwo), (tk::Exercise { 7, 1 }));

    // The help opens at its row's section, from the window and from a box
    // over it (as F1 does there). The help window itself opens on the X
    // server (tst_checks_x11): the offscreen plugin warns at its raise(),
    // which the sanitized runs make fatal.
    QCOMPARE(tk::helpTopicFor(window.Edit_E_T), kFifth.topic);
    QMessageBox box(&window);
    QCOMPARE(tk::helpTopicFor(&box), kFifth.topic);
    QCOMPARE(tk::helpUrl(kFifth.topic).fragment(), QStringLiteral("check"));
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    tk::Help help(qApp);
    help.showFor(&box);
    QVERIFY(help.window());
    QCOMPARE(help.window()->browser()->source(), tk::helpUrl(kFifth.topic));
    help.window()->close();
}

QTEST_MAIN(tst_Checks)
#include "tst_checks.moc"
