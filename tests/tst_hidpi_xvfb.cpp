// The projector mode on a real X server (HS_TEST_DISPLAY): the program
// started with QT_SCALE_FACTOR=2 opens stand 1 at twice its size, and a
// screenshot of the oscillogram shows every canvas pixel of the default
// oscillogram as a 2 x 2 block of the same colour. Skipped without a display.

#include "app/unit1.h"
#include "tests/support/appwindows.h"
#include "tests/support/program.h"
#include "tests/support/stend1_fixture.h"
#include "toolkit/platform/look.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <QThread>
#include <memory>

#include <cstdio>
#include <optional>

using namespace hstest;

namespace {

constexpr int kFactor = 2;
// The menu's button of stand 1, its centre in the menu's own pixels.
const QPoint kMenuStand1Button(8 + 337 / 2, 56 + 25 / 2);
// The splash window's "далее" button, its centre in the splash's own pixels.
const QPoint kSplashButton(322 + 75 / 2, 273 + 25 / 2);
const QRect kSurface(8, 8, 609, 270);

// The output of a successful run; nullopt when xdotool failed.
std::optional<QString> xdotool(const QStringList &args, int timeoutMs = 10000)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    if (!p.waitForStarted(timeoutMs) || !p.waitForFinished(timeoutMs) || p.exitCode() != 0) {
        p.kill();
        p.waitForFinished(1000);
        return std::nullopt;
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

QString waitForWindow(qint64 pid, const QString &title)
{
    return xdotool({ "search", "--sync", "--all", "--onlyvisible", "--pid", QString::number(pid), "--name", title })
        .value_or(QString())
        .section(u'\n', 0, 0);
}

// Empty when the screenshot shows the canvas pixel for pixel in 2 x 2 blocks.
QString blockMismatch(const QImage &canvas, const QImage &shot)
{
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const QRgb want = canvas.pixel(x, y) | 0xff000000u;
            for (int dy = 0; dy < kFactor; ++dy) {
                for (int dx = 0; dx < kFactor; ++dx) {
                    const QRgb got = shot.pixel(kFactor * x + dx, kFactor * y + dy) | 0xff000000u;
                    if (got != want) {
                        return QStringLiteral("canvas pixel (%1, %2), screen +(%3, %4): %5 instead of %6")
                            .arg(x)
                            .arg(y)
                            .arg(dx)
                            .arg(dy)
                            .arg(got, 8, 16)
                            .arg(want, 8, 16);
                    }
                }
            }
        }
    }
    return {};
}

} // namespace

class tst_HidpiXvfb : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void defaultOscillogramInBlocks();

private:
    std::unique_ptr<hstest::AppWindows> m_windows;
    QProcess m_program;
};

void tst_HidpiXvfb::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
        "xdotool is missing (tools/install-deps installs it)");
    // The reference: the same stand, in this process at factor 1, never shown.
    m_windows = std::make_unique<hstest::AppWindows>();
}

void tst_HidpiXvfb::cleanupTestCase()
{
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished(2000);
    }
    m_windows.reset();
}

void tst_HidpiXvfb::defaultOscillogramInBlocks()
{
    window1()->ResetStand1();
    const QImage canvas = surfaceImage1();
    QCOMPARE(canvas.size(), kSurface.size());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(kFactor));
    m_program.setProcessEnvironment(env);
    m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Russian, whatever the desktop speaks or the menu remembers.
    m_program.start(hstest::programBinary(), QStringList { QStringLiteral("--lang"), QStringLiteral("ru") });
    QVERIFY2(m_program.waitForStarted(5000), qPrintable(m_program.errorString()));
    const qint64 pid = m_program.processId();

    // The splash comes first; its button, once shown, leads to the menu.
    const QString splash = waitForWindow(pid, QStringLiteral("^Kortiwan"));
    QVERIFY2(!splash.isEmpty(), "the splash window did not appear");
    const QPoint splashButton = kSplashButton * kFactor;
    QTRY_VERIFY_WITH_TIMEOUT(
        qGray(QGuiApplication::primaryScreen()->grabWindow(WId(splash.toULongLong())).toImage().pixel(splashButton))
            > 180,
        15000);
    QVERIFY(xdotool({ "mousemove", "--window", splash, QString::number(splashButton.x()),
                        QString::number(splashButton.y()), "click", "1" })
                .has_value());

    const QString menu = waitForWindow(pid, QStringLiteral("^Гармонические колебания"));
    QVERIFY2(!menu.isEmpty(), "the menu window did not appear");
    QVERIFY(xdotool({ "getwindowgeometry", "--shell", menu }).value_or(QString()).contains(QLatin1String("WIDTH=714")));
    const QPoint button = kMenuStand1Button * kFactor;
    QVERIFY(xdotool(
        { "mousemove", "--window", menu, QString::number(button.x()), QString::number(button.y()), "click", "1" })
                .has_value());
    const QString stand = waitForWindow(pid, QStringLiteral("^Знакомство с гармоническими колебаниями"));
    QVERIFY2(!stand.isEmpty(), "stand 1 did not open");
    // The layout in the window's own pixels, twice as large on the screen.
    const QString geometry = xdotool({ "getwindowgeometry", "--shell", stand }).value_or(QString());
    QVERIFY2(geometry.contains(QLatin1String("WIDTH=1258")) && geometry.contains(QLatin1String("HEIGHT=1264")),
        qPrintable(geometry));
    // Centred, the stand's top would lie above a 1024-pixel-high screen; the
    // oscillogram needs to be on it for the screenshot.
    QVERIFY(xdotool({ "windowmove", "--sync", stand, "0", "0" }).has_value());

    QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    const QRect onScreen(kSurface.topLeft() * kFactor, kSurface.size() * kFactor);
    QVERIFY(screen->geometry().contains(onScreen));
    QString mismatch = QStringLiteral("no screenshot");
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        const QImage shot = screen->grabWindow(0, onScreen.x(), onScreen.y(), onScreen.width(), onScreen.height())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
        mismatch = shot.size() == onScreen.size() ? blockMismatch(canvas, shot) : QStringLiteral("screenshot size");
        if (mismatch.isEmpty())
            break;
        QThread::msleep(100);
    }
    QCOMPARE(mismatch, QString());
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
    qunsetenv("QT_SCALE_FACTOR");
    QApplication app(argc, argv);
    tst_HidpiXvfb test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi_xvfb.moc"
