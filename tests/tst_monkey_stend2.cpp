// Random but valid user actions on stand 2, driven by a seed: the stand is
// opened from the menu, then buttons are clicked, any text is typed or
// pasted (very long ones too), list items are chosen, the animation ticks by
// hand or from the event loop, and the window is closed again; every message
// box is answered at random. Whatever the order: nothing crashes, no box
// opens while Timer_Build runs, boxes never nest, only the stand's own
// messages appear, and every reset brings the stand back to its starting
// state.
//
// A failure names its seed and action number. HS_MONKEY_SEED replays one seed,
// HS_MONKEY_ACTIONS sets the number of actions per seed.

#include "app/unit1.h"
#include "tests/stend2_fixture.h"
#include "toolkit/dialogs.h"
#include "toolkit/handler.h"
#include "toolkit/platform.h"
#include "ui_form1.h"

#include "tests/support/monkeyseeds.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <deque>
#include <optional>
#include <random>

namespace {

constexpr quint64 kFixedSeeds[] = { 20261215, 11, 424242 };
constexpr int kDefaultActions = 2500;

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

bool knownMessage(const QString &text)
{
    for (int k = 0; k < 6; ++k) {
        if (text == stend2::RangeMessage2(k))
            return true;
    }
    return false;
}

class Monkey : public QObject {
public:
    Monkey(quint64 seed, int actions)
        : m_seed(seed)
        , m_actions(actions)
        , m_rng(seed)
    {
    }

    std::optional<QString> run();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    bool chance(int percent) { return below(100) < percent; }
    void fail(const QString &what)
    {
        if (m_failure.isEmpty())
            m_failure = what;
    }
    void note(const QString &what)
    {
        m_history.push_back(QStringLiteral("#%1 %2").arg(m_step).arg(what));
        if (m_history.size() > 12)
            m_history.pop_front();
    }

    tk::Answer onBox(tk::BoxKind kind, const QString &text);
    void actInsideStand();
    void act();
    void checkAfterAction();
    void tick();

    quint64 m_seed;
    int m_actions;
    std::mt19937_64 m_rng;
    int m_step = 1;
    QString m_failure;
    std::deque<QString> m_history;
    int m_tickDepth = 0;
    bool m_resetExpected = false;
    QMap<QString, int> m_counts;
};

std::optional<QString> Monkey::run()
{
    tk::setRandomSource([this](int n) { return below(n); });
    const tk::BoxHandler previous
        = tk::setBoxHandler([this](tk::BoxKind kind, QWidget *, const QString &text) { return onBox(kind, text); });
    CreateForms();
    hstest::window2()->Timer_Build->installEventFilter(this);
    Form1->show();

    // Each opening goes through the menu's button, whose modal loop runs the
    // actions until one of them closes the stand.
    while (m_step <= m_actions && m_failure.isEmpty()) {
        QTimer::singleShot(0, this, [this] {
            m_resetExpected = true;
            checkAfterAction();
            while (hstest::window2()->isVisible() && m_step <= m_actions && m_failure.isEmpty()) {
                act();
                checkAfterAction();
                ++m_step;
            }
            if (hstest::window2()->isVisible())
                hstest::window2()->close();
        });
        note(QStringLiteral("open the stand from the menu"));
        ++m_counts[QStringLiteral("openings")];
        QTest::mouseClick(Form1->form()->BitBtn_stend2, Qt::LeftButton);
        if (hstest::window2()->isVisible())
            fail(QStringLiteral("the stand is still shown after its modal loop ended"));
        if (hstest::window2()->Timer_Build->isActive())
            fail(QStringLiteral("Timer_Build runs in the closed window"));
        m_resetExpected = true;
        checkAfterAction();
    }

    QStringList summary;
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it)
        summary << QStringLiteral("%1 %2").arg(it.value()).arg(it.key());
    qInfo("seed %llu: %s", m_seed, qPrintable(summary.join(QStringLiteral(", "))));

    std::optional<QString> result;
    if (!m_failure.isEmpty()) {
        QString history;
        for (const QString &line : m_history)
            history += QStringLiteral("\n  ") + line;
        result = QStringLiteral("seed %1, action %2: %3\nlast actions:%4\nreplay: HS_MONKEY_SEED=%1 "
                                "HS_MONKEY_ACTIONS=%2 tst_monkey_stend2")
                     .arg(m_seed)
                     .arg(m_step)
                     .arg(m_failure, history);
    }
    DestroyForms();
    tk::setBoxHandler(previous);
    tk::setRandomSource(nullptr);
    return result;
}

