// Random user actions on stand 3 with the weight on part two, driven by a
// seed: the start buttons, the step button, the demonstration's pause and
// stop, the knowledge check, part one's builds now and then, any text typed
// into any field, ticks of the highlight timer and of the demonstration's
// wait, the window closed and opened again, and every box answered at
// random. Whatever the order: no error box, no box while a timer of the
// stand runs, boxes never nest, every reset leaves the stand as a reset
// does (no field blue), and the timers agree with what the buttons show.
//
// The run itself, its failure report and the replay by HS_MONKEY_SEED and
// HS_MONKEY_ACTIONS are those of tests/support/monkey.h.

#include "tests/support/stend3_part2_fixture.h"
#include "toolkit/platform/dialogs.h"
#include "toolkit/platform/handler.h"
#include "toolkit/platform/look.h"

#include "tests/support/monkey.h"
#include "toolkit/teaching/texts.h"
#include "toolkit/widgets/fields.h"

#include <QSet>
#include <QTest>

using namespace hstest;

namespace {

// Every box the stand may show; part one's are here too, its builds run now
// and then.
const QSet<QString> &allowedTexts()
{
    static const QSet<QString> texts {
        stend3::PromptMessage2(),
        tk::amplitudeRule().message,
        tk::phaseRule().message,
        stend3::BadParametersMessage2(),
        stend3::CalcDoneMessage2(),
        stend3::DemoDoneMessage2(),
        tk::examStartMessage(),
        QStringLiteral("Вы довольны результатом?"),
        QStringLiteral("Вы неправильно ввели количество вольт в функции U1. Это значение должно быть в интервале от "
                       "0,001 до 10000"),
        QStringLiteral("Вы неправильно ввели количество градусов в функции U1. Это значение должно быть в интервале "
                       "от -1000 до 1000"),
        QStringLiteral("Вы неправильно ввели количество вольт в функции U2. Это значение должно быть в интервале от "
                       "0,001 до 10000"),
        QStringLiteral("Вы неправильно ввели количество градусов в функции U2. Это значение должно быть в интервале "
                       "от -1000 до 1000"),
        QStringLiteral("Один из параметров достиг предела, демонстрация завершена."),
    };
    return texts;
}

const QStringList &typedTexts()
{
    static const QStringList texts {
        QString(),
        QString(5000, u'9'),
        QStringLiteral("abc"),
        QStringLiteral("٣"),
        QStringLiteral("1e300"),
        QStringLiteral("-1e300"),
        QStringLiteral("1e400"),
        QStringLiteral("1e4933"),
        QStringLiteral("nan"),
        QStringLiteral("1.5"),
        QStringLiteral("6.9282"),
        QStringLiteral("6,9282"),
        QStringLiteral("-4"),
        QStringLiteral("0"),
        QStringLiteral("-0"),
        QStringLiteral("0,001"),
        QStringLiteral("0,0009"),
        QStringLiteral("10000"),
        QStringLiteral("10001"),
        QStringLiteral("1000"),
        QStringLiteral("-1001"),
        QStringLiteral("120"),
        QStringLiteral("400"),
        QStringLiteral("5"),
        QStringLiteral("30"),
        QStringLiteral(" 2 "),
        QStringLiteral(","),
    };
    return texts;
}

// Part two's buttons come up most, part one's builds and lists now and then.
const QStringList &favouredButtons()
{
    static const QStringList names { "BitBtn2_Build1", "BitBtn2_Build2", "BitBtn2_Next", "BitBtn2_reset",
        "BitBtn2_Demonstration", "SpeedButton2_D_Pause", "BitBtn2_D_Exit", "BitBtn2_Examination", "BitBtn3_build",
        "BitBtn3_exit" };
    return names;
}

class Part2Monkey : public Monkey {
public:
    // The stand without the menu shown.
    Part2Monkey(quint64 seed, int actions)
        : Monkey(seed, actions)
    {
        hstest::window3();
        script(hstest::services());
        window3()->show();
    }
    ~Part2Monkey() override { hstest::destroyWindows3(); }

protected:
    QList<Action> actions() override;
    bool actFirst() override;
    void checkInvariants() override;
    QString resetMismatch() override
    {
        if (m_resetPlots.isNull())
            m_resetPlots = hstest::resetPlots();
        return resetStateMismatch(m_resetPlots);
    }
    bool boxExpected(tk::BoxKind kind, const QString &text) override;

private:
    void tick();
    void clickButton();
    void typeIntoField();

    // What every reset shows, drawn at the first reset for the whole run.
    QImage m_resetPlots;

