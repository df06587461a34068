// The close box of a stand during its knowledge check, on a real X server:
// the window manager's close request (WM_DELETE_WINDOW) sent at each point
// of each check's flow, the moments around its message boxes included,
// must close the stand; only while one of the stand's boxes is open does
// the request go nowhere. The menu's close box does nothing while a stand
// is open over it. With HS_BUSY_THREADS set, as many busy threads
// load the machine meanwhile.

#include "app/unit1.h"
#include "stands/stend1/unit_stend1.h"
#include "stands/stend2/unit_stend2.h"
#include "stands/stend2/vectors2.h"
#include "stands/stend3/unit_stend3.h"
#include "tests/support/appwindows.h"
#include "tests/support/realbox.h"
#include "tests/support/x11close.h"
#include "toolkit/platform/dialogs.h"
#include "toolkit/platform/handler.h"
#include "toolkit/platform/look.h"
#include "toolkit/platform/timer.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <xcb/xcb.h>

using namespace hstest;

namespace {

// What a window manager sends when the user presses a window's close box.
// The request travels through the X server and waits in the program's
// queue until the event loop next runs, as one sent while a handler works.
bool requestClose(QWidget *window)
{
    if (!hstest::sendCloseRequest(xcb_window_t(window->winId())))
        return false;
    xcb_connection_t *c = qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    // A round trip: the server has sent the request back to us.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    // And the program's reader has it queued (without running the loop).
    QThread::msleep(30);
    return true;
}

// The user reads a box before answering it: the program's loop runs
// meanwhile, with the box on the screen.
void readTheBox()
{
    QTest::qWait(150);
}

// Answers the next real box from inside its loop with Escape, as the user
// does, and sends the close request right after the key.
class EscapeThenClose {
public:
    explicit EscapeThenClose(QWidget *stand)
    {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this, stand] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            m_poll.stop();
            readTheBox();
            QTest::keyClick(box, Qt::Key_Escape);
            m_sent = requestClose(stand);
        });
        m_poll.start();
    }
    bool sent() const { return m_sent; }

private:
    QTimer m_poll;
    bool m_sent = false;
};

// Busy loops beside the test, for a loaded machine.
class Load {
public:
    explicit Load(int threads)
    {
        for (int i = 0; i < threads; ++i) {
            m_threads.emplace_back([this] {
                volatile unsigned long spin = 0;
                while (!m_stop.load(std::memory_order_relaxed))
                    spin = spin + 1;
            });
        }
    }
    ~Load()
    {
        m_stop = true;
        for (std::thread &t : m_threads)
            t.join();
    }
    Load(const Load &) = delete;
    Load &operator=(const Load &) = delete;

private:
    std::atomic<bool> m_stop { false };
    std::vector<std::thread> m_threads;
};

enum class Point {
    BeforeStartMessage, // the close waits while the check starts
    DuringStartMessage, // the box is open: the close goes nowhere
    AfterStartMessage,
    DuringRun, // stand 2: between the ticks of the exercise's run
    BeforeQuestion, // the close waits while the build (the last tick) runs
    QuestionAnsweredWithEscape, // the close right after the key
    AfterQuestion,
};

void type(QWidget *stand, const char *field, const QString &text)
{
    auto *edit = stand->findChild<QLineEdit *>(QLatin1String(field));
    QVERIFY(edit);
    edit->clear();
    QTest::keyClicks(edit, text);
}

QPushButton *button(QWidget *stand, const char *name)
{
    auto *found = stand->findChild<QPushButton *>(QLatin1String(name));
    if (!found)
        qFatal("no button %s", name);
    return found;
}

} // namespace

class tst_CloseBox : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void closeDuringCheck_data();
    void closeDuringCheck();
    void menuCloseBoxHeldWhileStandOpen();

private:
    QWidget *stand(int number) const;
    void openStand(int number);
    // Starts the check; with `point` at the start message, sends the close
    // there.
    void startCheck(int number, Point point);
    // The student's build, or stand 2's run to the question; with `point`
    // around the question, sends the close there.
    void buildAndAnswer(int number, Point point);
    void runTicks(int count);

    std::unique_ptr<AppWindows> m_windows;
    std::unique_ptr<Load> m_load;
};

