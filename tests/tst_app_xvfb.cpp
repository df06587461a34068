// The program on a real X server (the one HS_TEST_DISPLAY names): the binary
// started as its own process and driven with xdotool, then the same path
// in-process on the xcb platform. Without a display the test is skipped.

#include "app/banner.h"
#include "app/unit1.h"
#include "tests/support/appwindows.h"
#include "tests/support/program.h"
#include "tests/support/stend1_fixture.h"
#include "tests/support/x11close.h"
#include "toolkit/platform/look.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include <QThread>
#include <QTimer>
#include <memory>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

using namespace hstest;

namespace {

// Client-area centres of the buttons pressed. There is no window manager on
// the test server, so a window's origin is its client area's origin.
const QPoint kMenuStand1Button(8 + 337 / 2, 56 + 25 / 2);
const QPoint kMenuExitButton(272 + 75 / 2, 208 + 25 / 2);
const QPoint kStandExitButton(496 + 121 / 2, 597 + 25 / 2);

const QPoint kSplashButton(322 + 75 / 2, 273 + 25 / 2);

const QString kSplashTitle = QStringLiteral("^Kortiwan$");
const QString kMenuTitle = QStringLiteral("^Гармонические колебания");
const QString kStand1Title = QStringLiteral("^Знакомство с гармоническими колебаниями");

// Stand 3: the menu button, part one's first build button, and the interior
// of the eight part one fields (a point right of their texts).
const QPoint kMenuStand3Button(8 + 337 / 2, 136 + 25 / 2);
const QString kStand3Title = QStringLiteral("^Символическое представление гармонических колебаний");
const QPoint kStand3Build1Button(8 + 6 + 177 / 2, 288 + 122 + 25 / 2);
const QPoint kStand3ExitButton(696 + 121 / 2, 656 + 25 / 2);
const QPoint kStand3Fields[] = { { 8 + 197, 288 + 21 }, { 8 + 306, 288 + 21 }, { 8 + 597, 288 + 21 },
    { 8 + 750, 288 + 21 }, { 8 + 203, 288 + 70 }, { 8 + 311, 288 + 70 }, { 8 + 598, 288 + 70 }, { 8 + 754, 288 + 70 } };
const QPoint kMenuStand2Button(8 + 337 / 2, 96 + 25 / 2);
const QPoint kStand2BuildFirst(24 + 206 + 171 / 2, 336 + 82 + 25 / 2);
const QPoint kStand2ExitButton(696 + 121 / 2, 672 + 25 / 2);
const QString kStand2Title = QStringLiteral("^Векторное представление гармонических колебаний");

// The window's client area as the X server shows it now.
QImage grabWindow(const QString &window)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(WId(window.toULongLong()))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Stand 2's curve has reached the last column of its plot (x 798 of the
// surface, which lies at 8, 8).
bool curveAtEnd(const QImage &window)
{
    for (int y = 8 + 30; y < 8 + 240 && y < window.height(); ++y) {
        if (window.width() > 8 + 798 && (window.pixel(8 + 798, y) | 0xff000000u) == qRgb(0, 0, 255))
            return true;
    }
    return false;
}

struct ToolResult {
    bool finished = false;
    int exitCode = -1;
    QString out;
};

ToolResult xdotool(const QStringList &args, int timeoutMs = 5000)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    ToolResult r;
    if (!p.waitForStarted(timeoutMs))
        return r;
    r.finished = p.waitForFinished(timeoutMs);
    if (!r.finished) {
        p.kill();
        p.waitForFinished(1000);
        return r;
    }
    r.exitCode = p.exitCode();
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    return r;
}

// Only the started program's own windows count, whatever else the server shows.
QStringList windowsOf(qint64 pid, const QString &titlePattern)
{
    return { "--all", "--onlyvisible", "--pid", QString::number(pid), "--name", titlePattern };
}

// The id of the program's first visible window whose title matches, once it is mapped.
QString waitForWindow(qint64 pid, const QString &titlePattern)
{
    const ToolResult r = xdotool(QStringList { "search", "--sync" } + windowsOf(pid, titlePattern), 10000);
    if (!r.finished || r.exitCode != 0)
        return {};
    return r.out.section(u'\n', 0, 0);
}

bool waitForNoWindow(qint64 pid, const QString &titlePattern)
{
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        const ToolResult r = xdotool(QStringList { "search" } + windowsOf(pid, titlePattern));
        if (r.finished && r.exitCode == 1)
            return true;
        QThread::msleep(50);
    }
    return false;
}

bool clickInWindow(const QString &window, QPoint at)
{
    const ToolResult r
        = xdotool({ "mousemove", "--window", window, QString::number(at.x()), QString::number(at.y()), "click", "1" });
    return r.finished && r.exitCode == 0;
}

