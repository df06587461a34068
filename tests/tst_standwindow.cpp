// What every stand shares from the toolkit: the window base (openings,
// close, Escape, first focus), the state applied after every handler, the one
// policy for timers under a message box, the link label, the field helpers,
// the ranges and the shared texts.

#include "app/language.h"
#include "signal/fperror.h"
#include "signal/range.h"
#include "tests/support/scriptedboxes.h"
#include "toolkit/drawing/canvas.h"
#include "toolkit/features/services.h"
#include "toolkit/platform/handler.h"
#include "toolkit/platform/look.h"
#include "toolkit/platform/timer.h"
#include "toolkit/teaching/texts.h"
#include "toolkit/widgets/fields.h"
#include "toolkit/widgets/linklabel.h"
#include "toolkit/widgets/standwindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

#include <cfloat>
#include <cmath>
#include <limits>

using hstest::ScriptedBoxes;

namespace {

// A stand with two timers and two buttons; counts its openings and closes.
class Probe : public tk::StandWindow {
public:
    // Both timers are created switched off, and each test enables the ones it needs. The buttons
    // and timers are children of the window and are deleted with it.
    Probe(tk::Services &services, FirstFocus focus)
        : tk::StandWindow(services)
    {
        resize(200, 100);
        first = new QPushButton(QStringLiteral("first"), this);
        second = new QPushButton(QStringLiteral("second"), this);
        second->move(0, 40);
        fast = new tk::Timer(5, this);
        slow = new tk::Timer(5, this);
        connect(fast, &QTimer::timeout, this, [this] { ++fastTicks; });
        connect(slow, &QTimer::timeout, this, [this] { ++slowTicks; });
        setFirstControl(first, focus);
    }

    void FormActivate() override
    {
        // Counted before the throw, so a failed opening is counted too.
        ++activations;
        if (failOnActivate)
            throw sig::Error(QStringLiteral("Floating point overflow"));
    }
    void FormClose() override { ++closes; }
    tk::HelpTopic helpTopic() const override { return tk::HelpTopic::Program; }
    // What the window system delivers when the window comes back from the task bar.
    void showFromTaskBar()
    {
        // An event built in code is not spontaneous, and that flag is what tells a return from the
        // task bar from an opening. Qt Test's helper sets it before the event is handed straight
        // to showEvent().
        QShowEvent event;
        QSpontaneKeyEvent::setSpontaneous(&event);
        showEvent(&event);
    }

    QPushButton *first = nullptr;
    QPushButton *second = nullptr;
    tk::Timer *fast = nullptr;
    tk::Timer *slow = nullptr;
    int fastTicks = 0;
    int slowTicks = 0;
    int activations = 0;
    int closes = 0;
    bool failOnActivate = false;
};

// A stand whose model is one flag, which its fast timer follows; only
// applyState switches the timer, and the handlers forget to call it.
class ModelProbe : public Probe {
public:
    using Probe::Probe;
    void applyState()
    {
        // The count lets a test tell one application of the state from several, which the timer
        // alone would not show, as enabling it twice looks the same.
        ++applied;
        fast->setEnabled(due);
    }
    void startsQuietly() { due = true; }
    void startsThenFails()
    {
        // The flag is set before the throw, so the model has already changed when the handler
        // fails and the timer still has to follow it.
        due = true;
        throw sig::Error(QStringLiteral("Floating point overflow"));
    }

    bool due = false;
    int applied = 0;
};

} // namespace

// Qt Test stores the values of a data column as meta types, so the enum must be declared as one
// before rangeMessages_data() can use it.
Q_DECLARE_METATYPE(tk::Quantity)

class tst_StandWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void openingActivatesOnce();
    void firstFocus_data();
    void firstFocus();
    void errorInActivationIsShown();
    void closeStopsEveryTimer();
    void escapeDoesNotClose();
    void stateAppliedAfterEveryHandler_data();
    void stateAppliedAfterEveryHandler();

    void noTickUnderABox_data();
    void noTickUnderABox();
    void nestedBoxesResumeOnce();
    void timerGoneUnderTheBox();
    void boxWithoutWindowHoldsNothing();

    void linkLabel();
    void checkFields_data();
    void checkFields();
    void fieldShowsItsBeginning();
    void stepped();
    void rangeMessages_data();
    void rangeMessages();
    void segmentsAndLabels();

private:
    app::Translations m_translations { app::Language::Russian };
    tk::Services m_services;
};

