// Random user actions on stand 3 with the weight on part two, driven by a
// seed: the start buttons, the step button, the demonstration's pause and
// stop, the knowledge check, part one's builds now and then, any text typed
// into any field, ticks of the highlight timer and of the demonstration's
// wait, the window closed and opened again, and every box answered at
// random. Whatever the order: no error box, no box while a timer of the
// stand runs, boxes never nest, every reset leaves the stand as a reset
// does (no field blue), and the timers agree with what the buttons show.
//
// A failure names its seed and action number. HS_MONKEY_SEED replays one
// seed, HS_MONKEY_ACTIONS sets the number of actions per seed.

#include "tests/stend3_part2_fixture.h"
#include "toolkit/dialogs.h"
#include "toolkit/handler.h"
#include "toolkit/platform.h"

#include "tests/support/monkeyseeds.h"

#include <QKeyEvent>
#include <QMap>
#include <QSet>
#include <QtTest>

#include <deque>
#include <optional>
#include <random>

using namespace hstest;

namespace {

constexpr quint64 kFixedSeeds[] = { 31337, 2, 4242424242 };
constexpr int kDefaultActions = 3000;

// Every box the stand may show; part one's are here too, its builds run now
// and then.
const QSet<QString> &allowedTexts()
{
    static const QSet<QString> texts {
        stend3::kPromptMessage2,
        stend3::kVoltsMessage2,
        stend3::kDegreesMessage2,
        stend3::kBadParametersMessage2,
        stend3::kCalcDoneMessage2,
        stend3::kDemoDoneMessage2,
        stend3::kExamMessage2,
        stend3::kSatisfiedMessage2,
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

class Monkey {
public:
    Monkey(quint64 seed, int actions)
        : m_seed(seed)
        , m_actions(actions)
        , m_rng(seed)
    {
    }

    std::optional<QString> run();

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
        if (m_history.size() > 15)
            m_history.pop_front();
    }
    void count(const QString &what) { ++m_counts[what]; }

    tk::Answer onBox(tk::BoxKind kind, const QString &text);
    void act();
    void tick();
    void clickButton();
    void typeIntoField();
    void checkAfterAction();

    quint64 m_seed;
    int m_actions;
    std::mt19937_64 m_rng;
    int m_step = 0;
    QString m_failure;
    std::deque<QString> m_history;
    QMap<QString, int> m_counts;
    bool m_resetExpected = false;
    // Stretches in which the student lets things run to their end: few
    // stops, no closing, the timers mostly left to tick.
    bool m_diligent = false;
};

std::optional<QString> Monkey::run()
{
    tk::setRandomSource([this](int n) { return below(n); });
    const tk::BoxHandler previous
        = tk::setBoxHandler([this](tk::BoxKind kind, QWidget *, const QString &text) { return onBox(kind, text); });
    new TForm_stend3;
    Form_stend3->show();

    for (m_step = 1; m_step <= m_actions && m_failure.isEmpty(); ++m_step) {
        act();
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
                                "HS_MONKEY_ACTIONS=%2 tst_monkey_stend3_part2")
                     .arg(m_seed)
                     .arg(m_step - 1)
                     .arg(m_failure, history);
    }
    delete Form_stend3;
    tk::setBoxHandler(previous);
    tk::setRandomSource(nullptr);
    return result;
}

tk::Answer Monkey::onBox(tk::BoxKind kind, const QString &text)
{
    if (tk::openBoxCount() != 1)
        fail(QStringLiteral("%1 boxes open at once, the newest: %2").arg(tk::openBoxCount()).arg(text));
    if (kind == tk::BoxKind::Error)
        fail(QStringLiteral("error box: ") + text);
    else if (!allowedTexts().contains(text))
        fail(QStringLiteral("unexpected box: ") + text);
    if (anyStandTimerRuns())
        fail(QStringLiteral("a timer of the stand runs under the box: ") + text);
    count(QStringLiteral("box ") + text.left(12));

    if (text == stend3::kCalcDoneMessage2 || text == stend3::kDemoDoneMessage2) {
        m_resetExpected = true;
        count(text == stend3::kCalcDoneMessage2 ? QStringLiteral("calculations finished")
                                                : QStringLiteral("demonstrations finished"));
    }

    tk::Answer answer = tk::Answer::Closed;
    const int pick = below(4);
    switch (kind) {
    case tk::BoxKind::Warning:
        answer = pick < 3 ? tk::Answer::Yes : tk::Answer::Closed;
        break;
    case tk::BoxKind::Information:
    case tk::BoxKind::Error:
        answer = pick < 3 ? tk::Answer::Ok : tk::Answer::Closed;
        break;
    case tk::BoxKind::Question:
        answer = pick < 2 ? tk::Answer::No : (pick == 2 ? tk::Answer::Yes : tk::Answer::Closed);
        if (answer == tk::Answer::Yes)
            m_resetExpected = true;
        break;
    }
    note(QStringLiteral("box '%1' answered %2").arg(text.left(40)).arg(int(answer)));
    return answer;
}

void Monkey::tick()
{
    TForm_stend3 *w = Form_stend3;
    QList<int> running;
    if (w->Timer_Mig->isActive())
        running << 0;
    if (w->Timer_Wait2->isActive())
        running << 1;
    if (w->Timer_D1->isActive())
        running << 2;
    if (running.isEmpty())
        return;
    switch (running[below(int(running.size()))]) {
    case 0:
        note(QStringLiteral("tick Timer_Mig at state %1").arg(w->HighlightStep));
        count(QStringLiteral("highlight ticks"));
        tk::runHandler(w, [w] { w->Timer_MigTimer(); });
        break;
    case 1:
        note(QStringLiteral("end of the wait"));
        count(QStringLiteral("waits ended"));
        tk::runHandler(w, [w] { w->Timer_Wait2Timer(); });
        break;
    default:
        note(QStringLiteral("tick Timer_D1"));
        count(QStringLiteral("part one ticks"));
        tk::runHandler(w, [w] { w->Timer_D1Timer(); });
        break;
    }
}

void Monkey::clickButton()
{
    QList<QAbstractButton *> buttons;
    QList<QAbstractButton *> favoured;
    for (QAbstractButton *b : Form_stend3->findChildren<QAbstractButton *>()) {
        if (!b->isVisible() || !b->isEnabled())
            continue;
        buttons << b;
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
        b = from[below(int(from.size()))];
        if (resets.contains(b->objectName()) && chance(m_diligent ? 97 : 75)) {
            QList<QAbstractButton *> others;
            for (QAbstractButton *o : from) {
                if (!resets.contains(o->objectName()))
                    others << o;
            }
            if (others.isEmpty())
                return;
            b = others[below(int(others.size()))];
        }
    }
    const QString name = b->objectName();
    note(QStringLiteral("click %1").arg(name));
    count(QStringLiteral("clicks"));
    const std::uint32_t step = Form_stend3->CalcStep;
    QTest::mouseClick(b, Qt::LeftButton);
    if (b == stand3()->BitBtn2_Next && Form_stend3->CalcStep != step)
        count(QStringLiteral("steps started"));
    if (resets.contains(name))
        m_resetExpected = true;
}

void Monkey::typeIntoField()
{
    QList<QLineEdit *> fields;
    for (QLineEdit *e : Form_stend3->findChildren<QLineEdit *>()) {
        if (e->isVisible() && e->isEnabled() && !e->isReadOnly())
            fields << e;
    }
    if (fields.isEmpty())
        return;
    QLineEdit *edit = fields[below(int(fields.size()))];
    // Before a calculation's first step, its own inputs are the likely ones.
    Ui::Form_stend3 *f = stand3();
    if (f->BitBtn2_Next->isEnabled() && chance(60))
        edit = Form_stend3->CalcMode == 1 ? (chance(50) ? f->Edit2_4Um : f->Edit2_4fi)
                                          : (chance(50) ? f->Edit2_1Uma : f->Edit2_1Ump);
    QString text = typedTexts()[below(int(typedTexts().size()))];
    if (chance(40)) {
        static const QStringList usable { "5", "30", "-4", "6,9282", "0", "120", "-1,5", "2,598", "9", "45" };
        text = usable[below(int(usable.size()))];
    } else if (chance(30)) {
        text.clear();
        for (int i = 0, n = 1 + below(6); i < n; ++i)
            text += QChar(u'0' + below(10));
        if (chance(40))
            text.insert(below(int(text.size()) + 1), u',');
        if (chance(30))
            text.prepend(u'-');
    }
    note(QStringLiteral("type '%1' into %2").arg(text.left(20), edit->objectName()));
    count(QStringLiteral("texts typed"));
    edit->clear();
    if (text.size() > 64) {
        edit->insert(text); // pasted
        return;
    }
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(edit, char(c.unicode()));
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(edit, &press);
            QCoreApplication::sendEvent(edit, &release);
        }
    }
}