// What a window manager sends when the user presses a window's close box.
bool pressCloseBox(const QString &window)
{
    return hstest::sendCloseRequest(xcb_window_t(window.toULong()));
}

// True once the splash window shows its "далее" button: the light face of the
// button where, until then, the dark blue slide is.
bool splashButtonShown(const QString &window)
{
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(WId(window.toULong())).toImage();
    if (shot.isNull() || !shot.rect().contains(kSplashButton))
        return false;
    return qGray(shot.pixel(kSplashButton)) > 180;
}

// Waits for the splash window's button and presses it; the menu's window, or
// an empty text when either window did not come.
QString passSplash(qint64 pid)
{
    const QString splash = waitForWindow(pid, kSplashTitle);
    if (splash.isEmpty())
        return {};
    if (!QTest::qWaitFor([&] { return splashButtonShown(splash); }, 15000))
        return {};
    if (!clickInWindow(splash, kSplashButton))
        return {};
    return waitForWindow(pid, kMenuTitle);
}

} // namespace

class tst_AppXvfb : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void programOpensStandAndEnds();
    void stand3BuildHighlightsAndEnds();
    void stand2RealTimerRunEnds();
    void inProcessMenuAndStand();
    void programStartsWithSplash_data();
    void programStartsWithSplash();

private:
    std::unique_ptr<hstest::AppWindows> m_windows;
    // Starts the program; its process id, or 0.
    qint64 startProgram();
    QProcess m_program;
};

void tst_AppXvfb::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
        "xdotool is missing (tools/install-deps installs it)");
    m_windows = std::make_unique<hstest::AppWindows>();
}

void tst_AppXvfb::cleanupTestCase()
{
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished(2000);
    }
    m_windows.reset();
}

qint64 tst_AppXvfb::startProgram()
{
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished(2000);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(qgetenv("DISPLAY")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    m_program.setProcessEnvironment(env);
    m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Russian, whatever the desktop speaks or the menu remembers.
    m_program.start(hstest::programBinary(), QStringList { QStringLiteral("--lang"), QStringLiteral("ru") });
    if (!m_program.waitForStarted(5000))
        return 0;
    return m_program.processId();
}

void tst_AppXvfb::programOpensStandAndEnds()
{
    const qint64 pid = startProgram();
    QVERIFY2(pid != 0, qPrintable(m_program.errorString()));

    // The splash first; its button, once shown, leads to the menu.
    const QString splashWindow = waitForWindow(pid, kSplashTitle);
    QVERIFY2(!splashWindow.isEmpty(), "the splash window did not appear");
    QTRY_VERIFY_WITH_TIMEOUT(splashButtonShown(splashWindow), 15000);
    QVERIFY(clickInWindow(splashWindow, kSplashButton));
    const QString menu = waitForWindow(pid, kMenuTitle);
    QVERIFY2(!menu.isEmpty(), "the menu window did not appear");
    const ToolResult size = xdotool({ "getwindowgeometry", "--shell", menu });
    QVERIFY(size.finished);
    QVERIFY2(size.out.contains(QLatin1String("WIDTH=357")) && size.out.contains(QLatin1String("HEIGHT=244")),
        qPrintable(size.out));

    QVERIFY(clickInWindow(menu, kMenuStand1Button));
    const QString stand = waitForWindow(pid, kStand1Title);
    QVERIFY2(!stand.isEmpty(), "stand 1 did not open");
    QVERIFY(clickInWindow(stand, kStandExitButton));
    QVERIFY2(waitForNoWindow(pid, kStand1Title), "stand 1 did not close");
    QCOMPARE(m_program.state(), QProcess::Running);

    QVERIFY(clickInWindow(menu, kMenuExitButton));
    QVERIFY2(m_program.waitForFinished(5000), "the program did not end after Выход");
    QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program.exitCode(), 0);
}