void tst_StandWindow::initTestCase()
{
    tk::setUpApplicationLook(*qApp);
    m_translations.installQtTexts(*qApp);
}

// Goes through the ways a window can become visible or active again. Only show() on a closed
// window may count as an opening, so the activations stay at 1 through the box and the task bar
// and reach 2 after the close.
void tst_StandWindow::openingActivatesOnce()
{
    ScriptedBoxes boxes(m_services);
    Probe w(m_services, tk::StandWindow::FirstFocus::Untouched);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.activations, 1);

    // A box of the window closing does not open it again.
    m_services.informationOk(&w, QStringLiteral("Информация"));
    QCOMPARE(w.activations, 1);

    // Back from the task bar: a spontaneous show, no activation.
    w.showFromTaskBar();
    QCOMPARE(w.activations, 1);

    w.close();
    QCOMPARE(w.closes, 1);
    w.show();
    QCOMPARE(w.activations, 2);
    w.close();
}

void tst_StandWindow::firstFocus_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<bool>("secondOpeningOnFirst");
    QTest::newRow("every opening") << int(tk::StandWindow::FirstFocus::EveryOpening) << true;
    QTest::newRow("first opening only") << int(tk::StandWindow::FirstFocus::FirstOpening) << false;
}

void tst_StandWindow::firstFocus()
{
    QFETCH(int, rule);
    QFETCH(bool, secondOpeningOnFirst);
    Probe w { m_services, tk::StandWindow::FirstFocus(rule) };
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), w.first);
    // The focus is moved away before the close, as otherwise both rules would end on the first
    // button and the second opening could not tell them apart.
    w.second->setFocus();
    w.close();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), secondOpeningOnFirst ? w.first : w.second);
    w.close();
}

void tst_StandWindow::errorInActivationIsShown()
{
    ScriptedBoxes boxes(m_services);
    Probe w(m_services, tk::StandWindow::FirstFocus::Untouched);
    w.failOnActivate = true;
    w.show();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.shown().first().kind, tk::BoxKind::Error);
    // The exception's text has no full stop; the box adds one.
    QCOMPARE(boxes.shown().first().text, QStringLiteral("Floating point overflow."));
    // A failing activation is reported but does not keep the window from opening.
    QVERIFY(w.isVisible());
    w.close();
}

// The stand's own FormClose() only counts, so switching the timers off must be the work of the
// window base.
void tst_StandWindow::closeStopsEveryTimer()
{
    Probe w(m_services, tk::StandWindow::FirstFocus::Untouched);
    w.show();
    w.fast->setEnabled(true);
    w.slow->setEnabled(true);
    w.close();
    QVERIFY(!w.fast->enabled());
    QVERIFY(!w.slow->enabled());
    QCOMPARE(w.closes, 1);
}

void tst_StandWindow::stateAppliedAfterEveryHandler_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<int>("applied");
    QTest::addColumn<int>("errorBoxes");
    QTest::newRow("a handler that forgets it") << true << false << 1 << 0;
    QTest::newRow("a handler that fails, after its error box") << true << true << 1 << 1;
    // The handler is run on a window that was never shown. The state is then not applied, so the
    // timer stays off.
    QTest::newRow("a closed window: nothing of it runs on") << false << false << 0 << 0;
}

void tst_StandWindow::stateAppliedAfterEveryHandler()
{
    QFETCH(bool, shown);
    QFETCH(bool, fails);
    QFETCH(int, applied);
    QFETCH(int, errorBoxes);
    ScriptedBoxes boxes(m_services);
    ModelProbe w(m_services, tk::StandWindow::FirstFocus::Untouched);
    if (shown)
        w.show();
    // tk::handler() wraps the chosen method into a callable, which is run at once, as a signal
    // would run it. Neither method touches the timer, so finding it enabled afterwards shows that
    // applyState() was called from outside, even after the exception.
    tk::handler(&w, fails ? &ModelProbe::startsThenFails : &ModelProbe::startsQuietly)();
    QCOMPARE(w.applied, applied);
    QCOMPARE(w.fast->enabled(), applied > 0);
    QCOMPARE(boxes.count(), errorBoxes);
    w.close();
}

void tst_StandWindow::escapeDoesNotClose()
{
    Probe w(m_services, tk::StandWindow::FirstFocus::Untouched);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(w.isVisible());
    QCOMPARE(w.closes, 0);
    w.close();
}

