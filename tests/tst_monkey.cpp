// Random but valid user actions over every window, driven by a seed: clicks,
// typing, list choices, timer ticks, closing and opening windows, with every
// message box answered at random. A run starts as the program does, from the
// splash window, whose timers tick until its button leads to the menu. Whatever the order, nothing crashes, no box
// opens that should not, boxes never nest, a timer handler never shows a box
// while its timer still runs, and every reset brings stand 1 back to its
// starting state.
//
// The run itself, its failure report and the replay by HS_MONKEY_SEED and
// HS_MONKEY_ACTIONS are those of tests/support/monkey.h.

#include "app/banner.h"
#include "app/unit1.h"
#include "signal/numbertext.h"
#include "stands/stend1/oscillogram1.h"
#include "stands/stend1/unit_stend1.h"
#include "stands/stend2/unit_stend2.h"
#include "stands/stend3/unit_stend3.h"
#include "toolkit/platform/dialogs.h"
#include "toolkit/platform/handler.h"
#include "toolkit/platform/look.h"
#include "toolkit/platform/timer.h"

#include "tests/support/appwindows.h"
#include "tests/support/controls.h"
#include "tests/support/monkey.h"
#include "toolkit/widgets/fields.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <QToolButton>
#include <memory>

#include <optional>

namespace {

const QString kDemoEndMessage = QStringLiteral("Один из параметров достиг предела, демонстрация завершена.");
const QString kExamStartMessage
    = QStringLiteral("Проверьте себя, по готовому графику определите его параметры, и постройте свой график. "
                     "Посмотрите насколько Ваш график отличается от исходного.");
const QString kSatisfiedQuestion = QStringLiteral("Вы довольны результатом?");

const QRegularExpression kConversionError(
    QStringLiteral("^'(.*)' is not a valid floating point value\\.$"), QRegularExpression::DotMatchesEverythingOption);

// Texts a student might type, valid and not: every one must be handled.
const QStringList &typedTexts()
{
    static const QStringList texts {
        QString(),
        QString(10000, u'9'),
        QStringLiteral("abc"),
        QStringLiteral("٣"),
        QStringLiteral("１"),
        QStringLiteral("−5"),
        QStringLiteral("1e400"),
        QStringLiteral("1e4933"),
        QStringLiteral("nan"),
        QStringLiteral("inf"),
        QStringLiteral("1.5"),
        QStringLiteral("1,5"),
        QStringLiteral("-0,1"),
        QStringLiteral(","),
        QStringLiteral("-"),
        QStringLiteral("  2  "),
        QStringLiteral("+7"),
        QStringLiteral("1e3"),
        QStringLiteral("0"),
        QStringLiteral("1"),
        QStringLiteral("0,5"),
        QStringLiteral("0,001"),
        QStringLiteral("0,0009"),
        QStringLiteral("0,01"),
        QStringLiteral("15"),
        QStringLiteral("16"),
        QStringLiteral("255"),
        QStringLiteral("256"),
        QStringLiteral("999"),
        QStringLiteral("1000"),
        QStringLiteral("10000"),
        QStringLiteral("10001"),
        QStringLiteral("-1000"),
        QStringLiteral("-1001"),
        QStringLiteral("360"),
    };
    return texts;
}

// The stand 1 window the menu owns; null once the windows are gone.
TForm_stend1 *window1()
{
    return hstest::menu() ? hstest::menu()->stand1() : nullptr;
}

QString fieldText(const char *name)
{
    return hstest::control<QLineEdit>(window1(), name)->text();
}

QWidget *stand1Control(const char *name)
{
    return hstest::control<QWidget>(window1(), name);
}

QComboBox *stand1List(const char *name)
{
    return hstest::control<QComboBox>(window1(), name);
}

// Differences between stand 1 and the state its reset leaves; empty if none.
QStringList startingStateDifferences()
{
    QStringList diffs;
    auto text = [&](const char *name, const QString &want) {
        if (fieldText(name) != want)
            diffs << QStringLiteral("%1 is '%2', not '%3'").arg(QLatin1String(name), fieldText(name).left(40), want);
    };
    auto enabled = [&](const char *name, bool want) {
        if (stand1Control(name)->isEnabled() != want)
            diffs << QStringLiteral("%1 is %2").arg(QLatin1String(name), QLatin1String(want ? "disabled" : "enabled"));
    };
    auto item = [&](const char *name, int want) {
        if (stand1List(name)->currentIndex() != want)
            diffs << QStringLiteral("%1 shows item %2, not %3")
                         .arg(QLatin1String(name))
                         .arg(stand1List(name)->currentIndex())
                         .arg(want);
    };
    text("Edit_B_Um", QStringLiteral("1"));
    text("Edit_B_F", QStringLiteral("1"));
    text("Edit_B_fi", QStringLiteral("0"));
    text("Edit_D_Um", QStringLiteral("1"));
    text("Edit_D_F", QStringLiteral("1"));
    text("Edit_D_fi", QStringLiteral("0"));
    text("Edit_E_T", QString());
    text("Edit_E_dT", QString());
    item("ComboBox_Build_Hz", 0);
    item("ComboBox_demo_Hz", 0);
    item("ComboBox_D_dUm", 6);
    item("ComboBox_D_dF", 6);
    item("ComboBox_D_dfi", 6);
    for (const char *name : { "Edit_B_Um", "Edit_B_F", "Edit_B_fi", "ComboBox_Build_Hz", "BitBtn_BuildDiagram",
             "BitBtn_demonstration", "BitBtn_examination", "BitBtn_exit" })
        enabled(name, true);
    for (const char *name :
        { "ComboBox_demo_Hz", "Edit_D_Um", "Edit_D_F", "Edit_D_fi", "ComboBox_D_dUm", "ComboBox_D_dF", "ComboBox_D_dfi",
            "BitBtn_D_Go", "SpeedButton_D_Pause", "BitBtn_D_exit", "BitBtn_Ex_exit" })
        enabled(name, false);
    if (window1()->findChild<QToolButton *>(QStringLiteral("SpeedButton_D_Pause"))->isChecked())
        diffs << QStringLiteral("the pause button is down");
    if (window1()->Timer_demonstration->isActive())
        diffs << QStringLiteral("the demonstration timer runs");
    if (window1()->model().ExamActive1())
        diffs << QStringLiteral("the knowledge check is still active");
    return diffs;
}

class Stand1Monkey : public hstest::Monkey {
public:
    // A run starts as the program does.
    Stand1Monkey(quint64 seed, int actions)
        : Monkey(seed, actions)
    {
        m_windows = std::make_unique<hstest::AppWindows>();
        script(hstest::services());
        watchTimer(window1()->Timer_demonstration);
        hstest::splash()->show();
    }
    ~Stand1Monkey() override { m_windows.reset(); }

protected:
    QList<Action> actions() override;
    bool actFirst() override;
    void checkInvariants() override;
    QString resetMismatch() override { return startingStateDifferences().join(QStringLiteral("; ")); }
    bool boxExpected(tk::BoxKind kind, const QString &text) override;
    void whileBoxOpen(tk::BoxKind kind, const QString &text) override;
    void beforeTick() override;

private:
    std::unique_ptr<hstest::AppWindows> m_windows;
    void tick();
    void clickButton();
    void typeIntoField();
    void chooseListItem();
    void closeOrOpenWindow(bool open);
    QString randomText();
    void actOnSplash();
    void checkSplash();

