// Random user actions on stand 3, driven by a seed: clicks on any usable
// button of both parts, any text typed into any editable field (very long
// ones pasted), list choices, ticks of both timers, closing and opening the
// window, every message box answered at random. Whatever the order, nothing
// crashes, boxes never nest, no box opens while a timer of the stand runs,
// and every reset leaves the stand in its reset state.
//
// The run itself, its failure report and the replay by HS_MONKEY_SEED and
// HS_MONKEY_ACTIONS are those of tests/support/monkey.h.

#include "app/unit1.h"
#include "tests/support/stend3_fixture.h"
#include "toolkit/platform/dialogs.h"
#include "toolkit/platform/handler.h"
#include "toolkit/platform/look.h"

#include "tests/support/appwindows.h"
#include "tests/support/monkey.h"

#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// The boxes the stand may show; any other text is a fault.
const QStringList &knownBoxTexts()
{
    // Order matters here: boxEndsInReset picks entries by position, counted from 0, so a new text
    // belongs at the end. Adjacent literals join into one string before the comma, and boxExpected
    // compares whole texts, so a change of one character in the stand's wording counts as an
    // unexpected box.
    static const QStringList texts {
        QStringLiteral("Вы неправильно ввели количество вольт в функции U1. Это значение должно быть в интервале от "
                       "0,001 до 10000"),
        QStringLiteral("Вы неправильно ввели количество градусов в функции U1. Это значение должно быть в интервале от "
                       "-1000 до 1000"),
        QStringLiteral("Вы неправильно ввели количество вольт в функции U2. Это значение должно быть в интервале от "
                       "0,001 до 10000"),
        QStringLiteral("Вы неправильно ввели количество градусов в функции U2. Это значение должно быть в интервале от "
                       "-1000 до 1000"),
        QStringLiteral("Один из параметров достиг предела, демонстрация завершена."),
        QStringLiteral("Проверьте себя, по готовому графику определите его параметры, и постройте свой график. "
                       "Посмотрите насколько Ваш график отличается от исходного."),
        QStringLiteral("Вы довольны результатом?"),
        // Part two.
        QStringLiteral("Введите исходные значения параметров в поля, помеченые цветом, и нажмите \"Следующий шаг "
                       "рассчетов.\""),
        QStringLiteral("Вы неправильно ввели количество вольт. Это значение должно быть в интервале от 0,001 до 10000"),
        QStringLiteral(
            "Вы неправильно ввели количество градусов. Это значение должно быть в интервале от -1000 до 1000"),
        QStringLiteral("Вы ввели некорректные параметры."),
        QStringLiteral("Floating point division by zero."),
        QStringLiteral("Invalid floating point operation."),
        QStringLiteral("Расчет закончен."),
        QStringLiteral("Демонстрация завершена."),
    };
    return texts;
}

// After these boxes close the stand resets (the question only on Yes).
bool boxEndsInReset(const QString &text)
{
    // Position 4 is the demonstration stopped at a parameter's limit, 13 the finished calculation
    // and 14 the finished demonstration.
    return text == knownBoxTexts()[4] || text == knownBoxTexts()[13] || text == knownBoxTexts()[14];
}

const QStringList &typedTexts()
{
    // Several entries sit on both sides of the limits named in the range messages: 0,001 and
    // 0,0009, 10000 and 10001, 1000 and 1001. Others probe the parsing: a digit that is not ASCII,
    // a typographic minus, an exponent too large for a double, and two very long strings.
    static const QStringList texts { QString(), QString(100000, u'9'), QString(5000, u'-'), QStringLiteral("abc"),
        QStringLiteral("٣"), QStringLiteral("−5"), QStringLiteral("1e400"), QStringLiteral("nan"),
        QStringLiteral("1,5"), QStringLiteral("-0,1"), QStringLiteral(","), QStringLiteral("+7"), QStringLiteral("0"),
        QStringLiteral("0,001"), QStringLiteral("0,0009"), QStringLiteral("10000"), QStringLiteral("10001"),
        QStringLiteral("-1000"), QStringLiteral("1000"), QStringLiteral("1001"), QStringLiteral("360"),
        QStringLiteral("8"), QStringLiteral("90"), QStringLiteral("0008,50") };
    return texts;
}