void tst_CloseBox::initTestCase()
{
    if (QGuiApplication::platformName() != u"xcb")
        QSKIP("needs an X server (run under tests/support/on-xvfb.sh)");
    m_windows = std::make_unique<AppWindows>();
    m_load = std::make_unique<Load>(qEnvironmentVariableIntValue("HS_BUSY_THREADS"));
}

void tst_CloseBox::cleanupTestCase()
{
    m_load.reset();
    m_windows.reset();
}

void tst_CloseBox::init()
{
    // The answers of the boxes come from the real boxes.
    hstest::services().setBoxHandler(nullptr);
}

void tst_CloseBox::cleanup()
{
    for (int number = 1; number <= 3; ++number)
        stand(number)->close();
    QCOMPARE(hstest::services().openBoxCount(), 0);
}

// 1 and 2: stands 1 and 2; 3 and 4: stand 3 with the check of its part one
// or two.
QWidget *tst_CloseBox::stand(int number) const
{
    switch (number) {
    case 1:
        return menu()->stand1();
    case 2:
        return menu()->stand2();
    default:
        return menu()->stand3();
    }
}

static const char *startButton(int number)
{
    return number == 3 ? "BitBtn1_examination" : number == 4 ? "BitBtn2_Examination" : "BitBtn_examination";
}

void tst_CloseBox::openStand(int number)
{
    // As the menu opens it: modal over the whole program.
    QWidget *window = stand(number);
    qobject_cast<tk::StandWindow *>(window)->openModal();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void tst_CloseBox::runTicks(int count)
{
    TForm_stend2 *stand2 = menu()->stand2();
    // The test ticks; the real timer would go on meanwhile.
    stand2->Timer_Build->setEnabled(false);
    // Inside the handlers' boundary, as the timer's own ticks run.
    for (int n = 0; n < count && stand2->isVisible(); ++n)
        tk::runHandler(stand2, [stand2] { stand2->Timer_BuildTimer(); });
}

void tst_CloseBox::startCheck(int number, Point point)
{
    QWidget *window = stand(number);
    if (point == Point::BeforeStartMessage) {
        QVERIFY(requestClose(window));
        const RealBoxAnswer ok(QMessageBox::Ok, [](QMessageBox *) { readTheBox(); });
        QTest::mouseClick(button(window, startButton(number)), Qt::LeftButton);
        return;
    }
    bool sent = false;
    const RealBoxAnswer ok(QMessageBox::Ok, [&](QMessageBox *box) {
        if (point == Point::DuringStartMessage) {
            // Once the box is on the screen.
            QVERIFY(QTest::qWaitForWindowExposed(box));
            sent = requestClose(window);
        }
        readTheBox();
    });
    QTest::mouseClick(button(window, startButton(number)), Qt::LeftButton);
    QVERIFY(ok.answered());
    QCOMPARE(sent, point == Point::DuringStartMessage);
    if (point == Point::AfterStartMessage)
        QVERIFY(requestClose(window));
}

void tst_CloseBox::buildAndAnswer(int number, Point point)
{
    QWidget *window = stand(number);
    if (number == 2) {
        // The exercise's run, then the student's.
        runTicks(stend2::kTicksPerRun + 1);
        if (point == Point::DuringRun) {
            QTest::mouseClick(button(window, "BitBtn_Build_G1"), Qt::LeftButton);
            runTicks(100);
            QVERIFY(requestClose(window));
            runTicks(1);
            return;
        }
        QTest::mouseClick(button(window, "BitBtn_Build_G1"), Qt::LeftButton);
        runTicks(stend2::kTicksPerRun - 1);
    } else {
        type(window, "Edit_B_Um", QStringLiteral("5"));
        type(window, "Edit_B_F", QStringLiteral("50"));
        type(window, "Edit_B_fi", QStringLiteral("30"));
    }
    // The build that ends with the question: stand 1's click, stand 2's
    // last tick.
    auto build = [&](const std::function<bool()> &asked) {
        if (number == 1) {
            QTest::mouseClick(button(window, "BitBtn_BuildDiagram"), Qt::LeftButton);
            return;
        }
        // The tick that ends the run asks; the real timer is off from then.
        for (int n = 0; n < 3 && !asked() && window->isVisible(); ++n)
            runTicks(1);
    };
    switch (point) {
    case Point::BeforeQuestion: {
        QVERIFY(requestClose(window));
        const RealBoxAnswer no(QMessageBox::No, [](QMessageBox *) { readTheBox(); });
        build([&] { return no.answered(); });
        break;
    }
    case Point::QuestionAnsweredWithEscape: {
        const EscapeThenClose answer(window);
        build([&] { return answer.sent(); });
        QVERIFY(answer.sent());
        break;
    }
    default: {
        const RealBoxAnswer no(QMessageBox::No, [](QMessageBox *) { readTheBox(); });
        build([&] { return no.answered(); });
        QVERIFY(no.answered());
        QVERIFY(requestClose(window));
        break;
    }
    }
}

void tst_CloseBox::closeDuringCheck_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("point");
    QTest::addColumn<bool>("closes");
    for (int number = 1; number <= 2; ++number) {
        const QByteArray s = "stand " + QByteArray::number(number) + ", ";
        QTest::newRow(s + "before the start message") << number << int(Point::BeforeStartMessage) << true;
        QTest::newRow(s + "while the start message shows") << number << int(Point::DuringStartMessage) << false;
        QTest::newRow(s + "after the start message") << number << int(Point::AfterStartMessage) << true;
        if (number == 2)
            QTest::newRow(s + "during the run") << number << int(Point::DuringRun) << true;
        QTest::newRow(s + "before the question") << number << int(Point::BeforeQuestion) << true;
        QTest::newRow(s + "question answered with Escape") << number << int(Point::QuestionAnsweredWithEscape) << true;
        QTest::newRow(s + "after the question") << number << int(Point::AfterQuestion) << true;
    }
    for (int number = 3; number <= 4; ++number) {
        const QByteArray s = "stand 3, part " + QByteArray(number == 3 ? "one" : "two") + ", ";
        QTest::newRow(s + "before the start message") << number << int(Point::BeforeStartMessage) << true;
        QTest::newRow(s + "while the start message shows") << number << int(Point::DuringStartMessage) << false;
        QTest::newRow(s + "after the start message") << number << int(Point::AfterStartMessage) << true;
    }
}