    // The windows the student can close and open again. The splash window is
    // not among them: its close ends the program, and once left it never shows.
    // Stands 2 and 3 have monkeys of their own (tst_monkey_stend2,
    // tst_monkey_stend3), which know their boxes.
    QList<QWidget *> windows() const { return { hstest::menu(), window1() }; }
    bool m_splashLeft = false;
    std::optional<QString> m_lastReportedText; // last text the sweep reported as not a number
};

QList<hstest::Monkey::Action> Stand1Monkey::actions()
{
    return {
        { QStringLiteral("clicks"), 30, [this] { clickButton(); } },
        { QStringLiteral("texts typed"), 18, [this] { typeIntoField(); } },
        { QStringLiteral("list choices"), 10, [this] { chooseListItem(); } },
        { QStringLiteral("ticks of a sweep, else clicks"), 27,
            [this] {
                if (window1()->Timer_demonstration->isActive()) {
                    note(QStringLiteral("tick"));
                    tick();
                } else {
                    clickButton();
                }
            } },
        { QStringLiteral("windows closed"), 4, [this] { closeOrOpenWindow(false); } },
        { QStringLiteral("windows opened"), 8, [this] { closeOrOpenWindow(true); } },
        { QStringLiteral("waits"), 3, [this] { runEventLoop(5); } },
    };
}

bool Stand1Monkey::actFirst()
{
    // As in the program, everything starts once the splash window is left.
    if (hstest::splash()->isVisible()) {
        actOnSplash();
        return true;
    }
    // Stand 1 is where the actions are: a closed stand 1 comes back soon.
    if (!window1()->isVisible() && chance(50)) {
        reopen(window1());
        return true;
    }
    // While a sweep runs the student mostly watches it.
    if (window1()->Timer_demonstration->isActive() && chance(60)) {
        note(QStringLiteral("tick"));
        tick();
        return true;
    }
    return false;
}

void Stand1Monkey::beforeTick()
{
    const bool fieldsHoldNumbers = sig::ParseNumber(fieldText("Edit_B_Um")) && sig::ParseNumber(fieldText("Edit_B_F"))
        && sig::ParseNumber(fieldText("Edit_B_fi"));
    if (fieldsHoldNumbers)
        m_lastReportedText.reset();
}

void Stand1Monkey::tick()
{
    // A timer only ticks while it runs.
    if (!window1()->Timer_demonstration->isActive())
        return;
    runTick([] { tk::runHandler(window1(), [] { window1()->Timer_demonstrationTimer(); }); });
}

bool Stand1Monkey::boxExpected(tk::BoxKind kind, const QString &text)
{
    const bool timerRuns = window1() && window1()->Timer_demonstration->isActive();
    const QRegularExpressionMatch conversion = kConversionError.match(text);
    const bool conversionBox = kind == tk::BoxKind::Error && conversion.hasMatch();
    if (tickDepth() > 0 && timerRuns && !conversionBox)
        fail(QStringLiteral("a tick showed a box while its timer still runs: ") + text);

    switch (kind) {
    case tk::BoxKind::Error: {
        if (!conversionBox || tickDepth() == 0)
            return false;
        // The sweep reports the first build field that does not hold a
        // number, and the same text only once in a row.
        const QString reported = conversion.captured(1);
        QString firstBad;
        for (const char *name : { "Edit_B_Um", "Edit_B_F", "Edit_B_fi" }) {
            if (!sig::ParseNumber(fieldText(name))) {
                firstBad = fieldText(name);
                break;
            }
        }
        if (reported != firstBad)
            fail(QStringLiteral("the sweep reported '%1' but the first field not a number is '%2'")
                     .arg(reported.left(40), firstBad.left(40)));
        if (reported == m_lastReportedText)
            fail(QStringLiteral("'%1' reported twice in a row").arg(reported.left(40)));
        m_lastReportedText = reported;
        count(QStringLiteral("conversion errors"));
        return true;
    }
    case tk::BoxKind::Warning:
        count(QStringLiteral("range messages"));
        return text == tk::amplitudeRule().message || text == tk::frequencyRule(stend1::kFrequencyRange1).message
            || text == tk::phaseRule().message;
    case tk::BoxKind::Information:
        if (text == kDemoEndMessage) {
            // The stand is reset before the message shows.
            if (tickDepth() == 0)
                fail(QStringLiteral("the end message outside a tick"));
            const QStringList diffs = startingStateDifferences();
            if (!diffs.isEmpty())
                fail(QStringLiteral("under the end message: ") + diffs.join(QStringLiteral("; ")));
            count(QStringLiteral("sweeps ended"));
            return true;
        }
        if (text == kExamStartMessage) {
            if (!window1()->model().ExamActive1())
                fail(QStringLiteral("the knowledge check message while no check runs"));
            count(QStringLiteral("checks started"));
            return true;
        }
        return false;
    case tk::BoxKind::Question:
        count(QStringLiteral("questions"));
        return text == kSatisfiedQuestion && window1()->model().ExamActive1();
    }
    return false;
}

void Stand1Monkey::whileBoxOpen(tk::BoxKind, const QString &)
{
    // The timer goes on firing while a modal box is open.
    if (window1() && window1()->Timer_demonstration->isActive() && chance(30)) {
        note(QStringLiteral("tick while a box is open"));
        tick();
    }
}

void Stand1Monkey::checkSplash()
{
    auto *bar = hstest::splash()->findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
    if (bar->value() < 0 || bar->value() > 100)
        fail(QStringLiteral("the progress bar shows %1").arg(bar->value()));
    if (bar->value() == 100 && hstest::splash()->Timer2->isActive())
        fail(QStringLiteral("the progress bar's timer runs on at 100"));
    if (m_splashLeft) {
        if (hstest::splash()->isVisible())
            fail(QStringLiteral("the splash window shows again"));
        if (hstest::splash()->Timer1->isActive())
            fail(QStringLiteral("the slideshow runs on after \"далее\""));
    } else if (!hstest::splash()->isVisible()) {
        if (!hstest::menu()->isVisible())
            fail(QStringLiteral("the splash window went without showing the menu"));
        m_splashLeft = true;
        count(QStringLiteral("splash left"));
    } else if (hstest::menu()->isVisible()) {
        fail(QStringLiteral("the menu shows beside the splash window"));
    }
}

void Stand1Monkey::checkInvariants()
{
    checkSplash();
    if (!m_splashLeft)
        return;

    // The pause button and the timer tell the same story: the timer runs
    // exactly while a sweep is on and not paused, and only in an open window.
    auto *pause = window1()->findChild<QToolButton *>(QStringLiteral("SpeedButton_D_Pause"));
    const bool timerRuns = window1()->Timer_demonstration->isActive();
    if (timerRuns && !window1()->isVisible())
        fail(QStringLiteral("the demonstration timer runs in a closed window"));
    if (window1()->isVisible()) {
        if (pause->isEnabled() && timerRuns == pause->isChecked())
            fail(QStringLiteral("the timer %1 while the pause button is %2")
                     .arg(QLatin1String(timerRuns ? "runs" : "stands"),
                         QLatin1String(pause->isChecked() ? "down" : "up")));
        if (!pause->isEnabled() && (timerRuns || pause->isChecked()))
            fail(QStringLiteral("the pause button is disabled during a sweep"));
    }
    if (timerRuns && window1()->model().ExamActive1())
        fail(QStringLiteral("a demonstration runs during the knowledge check"));
    // Outside a sweep a new one may report the same text again.
    if (!pause->isEnabled())
        m_lastReportedText.reset();
}

QString Stand1Monkey::randomText()
{
    if (chance(70))
        return pick(typedTexts());
    return randomNumberText(30, 20);
}

void Stand1Monkey::clickButton()
{
    QList<QAbstractButton *> buttons;
    for (QAbstractButton *b : usable<QAbstractButton>(windows() + QList<QWidget *> { hstest::splash() })) {
        // The menu's stand buttons open a stand modally over the menu; here
        // the stand is shown by show() instead.
        if (b->window() == hstest::menu() && b->objectName().startsWith(QLatin1String("BitBtn_stend")))
            continue;
        // The menu's help opens the help window, a window of its own with its
        // own tests on an X server (tst_help_x11); the offscreen platform
        // warns at its layout and at raise().
        if (b->objectName() == QLatin1String("BitBtn_help"))
            continue;
        // The menu's variant button opens its dialog with exec(), which would
        // wait for a student; the dialog has its own tests (tst_variant_dialog).
        if (b->objectName() == QLatin1String("BitBtn_variant"))
            continue;
        buttons.append(b);
    }
    QAbstractButton *b = pickAny(buttons);
    if (!b)
        return;
    const QString name = b->objectName();
    const bool resets = b->window() == window1()
        && (name == QLatin1String("BitBtn_D_exit") || name == QLatin1String("BitBtn_Ex_exit"));
    note(QStringLiteral("click %1").arg(name));
    QTest::mouseClick(b, Qt::LeftButton);
    if (resets)
        expectReset();
}

void Stand1Monkey::typeIntoField()
{
    QLineEdit *edit = pickAny(editableFields(windows() + QList<QWidget *> { hstest::splash() }));
    if (!edit)
        return;
    const QString text = randomText();
    note(QStringLiteral("type '%1' into %2").arg(text.left(20), edit->objectName()));
    typeText(edit, text);
}

void Stand1Monkey::chooseListItem()
{
    QComboBox *list = pickAny(usable<QComboBox>(windows() + QList<QWidget *> { hstest::splash() }));
    if (!list)
        return;
    const int index = below(list->count());
    note(QStringLiteral("choose item %1 of %2").arg(index).arg(list->objectName()));
    list->setCurrentIndex(index);
}

void Stand1Monkey::closeOrOpenWindow(bool open)
{
    QList<QWidget *> candidates;
    for (QWidget *w : windows()) {
        if (w->isVisible() != open)
            candidates.append(w);
    }
    QWidget *w = pickAny(candidates);
    if (!w)
        return;
    note(QStringLiteral("%1 %2").arg(QLatin1String(open ? "open" : "close"), w->objectName()));
    if (!open) {
        w->close();
        return;
    }
    w->show();
    if (w == window1())
        expectReset();
}

void Stand1Monkey::actOnSplash()
{
    const int roll = below(100);
    if (roll < 45 && hstest::splash()->Timer1->isActive()) {
        note(QStringLiteral("slideshow tick"));
        count(QStringLiteral("splash ticks"));
        tk::runHandler(hstest::splash(), [] { hstest::splash()->Timer1Timer(); });
    } else if (roll < 80 && hstest::splash()->Timer2->isActive()) {
        note(QStringLiteral("progress tick"));
        count(QStringLiteral("splash ticks"));
        tk::runHandler(hstest::splash(), [] { hstest::splash()->Timer2Timer(); });
    } else if (roll < 85) {
        note(QStringLiteral("click the address"));
        QTest::mouseClick(hstest::splash()->findChild<QLabel *>(QStringLiteral("Label2")), Qt::LeftButton);
    } else if (roll < 97) {
        count(QStringLiteral("clicks"));
        clickButton();
    } else {
        runEventLoop(5);
    }
}

} // namespace

class tst_Monkey : public hstest::MonkeyTest {
public:
    tst_Monkey()
        : MonkeyTest(of<Stand1Monkey>(), { 20240501, 7, 987654321 }, 3000)
    {
    }
};

QTEST_MAIN(tst_Monkey)