void tst_StandWindow::noTickUnderABox_data()
{
    // What the handler does to each timer while the box is open, and whether
    // each runs after it. Both run before the box, except where noted.
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<bool>("slowRunsBefore");
    QTest::addColumn<bool>("fastAfter");
    QTest::addColumn<bool>("slowAfter");
    QTest::newRow("nothing: both resume") << "" << true << true << true;
    QTest::newRow("one switched off stays off") << "fast off" << true << false << true;
    // The slow timer is off when the box opens and is switched on meanwhile. It must wait for the
    // box to close and then start.
    QTest::newRow("a stopped one switched on starts") << "slow on" << false << true << true;
    QTest::newRow("a stopped one stays stopped") << "" << false << true << false;
    // Only the last wish counts: off and then on while the box is open leaves the timer as if
    // nothing had been done.
    QTest::newRow("off and on again resumes") << "fast off, fast on" << true << true << true;
}

void tst_StandWindow::noTickUnderABox()
{
    QFETCH(QString, meanwhile);
    QFETCH(bool, slowRunsBefore);
    QFETCH(bool, fastAfter);
    QFETCH(bool, slowAfter);

    Probe w(m_services, tk::StandWindow::FirstFocus::Untouched);
    w.show();
    w.fast->setEnabled(true);
    w.slow->setEnabled(slowRunsBefore);

    ScriptedBoxes boxes(m_services);
    // Starts at -1 so that the comparison with 0 fails if the callback never runs.
    int ticksUnderTheBox = -1;
    bool enabledUnderTheBox = false;
    boxes.setWhileOpen([&](const hstest::ShownBox &) {
        const int before = w.fastTicks + w.slowTicks;
        // The event loop runs under a real box; ten intervals pass.
        QTest::qWait(50);
        ticksUnderTheBox = w.fastTicks + w.slowTicks - before;
        // "fast off, fast on" gives two steps, applied in that order. The first word picks the
        // timer, the ending whether it is switched on.
        for (const QString &step : meanwhile.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
            tk::Timer *timer = step.startsWith(QLatin1String("fast")) ? w.fast : w.slow;
            timer->setEnabled(step.endsWith(QLatin1String(" on")));
        }
        // enabled() is what the stand has asked for, isActive() whether the timer really runs, and
        // held() whether a box keeps it waiting. Under a box the first must answer as if there
        // were none, so a handler can rely on it.
        enabledUnderTheBox = w.fast->enabled();
    });
    // A box over one of the window's controls holds the window's timers.
    m_services.warningYes(w.first, QStringLiteral("Амплитуда от 0,001 до 10000"));

    QCOMPARE(ticksUnderTheBox, 0);
    QCOMPARE(enabledUnderTheBox, fastAfter);
    QCOMPARE(w.fast->isActive(), fastAfter);
    QCOMPARE(w.slow->isActive(), slowAfter);
    QVERIFY(!w.fast->held());
    // Being active is not enough: the event loop is run until a tick has really arrived.
    if (fastAfter)
        QTRY_VERIFY(w.fastTicks > 0);
    w.close();
}

void tst_StandWindow::nestedBoxesResumeOnce()
{
    Probe w(m_services, tk::StandWindow::FirstFocus::Untouched);
    w.show();
    w.fast->setEnabled(true);
    ScriptedBoxes boxes(m_services);
    bool innerHeld = false;
    bool outerStillHeld = false;
    // The callback runs for both boxes. For the question it opens an error box, which enters the
    // callback again and takes the other branch; the check after that call is made with the inner
    // box closed and the outer one still open.
    boxes.setWhileOpen([&](const hstest::ShownBox &box) {
        if (box.kind == tk::BoxKind::Question) {
            m_services.errorBox(&w, QStringLiteral("Floating point overflow"));
            // The end of the inner box must not release the timer. A hold kept as a plain flag
            // would fail here, as the first box to close would clear it.
            outerStillHeld = w.fast->held() && !w.fast->isActive();
        } else {
            innerHeld = w.fast->held();
        }
    });
    m_services.askYesNo(&w, tk::satisfiedQuestion());
    QVERIFY(innerHeld);
    QVERIFY(outerStillHeld);
    QVERIFY(!w.fast->held());
    QVERIFY(w.fast->isActive());
    w.close();
}