bool Monkey::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Timer && watched == hstest::window2()->Timer_Build) {
        ++m_counts[QStringLiteral("ticks from the event loop")];
        ++m_tickDepth;
        watched->QObject::event(event);
        --m_tickDepth;
        return true;
    }
    return false;
}

void Monkey::tick()
{
    if (!hstest::window2()->Timer_Build->isActive())
        return;
    ++m_counts[QStringLiteral("ticks")];
    ++m_tickDepth;
    tk::runHandler(hstest::window2(), [] { hstest::window2()->Timer_BuildTimer(); });
    --m_tickDepth;
}

tk::Answer Monkey::onBox(tk::BoxKind kind, const QString &text)
{
    if (tk::openBoxCount() != 1)
        fail(QStringLiteral("%1 boxes open at once, the newest: %2").arg(tk::openBoxCount()).arg(text));
    if (hstest::window2()->Timer_Build->isActive())
        fail(QStringLiteral("a box while Timer_Build is enabled: ") + text);

    switch (kind) {
    case tk::BoxKind::Error:
        fail(QStringLiteral("error box: ") + text);
        break;
    case tk::BoxKind::Warning:
        if (!knownMessage(text) || m_tickDepth > 0)
            fail(QStringLiteral("unexpected warning: ") + text);
        ++m_counts[QStringLiteral("range messages")];
        break;
    case tk::BoxKind::Information:
        if (text == tk::kDemoLimitMessage) {
            if (!hstest::model2().DemoActive2)
                fail(QStringLiteral("the end message outside a demonstration"));
            m_resetExpected = true;
            ++m_counts[QStringLiteral("demonstrations ended")];
        } else if (text != stend2::kExamStartMessage2) {
            fail(QStringLiteral("unexpected information: ") + text);
        }
        break;
    case tk::BoxKind::Question:
        if (text != tk::kSatisfiedQuestion || !hstest::model2().ExamActive2 || m_tickDepth == 0)
            fail(QStringLiteral("unexpected question: ") + text);
        ++m_counts[QStringLiteral("questions")];
        break;
    }

    tk::Answer answer = kind == tk::BoxKind::Warning ? tk::Answer::Yes : tk::Answer::Ok;
    if (chance(25))
        answer = tk::Answer::Closed;
    if (kind == tk::BoxKind::Question) {
        answer = chance(50) ? tk::Answer::No : tk::Answer::Yes;
        if (answer == tk::Answer::Yes)
            m_resetExpected = true;
    }
    note(QStringLiteral("box '%1' answered %2").arg(text.left(40)).arg(int(answer)));
    return answer;
}

void Monkey::checkAfterAction()
{
    if (!m_failure.isEmpty())
        return;
    if (tk::openBoxCount() != 0)
        fail(QStringLiteral("%1 boxes still counted as open").arg(tk::openBoxCount()));
    if (m_resetExpected) {
        m_resetExpected = false;
        ++m_counts[QStringLiteral("resets checked")];
        const QString diff = hstest::startingStateMismatch2();
        if (!diff.isEmpty())
            fail(QStringLiteral("after a reset: ") + diff);
    }
    const bool timerRuns = hstest::window2()->Timer_Build->isActive();
    QToolButton *pause = hstest::stand2()->SpeedButton_D_Pause;
    if (timerRuns && !hstest::window2()->isVisible())
        fail(QStringLiteral("Timer_Build runs in a closed window"));
    if (pause->isEnabled() && timerRuns == pause->isChecked())
        fail(QStringLiteral("the timer and the pause toggle disagree"));
    if (!pause->isEnabled() && pause->isChecked())
        fail(QStringLiteral("a disabled pause toggle is down"));
    if (hstest::model2().DemoActive2 && hstest::model2().ExamActive2)
        fail(QStringLiteral("demonstration and knowledge check at once"));
    if (hstest::model2().BuildStep < 1 || hstest::model2().BuildStep > 480)
        fail(QStringLiteral("BuildStep %1").arg(hstest::model2().BuildStep));
}

