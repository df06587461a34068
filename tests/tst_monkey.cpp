// Random but valid user actions over every window, driven by a seed: clicks,
// typing, list choices, timer ticks, closing and opening windows, with every
// message box answered at random. A run starts as the program does, from the
// splash window, whose timers tick until its button leads to the menu. Whatever the order, nothing crashes, no box
// opens that should not, boxes never nest, a timer handler never shows a box
// while its timer still runs, and every reset brings stand 1 back to its
// starting state.
//
// A failure names its seed and action number. HS_MONKEY_SEED replays one seed,
// HS_MONKEY_ACTIONS sets the number of actions per seed.

#include "app/banner.h"
#include "app/unit1.h"
#include "signal/numbertext.h"
#include "stands/stend1/oscillogram1.h"
#include "stands/stend1/unit_stend1.h"
#include "stands/stend2/unit_stend2.h"
#include "stands/stend3/unit_stend3.h"
#include "toolkit/dialogs.h"
#include "toolkit/handler.h"
#include "toolkit/platform.h"
#include "toolkit/timer.h"

#include "tests/support/monkeyseeds.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <deque>
#include <optional>
#include <random>

namespace {

const QString kDemoEndMessage = QStringLiteral("Один из параметров достиг предела, демонстрация завершена.");
const QString kExamStartMessage
    = QStringLiteral("Проверьте себя, по готовому графику определите его параметры, и постройте свой график. "
                     "Посмотрите насколько Ваш график отличается от исходного.");
const QString kSatisfiedQuestion = QStringLiteral("Вы довольны результатом?");

const QRegularExpression kConversionError(
    QStringLiteral("^'(.*)' is not a valid floating point value\\.$"), QRegularExpression::DotMatchesEverythingOption);

constexpr quint64 kFixedSeeds[] = { 20240501, 7, 987654321 };
constexpr int kDefaultActions = 3000;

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

QString fieldText(const char *name)
{
    return Form_stend1->findChild<QLineEdit *>(QLatin1String(name))->text();
}

QWidget *stand1Control(const char *name)
{
    return Form_stend1->findChild<QWidget *>(QLatin1String(name));
}

QComboBox *stand1List(const char *name)
{
    return Form_stend1->findChild<QComboBox *>(QLatin1String(name));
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
    if (Form_stend1->findChild<QToolButton *>(QStringLiteral("SpeedButton_D_Pause"))->isChecked())
        diffs << QStringLiteral("the pause button is down");
    if (Form_stend1->Timer_demonstration->isActive())
        diffs << QStringLiteral("the demonstration timer runs");
    if (ExamActive1)
        diffs << QStringLiteral("the knowledge check is still active");
    return diffs;
}

class Monkey : public QObject {
public:
    Monkey(quint64 seed, int actions)
        : m_seed(seed)
        , m_actions(actions)
        , m_rng(seed)
    {
    }

    // Runs the whole sequence; the first failure, or nothing.
    std::optional<QString> run();

protected:
    // Ticks that the real event loop delivers are watched like the direct ones.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    bool chance(int percent) { return below(100) < percent; }

    void fail(const QString &what)
    {
        if (m_failure.isEmpty())
            m_failure = what;
    }
    void count(const QString &what) { ++m_counts[what]; }
    void note(const QString &what)
    {
        m_history.push_back(QStringLiteral("#%1 %2").arg(m_step).arg(what));
        if (m_history.size() > 12)
            m_history.pop_front();
    }

    tk::Answer onBox(tk::BoxKind kind, const QString &text);
    void tick();
    void tickInside(const std::function<void()> &fn);
    void checkAfterAction();

    void act();
    void clickButton();
    void typeIntoField();
    void chooseListItem();
    void closeWindow();
    void openWindow();
    void typeText(QLineEdit *edit, const QString &text);
    QString randomText();
    void actOnSplash();
    void checkSplash();

    // The windows the student can close and open again. The splash window is
    // not among them: its close ends the program, and once left it never shows.
    // Stands 2 and 3 have monkeys of their own (tst_monkey_stend2,
    // tst_monkey_stend3), which know their boxes.
    QList<QWidget *> windows() const { return { Form1, Form_stend1 }; }
    template<typename T> QList<T *> usable() const;
    bool m_splashLeft = false;

    quint64 m_seed;
    int m_actions;
    std::mt19937_64 m_rng;
    int m_step = 0;
    QString m_failure;
    std::deque<QString> m_history;

    // What a run went through, printed so a seed's coverage can be judged.
    QMap<QString, int> m_counts;