void tst_StandWindow::timerGoneUnderTheBox()
{
    Probe w(m_services, tk::StandWindow::FirstFocus::Untouched);
    w.fast->setEnabled(true);
    ScriptedBoxes boxes(m_services);
    boxes.setWhileOpen([&](const hstest::ShownBox &) {
        // The timer is deleted while the box holds it, so the release at the end must notice that
        // it is gone and still free the other one. Deleting it also takes it off the window's list
        // of children, so it is not deleted twice.
        delete w.fast;
        w.fast = nullptr;
    });
    m_services.informationOk(&w, QStringLiteral("Информация"));
    QVERIFY(!w.slow->held());
}

void tst_StandWindow::boxWithoutWindowHoldsNothing()
{
    Probe w(m_services, tk::StandWindow::FirstFocus::Untouched);
    w.fast->setEnabled(true);
    ScriptedBoxes boxes(m_services);
    // Starts as true so that the test fails if the callback never runs.
    bool held = true;
    boxes.setWhileOpen([&](const hstest::ShownBox &) { held = w.fast->held(); });
    m_services.informationOk(nullptr, QStringLiteral("Информация"));
    QVERIFY(!held);
    QVERIFY(w.fast->isActive());
}

void tst_StandWindow::linkLabel()
{
    // A plain widget instead of a stand: the link label has to work without the stand window base.
    QWidget window;
    m_services.serve(&window);
    auto *label = new QLabel(&window);
    new tk::LinkLabel(label, m_services);
    QStringList opened;
    m_services.setWebOpener([&](const QString &address) { opened << address; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(label->text(), QString::fromUtf16(tk::kMakerAddress));
    QVERIFY(label->font().underline());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    // The label is sized to its text, so only the text itself reacts to the pointer.
    QCOMPARE(label->size(), label->sizeHint());

    // The pointer over it takes the underline away; leaving gives it back.
    QTest::mouseMove(label, QPoint(2, 2));
    QVERIFY(!label->font().underline());
    // The leave event is sent directly, so the check does not depend on where the real pointer is.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    QVERIFY(label->font().underline());

    // A press that ends outside the label opens nothing.
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(2, 2));
    // The label still gets this release although the point is 5 pixels beyond its right edge, so
    // it has to check the position itself.
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() + 5, 2));
    QVERIFY(opened.isEmpty());
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(opened, QStringList { QString::fromUtf16(tk::kMakerAddress) });
    // The size stays at 1 from the left click before: the right button opens nothing.
    QTest::mouseClick(label, Qt::RightButton, {}, QPoint(2, 2));
    QCOMPARE(opened.size(), 1);
}

void tst_StandWindow::checkFields_data()
{
    // An amplitude, then a phase that is not a number.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<double>("value"); // NaN: not compared
    QTest::newRow("lower end") << "0,001" << false << 0.001;
    QTest::newRow("upper end") << "10000" << false << 10000.0;
    // Blanks around the number are allowed, and 1,5E2 is 1,5 times 100, which is 150.
    QTest::newRow("blanks and exponent") << " 1,5E2 " << false << 150.0;
    QTest::newRow("below, kept") << "0,0009" << true << 0.0009;
    QTest::newRow("above, kept") << "10000,0001" << true << 10000.0001;
    // Text that cannot be read gives a fixed value in place of a number, and the row expects
    // exactly that value.
    QTest::newRow("not a number") << "abc" << true << tk::kUnreadableAmplitude;
    QTest::newRow("empty") << "" << true << tk::kUnreadableAmplitude;
    QTest::newRow("point instead of comma") << "1.5" << true << tk::kUnreadableAmplitude;
    // The row asks only for the refusal and leaves open which value is passed on, hence the NaN.
    QTest::newRow("beyond the double range") << "1E400" << true << std::numeric_limits<double>::quiet_NaN();
}

void tst_StandWindow::checkFields()
{
    QFETCH(QString, text);
    QFETCH(bool, refused);
    QFETCH(double, value);
    const tk::CheckedFields got
        = tk::checkFields({ { text, tk::amplitudeRule() }, { QStringLiteral("x"), tk::phaseRule() } });
    // Every value is read, a refused one too; the first refusal is reported.
    QCOMPARE(got.values.size(), size_t(2));
    if (!std::isnan(value))
        QCOMPARE(got.values[0], value);
    QCOMPARE(got.values[1], tk::kUnreadablePhase);
    // The phase "x" is refused in every row. Its message therefore appears exactly when the
    // amplitude was accepted; when both are refused, the amplitude comes first and wins.
    QCOMPARE(got.message, refused ? tk::amplitudeRule().message : tk::phaseRule().message);
    // The same rule applied to the number already read has to reach the same verdict. This also
    // requires the value used for an unreadable amplitude to lie outside the permitted range.
    QCOMPARE(tk::firstRefusal({ { got.values[0], tk::amplitudeRule() } }).has_value(), refused);

    // NaN compares false with everything, so the range has to be tested in a way that leaves it
    // outside. Both ends of the range belong to it.
    QVERIFY(!sig::kPhaseRange.contains(std::numeric_limits<double>::quiet_NaN()));
    QVERIFY(sig::kPhaseRange.contains(-1000) && sig::kPhaseRange.contains(1000));
}