    // Stretches in which the student lets things run to their end: few
    // stops, no closing, the timers mostly left to tick.
    bool m_diligent = false;
};

QList<Monkey::Action> Part2Monkey::actions()
{
    return {
        { QStringLiteral("clicks"), 50, [this] { clickButton(); } },
        { QStringLiteral("texts typed"), 30, [this] { typeIntoField(); } },
        { QStringLiteral("list choices"), 5,
            [this] {
                QComboBox *list = pick(window3()->findChildren<QComboBox *>());
                if (list->isEnabled()) {
                    const int index = below(list->count());
                    note(QStringLiteral("choose item %1 of %2").arg(index).arg(list->objectName()));
                    list->setCurrentIndex(index);
                }
            } },
        { QStringLiteral("closings, or waits when diligent"), 2,
            [this] {
                if (m_diligent) {
                    runEventLoop(5);
                    return;
                }
                note(QStringLiteral("close the stand"));
                window3()->close();
                expectReset();
            } },
        { QStringLiteral("waits"), 2, [this] { runEventLoop(5); } },
        { QStringLiteral("ticks"), 11, [this] { tick(); } },
    };
}

bool Part2Monkey::actFirst()
{
    if (step() % 150 == 1)
        m_diligent = chance(50);
    if (!window3()->isVisible()) {
        if (chance(60))
            reopen(window3());
        return true;
    }
    // While something runs the student mostly watches it.
    if (anyStandTimerRuns() && chance(m_diligent || part2().Part2DemoActive() ? 90 : 70)) {
        tick();
        return true;
    }
    const Controls3 *f = stand3();
    const bool firstStep = part2().CalcStep() == 1 || part2().CalcStep() == 7;
    if (f->BitBtn2_Next->isEnabled() && firstStep && chance(m_diligent ? 70 : 40)) {
        // A student who read the prompt types a usable pair.
        static const QStringList volts { "5", "9", "0,5", "10000" };
        static const QStringList degrees { "30", "120", "-1000", "400" };
        static const QStringList parts { "-4", "6,9282", "0", "3", "-1,5" };
        const bool exponential = part2().CalcMode() == stend3::CalcMode2::FromExponential;
        const QString a = pick(exponential ? volts : parts);
        const QString b = pick(exponential ? degrees : parts);
        note(QStringLiteral("type the pair %1, %2").arg(a, b));
        typeInto(exponential ? f->Edit2_4Um : f->Edit2_1Uma, a);
        typeInto(exponential ? f->Edit2_4fi : f->Edit2_1Ump, b);
        return true;
    }
    return false;
}

bool Part2Monkey::boxExpected(tk::BoxKind kind, const QString &text)
{
    if (anyStandTimerRuns())
        fail(QStringLiteral("a timer of the stand runs under the box: ") + text);
    count(QStringLiteral("box ") + text.left(12));
    if (text == stend3::CalcDoneMessage2() || text == stend3::DemoDoneMessage2()) {
        expectReset();
        count(text == stend3::CalcDoneMessage2() ? QStringLiteral("calculations finished")
                                                 : QStringLiteral("demonstrations finished"));
    }
    return kind != tk::BoxKind::Error && allowedTexts().contains(text);
}

void Part2Monkey::tick()
{
    TForm_stend3 *w = window3();
    QList<int> running;
    if (window3()->Timer_Mig->isActive() || window3()->Timer_Mig2->isActive())
        running << 0;
    if (window3()->Timer_Wait2->isActive())
        running << 1;
    if (window3()->Timer_D1->isActive())
        running << 2;
    if (running.isEmpty())
        return;
    switch (pick(running)) {
    case 0:
        count(QStringLiteral("highlight ticks"));
        if (window3()->Timer_Mig->isActive()) {
            note(QStringLiteral("tick Timer_Mig at state %1").arg(part1().HighlightStep()));
            runTick([w] { tk::runHandler(w, [w] { w->Timer_MigTimer(); }); });
        } else {
            note(QStringLiteral("tick Timer_Mig2 at state %1").arg(part2().HighlightStep()));
            runTick([w] { tk::runHandler(w, [w] { w->Timer_Mig2Timer(); }); });
        }
        break;
    case 1:
        note(QStringLiteral("end of the wait"));
        count(QStringLiteral("waits ended"));
        runTick([w] { tk::runHandler(w, [w] { w->Timer_Wait2Timer(); }); });
        break;
    default:
        note(QStringLiteral("tick Timer_D1"));
        count(QStringLiteral("part one ticks"));
        runTick([w] { tk::runHandler(w, [w] { w->Timer_D1Timer(); }); });
        break;
    }
}

void Part2Monkey::clickButton()
{
    const QList<QAbstractButton *> buttons = usable<QAbstractButton>({ window3() });
    QList<QAbstractButton *> favoured;
    for (QAbstractButton *b : buttons) {
        if (favouredButtons().contains(b->objectName()))
            favoured << b;
    }
    static const QStringList resets { "BitBtn2_reset", "BitBtn2_D_Exit", "BitBtn3_exit", "BitBtn_Exit",
        "BitBtn1_D_exit", "BitBtn_Ex_Exit" };
    // A calculation mostly goes on step by step, and a stop comes seldom,
    // so that calculations and demonstrations reach their ends too.
    QAbstractButton *b = nullptr;
    if (stand3()->BitBtn2_Next->isEnabled() && chance(60)) {
        b = stand3()->BitBtn2_Next;
    } else {
        const QList<QAbstractButton *> &from = !favoured.isEmpty() && chance(80) ? favoured : buttons;
        if (from.isEmpty())
            return;
        b = pick(from);
        if (resets.contains(b->objectName()) && chance(m_diligent ? 97 : 75)) {
            QList<QAbstractButton *> others;
            for (QAbstractButton *o : from) {
                if (!resets.contains(o->objectName()))
                    others << o;
            }
            if (others.isEmpty())
                return;
            b = pick(others);
        }
    }
    const QString name = b->objectName();
    note(QStringLiteral("click %1").arg(name));
    const std::uint32_t step = part2().CalcStep();
    QTest::mouseClick(b, Qt::LeftButton);
    if (b == stand3()->BitBtn2_Next && part2().CalcStep() != step)
        count(QStringLiteral("steps started"));
    if (resets.contains(name))
        expectReset();
}

void Part2Monkey::typeIntoField()
{
    QLineEdit *edit = pickAny(editableFields({ window3() }));
    if (!edit)
        return;
    // Before a calculation's first step, its own inputs are the likely ones.
    const Controls3 *f = stand3();
    if (f->BitBtn2_Next->isEnabled() && chance(60))
        edit = part2().CalcMode() == stend3::CalcMode2::FromExponential ? (chance(50) ? f->Edit2_4Um : f->Edit2_4fi)
                                                                        : (chance(50) ? f->Edit2_1Uma : f->Edit2_1Ump);
    QString text = pick(typedTexts());
    if (chance(40)) {
        static const QStringList usable { "5", "30", "-4", "6,9282", "0", "120", "-1,5", "2,598", "9", "45" };
        text = pick(usable);
    } else if (chance(30)) {
        text = randomNumberText(40, 30);
    }
    note(QStringLiteral("type '%1' into %2").arg(text.left(20), edit->objectName()));
    typeText(edit, text);
}

void Part2Monkey::checkInvariants()
{
    TForm_stend3 *w = window3();
    const stend3::PartOne &one = part1();
    const stend3::PartTwo &two = part2();
    const Controls3 *f = stand3();
    if (!w->isVisible() && anyStandTimerRuns())
        fail(QStringLiteral("a timer runs in the closed window"));

    const QStringList odd = partTwoOddColours();
    if (!odd.isEmpty())
        fail(QStringLiteral("part two fields neither white nor blue: ") + odd.join(u' '));

    if (w->Timer_Wait2->isActive() && !(two.Part2DemoActive() && two.Demo2Waiting()))
        fail(QStringLiteral("the wait runs outside the demonstration's wait"));
    if (w->Timer_Mig->isActive() && w->Timer_Mig2->isActive())
        fail(QStringLiteral("the highlights of both parts run"));
    if (two.Part2DemoActive()) {
        if (f->BitBtn2_Next->isEnabled() || f->BitBtn2_reset->isEnabled())
            fail(QStringLiteral("the step or reset button is usable during the demonstration"));
        const bool paused = f->SpeedButton2_D_Pause->isChecked();
        const int runs = int(w->Timer_Mig2->isActive()) + int(w->Timer_Wait2->isActive());
        if (paused && runs != 0)
            fail(QStringLiteral("the demonstration goes on while paused"));
        if (!paused && runs != 1)
            fail(QStringLiteral("%1 of the highlight and the wait run in an unpaused demonstration").arg(runs));
    }
    // Part two's starts are usable only when part two does nothing: then no
    // field of it is blue, and a running highlight is part one's.
    if (f->BitBtn2_Build1->isEnabled()) {
        if (!partTwoBlue().isEmpty())
            fail(QStringLiteral("part two fields blue while part two is idle: ") + partTwoBlue().join(u' '));
        if (w->Timer_Mig2->isActive())
            fail(QStringLiteral("state %1 runs while part two is idle").arg(two.HighlightStep()));
    }
    // Once part two has started, part one shows no highlight.
    if (!f->BitBtn2_Build1->isEnabled() && !w->Timer_D1->isActive() && !f->SpeedButton1_D_Pause->isChecked()
        && !one.Part1ExamActive() && partOneColours() != QLatin1String("wwwwwwww"))
        fail(QStringLiteral("part one fields coloured during part two: ") + partOneColours());
}

} // namespace

class tst_MonkeyStend3Part2 : public hstest::MonkeyTest {
public:
    tst_MonkeyStend3Part2()
        : MonkeyTest(of<Part2Monkey>(), { 31337, 2, 4242424242 }, 3000)
    {
    }
};

QTEST_MAIN(tst_MonkeyStend3Part2)
