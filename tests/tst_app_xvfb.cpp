// The program on a real X server (the one HS_TEST_DISPLAY names): the binary
// started as its own process and driven with xdotool, then the same path
// in-process on the xcb platform. Without a display the test is skipped.

#include "app/unit1.h"
#include "tests/stend1_fixture.h"
#include "toolkit/platform.h"
#include "ui_form1.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <cstdio>

using namespace hstest;

namespace {

// Client-area centres of the buttons pressed. There is no window manager on
// the test server, so a window's origin is its client area's origin.
const QPoint kMenuStand1Button(8 + 337 / 2, 56 + 25 / 2);
const QPoint kMenuExitButton(272 + 75 / 2, 208 + 25 / 2);
const QPoint kStandExitButton(496 + 121 / 2, 597 + 25 / 2);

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

} // namespace

class tst_AppXvfb : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void programOpensStandAndEnds();
    void stand3BuildHighlightsAndEnds();
    void inProcessMenuAndStand();

private:
    QProcess m_program;
};

void tst_AppXvfb::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
        "xdotool is missing (tools/install-deps installs it)");
    tk::setUpApplication(*qApp);
    CreateForms();
}

void tst_AppXvfb::cleanupTestCase()
{
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished(2000);
    }
    DestroyForms();
}

void tst_AppXvfb::programOpensStandAndEnds()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(qgetenv("DISPLAY")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    m_program.setProcessEnvironment(env);
    m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_program.start(QStringLiteral(HS_APP_BINARY), QStringList());
    QVERIFY2(m_program.waitForStarted(5000), qPrintable(m_program.errorString()));

    const qint64 pid = m_program.processId();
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
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished(2000);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    m_program.setProcessEnvironment(env);
    m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_program.start(QStringLiteral(HS_APP_BINARY), QStringList());
    QVERIFY2(m_program.waitForStarted(5000), qPrintable(m_program.errorString()));
    const qint64 pid = m_program.processId();
    const QString menu = waitForWindow(pid, kMenuTitle);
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

void tst_AppXvfb::inProcessMenuAndStand()
{
    const bool quitOnLast = qApp->quitOnLastWindowClosed();
    qApp->setQuitOnLastWindowClosed(false); // the menu's close alone must end the loop

    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));

    bool standOpened = false;
    bool standExposed = false;
    QString standState = QStringLiteral("not opened");
    bool standClosed = false;

    QTimer findStand;
    findStand.setInterval(10);
    connect(&findStand, &QTimer::timeout, this, [&] {
        if (QApplication::activeModalWidget() != Form_stend1 || !Form_stend1->isVisible())
            return;
        findStand.stop();
        standOpened = true;
        standExposed = QTest::qWaitForWindowExposed(Form_stend1);
        standState = startingStateMismatch();
        QTest::mouseClick(stand1()->BitBtn_exit, Qt::LeftButton);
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
        // Returns when the stand is closed again.
        QTest::mouseClick(Form1->form()->BitBtn_stend1, Qt::LeftButton);
        standClosed = !Form_stend1->isVisible();
        QTest::mouseClick(Form1->form()->BitBtn_exit, Qt::LeftButton);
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
    QVERIFY(!Form1->isVisible());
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
