#pragma once

// The engine of the seeded monkey tests: random but valid user actions,
// drawn from one seed, with every message box answered at random.
//
// The engine owns what all monkeys share: the random source (which the
// program's own random draws use too), the run loop, the history of the last
// actions, the failure report with its replay line, the box handler with its
// rules (no box nests, none stays counted as open, an error box or a box the
// test does not know is a fault) and the waits in the event loop. A test
// derives from Monkey and supplies what is its own: its weighted actions, its
// invariants, the boxes it knows and how they are answered, its reset state,
// and its set-up and tear-down as its constructor and destructor (the random
// source and the box handler are in place for both).
//
// A failure names its seed and action number; HS_MONKEY_SEED replays one
// seed, HS_MONKEY_ACTIONS sets the number of actions per seed.

#include "toolkit/features/services.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <utility>

class QLineEdit;

namespace hstest {

// The rows of a monkey test: its fixed seeds, or the one seed of
// HS_MONKEY_SEED (to replay a failure), each with HS_MONKEY_ACTIONS actions
// or the test's default count. Columns "seed" (quint64) and "actions" (int).
void addMonkeyRows(const QList<quint64> &fixedSeeds, int defaultActions);

class Monkey : public QObject {
public:
    // One kind of action, drawn with a chance of weight / sum of weights.
    struct Action {
        QString name;
        int weight;
        std::function<void()> act;
    };
    // One way to answer a box, drawn the same way.
    struct AnswerChoice {
        tk::Answer answer;
        int weight;
    };

    // How a box is answered: drawn by weight from the list for its kind; an
    // error box as an information box. A Yes to a question always expects
    // the stand's reset.
    struct BoxAnswers {
        QList<AnswerChoice> warning;
        QList<AnswerChoice> information;
        QList<AnswerChoice> question;
    };

    Monkey(quint64 seed, int actions);
    ~Monkey() override;

    // Takes over the boxes, the browser and the random draws of the program
    // under test; its windows are made by the derived monkey.
    void script(tk::Services &services);

    // Plays the whole run: the first failure, or nothing.
    std::optional<QString> run();

protected:
    // --- What a test supplies ---

    // The weighted actions; asked once per run.
    virtual QList<Action> actions() = 0;
    // Runs before each draw of an action; true when it acted itself, and then
    // nothing is drawn for this step.
    virtual bool actFirst() { return false; }
    // The checks after every action (after the engine's own).
    virtual void checkInvariants() { }
    // What differs from the stand's reset state; empty when nothing.
    virtual QString resetMismatch() = 0;
    // Whether the box is one the stand may show now. It may fail() with a
    // sharper reason, note and count. An error box is a fault unless this
    // says it is expected.
    virtual bool boxExpected(tk::BoxKind kind, const QString &text) = 0;
    // Runs while the box is open, before it is answered (a timer may tick).
    virtual void whileBoxOpen(tk::BoxKind, const QString &) { }
    // The whole run of actions; by default playActions() once. A test whose
    // window opens from the menu opens it before the actions.
    virtual void play() { playActions(); }

    // --- What the engine gives a test ---

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    bool chance(int percent) { return below(100) < percent; }
    template<typename T> const T &pick(const QList<T> &items) { return items[below(int(items.size()))]; }
    // One of the items, or null (and nothing drawn) when there are none.
    template<typename T> T *pickAny(const QList<T *> &items) { return items.isEmpty() ? nullptr : pick(items); }

    // Keeps the first failure only: the run stops after the action.
    void fail(const QString &what);
    bool failed() const { return !m_failure.isEmpty(); }
    // One line of the history printed with a failure.
    void note(const QString &what);
    // Counted for the summary printed after the run.
    void count(const QString &what) { ++m_counts[what]; }
    // The next check compares the stand with its reset state.
    void expectReset() { m_resetExpected = true; }

