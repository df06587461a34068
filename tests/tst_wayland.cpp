// The program's windows as a native Wayland client, in the headless Weston
// that support/on-weston.sh starts: the splash window, the menu and each
// stand are shown and drawn by the compositor, a build in each stand draws,
// and Qt says nothing (any warning fails the test, from QApplication's start
// on). The windows are driven in-process through their real controls, found
// by their object names: Wayland has no xdotool.

#include "tests/support/appwindows.h"
#include "toolkit/platform/look.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <memory>

using namespace hstest;

namespace {

// What Qt reported before the test log took over its messages (QApplication
// and the platform plugin's start-up).
QStringList g_startWarnings;

void recordStartMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    g_startWarnings << QStringLiteral("%1: %2").arg(QLatin1String(context.category ? context.category : ""), message);
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

template<typename T> T *control(QWidget *window, const QString &name)
{
    T *found = window ? window->findChild<T *>(name) : nullptr;
    if (!found)
        qFatal("%s has no control %s", qPrintable(window ? window->objectName() : QStringLiteral("(none)")),
            qPrintable(name));
    return found;
}

// Pixels of the pure blue every stand draws its (first) curve in.
int bluePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xffffffu) == 0x0000ffu;
    }
    return count;
}

QImage shown(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class tst_Wayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void splashLeadsToMenu();
    void standOpensAndBuildDraws_data();
    void standOpensAndBuildDraws();
    void menuExitCloses();

private:
    std::unique_ptr<AppWindows> m_windows;
    bool m_quitOnLastWindowClosed = true;
};

void tst_Wayland::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    QVERIFY2(g_startWarnings.isEmpty(), qPrintable(g_startWarnings.join(QLatin1Char('\n'))));
    m_windows = std::make_unique<AppWindows>();
    // Only the menu's exit ends the program here, and this test goes on.
    m_quitOnLastWindowClosed = qApp->quitOnLastWindowClosed();
    qApp->setQuitOnLastWindowClosed(false);
}

void tst_Wayland::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void tst_Wayland::cleanupTestCase()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        modal->close();
    m_windows.reset();
    qApp->setQuitOnLastWindowClosed(m_quitOnLastWindowClosed);
}

void tst_Wayland::splashLeadsToMenu()
{
    splash()->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash()));
    QVERIFY(splash()->windowHandle());
    QCOMPARE(splash()->windowHandle()->size(), splash()->size());
    // The slideshow's ticks, without waiting for them: the button shows.
    for (int tick = 0; tick < 3; ++tick)
        splash()->Timer1Timer();
    auto *next = control<QPushButton>(splash(), QStringLiteral("Button1"));
    QTRY_VERIFY(next->isVisible());
    QTest::mouseClick(next, Qt::LeftButton);
    QVERIFY(!splash()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(menu()));
    QCOMPARE(menu()->windowHandle()->size(), menu()->size());
}

void tst_Wayland::standOpensAndBuildDraws_data()
{
    QTest::addColumn<QString>("menuButton");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("buildButton");
    QTest::addColumn<QString>("exitButton");
    QTest::addColumn<QStringList>("typed"); // field, text, field, text...

    // Stand 1 opens with the graph its default values give: other values.
    QTest::newRow("stand 1") << "BitBtn_stend1"
                             << "Знакомство с гармоническими колебаниями"
                             << "BitBtn_BuildDiagram"
                             << "BitBtn_exit" << QStringList { "Edit_B_Um", "5", "Edit_B_F", "50", "Edit_B_fi", "30" };
    QTest::newRow("stand 2") << "BitBtn_stend2"
                             << "Векторное представление гармонических колебаний"
                             << "BitBtn_Build_G1"
                             << "BitBtn_exit" << QStringList();
    QTest::newRow("stand 3") << "BitBtn_stend3"
                             << "Символическое представление гармонических колебаний"
                             << "BitBtn1_Build1"
                             << "BitBtn_Exit" << QStringList();
}

// The menu opens a stand modally; the click returns at once.
void tst_Wayland::standOpensAndBuildDraws()
{
    QFETCH(QString, menuButton);
    QFETCH(QString, title);
    QFETCH(QString, buildButton);
    QFETCH(QString, exitButton);
    QFETCH(QStringList, typed);
    QVERIFY2(menu()->isVisible(), "the menu is not shown");

    // A message box here would hold a click until someone closes it.
    QString unexpectedBox;
    QTimer boxWatch;
    connect(&boxWatch, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            unexpectedBox = box->text();
            box->reject();
        }
    });
    boxWatch.start(100);

    // The click returns at once, the stand open modal over the menu.
    QTest::mouseClick(control<QPushButton>(menu(), menuButton), Qt::LeftButton);
    QWidget *stand = QApplication::activeModalWidget();
    const auto check = [&] {
        QVERIFY(stand);
        QVERIFY2(stand->windowTitle().startsWith(title), qPrintable(stand->windowTitle()));
        QVERIFY(QTest::qWaitForWindowExposed(stand));
        QCOMPARE(stand->windowHandle()->size(), stand->size());

        auto *surface = control<QWidget>(stand, QStringLiteral("Image"));
        const QImage before = shown(surface);
        // Set, not typed: the headless compositor has no seat, and Qt's
        // Wayland text input crashes on a key event without one.
        for (qsizetype i = 0; i + 1 < typed.size(); i += 2)
            control<QLineEdit>(stand, typed[i])->setText(typed[i + 1]);
        QTest::mouseClick(control<QPushButton>(stand, buildButton), Qt::LeftButton);
        // Stand 2 traces its curve tick by tick, the others draw at once.
        QTRY_VERIFY_WITH_TIMEOUT(shown(surface) != before && bluePixels(shown(surface)) > 20, 3000);

        // Stand 3 keeps its exit locked while the values are carried over.
        auto *exit = control<QPushButton>(stand, exitButton);
        QTRY_VERIFY_WITH_TIMEOUT(exit->isEnabled(), 5000);
        QTest::mouseClick(exit, Qt::LeftButton);
        QVERIFY(!stand->isVisible());
    };
    check();
    // A failed check must not leave the stand blocking the menu.
    if (stand && stand->isVisible())
        stand->close();
    boxWatch.stop();
    QVERIFY2(unexpectedBox.isEmpty(), qPrintable(QStringLiteral("a box said: ") + unexpectedBox));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(menu()->isVisible());
}

void tst_Wayland::menuExitCloses()
{
    QTest::mouseClick(control<QPushButton>(menu(), QStringLiteral("BitBtn_exit")), Qt::LeftButton);
    QTRY_VERIFY(!menu()->isVisible());
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("HS_TEST_WAYLAND")) {
        std::puts("SKIP: HS_TEST_WAYLAND is empty: no Wayland compositor to run on (tests/support/on-weston.sh)");
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "wayland");
    qInstallMessageHandler(recordStartMessage);
    QApplication app(argc, argv);
    tst_Wayland test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wayland.moc"