void Monkey::act()
{
    const hstest::Controls2 *f = hstest::stand2();
    if (hstest::window2()->Timer_Build->isActive() && chance(50)) {
        // Whole runs now and then, so that runs end and demonstrations step on.
        const int ticks = chance(10) ? 480 : 1 + below(40);
        note(QStringLiteral("%1 ticks").arg(ticks));
        for (int i = 0; i < ticks && hstest::window2()->Timer_Build->isActive() && m_failure.isEmpty(); ++i)
            tick();
        return;
    }
    const int roll = below(100);
    if (roll < 45) {
        QList<QAbstractButton *> buttons;
        for (QAbstractButton *b : hstest::window2()->findChildren<QAbstractButton *>()) {
            if (b->isVisible() && b->isEnabled() && (b != f->BitBtn_exit || chance(15)))
                buttons.append(b);
        }
        if (buttons.isEmpty())
            return;
        QAbstractButton *b = buttons[below(int(buttons.size()))];
        note(QStringLiteral("click %1").arg(b->objectName()));
        ++m_counts[QStringLiteral("clicks")];
        const bool resets = b == f->BitBtn_D_Stop || b == f->BitBtn_Ex_Exit || b == f->BitBtn_exit;
        QTest::mouseClick(b, Qt::LeftButton);
        if (resets)
            m_resetExpected = true;
    } else if (roll < 70) {
        QLineEdit *const fields[]
            = { f->Edit_Um1, f->Edit_F1, f->Edit_fi1, f->Edit_Um2, f->Edit_F2, f->Edit_fi2, f->Edit_Ex_T };
        QLineEdit *edit = fields[below(7)];
        QString text = typedTexts()[below(int(typedTexts().size()))];
        if (chance(30)) {
            text = QString::number(below(2000) - 1000);
            if (chance(50))
                text.insert(below(int(text.size()) + 1), u',');
        }
        note(QStringLiteral("type '%1' into %2").arg(text.left(20), edit->objectName()));
        ++m_counts[QStringLiteral("texts typed")];
        edit->selectAll();
        if (text.size() > 64) {
            edit->insert(text); // long texts arrive pasted
        } else {
            QTest::keyClick(edit, Qt::Key_Delete);
            for (const QChar c : text) {
                if (c.unicode() < 0x80) {
                    QTest::keyClick(edit, char(c.unicode()));
                } else {
                    // QTest types Latin-1 only; other characters come as text events.
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
                    QCoreApplication::sendEvent(edit, &press);
                    QCoreApplication::sendEvent(edit, &release);
                }
            }
        }
    } else if (roll < 82) {
        QList<QComboBox *> lists;
        for (QComboBox *list : hstest::window2()->findChildren<QComboBox *>()) {
            if (list->isEnabled())
                lists.append(list);
        }
        if (lists.isEmpty())
            return;
        QComboBox *list = lists[below(int(lists.size()))];
        const int index = below(list->count());
        note(QStringLiteral("choose item %1 of %2").arg(index).arg(list->objectName()));
        ++m_counts[QStringLiteral("list choices")];
        list->setCurrentIndex(index);
    } else if (roll < 95) {
        const int ms = 1 + below(40);
        note(QStringLiteral("run the event loop for %1 ms").arg(ms));
        QTest::qWait(ms);
    } else {
        note(QStringLiteral("close the stand"));
        ++m_counts[QStringLiteral("closes")];
        hstest::window2()->close();
    }
}

} // namespace

class tst_MonkeyStend2 : public QObject {
    Q_OBJECT

private slots:
    void randomActions_data();
    void randomActions();
};

void tst_MonkeyStend2::randomActions_data()
{
    hstest::addMonkeyRows({ std::begin(kFixedSeeds), std::end(kFixedSeeds) }, kDefaultActions);
}

void tst_MonkeyStend2::randomActions()
{
    QFETCH(quint64, seed);
    QFETCH(int, actions);
    tk::setUpApplication(*qApp);
    Monkey monkey(seed, actions);
    if (const auto failure = monkey.run())
        QFAIL(qPrintable(*failure));
}

QTEST_MAIN(tst_MonkeyStend2)
#include "tst_monkey_stend2.moc"