void tst_AppXvfb::stand3BuildHighlightsAndEnds()
{
    const qint64 pid = startProgram();
    QVERIFY2(pid != 0, qPrintable(m_program.errorString()));
    const QString menu = passSplash(pid);
    QVERIFY2(!menu.isEmpty(), "the menu window did not appear");
    QVERIFY(clickInWindow(menu, kMenuStand3Button));
    const QString stand = waitForWindow(pid, kStand3Title);
    QVERIFY2(!stand.isEmpty(), "stand 3 did not open");

    // The program's own window, read back from the X server.
    QScreen *screen = QGuiApplication::primaryScreen();
    auto grab = [&] { return screen->grabWindow(WId(stand.toULongLong())).toImage(); };
    auto fieldColour = [](const QImage &image, QPoint field) { return image.pixelColor(field + QPoint(40, 10)); };
    QTRY_VERIFY_WITH_TIMEOUT(grab().width() == 837 && fieldColour(grab(), kStand3Fields[2]) == Qt::white, 5000);

    QVERIFY(clickInWindow(stand, kStand3Build1Button));
    // The timer carries the texts over in 250 ms steps: the blue highlight of
    // the left-hand fields is seen, then every field is white again.
    bool leftBlue = false;
    const QDeadlineTimer deadline(5000);
    QImage image;
    while (!deadline.hasExpired()) {
        image = grab();
        if (fieldColour(image, kStand3Fields[0]) == QColor(0, 0, 255))
            leftBlue = true;
        bool allWhite = true;
        for (QPoint field : kStand3Fields)
            allWhite = allWhite && fieldColour(image, field) == Qt::white;
        if (leftBlue && allWhite)
            break;
        QThread::msleep(20);
    }
    QVERIFY2(leftBlue, "the transfer did not highlight the complex amplitude");
    for (QPoint field : kStand3Fields)
        QCOMPARE(fieldColour(image, field), QColor(Qt::white));
    // The "8" now stands in the left-hand field, and the curve on the surface.
    int ink = 0;
    for (int x = 3; x < 30; ++x) {
        for (int y = 4; y < 17; ++y)
            ink += image.pixelColor(kStand3Fields[0] + QPoint(x, y)).lightness() < 100;
    }
    QVERIFY(ink > 5);
    QCOMPARE(image.pixelColor(8 + 320, 8 + 135 - 0), QColor(0, 0, 255));
    // A little later nothing has changed: the sequence is over.
    QThread::msleep(400);
    for (QPoint field : kStand3Fields)
        QCOMPARE(fieldColour(grab(), field), QColor(Qt::white));

    QVERIFY(clickInWindow(stand, kStand3ExitButton));
    QVERIFY2(waitForNoWindow(pid, kStand3Title), "stand 3 did not close");
    QVERIFY(clickInWindow(menu, kMenuExitButton));
    QVERIFY2(m_program.waitForFinished(5000), "the program did not end after Выход");
    QCOMPARE(m_program.exitCode(), 0);
}

void tst_AppXvfb::stand2RealTimerRunEnds()
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(qgetenv("DISPLAY")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Russian, whatever the desktop speaks or the menu remembers.
    program.start(hstest::programBinary(), QStringList { QStringLiteral("--lang"), QStringLiteral("ru") });
    QVERIFY2(program.waitForStarted(5000), qPrintable(program.errorString()));
    const auto stop = qScopeGuard([&] {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(2000);
        }
    });

    const qint64 pid = program.processId();
    const QString menu = passSplash(pid);
    QVERIFY2(!menu.isEmpty(), "the menu window did not appear");
    QVERIFY(clickInWindow(menu, kMenuStand2Button));
    const QString stand = waitForWindow(pid, kStand2Title);
    QVERIFY2(!stand.isEmpty(), "stand 2 did not open");
    QTRY_VERIFY_WITH_TIMEOUT(grabWindow(stand).width() == 837, 5000);
    QVERIFY(!curveAtEnd(grabWindow(stand)));

    // "Построить первый график" with the defaults: 479 ticks of 10 ms.
    QElapsedTimer clock;
    QVERIFY(clickInWindow(stand, kStand2BuildFirst));
    clock.start();
    QImage shown;
    while (clock.elapsed() < 30000) {
        shown = grabWindow(stand);
        if (curveAtEnd(shown))
            break;
        QTest::qWait(50);
    }
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(curveAtEnd(shown), "the run did not reach the end of the plot in 30 s");
    qInfo("the run reached the end of the plot %lld ms after the click (nominal 4790 ms)", elapsed);
    QVERIFY2(elapsed > 4000, qPrintable(QStringLiteral("the run ended after %1 ms only").arg(elapsed)));

    // Nothing runs on: the vectors stay where the last tick left them. The
    // screen may show the last column a moment before the last tick's vectors
    // (two repainted regions), so the reference is taken a little later.
    QTest::qWait(250);
    shown = grabWindow(stand);
    QTest::qWait(300);
    const QRect vectors(8 + 1, 8 + 1, 220, 269);
    QCOMPARE(grabWindow(stand).copy(vectors), shown.copy(vectors));

    QVERIFY(clickInWindow(stand, kStand2ExitButton));
    QVERIFY2(waitForNoWindow(pid, kStand2Title), "stand 2 did not close");
    QVERIFY(clickInWindow(menu, kMenuExitButton));
    QVERIFY2(program.waitForFinished(5000), "the program did not end after Выход");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