void tst_CloseBox::closeDuringCheck()
{
    QFETCH(int, number);
    QFETCH(int, point);
    QFETCH(bool, closes);
    const auto at = Point(point);
    openStand(number);
    QWidget *window = stand(number);

    startCheck(number, at);
    if (at != Point::BeforeStartMessage && at != Point::DuringStartMessage && at != Point::AfterStartMessage)
        buildAndAnswer(number, at);
    // The request is delivered at the next turn of the event loop at the
    // latest.
    if (closes) {
        QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 2000);
    } else {
        QTest::qWait(200);
        QVERIFY(window->isVisible());
    }
    QCOMPARE(hstest::services().openBoxCount(), 0);
    // Nothing of the closed stand runs on: no timer of it is on.
    if (!window->isVisible()) {
        for (const tk::Timer *timer : window->findChildren<tk::Timer *>())
            QVERIFY2(!timer->enabled(), qPrintable(timer->objectName()));
    }
}

// The stand opened by the menu's button holds the menu: its close box does
// not end the program, and the stand stays open, modal.
void tst_CloseBox::menuCloseBoxHeldWhileStandOpen()
{
    menu()->show();
    QVERIFY(QTest::qWaitForWindowExposed(menu()));
    QTest::mouseClick(button(menu(), "BitBtn_stend2"), Qt::LeftButton);
    QWidget *window = stand(2);
    QCOMPARE(QApplication::activeModalWidget(), window);
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QVERIFY(requestClose(menu()));
    QCoreApplication::processEvents();
    QVERIFY(menu()->isVisible());
    QVERIFY(window->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), window);

    // Closed, the stand gives the menu back; its close box works again.
    QVERIFY(requestClose(window));
    QCoreApplication::processEvents();
    QVERIFY(!window->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(menu()->isVisible());
    menu()->hide();
}

QTEST_MAIN(tst_CloseBox)
#include "tst_closebox.moc"