void Monkey::act()
{
    if (m_step % 150 == 1)
        m_diligent = chance(50);
    if (!Form_stend3->isVisible()) {
        if (chance(60)) {
            note(QStringLiteral("open the stand"));
            count(QStringLiteral("openings"));
            Form_stend3->show();
            m_resetExpected = true;
        }
        return;
    }
    const bool running = anyStandTimerRuns();
    // While something runs the student mostly watches it.
    if (running && chance(m_diligent || Form_stend3->Part2DemoActive ? 90 : 70)) {
        tick();
        return;
    }
    Ui::Form_stend3 *f = stand3();
    const bool firstStep = Form_stend3->CalcStep == 1 || Form_stend3->CalcStep == 7;
    if (f->BitBtn2_Next->isEnabled() && firstStep && chance(m_diligent ? 70 : 40)) {
        // A student who read the prompt types a usable pair.
        static const QStringList volts { "5", "9", "0,5", "10000" };
        static const QStringList degrees { "30", "120", "-1000", "400" };
        static const QStringList parts { "-4", "6,9282", "0", "3", "-1,5" };
        const bool exponential = Form_stend3->CalcMode == 1;
        const QString a = exponential ? volts[below(4)] : parts[below(5)];
        const QString b = exponential ? degrees[below(4)] : parts[below(5)];
        note(QStringLiteral("type the pair %1, %2").arg(a, b));
        typeInto(exponential ? f->Edit2_4Um : f->Edit2_1Uma, a);
        typeInto(exponential ? f->Edit2_4fi : f->Edit2_1Ump, b);
        return;
    }
    const int roll = below(100);
    if (roll < 50) {
        clickButton();
    } else if (roll < 80) {
        typeIntoField();
    } else if (roll < 85) {
        const QList<QComboBox *> lists = Form_stend3->findChildren<QComboBox *>();
        QComboBox *list = lists[below(int(lists.size()))];
        if (list->isEnabled()) {
            const int index = below(list->count());
            note(QStringLiteral("choose item %1 of %2").arg(index).arg(list->objectName()));
            list->setCurrentIndex(index);
        }
    } else if (roll < 87 && !m_diligent) {
        note(QStringLiteral("close the stand"));
        count(QStringLiteral("closings"));
        Form_stend3->close();
        m_resetExpected = true;
    } else if (roll < 89) {
        note(QStringLiteral("run the event loop"));
        QTest::qWait(1 + below(5));
    } else {
        tick();
    }
}

