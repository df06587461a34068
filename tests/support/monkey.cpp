/*
 * Plays a run of weighted random actions and ends it at the first failure recorded. script() has
 * to come before run(): it stores the services that the box checks read and feeds the program's
 * draws from the monkey's generator, so one seed fixes both. A box raised during an action comes
 * back through onBox(), and checkAfterAction() follows once the action has returned. Failures from
 * either place go to fail(), and run() turns the one kept into the replay text.
 */
#include "tests/support/monkey.h"


#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <utility>

namespace hstest {

namespace {

// Enough of the history to see how a failure came about.
constexpr std::size_t kHistoryLength = 15;
// Longer texts arrive pasted, not key by key.
constexpr qsizetype kLongestTyped = 64;

QString kindName(tk::BoxKind kind)
{
    switch (kind) {
    case tk::BoxKind::Warning:
        return QStringLiteral("warning");
    case tk::BoxKind::Information:
        return QStringLiteral("information");
    case tk::BoxKind::Question:
        return QStringLiteral("question");
    case tk::BoxKind::Error:
        break;
    }
    // Outside the switch, so a value without a case of its own still gets a name.
    return QStringLiteral("error");
}

} // namespace

void addMonkeyRows(const QList<quint64> &fixedSeeds, int defaultActions)
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("actions");

    bool ok = false;
    int actions = qEnvironmentVariableIntValue("HS_MONKEY_ACTIONS", &ok);
    // An unset, non-numeric, zero or negative count falls back to the default.
    if (!ok || actions <= 0)
        actions = defaultActions;
    const QByteArray seedText = qgetenv("HS_MONKEY_SEED");
    if (!seedText.isEmpty()) {
        const quint64 seed = seedText.toULongLong(&ok);
        if (ok) {
            QTest::addRow("seed %llu", seed) << seed << actions;
            return;
        }
        qInfo("HS_MONKEY_SEED '%s' is not a number; running the fixed seeds", seedText.constData());
    }
    for (const quint64 seed : fixedSeeds)
        QTest::addRow("seed %llu", seed) << seed << actions;
}

Monkey::Monkey(quint64 seed, int actions)
    : m_seed(seed)
    , m_actions(actions)
    , m_rng(seed)
{
}

// The services go with the program's windows, which the derived monkey
// destroys before this destructor runs: nothing to give back.
Monkey::~Monkey() = default;

void Monkey::script(tk::Services &services)
{
    m_services = &services;
    // The program's draws advance m_rng as the monkey's do, so one draw more or less on either
    // side changes everything after it in a replay.
    services.setRandomSource([this](int n) { return below(n); });
    services.setWebOpener([](const QString &) {});
    services.setBoxHandler([this](tk::BoxKind kind, QWidget *, const QString &text) { return onBox(kind, text); });
}

std::optional<QString> Monkey::run()
{
    // Real boxes would wait for a hand that never comes.
    if (!m_services)
        return QStringLiteral("the monkey does not script the program's services (Monkey::script)");
    m_actionList = actions();
    // act() rolls below this total, so the weights must stay as they are while the run lasts.
    m_totalWeight = 0;
    for (const Action &a : std::as_const(m_actionList))
        m_totalWeight += a.weight;

    play();

    QStringList summary;
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it)
        summary << QStringLiteral("%1 %2").arg(it.value()).arg(it.key());
    qInfo("seed %llu: %s", m_seed, qPrintable(summary.join(QStringLiteral(", "))));

    if (failed())
        return report();
    return std::nullopt;
}