void tst_StandWindow::fieldShowsItsBeginning()
{
    QLineEdit field;
    field.resize(47, 21);
    const QString text = QStringLiteral("0,817579963308607");
    // A plain setText() leaves the cursor at the end, and a field this narrow would then show the
    // last digits. With the cursor at 0 the leading ones are seen.
    tk::setFieldText(&field, text);
    QCOMPARE(field.text(), text);
    QCOMPARE(field.cursorPosition(), 0);
}

void tst_StandWindow::stepped()
{
    // The sum is formed at extended precision before it becomes a double.
    QCOMPARE(sig::Stepped(0.1, 0.2), static_cast<double>(0.1L + 0.2));
    QCOMPARE(sig::Stepped(1, -0.1), 0.9);
    // Adding 1 is far below the precision of a double this large, so the sum rounds back to
    // DBL_MAX and is no overflow. Twice DBL_MAX does not fit and must throw instead of giving
    // infinity.
    QCOMPARE(sig::Stepped(DBL_MAX, 1), DBL_MAX);
    QVERIFY_THROWS_EXCEPTION(sig::Error, sig::Stepped(DBL_MAX, DBL_MAX));
}

void tst_StandWindow::rangeMessages_data()
{
    QTest::addColumn<tk::Quantity>("quantity");
    QTest::addColumn<int>("signal");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QString>("message");
    // Signal 0 leaves the function out of the message, while 1 and 2 name U1 and U2. The limits
    // are written with a decimal comma and without trailing zeros: 0.0625 becomes 0,0625 and
    // 10000.0 becomes 10000.
    QTest::newRow("volts") << tk::Quantity::Amplitude << 0 << 0.001 << 10000.0
                           << "Вы неправильно ввели количество вольт. Это значение должно быть в интервале от 0,001 "
                              "до 10000";
    QTest::newRow("hertz of U1") << tk::Quantity::Frequency << 1 << 0.0625 << 0.5
                                 << "Вы неправильно ввели количество герц в функции U1. Это значение должно быть в "
                                    "интервале от 0,0625 до 0,5";
    QTest::newRow("degrees of U2") << tk::Quantity::Phase << 2 << -1000.0 << 1000.0
                                   << "Вы неправильно ввели количество градусов в функции U2. Это значение должно "
                                      "быть в интервале от -1000 до 1000";
}

void tst_StandWindow::rangeMessages()
{
    QFETCH(tk::Quantity, quantity);
    QFETCH(int, signal);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QString, message);
    QCOMPARE(tk::rangeMessage(quantity, sig::Range { low, high }, signal), message);
}

void tst_StandWindow::segmentsAndLabels()
{
    // The same pixels as the calls one by one.
    tk::Canvas listed(40, 30);
    // Both canvases have the same size and start blank, so any difference in the end comes from
    // the way of drawing. The segments are drawn before the labels on both, which matters wherever
    // they overlap.
    tk::Canvas oneByOne(40, 30);
    const std::vector<tk::Segment> segments { { { 1, 1 }, { 30, 1 } }, { { 5, 25 }, { 5, 3 } },
        { { 2, 2 }, { 20, 15 } } };
    const std::vector<tk::Label> labels { { { 3, 4 }, QStringLiteral("2") }, { { 20, 10 }, QStringLiteral("-4") } };
    listed.drawSegments(segments);
    listed.drawLabels(labels);
    for (const tk::Segment &s : segments) {
        oneByOne.moveTo(s.from.x(), s.from.y());
        oneByOne.lineTo(s.to.x(), s.to.y());
    }
    for (const tk::Label &l : labels)
        oneByOne.textOut(l.at.x(), l.at.y(), l.text);
    QCOMPARE(listed.image(), oneByOne.image());
    // Two blank canvases would be equal as well, so this makes sure that something was drawn.
    QVERIFY(listed.image() != tk::Canvas(40, 30).image());
}

QTEST_MAIN(tst_StandWindow)
#include "tst_standwindow.moc"