    int m_tickDepth = 0;
    bool m_resetExpected = false;
    std::optional<QString> m_lastReportedText; // last text the sweep reported as not a number
};

template<typename T> QList<T *> Monkey::usable() const
{
    QList<T *> out;
    for (QWidget *window : windows() + QList<QWidget *> { Form2 }) {
        if (!window || !window->isVisible())
            continue;
        for (T *w : window->findChildren<T *>()) {
            if (w->isVisible() && w->isEnabled())
                out.append(w);
        }
    }
    return out;
}

std::optional<QString> Monkey::run()
{
    tk::setRandomSource([this](int n) { return below(n); });
    tk::setWebOpener([](const QString &) {});
    const tk::BoxHandler previous
        = tk::setBoxHandler([this](tk::BoxKind kind, QWidget *, const QString &text) { return onBox(kind, text); });

    CreateForms();
    Form_stend1->Timer_demonstration->installEventFilter(this);
    Form2->show();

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
                                "HS_MONKEY_ACTIONS=%2 tst_monkey")
                     .arg(m_seed)
                     .arg(m_step - 1)
                     .arg(m_failure, history);
    }

    DestroyForms();
    tk::setBoxHandler(previous);
    tk::setRandomSource(nullptr);
    tk::setWebOpener(nullptr);
    return result;
}

bool Monkey::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Timer && watched == Form_stend1->Timer_demonstration) {
        note(QStringLiteral("tick from the event loop"));
        tickInside([&] { watched->QObject::event(event); });
        return true;
    }
    return false;
}

void Monkey::tickInside(const std::function<void()> &fn)
{
    const bool fieldsHoldNumbers = sig::ParseNumber(fieldText("Edit_B_Um")) && sig::ParseNumber(fieldText("Edit_B_F"))
        && sig::ParseNumber(fieldText("Edit_B_fi"));
    if (fieldsHoldNumbers)
        m_lastReportedText.reset();
    count(QStringLiteral("ticks"));
    ++m_tickDepth;
    fn();
    --m_tickDepth;
}

void Monkey::tick()
{
    // A timer only ticks while it runs.
    if (!Form_stend1->Timer_demonstration->isActive())
        return;
    tickInside([] { tk::runHandler(Form_stend1, [] { Form_stend1->Timer_demonstrationTimer(); }); });
}

