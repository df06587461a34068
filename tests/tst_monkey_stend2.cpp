// Random but valid user actions on stand 2, driven by a seed: the stand is
// opened from the menu, then buttons are clicked, any text is typed or
// pasted (very long ones too), list items are chosen, the animation ticks by
// hand or from the event loop, and the window is closed again; every message
// box is answered at random. Whatever the order: nothing crashes, no box
// opens while Timer_Build runs, boxes never nest, only the stand's own
// messages appear, and every reset brings the stand back to its starting
// state.
//
// The run itself, its failure report and the replay by HS_MONKEY_SEED and
// HS_MONKEY_ACTIONS are those of tests/support/monkey.h.

#include "app/unit1.h"
#include "tests/support/stend2_fixture.h"
#include "toolkit/platform/dialogs.h"
#include "toolkit/platform/handler.h"
#include "toolkit/platform/look.h"
#include "toolkit/teaching/texts.h"

#include "tests/support/appwindows.h"
#include "tests/support/monkey.h"
#include "tests/support/rangemessages.h"

#include <QPushButton>

#include <QTimer>
#include <QToolButton>
#include <memory>

#include <algorithm>

namespace {

const QStringList &typedTexts()
{
    static const QStringList texts {
        QString(),
        QString(100000, u'9'),
        QStringLiteral("0,") + QString(50000, u'1'),
        QStringLiteral("abc"),
        QStringLiteral("٣"),
        QStringLiteral("−5"),
        QStringLiteral("1e400"),
        QStringLiteral("1e4933"),
        QStringLiteral("nan"),
        QStringLiteral("1.5"),
        QStringLiteral(","),
        QStringLiteral("-"),
        QStringLiteral("  0,2  "),
        QStringLiteral("+7"),
        QStringLiteral("0"),
        QStringLiteral("1"),
        QStringLiteral("0,001"),
        QStringLiteral("0,0009"),
        QStringLiteral("0,0625"),
        QStringLiteral("0,06"),
        QStringLiteral("0,1"),
        QStringLiteral("0,3"),
        QStringLiteral("0,5"),
        QStringLiteral("0,51"),
        QStringLiteral("10000"),
        QStringLiteral("10001"),
        QStringLiteral("-1000"),
        QStringLiteral("1000"),
        QStringLiteral("1001"),
        QStringLiteral("90"),
        QStringLiteral("360"),
    };
    return texts;
}

bool isRangeMessage(const QString &text)
{
    for (int k = 0; k < 6; ++k) {
        if (text == hstest::rangeMessage2(k))
            return true;
    }
    return false;
}

class Stand2Monkey : public hstest::Monkey {
public:
    // The stand is opened from the menu, as a student does. A box is closed
    // one time in four; the question is answered Yes or No alike.
    Stand2Monkey(quint64 seed, int actions)
        : Monkey(seed, actions)
    {
        m_boxAnswers = {
            { { tk::Answer::Closed, 25 }, { tk::Answer::Yes, 75 } },
            { { tk::Answer::Closed, 25 }, { tk::Answer::Ok, 75 } },
            { { tk::Answer::No, 1 }, { tk::Answer::Yes, 1 } },
        };
        m_windows = std::make_unique<hstest::AppWindows>();
        script(hstest::services());
        watchTimer(hstest::window2()->Timer_Build);
        hstest::menu()->show();
    }
    ~Stand2Monkey() override { m_windows.reset(); }

protected:
    QList<Action> actions() override;
    bool actFirst() override;
    void checkInvariants() override;
    QString resetMismatch() override
    {
        if (m_emptyPlots.isNull())
            m_emptyPlots = hstest::emptyPlots2(stend2::kResetVoltStep);
        return hstest::startingStateMismatch2(m_emptyPlots);
    }
    bool boxExpected(tk::BoxKind kind, const QString &text) override;
    void play() override;

private:
    std::unique_ptr<hstest::AppWindows> m_windows;
    // What every reset shows, drawn at the first reset for the whole run.
    QImage m_emptyPlots;
    void tick();
    void clickButton();
    void typeIntoField();
    void chooseListItem();
};

// Each opening goes through the menu's button, which opens the stand modal
// over the whole program; the actions run until one of them closes it.
void Stand2Monkey::play()
{
    while (!done()) {
        note(QStringLiteral("open the stand from the menu"));
        count(QStringLiteral("openings"));
        QTest::mouseClick(hstest::menu()->findChild<QPushButton *>(QStringLiteral("BitBtn_stend2")), Qt::LeftButton);
        if (QApplication::activeModalWidget() != hstest::window2() || !hstest::window2()->isVisible()) {
            fail(QStringLiteral("the menu's button did not open the stand modally"));
            return;
        }
        expectReset();
        checkAfterAction();
        playActions([] { return hstest::window2()->isVisible(); });
        if (hstest::window2()->isVisible())
            hstest::window2()->close();
        if (hstest::window2()->Timer_Build->isActive())
            fail(QStringLiteral("Timer_Build runs in the closed window"));
        expectReset();
        checkAfterAction();
    }
}

QList<hstest::Monkey::Action> Stand2Monkey::actions()
{
    return {
        { QStringLiteral("clicks"), 45, [this] { clickButton(); } },
        { QStringLiteral("texts typed"), 25, [this] { typeIntoField(); } },
        { QStringLiteral("list choices"), 12, [this] { chooseListItem(); } },
        { QStringLiteral("waits"), 13, [this] { runEventLoop(40); } },
        { QStringLiteral("closes"), 5,
            [this] {
                note(QStringLiteral("close the stand"));
                hstest::window2()->close();
            } },
    };
}

bool Stand2Monkey::actFirst()
{
    if (!hstest::window2()->Timer_Build->isActive() || !chance(50))
        return false;
    // Whole runs now and then, so that runs end and demonstrations step on.
    const int ticks = chance(10) ? 480 : 1 + below(40);
    note(QStringLiteral("%1 ticks").arg(ticks));
    for (int i = 0; i < ticks && hstest::window2()->Timer_Build->isActive() && !failed(); ++i)
        tick();
    return true;
}

void Stand2Monkey::tick()
{
    if (!hstest::window2()->Timer_Build->isActive())
        return;
    runTick([] { tk::runHandler(hstest::window2(), [] { hstest::window2()->Timer_BuildTimer(); }); });
}

bool Stand2Monkey::boxExpected(tk::BoxKind kind, const QString &text)
{
    if (hstest::window2()->Timer_Build->isActive())
        fail(QStringLiteral("a box while Timer_Build is enabled: ") + text);

    switch (kind) {
    case tk::BoxKind::Error:
        return false;
    case tk::BoxKind::Warning:
        count(QStringLiteral("range messages"));
        return isRangeMessage(text) && tickDepth() == 0;
    case tk::BoxKind::Information:
        if (text == tk::demoLimitMessage()) {
            if (!hstest::model2().DemoActive2())
                fail(QStringLiteral("the end message outside a demonstration"));
            expectReset();
            count(QStringLiteral("demonstrations ended"));
            return true;
        }
        return text == tk::examStartMessage();
    case tk::BoxKind::Question:
        count(QStringLiteral("questions"));
        return text == tk::satisfiedQuestion() && hstest::model2().ExamActive2() && tickDepth() > 0;
    }
    return false;
}

void Stand2Monkey::checkInvariants()
{
    const bool timerRuns = hstest::window2()->Timer_Build->isActive();
    QToolButton *pause = hstest::stand2()->SpeedButton_D_Pause;
    if (timerRuns && !hstest::window2()->isVisible())
        fail(QStringLiteral("Timer_Build runs in a closed window"));
    if (pause->isEnabled() && timerRuns == pause->isChecked())
        fail(QStringLiteral("the timer and the pause toggle disagree"));
    if (!pause->isEnabled() && pause->isChecked())
        fail(QStringLiteral("a disabled pause toggle is down"));
    if (hstest::model2().DemoActive2() && hstest::model2().ExamActive2())
        fail(QStringLiteral("demonstration and knowledge check at once"));
    if (hstest::model2().BuildStep() < 1 || hstest::model2().BuildStep() > 480)
        fail(QStringLiteral("BuildStep %1").arg(hstest::model2().BuildStep()));
}

void Stand2Monkey::clickButton()
{
    const hstest::Controls2 *f = hstest::stand2();
    QList<QAbstractButton *> buttons;
    for (QAbstractButton *b : usable<QAbstractButton>({ hstest::window2() })) {
        if (b != f->BitBtn_exit || chance(15))
            buttons.append(b);
    }
    QAbstractButton *b = pickAny(buttons);
    if (!b)
        return;
    note(QStringLiteral("click %1").arg(b->objectName()));
    const bool resets = b == f->BitBtn_D_Stop || b == f->BitBtn_Ex_Exit || b == f->BitBtn_exit;
    QTest::mouseClick(b, Qt::LeftButton);
    if (resets)
        expectReset();
}

void Stand2Monkey::typeIntoField()
{
    const hstest::Controls2 *f = hstest::stand2();
    QLineEdit *edit = pick(QList<QLineEdit *> {
        f->Edit_Um1, f->Edit_F1, f->Edit_fi1, f->Edit_Um2, f->Edit_F2, f->Edit_fi2, f->Edit_Ex_T });
    QString text = pick(typedTexts());
    if (chance(30)) {
        text = QString::number(below(2000) - 1000);
        if (chance(50))
            text.insert(below(int(text.size()) + 1), u',');
    }
    note(QStringLiteral("type '%1' into %2").arg(text.left(20), edit->objectName()));
    typeText(edit, text);
}

void Stand2Monkey::chooseListItem()
{
    QList<QComboBox *> lists;
    for (QComboBox *list : hstest::window2()->findChildren<QComboBox *>()) {
        if (list->isEnabled())
            lists.append(list);
    }
    QComboBox *list = pickAny(lists);
    if (!list)
        return;
    const int index = below(list->count());
    note(QStringLiteral("choose item %1 of %2").arg(index).arg(list->objectName()));
    list->setCurrentIndex(index);
}

} // namespace

class tst_MonkeyStend2 : public hstest::MonkeyTest {
public:
    tst_MonkeyStend2()
        : MonkeyTest(of<Stand2Monkey>(), { 20261215, 11, 424242 }, 2500)
    {
    }
};

QTEST_MAIN(tst_MonkeyStend2)