bool anyTimerRuns()
{
    // Timer_Wait2 gets no tick by hand in this class, yet it counts here: a box must not open
    // while it runs, nor may it outlive the window.
    return hstest::window3()->Timer_Mig->isActive() || hstest::window3()->Timer_D1->isActive()
        || hstest::window3()->Timer_Mig2->isActive() || hstest::window3()->Timer_Wait2->isActive();
}

// While the window is closed, actFirst takes the step; while it is open, the entries of actions()
// apply. Boxes that open on the way are judged by boxExpected, and the places that should bring
// the stand back to its start call expectReset.
class Stand3Monkey : public hstest::Monkey {
public:
    // A box is closed one time in five; the question is answered Yes, No or
    // closed alike.
    Stand3Monkey(quint64 seed, int actions)
        : Monkey(seed, actions)
    {
        // Weights count within their own row: 20 against 80 closes one box in five, while 1, 1, 1
        // gives each answer a third.
        m_boxAnswers = {
            { { tk::Answer::Closed, 20 }, { tk::Answer::Yes, 80 } },
            { { tk::Answer::Closed, 20 }, { tk::Answer::Ok, 80 } },
            { { tk::Answer::Yes, 1 }, { tk::Answer::No, 1 }, { tk::Answer::Closed, 1 } },
        };
        m_windows = std::make_unique<hstest::AppWindows>();
        script(hstest::services());
        // Only the menu is shown here; opening the stand's window is left to actFirst.
        hstest::menu()->show();
    }
    // Destroying the windows in the body means they go while this object is still a whole
    // Stand3Monkey, before its other members and the base class are torn down.
    ~Stand3Monkey() override { m_windows.reset(); }

protected:
    QList<Action> actions() override;
    bool actFirst() override;
    void checkInvariants() override;
    QString resetMismatch() override
    {
        // A null image marks that nothing has been drawn yet, so later resets are all compared
        // with the same picture.
        if (m_resetPlots.isNull())
            m_resetPlots = hstest::resetPlots();
        return hstest::resetStateMismatch(m_resetPlots);
    }
    bool boxExpected(tk::BoxKind kind, const QString &text) override;

private:
    std::unique_ptr<hstest::AppWindows> m_windows;
    // What every reset shows, drawn at the first reset for the whole run.
    QImage m_resetPlots;
    // The state is only written into the note; it does not influence the tick.
    void tick(tk::Timer *timer, void (TForm_stend3::*handler)(), std::uint32_t state);
    void clickButton();
    void typeIntoField();
};

QList<hstest::Monkey::Action> Stand3Monkey::actions()
{
    // The numbers add up to 100, so each reads as a percentage; a new entry shifts the share of
    // the others.
    return {
        { QStringLiteral("clicks"), 35, [this] { clickButton(); } },
        { QStringLiteral("texts typed"), 20, [this] { typeIntoField(); } },
        { QStringLiteral("list choices"), 8,
            [this] {
                QComboBox *list = pick(hstest::window3()->findChildren<QComboBox *>());
                const int index = below(list->count());
                note(QStringLiteral("choose item %1 of %2").arg(index).arg(list->objectName()));
                // Qt reports an index change only when the index differs, so drawing the current
                // item again triggers nothing.
                list->setCurrentIndex(index);
            } },
        { QStringLiteral("ticks of Timer_Mig"), 17,
            [this] {
                // The highlight of whichever part runs one.
                if (hstest::window3()->Timer_Mig->isActive())
                    tick(hstest::window3()->Timer_Mig, &TForm_stend3::Timer_MigTimer, hstest::part1().HighlightStep());
                else
                    tick(
                        hstest::window3()->Timer_Mig2, &TForm_stend3::Timer_Mig2Timer, hstest::part2().HighlightStep());
            } },
        { QStringLiteral("ticks of Timer_D1"), 14,
            [this] {
                // With Timer_D1 stopped, tick returns before noting anything and this action has
                // no effect.
                tick(hstest::window3()->Timer_D1, &TForm_stend3::Timer_D1Timer, hstest::part1().HighlightStep());
            } },
        { QStringLiteral("closings"), 3,
            [this] {
                // Noted before the window closes, so the note already exists if closing goes
                // wrong.
                note(QStringLiteral("close the stand 3 window"));
                hstest::window3()->close();
                expectReset();
            } },
        { QStringLiteral("waits"), 3, [this] { runEventLoop(5); } },
    };
}