tk::Answer Monkey::onBox(tk::BoxKind kind, const QString &text)
{
    if (tk::openBoxCount() != 1)
        fail(QStringLiteral("%1 boxes open at once, the newest: %2").arg(tk::openBoxCount()).arg(text));

    const bool timerRuns = Form_stend1 && Form_stend1->Timer_demonstration->isActive();
    const QRegularExpressionMatch conversion = kConversionError.match(text);
    const bool conversionBox = kind == tk::BoxKind::Error && conversion.hasMatch();

    switch (kind) {
    case tk::BoxKind::Error:
        if (!conversionBox || m_tickDepth == 0) {
            fail(QStringLiteral("error box: ") + text);
            break;
        }
        {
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
        }
        break;
    case tk::BoxKind::Warning:
        if (text != stend1::kAmplitudeMessage1 && text != stend1::kFrequencyMessage1 && text != stend1::kPhaseMessage1)
            fail(QStringLiteral("unexpected warning: ") + text);
        count(QStringLiteral("range messages"));
        break;
    case tk::BoxKind::Information:
        if (text == kDemoEndMessage) {
            // The stand is reset before the message shows.
            if (m_tickDepth == 0)
                fail(QStringLiteral("the end message outside a tick"));
            const QStringList diffs = startingStateDifferences();
            if (!diffs.isEmpty())
                fail(QStringLiteral("under the end message: ") + diffs.join(QStringLiteral("; ")));
            count(QStringLiteral("sweeps ended"));
        } else if (text == kExamStartMessage) {
            if (!ExamActive1)
                fail(QStringLiteral("the knowledge check message while no check runs"));
            count(QStringLiteral("checks started"));
        } else {
            fail(QStringLiteral("unexpected information: ") + text);
        }
        break;
    case tk::BoxKind::Question:
        if (text != kSatisfiedQuestion || !ExamActive1)
            fail(QStringLiteral("unexpected question: ") + text);
        count(QStringLiteral("questions"));
        break;
    }
    if (m_tickDepth > 0 && timerRuns && !conversionBox)
        fail(QStringLiteral("a tick showed a box while its timer still runs: ") + text);

    // The timer goes on firing while a modal box is open.
    if (timerRuns && chance(30)) {
        note(QStringLiteral("tick while a box is open"));
        tick();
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
    note(QStringLiteral("box '%1' answered %2").arg(text.left(50)).arg(int(answer)));
    return answer;
}

void Monkey::checkSplash()
{
    auto *bar = Form2->findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
    if (bar->value() < 0 || bar->value() > 100)
        fail(QStringLiteral("the progress bar shows %1").arg(bar->value()));
    if (bar->value() == 100 && Form2->Timer2->isActive())
        fail(QStringLiteral("the progress bar's timer runs on at 100"));
    if (m_splashLeft) {
        if (Form2->isVisible())
            fail(QStringLiteral("the splash window shows again"));
        if (Form2->Timer1->isActive())
            fail(QStringLiteral("the slideshow runs on after \"далее\""));
    } else if (!Form2->isVisible()) {
        if (!Form1->isVisible())
            fail(QStringLiteral("the splash window went without showing the menu"));
        m_splashLeft = true;
        count(QStringLiteral("splash left"));
    } else if (Form1->isVisible()) {
        fail(QStringLiteral("the menu shows beside the splash window"));
    }
}

void Monkey::checkAfterAction()
{
    if (!m_failure.isEmpty())
        return;
    checkSplash();
    if (!m_splashLeft)
        return;
    if (tk::openBoxCount() != 0)
        fail(QStringLiteral("%1 boxes still counted as open").arg(tk::openBoxCount()));

    if (m_resetExpected) {
        m_resetExpected = false;
        count(QStringLiteral("resets checked"));
        const QStringList diffs = startingStateDifferences();
        if (!diffs.isEmpty())
            fail(QStringLiteral("after a reset: ") + diffs.join(QStringLiteral("; ")));
    }

    // The pause button and the timer tell the same story: the timer runs
    // exactly while a sweep is on and not paused, and only in an open window.
    auto *pause = Form_stend1->findChild<QToolButton *>(QStringLiteral("SpeedButton_D_Pause"));
    const bool timerRuns = Form_stend1->Timer_demonstration->isActive();
    if (timerRuns && !Form_stend1->isVisible())
        fail(QStringLiteral("the demonstration timer runs in a closed window"));
    if (Form_stend1->isVisible()) {
        if (pause->isEnabled() && timerRuns == pause->isChecked())
            fail(QStringLiteral("the timer %1 while the pause button is %2")
                     .arg(QLatin1String(timerRuns ? "runs" : "stands"),
                         QLatin1String(pause->isChecked() ? "down" : "up")));
        if (!pause->isEnabled() && (timerRuns || pause->isChecked()))
            fail(QStringLiteral("the pause button is disabled during a sweep"));
    }
    if (timerRuns && ExamActive1)
        fail(QStringLiteral("a demonstration runs during the knowledge check"));
    // Outside a sweep a new one may report the same text again.
    if (!pause->isEnabled())
        m_lastReportedText.reset();
}

QString Monkey::randomText()
{
    if (chance(70))
        return typedTexts()[below(int(typedTexts().size()))];
    QString digits;
    const int length = 1 + below(6);
    for (int i = 0; i < length; ++i)
        digits += QChar(u'0' + below(10));
    if (chance(30))
        digits.insert(below(int(digits.size()) + 1), u',');
    if (chance(20))
        digits.prepend(u'-');
    return digits;
}

void Monkey::typeText(QLineEdit *edit, const QString &text)
{
    edit->clear();
    if (text.size() > 64) {
        // Long texts arrive pasted, not key by key.
        edit->insert(text);
        return;
    }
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

void Monkey::clickButton()
{
    QList<QAbstractButton *> buttons;
    for (QAbstractButton *b : usable<QAbstractButton>()) {
        // The menu's stand buttons open a stand with exec(); stands are opened
        // here by show() instead.
        if (b->window() == Form1 && b->objectName().startsWith(QLatin1String("BitBtn_stend")))
            continue;
        buttons.append(b);
    }
    if (buttons.isEmpty())
        return;
    QAbstractButton *b = buttons[below(int(buttons.size()))];
    const QString name = b->objectName();
    const bool resets = b->window() == Form_stend1
        && (name == QLatin1String("BitBtn_D_exit") || name == QLatin1String("BitBtn_Ex_exit"));
    note(QStringLiteral("click %1").arg(name));
    count(QStringLiteral("clicks"));
    QTest::mouseClick(b, Qt::LeftButton);
    if (resets)
        m_resetExpected = true;
}

void Monkey::typeIntoField()
{
    QList<QLineEdit *> fields;
    for (QLineEdit *e : usable<QLineEdit>()) {
        if (!e->isReadOnly())
            fields.append(e);
    }
    if (fields.isEmpty())
        return;
    QLineEdit *edit = fields[below(int(fields.size()))];
    const QString text = randomText();
    note(QStringLiteral("type '%1' into %2").arg(text.left(20), edit->objectName()));
    count(QStringLiteral("texts typed"));
    typeText(edit, text);
}

void Monkey::chooseListItem()
{
    const QList<QComboBox *> lists = usable<QComboBox>();
    if (lists.isEmpty())
        return;
    QComboBox *list = lists[below(int(lists.size()))];
    const int index = below(list->count());
    note(QStringLiteral("choose item %1 of %2").arg(index).arg(list->objectName()));
    count(QStringLiteral("list choices"));
    list->setCurrentIndex(index);
}

void Monkey::closeWindow()
{
    QList<QWidget *> open;
    for (QWidget *w : windows()) {
        if (w->isVisible())
            open.append(w);
    }
    if (open.isEmpty())
        return;
    QWidget *w = open[below(int(open.size()))];
    note(QStringLiteral("close %1").arg(w->objectName()));
    count(QStringLiteral("windows closed"));
    w->close();
}

void Monkey::openWindow()
{
    QList<QWidget *> closed;
    for (QWidget *w : windows()) {
        if (!w->isVisible())
            closed.append(w);
    }
    if (closed.isEmpty())
        return;
    QWidget *w = closed[below(int(closed.size()))];
    note(QStringLiteral("open %1").arg(w->objectName()));
    count(QStringLiteral("windows opened"));
    w->show();
    if (w == Form_stend1)
        m_resetExpected = true;
}

void Monkey::actOnSplash()
{
    const int roll = below(100);
    if (roll < 45 && Form2->Timer1->isActive()) {
        note(QStringLiteral("slideshow tick"));
        count(QStringLiteral("splash ticks"));
        tk::runHandler(Form2, [] { Form2->Timer1Timer(); });
    } else if (roll < 80 && Form2->Timer2->isActive()) {
        note(QStringLiteral("progress tick"));
        count(QStringLiteral("splash ticks"));
        tk::runHandler(Form2, [] { Form2->Timer2Timer(); });
    } else if (roll < 85) {
        note(QStringLiteral("click the address"));
        QTest::mouseClick(Form2->findChild<QLabel *>(QStringLiteral("Label2")), Qt::LeftButton);
    } else if (roll < 97) {
        clickButton();
    } else {
        note(QStringLiteral("run the event loop"));
        QTest::qWait(1 + below(5));
    }
}

void Monkey::act()
{
    // As in the program, everything starts once the splash window is left.
    if (Form2->isVisible()) {
        actOnSplash();
        return;
    }
    // Stand 1 is where the actions are: a closed stand 1 comes back soon.
    if (!Form_stend1->isVisible() && chance(50)) {
        note(QStringLiteral("open Form_stend1"));
        count(QStringLiteral("windows opened"));
        Form_stend1->show();
        m_resetExpected = true;
        return;
    }
    const bool timerRuns = Form_stend1->Timer_demonstration->isActive();
    // While a sweep runs the student mostly watches it.
    if (timerRuns && chance(60)) {
        note(QStringLiteral("tick"));
        tick();
        return;
    }
    const int roll = below(100);
    if (roll < 30) {
        clickButton();
    } else if (roll < 48) {
        typeIntoField();
    } else if (roll < 58) {
        chooseListItem();
    } else if (roll < 85) {
        if (timerRuns) {
            note(QStringLiteral("tick"));
            tick();
        } else {
            clickButton();
        }
    } else if (roll < 89) {
        closeWindow();
    } else if (roll < 97) {
        openWindow();
    } else {
        note(QStringLiteral("run the event loop"));
        QTest::qWait(1 + below(5));
    }
}

} // namespace

class tst_Monkey : public QObject {
    Q_OBJECT

private slots:
    void randomActions_data();
    void randomActions();
};

void tst_Monkey::randomActions_data()
{
    hstest::addMonkeyRows({ std::begin(kFixedSeeds), std::end(kFixedSeeds) }, kDefaultActions);
}

void tst_Monkey::randomActions()
{
    QFETCH(quint64, seed);
    QFETCH(int, actions);

    Monkey monkey(seed, actions);
    if (const auto failure = monkey.run())
        QFAIL(qPrintable(*failure));
}

QTEST_MAIN(tst_Monkey)
#include "tst_monkey.moc"