void Monkey::checkAfterAction()
{
    if (!m_failure.isEmpty())
        return;
    TForm_stend3 *w = Form_stend3;
    Ui::Form_stend3 *f = stand3();
    if (tk::openBoxCount() != 0)
        fail(QStringLiteral("%1 boxes still counted as open").arg(tk::openBoxCount()));

    if (m_resetExpected) {
        m_resetExpected = false;
        count(QStringLiteral("resets checked"));
        const QString mismatch = resetStateMismatch();
        if (!mismatch.isEmpty())
            fail(QStringLiteral("after a reset: ") + mismatch);
    }
    if (!w->isVisible() && anyStandTimerRuns())
        fail(QStringLiteral("a timer runs in the closed window"));

    const QStringList odd = partTwoOddColours();
    if (!odd.isEmpty())
        fail(QStringLiteral("part two fields neither white nor blue: ") + odd.join(u' '));

    if (w->Timer_Wait2->isActive() && !(w->Part2DemoActive && w->Demo2Waiting))
        fail(QStringLiteral("the wait runs outside the demonstration's wait"));
    if (w->Part2DemoActive) {
        if (f->BitBtn2_Next->isEnabled() || f->BitBtn2_reset->isEnabled())
            fail(QStringLiteral("the step or reset button is usable during the demonstration"));
        const bool paused = f->SpeedButton2_D_Pause->isChecked();
        const int runs = int(w->Timer_Mig->isActive()) + int(w->Timer_Wait2->isActive());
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
        if (w->Timer_Mig->isActive() && (w->HighlightStep < 1 || w->HighlightStep > 6))
            fail(QStringLiteral("state %1 runs while part two is idle").arg(w->HighlightStep));
    }
    // Once part two has started, part one shows no highlight.
    if (!f->BitBtn2_Build1->isEnabled() && !w->Timer_D1->isActive() && !f->SpeedButton1_D_Pause->isChecked()
        && !w->Part1ExamActive && partOneColours() != QLatin1String("wwwwwwww"))
        fail(QStringLiteral("part one fields coloured during part two: ") + partOneColours());
}

} // namespace

class tst_MonkeyStend3Part2 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { tk::setUpApplication(*qApp); }
    void randomActions_data();
    void randomActions();
};

void tst_MonkeyStend3Part2::randomActions_data()
{
    hstest::addMonkeyRows({ std::begin(kFixedSeeds), std::end(kFixedSeeds) }, kDefaultActions);
}

void tst_MonkeyStend3Part2::randomActions()
{
    QFETCH(quint64, seed);
    QFETCH(int, actions);
    Monkey monkey(seed, actions);
    if (const auto failure = monkey.run())
        QFAIL(qPrintable(*failure));
}

QTEST_MAIN(tst_MonkeyStend3Part2)
#include "tst_monkey_stend3_part2.moc"