    // Runs one tick of a timer's handler; boxes shown meanwhile see
    // tickDepth() > 0. beforeTick() runs first.
    void runTick(const std::function<void()> &handler);
    virtual void beforeTick() { }
    int tickDepth() const { return m_tickDepth; }
    // The ticks the real event loop delivers to this timer go through
    // runTick() too.
    void watchTimer(QObject *timer);

    // A number as a student might type it: 1 to 6 digits, with a comma
    // somewhere in commaPercent of the cases and a leading minus in
    // minusPercent of them.
    QString randomNumberText(int commaPercent, int minusPercent);
    // The visible and enabled controls of kind T in the visible windows.
    template<typename T> static QList<T *> usable(const QList<QWidget *> &windows);
    static QList<QLineEdit *> editableFields(const QList<QWidget *> &windows);

    // Opens a closed window again, as the student does; an opening resets.
    void reopen(QWidget *window);
    // Lets the real event loop run for 1 to maxMs milliseconds.
    void runEventLoop(int maxMs);
    // Types text into the field after clearing it: key by key, characters
    // outside Latin-1 as text events; pasted when asked or when long.
    static void typeText(QLineEdit *edit, const QString &text, bool paste = false);

    // Plays actions while goOn holds (if given), actions remain and nothing
    // failed, each followed by checkAfterAction().
    void playActions(const std::function<bool()> &goOn = {});
    bool done() const { return m_step > m_actions || failed(); }
    int step() const { return m_step; }
    // The engine's checks and then the test's invariants.
    void checkAfterAction();

    bool eventFilter(QObject *watched, QEvent *event) override;

    // By default a warning, information or error box is closed one time in
    // four, and the question is answered No twice as often as Yes or closed.
    BoxAnswers m_boxAnswers {
        { { tk::Answer::Yes, 3 }, { tk::Answer::Closed, 1 } },
        { { tk::Answer::Ok, 3 }, { tk::Answer::Closed, 1 } },
        { { tk::Answer::No, 2 }, { tk::Answer::Yes, 1 }, { tk::Answer::Closed, 1 } },
    };

private:
    tk::Answer onBox(tk::BoxKind kind, const QString &text);
    void act();
    QString report() const;

    quint64 m_seed;
    int m_actions;
    std::mt19937_64 m_rng;
    int m_step = 1; // the action under way, from 1
    int m_lastAction = 0;
    QString m_failure;
    std::deque<QString> m_history;
    QMap<QString, int> m_counts;
    QList<Action> m_actionList;
    int m_totalWeight = 0;
    QList<QObject *> m_watchedTimers;
    int m_tickDepth = 0;
    bool m_resetExpected = false;
    tk::Services *m_services = nullptr;
};

template<typename T> QList<T *> Monkey::usable(const QList<QWidget *> &windows)
{
    QList<T *> out;
    for (QWidget *window : windows) {
        if (!window || !window->isVisible())
            continue;
        for (T *w : window->findChildren<T *>()) {
            // The report button pops up a menu whose save and print dialogs
            // are real ones; the report has its own tests (tst_report).
            if (w->objectName() == QLatin1String("BitBtn_Report"))
                continue;
            if (w->isVisible() && w->isEnabled())
                out.append(w);
        }
    }
    return out;
}

// The test object of a monkey: one row per seed (see addMonkeyRows), each
// playing one run of a fresh monkey. A test derives from it only to name
// its monkey, seeds and default count.
class MonkeyTest : public QObject {
    Q_OBJECT

public:
    using Factory = std::function<std::unique_ptr<Monkey>(quint64 seed, int actions)>;
    template<typename M> static Factory of()
    {
        return [](quint64 seed, int actions) { return std::make_unique<M>(seed, actions); };
    }

    // initialise, if given, runs once before the first row.
    MonkeyTest(Factory make, QList<quint64> fixedSeeds, int defaultActions, std::function<void()> initialise = {});

private slots:
    void initTestCase();
    void randomActions_data();
    void randomActions();

private:
    Factory m_make;
    QList<quint64> m_fixedSeeds;
    int m_defaultActions;
    std::function<void()> m_initialise;
};

} // namespace hstest
