// Random user actions on stand 3, driven by a seed: clicks on any usable
// button of both parts, any text typed into any editable field (very long
// ones pasted), list choices, ticks of both timers, closing and opening the
// window, every message box answered at random. Whatever the order, nothing
// crashes, boxes never nest, no box opens while a timer of the stand runs,
// and every reset leaves the stand in its reset state.
//
// A failure names its seed and action number. HS_MONKEY_SEED replays one seed,
// HS_MONKEY_ACTIONS sets the number of actions per seed.

#include "app/unit1.h"
#include "tests/stend3_fixture.h"
#include "toolkit/dialogs.h"
#include "toolkit/handler.h"
#include "toolkit/platform.h"

#include "tests/support/monkeyseeds.h"

#include <QKeyEvent>
#include <QMap>
#include <QPushButton>
#include <QTest>

#include <deque>
#include <optional>
#include <random>

namespace {

constexpr quint64 kFixedSeeds[] = { 20240501, 7, 987654321 };
constexpr int kDefaultActions = 3000;

// The boxes the stand may show; any other text is a fault.
const QStringList &knownBoxTexts()
{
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
    return text == knownBoxTexts()[4] || text == knownBoxTexts()[13] || text == knownBoxTexts()[14];
}

const QStringList &typedTexts()
{
    static const QStringList texts { QString(), QString(100000, u'9'), QString(5000, u'-'), QStringLiteral("abc"),
        QStringLiteral("٣"), QStringLiteral("−5"), QStringLiteral("1e400"), QStringLiteral("nan"),
        QStringLiteral("1,5"), QStringLiteral("-0,1"), QStringLiteral(","), QStringLiteral("+7"), QStringLiteral("0"),
        QStringLiteral("0,001"), QStringLiteral("0,0009"), QStringLiteral("10000"), QStringLiteral("10001"),
        QStringLiteral("-1000"), QStringLiteral("1000"), QStringLiteral("1001"), QStringLiteral("360"),
        QStringLiteral("8"), QStringLiteral("90"), QStringLiteral("0008,50") };
    return texts;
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
        ++m_counts[what.section(u' ', 0, 0)];
        m_history.push_back(QStringLiteral("#%1 %2").arg(m_step).arg(what));
        if (m_history.size() > 12)
            m_history.pop_front();
    }

    tk::Answer onBox(tk::BoxKind kind, const QString &text);
    void act();
    void tick(tk::Timer *timer, void (TForm_stend3::*handler)());
    void checkAfterAction();
    QString randomText();

    quint64 m_seed;
    int m_actions;
    std::mt19937_64 m_rng;
    int m_step = 0;
    QString m_failure;
    std::deque<QString> m_history;
    QMap<QString, int> m_counts;
    bool m_resetExpected = false;
};

std::optional<QString> Monkey::run()
{
    tk::setRandomSource([this](int n) { return below(n); });
    const tk::BoxHandler previous
        = tk::setBoxHandler([this](tk::BoxKind kind, QWidget *, const QString &text) { return onBox(kind, text); });
    CreateForms();
    Form1->show();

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
                                "HS_MONKEY_ACTIONS=%2 tst_monkey_stend3")
                     .arg(m_seed)
                     .arg(m_step - 1)
                     .arg(m_failure, history);
    }
    DestroyForms();
    tk::setBoxHandler(previous);
    tk::setRandomSource(nullptr);
    return result;
}

tk::Answer Monkey::onBox(tk::BoxKind kind, const QString &text)
{
    if (tk::openBoxCount() != 1)
        fail(QStringLiteral("%1 boxes open at once, the newest: %2").arg(tk::openBoxCount()).arg(text));
    if (Form_stend3->Timer_Mig->isActive() || Form_stend3->Timer_D1->isActive())
        fail(QStringLiteral("a box opened while a timer of the stand runs: ") + text);
    if (!knownBoxTexts().contains(text))
        fail(QStringLiteral("unexpected box: ") + text.left(200));
    if (boxEndsInReset(text))
        m_resetExpected = true;

    tk::Answer answer = kind == tk::BoxKind::Warning ? tk::Answer::Yes : tk::Answer::Ok;
    if (kind == tk::BoxKind::Question) {
        const int pick = below(3);
        answer = pick == 0 ? tk::Answer::Yes : pick == 1 ? tk::Answer::No : tk::Answer::Closed;
        if (answer == tk::Answer::Yes)
            m_resetExpected = true;
    } else if (chance(20)) {
        answer = tk::Answer::Closed;
    }
    note(QStringLiteral("box '%1' answered %2").arg(text.left(40)).arg(int(answer)));
    return answer;
}

void Monkey::tick(tk::Timer *timer, void (TForm_stend3::*handler)())
{
    // A timer only ticks while it runs.
    if (!timer->isActive())
        return;
    note(QStringLiteral("tick %1 at state %2").arg(timer->objectName()).arg(Form_stend3->HighlightStep));
    tk::runHandler(Form_stend3, [handler] { (Form_stend3->*handler)(); });
}