// A failure before the first action leaves m_lastAction at 0. The report then says 1, because
// addMonkeyRows() would replace a count of 0 with the default.
QString Monkey::report() const
{
    QString history;
    for (const QString &line : m_history)
        history += QStringLiteral("\n  ") + line;
    // The last action begun is the last one a replay needs.
    const int action = std::max(1, m_lastAction);
    // The three texts go in with a single arg() call, so a "%1" inside a failure or a history line
    // is not taken for a place marker.
    return QStringLiteral("seed %1, action %2: %3\nlast actions:%4\nreplay: HS_MONKEY_SEED=%1 HS_MONKEY_ACTIONS=%2 %5")
        .arg(m_seed)
        .arg(action)
        .arg(m_failure, history, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

void Monkey::fail(const QString &what)
{
    if (m_failure.isEmpty())
        m_failure = what;
}

void Monkey::note(const QString &what)
{
    m_history.push_back(QStringLiteral("#%1 %2").arg(m_step).arg(what));
    if (m_history.size() > kHistoryLength)
        m_history.pop_front();
}

void Monkey::playActions(const std::function<bool()> &goOn)
{
    // With m_actions at 3, steps 1, 2 and 3 are played and m_step ends at 4. It is not set back,
    // so a second call within play() continues the count.
    while (!done() && (!goOn || goOn())) {
        // After a full loop m_step already names the next action, so the last one begun is kept
        // apart for the report.
        m_lastAction = m_step;
        act();
        checkAfterAction();
        if (failed())
            return;
        ++m_step;
    }
}

void Monkey::act()
{
    // actFirst() is asked before the weights are looked at, so a monkey with an empty action list
    // can still act through it.
    if (actFirst() || m_totalWeight <= 0)
        return;
    // With weights 3, 1 and 2, a roll of 4 drops to 1, then to 0, and lands on the third action. A
    // weight of 0 is never drawn.
    int roll = below(m_totalWeight);
    for (const Action &a : std::as_const(m_actionList)) {
        if (roll < a.weight) {
            count(a.name);
            a.act();
            return;
        }
        roll -= a.weight;
    }
}

void Monkey::checkAfterAction()
{
    if (failed())
        return;
    if (m_services->openBoxCount() != 0)
        fail(QStringLiteral("%1 boxes still counted as open").arg(m_services->openBoxCount()));
    if (m_resetExpected) {
        // Cleared before the comparison, so several resets expected within one action lead to one
        // check.
        m_resetExpected = false;
        count(QStringLiteral("resets checked"));
        const QString mismatch = resetMismatch();
        if (!mismatch.isEmpty())
            fail(QStringLiteral("after a reset: ") + mismatch);
    }
    // Runs even when a check above has failed; fail() then keeps the earlier reason.
    checkInvariants();
}

// Runs inside the action that raised the box, so a failure cannot end the run here: the box still
// gets its answer, and playActions() stops once the action has returned.
tk::Answer Monkey::onBox(tk::BoxKind kind, const QString &text)
{
    if (m_services->openBoxCount() != 1)
        fail(QStringLiteral("%1 boxes open at once, the newest: %2").arg(m_services->openBoxCount()).arg(text));
    if (!boxExpected(kind, text))
        fail(kind == tk::BoxKind::Error ? QStringLiteral("error box: ") + text
                                        : QStringLiteral("unexpected %1 box: %2").arg(kindName(kind), text.left(200)));
    count(QStringLiteral("boxes"));
    // Draws made in here come before the draw of the answer, so moving this call would change what
    // a seed replays.
    whileBoxOpen(kind, text);

    const QList<AnswerChoice> &choices = kind == tk::BoxKind::Warning ? m_boxAnswers.warning
        : kind == tk::BoxKind::Question                               ? m_boxAnswers.question
                                                                      : m_boxAnswers.information;
    // Stays Closed when the list is empty or its weights add up to 0, since below(0) would have no
    // valid range.
    tk::Answer answer = tk::Answer::Closed;
    int total = 0;
    for (const AnswerChoice &c : choices)
        total += c.weight;
    if (total > 0) {
        int roll = below(total);
        for (const AnswerChoice &c : choices) {
            if (roll < c.weight) {
                answer = c.answer;
                break;
            }
            roll -= c.weight;
        }
    }
    if (kind == tk::BoxKind::Question && answer == tk::Answer::Yes)
        expectReset();
    note(QStringLiteral("%1 box '%2' answered %3").arg(kindName(kind), text.left(40)).arg(int(answer)));
    return answer;
}

void Monkey::runTick(const std::function<void()> &handler)
{
    beforeTick();
    count(QStringLiteral("ticks"));
    // A counter rather than a flag: a tick run while another tick's box is open must leave the
    // outer one still counted.
    ++m_tickDepth;
    handler();
    --m_tickDepth;
}

void Monkey::watchTimer(QObject *timer)
{
    m_watchedTimers.append(timer);
    timer->installEventFilter(this);
}

bool Monkey::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Timer || !m_watchedTimers.contains(watched))
        return false;
    note(QStringLiteral("tick of %1 from the event loop").arg(watched->objectName()));
    count(QStringLiteral("ticks from the event loop"));
    // Calls the base class directly, since sending the event again would come back through this
    // filter. Returning true then keeps Qt from delivering the same tick twice.
    runTick([&] { watched->QObject::event(event); });
    return true;
}

QString Monkey::randomNumberText(int commaPercent, int minusPercent)
{
    QString digits;
    const int length = 1 + below(6);
    for (int i = 0; i < length; ++i)
        digits += QChar(u'0' + below(10));
    // Position 0 and the end both count, so 123 can become ",123" or "123,". The minus is added
    // afterwards and therefore stands first.
    if (chance(commaPercent))
        digits.insert(below(int(digits.size()) + 1), u',');
    if (chance(minusPercent))
        digits.prepend(u'-');
    return digits;
}

QList<QLineEdit *> Monkey::editableFields(const QList<QWidget *> &windows)
{
    QList<QLineEdit *> fields = usable<QLineEdit>(windows);
    // A read-only field is still visible and enabled, so usable() lets it through.
    fields.removeIf([](const QLineEdit *e) { return e->isReadOnly(); });
    return fields;
}

void Monkey::reopen(QWidget *window)
{
    note(QStringLiteral("open %1").arg(window->objectName()));
    count(QStringLiteral("openings"));
    window->show();
    expectReset();
}

void Monkey::runEventLoop(int maxMs)
{
    // The seed fixes the length of the wait, but how many timer ticks fit into it depends on the
    // machine.
    const int ms = 1 + below(maxMs);
    note(QStringLiteral("run the event loop for %1 ms").arg(ms));
    QTest::qWait(ms);
}

void Monkey::typeText(QLineEdit *edit, const QString &text, bool paste)
{
    edit->clear();
    if (paste || text.size() > kLongestTyped) {
        edit->insert(text);
        return;
    }
    for (const QChar c : text) {
        // The split is at ASCII: an é (0xE9) already goes as a text event.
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

MonkeyTest::MonkeyTest(Factory make, QList<quint64> fixedSeeds, int defaultActions, std::function<void()> initialise)
    : m_make(std::move(make))
    , m_fixedSeeds(std::move(fixedSeeds))
    , m_defaultActions(defaultActions)
    , m_initialise(std::move(initialise))
{
}

void MonkeyTest::initTestCase()
{
    if (m_initialise)
        m_initialise();
}

void MonkeyTest::randomActions_data()
{
    addMonkeyRows(m_fixedSeeds, m_defaultActions);
}

void MonkeyTest::randomActions()
{
    QFETCH(quint64, seed);
    QFETCH(int, actions);
    // QFAIL returns from the slot, and the pointer still destroys the monkey then, so the derived
    // tear-down runs after a failure too.
    const std::unique_ptr<Monkey> monkey = m_make(seed, actions);
    if (const auto failure = monkey->run())
        QFAIL(qPrintable(*failure));
}

} // namespace hstest