bool Stand3Monkey::actFirst()
{
    if (hstest::window3()->isVisible())
        return false;
    if (chance(60))
        reopen(hstest::window3());
    // True even when the window stays closed, so that no ordinary action is aimed at a hidden
    // window.
    return true;
}

bool Stand3Monkey::boxExpected(tk::BoxKind, const QString &text)
{
    // The stand has to stop its timers before it opens a box, not after the answer.
    if (anyTimerRuns())
        fail(QStringLiteral("a box opened while a timer of the stand runs: ") + text);
    if (boxEndsInReset(text))
        expectReset();
    return knownBoxTexts().contains(text);
}

void Stand3Monkey::tick(tk::Timer *timer, void (TForm_stend3::*handler)(), std::uint32_t state)
{
    // A timer only ticks while it runs.
    if (!timer->isActive())
        return;
    note(QStringLiteral("tick %1 at state %2").arg(timer->objectName()).arg(state));
    TForm_stend3 *w = hstest::window3();
    // The handler is called directly, without waiting for the timer's interval. Only the timer is
    // checked for running, so callers must pass the handler that belongs to it.
    runTick([w, handler] { tk::runHandler(w, [w, handler] { (w->*handler)(); }); });
}

void Stand3Monkey::clickButton()
{
    QAbstractButton *b = pickAny(usable<QAbstractButton>({ hstest::window3() }));
    if (!b)
        return;
    const QString name = b->objectName();
    note(QStringLiteral("click %1").arg(name));
    QTest::mouseClick(b, Qt::LeftButton);
    // Buttons are matched by exact object name; renaming one in the form would silently drop its
    // reset check. The click returns after its handlers have run, so the reset is expected only
    // then.
    for (const char *resetting :
        { "BitBtn1_D_exit", "BitBtn_Ex_Exit", "BitBtn2_reset", "BitBtn2_D_Exit", "BitBtn3_exit", "BitBtn_Exit" }) {
        if (name == QLatin1String(resetting))
            expectReset();
    }
}

void Stand3Monkey::typeIntoField()
{
    QLineEdit *edit = pickAny(editableFields({ hstest::window3() }));
    if (!edit)
        return;
    const QString text = chance(70) ? pick(typedTexts()) : randomNumberText(30, 20);
    // Only the first 20 characters are noted, with the full length beside them: the 100000 nines
    // appear as 20 nines and "100000 characters".
    note(QStringLiteral("type '%1' (%2 characters) into %3")
             .arg(text.left(20))
             .arg(text.size())
             .arg(edit->objectName()));
    // Texts above 64 characters are always pasted, which covers the strings of 100000 and 5000
    // characters; shorter ones are pasted about three times in ten.
    typeText(edit, text, text.size() > 64 || chance(30));
}

void Stand3Monkey::checkInvariants()
{
    if (anyTimerRuns() && !hstest::window3()->isVisible())
        fail(QStringLiteral("a timer runs in the closed window"));
    QToolButton *pause = hstest::stand3()->SpeedButton1_D_Pause;
    // Equality is the failure: a running timer with the toggle down, or a stopped one with it up.
    // A disabled toggle or a closed window is not judged.
    if (hstest::window3()->isVisible() && pause->isEnabled()
        && hstest::window3()->Timer_D1->isActive() == pause->isChecked())
        fail(QStringLiteral("the demonstration timer and the pause toggle disagree"));
}

} // namespace

class tst_MonkeyStend3 : public hstest::MonkeyTest {
public:
    // The seeds are fixed, so an ordinary run starts from the same three each time.
    tst_MonkeyStend3()
        : MonkeyTest(of<Stand3Monkey>(), { 20240501, 7, 987654321 }, 3000)
    {
    }
};

// The class declares no slots of its own; the test functions come from MonkeyTest.
QTEST_MAIN(tst_MonkeyStend3)