QString Monkey::randomText()
{
    if (chance(70))
        return typedTexts()[below(int(typedTexts().size()))];
    QString digits;
    for (int i = 0, n = 1 + below(6); i < n; ++i)
        digits += QChar(u'0' + below(10));
    if (chance(30))
        digits.insert(below(int(digits.size()) + 1), u',');
    if (chance(20))
        digits.prepend(u'-');
    return digits;
}

void Monkey::act()
{
    if (!Form_stend3->isVisible()) {
        if (chance(60)) {
            note(QStringLiteral("open Form_stend3"));
            Form_stend3->show();
            m_resetExpected = true;
        }
        return;
    }
    const int roll = below(100);
    if (roll < 35) {
        QList<QAbstractButton *> buttons;
        for (QAbstractButton *b : Form_stend3->findChildren<QAbstractButton *>()) {
            if (b->isVisible() && b->isEnabled())
                buttons << b;
        }
        if (buttons.isEmpty())
            return;
        QAbstractButton *b = buttons[below(int(buttons.size()))];
        const QString name = b->objectName();
        note(QStringLiteral("click %1").arg(name));
        QTest::mouseClick(b, Qt::LeftButton);
        for (const char *resetting :
            { "BitBtn1_D_exit", "BitBtn_Ex_Exit", "BitBtn2_reset", "BitBtn2_D_Exit", "BitBtn3_exit", "BitBtn_Exit" }) {
            if (name == QLatin1String(resetting))
                m_resetExpected = true;
        }
    } else if (roll < 55) {
        QList<QLineEdit *> fields;
        for (QLineEdit *e : Form_stend3->findChildren<QLineEdit *>()) {
            if (e->isVisible() && e->isEnabled() && !e->isReadOnly())
                fields << e;
        }
        if (fields.isEmpty())
            return;
        QLineEdit *edit = fields[below(int(fields.size()))];
        const QString text = randomText();
        note(QStringLiteral("type '%1' (%2 characters) into %3")
                 .arg(text.left(20))
                 .arg(text.size())
                 .arg(edit->objectName()));
        edit->clear();
        if (text.size() > 64 || chance(30)) {
            edit->insert(text); // pasted
        } else {
            for (const QChar c : text) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QCoreApplication::sendEvent(edit, &press);
            }
        }
    } else if (roll < 63) {
        const QList<QComboBox *> lists = Form_stend3->findChildren<QComboBox *>();
        QComboBox *list = lists[below(int(lists.size()))];
        const int index = below(list->count());
        note(QStringLiteral("choose item %1 of %2").arg(index).arg(list->objectName()));
        list->setCurrentIndex(index);
    } else if (roll < 80) {
        tick(Form_stend3->Timer_Mig, &TForm_stend3::Timer_MigTimer);
    } else if (roll < 94) {
        tick(Form_stend3->Timer_D1, &TForm_stend3::Timer_D1Timer);
    } else if (roll < 97) {
        note(QStringLiteral("close Form_stend3"));
        Form_stend3->close();
        m_resetExpected = true;
    } else {
        note(QStringLiteral("run the event loop"));
        QTest::qWait(1 + below(5));
    }
}

void Monkey::checkAfterAction()
{
    if (!m_failure.isEmpty())
        return;
    if (tk::openBoxCount() != 0)
        fail(QStringLiteral("%1 boxes still counted as open").arg(tk::openBoxCount()));
    if (m_resetExpected) {
        m_resetExpected = false;
        ++m_counts[QStringLiteral("resets-checked")];
        const QString diffs = hstest::resetStateMismatch();
        if (!diffs.isEmpty())
            fail(QStringLiteral("after a reset: ") + diffs);
    }
    const bool anyTimer = Form_stend3->Timer_Mig->isActive() || Form_stend3->Timer_D1->isActive();
    if (anyTimer && !Form_stend3->isVisible())
        fail(QStringLiteral("a timer runs in the closed window"));
    QToolButton *pause = hstest::stand3()->SpeedButton1_D_Pause;
    if (Form_stend3->isVisible() && pause->isEnabled() && Form_stend3->Timer_D1->isActive() == pause->isChecked())
        fail(QStringLiteral("the demonstration timer and the pause toggle disagree"));
}

} // namespace

class tst_MonkeyStend3 : public QObject {
    Q_OBJECT

private slots:
    void randomActions_data();
    void randomActions();
};

void tst_MonkeyStend3::randomActions_data()
{
    hstest::addMonkeyRows({ std::begin(kFixedSeeds), std::end(kFixedSeeds) }, kDefaultActions);
}

void tst_MonkeyStend3::randomActions()
{
    QFETCH(quint64, seed);
    QFETCH(int, actions);
    Monkey monkey(seed, actions);
    if (const auto failure = monkey.run())
        QFAIL(qPrintable(*failure));
}

QTEST_MAIN(tst_MonkeyStend3)
#include "tst_monkey_stend3.moc"