void tst_AppXvfb::inProcessMenuAndStand()
{
    const bool quitOnLast = qApp->quitOnLastWindowClosed();
    qApp->setQuitOnLastWindowClosed(false); // the menu's close alone must end the loop

    // From the splash window, as at start-up.
    splash()->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash()));
    for (int tick = 0; tick < 3; ++tick)
        splash()->Timer1Timer();
    QTest::mouseClick(splash()->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    QVERIFY(!splash()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(menu()));

    bool standOpened = false;
    bool standExposed = false;
    QString standState = QStringLiteral("not opened");
    bool standClosed = false;

    QTimer findStand;
    findStand.setInterval(10);
    connect(&findStand, &QTimer::timeout, this, [&] {
        if (QApplication::activeModalWidget() != window1() || !window1()->isVisible())
            return;
        findStand.stop();
        standOpened = true;
        standExposed = QTest::qWaitForWindowExposed(window1());
        standState = startingStateMismatch();
        QTest::mouseClick(stand1()->BitBtn_exit, Qt::LeftButton);
        standClosed = !window1()->isVisible();
        QTest::mouseClick(menu()->findChild<QPushButton *>(QStringLiteral("BitBtn_exit")), Qt::LeftButton);
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, qApp, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
        QCoreApplication::exit(3);
    });

    QTimer::singleShot(0, this, [&] {
        findStand.start();
        // Returns at once, the stand open modal over the menu.
        QTest::mouseClick(menu()->findChild<QPushButton *>(QStringLiteral("BitBtn_stend1")), Qt::LeftButton);
    });
    watchdog.start(15000);
    const int code = QCoreApplication::exec();
    watchdog.stop();
    findStand.stop();
    qApp->setQuitOnLastWindowClosed(quitOnLast);

    QCOMPARE(code, 0);
    QVERIFY(standOpened);
    QVERIFY(standExposed);
    QCOMPARE(standState, QString());
    QVERIFY(standClosed);
    QVERIFY(!menu()->isVisible());
}

void tst_AppXvfb::programStartsWithSplash_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("splash closed at once") << "close";
    QTest::newRow("splash closed with its button shown") << "button, close";
    QTest::newRow("далее clicked, menu closed") << "button, click, close menu";
    QTest::newRow("Enter, menu closed") << "button, Enter, close menu";
}

void tst_AppXvfb::programStartsWithSplash()
{
    QFETCH(QString, way);
    const QStringList steps = way.split(QStringLiteral(", "));
    const qint64 pid = startProgram();
    QVERIFY2(pid != 0, qPrintable(m_program.errorString()));

    const QString splashWindow = waitForWindow(pid, kSplashTitle);
    QVERIFY2(!splashWindow.isEmpty(), "the splash window did not appear");
    const ToolResult size = xdotool({ "getwindowgeometry", "--shell", splashWindow });
    QVERIFY2(size.out.contains(QLatin1String("WIDTH=399")) && size.out.contains(QLatin1String("HEIGHT=317")),
        qPrintable(size.out));
    // The menu waits hidden behind the splash.
    QVERIFY(xdotool(QStringList { "search" } + windowsOf(pid, kMenuTitle)).exitCode == 1);

    QString menu;
    for (const QString &step : steps) {
        if (step == QLatin1String("button")) {
            QTRY_VERIFY_WITH_TIMEOUT(splashButtonShown(splashWindow), 15000);
            QVERIFY(xdotool(QStringList { "search" } + windowsOf(pid, kMenuTitle)).exitCode == 1);
        } else if (step == QLatin1String("close")) {
            QVERIFY(pressCloseBox(splashWindow));
        } else if (step == QLatin1String("click") || step == QLatin1String("Enter")) {
            if (step == QLatin1String("click")) {
                QVERIFY(clickInWindow(splashWindow, kSplashButton));
            } else {
                // What a window manager does for a new window: give it the keyboard.
                QVERIFY(xdotool({ "windowfocus", "--sync", splashWindow }).exitCode == 0);
                QVERIFY(xdotool({ "key", "--window", splashWindow, "Return" }).exitCode == 0);
            }
            menu = waitForWindow(pid, kMenuTitle);
            QVERIFY2(!menu.isEmpty(), "the menu did not appear");
            QVERIFY2(waitForNoWindow(pid, kSplashTitle), "the splash window stayed");
            QCOMPARE(m_program.state(), QProcess::Running);
        } else if (step == QLatin1String("close menu")) {
            QVERIFY(pressCloseBox(menu));
        }
    }
    QVERIFY2(m_program.waitForFinished(5000), "the program did not end");
    QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program.exitCode(), 0);
}

int main(int argc, char *argv[])
{
    const QByteArray display = qgetenv("HS_TEST_DISPLAY");
    if (display.isEmpty()) {
        std::puts("SKIP: HS_TEST_DISPLAY is empty: no X server to run on");
        return 77;
    }
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    tst_AppXvfb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app_xvfb.moc"
