// The smallest Qt Widgets program with a window of the menu's size: the
// yardstick for the program's start-up time and memory. With
// --exit-when-shown it ends as soon as its window is first exposed and prints
// the time since the process started (kernel clock ticks, so 10 ms steps).
// With --with-text the window shows one line of text, laid out before the
// window is shown, as any window with a caption does: the second yardstick,
// which pays for the fonts, the text shaping and the accessibility bus that
// a window without text never asks for.

#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

// Milliseconds since this process was started, from /proc/self/stat.
double msSinceProcessStart()
{
    std::ifstream statFile("/proc/self/stat");
    std::string stat;
    std::getline(statFile, stat);
    // The command name may hold blanks; the fields after it are plain.
    std::istringstream rest(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 3; i < 22; ++i) // field 22 is the start time
        rest >> field;
    unsigned long long startTicks = 0;
    rest >> startTicks;
    timespec now {};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double startMs = 1000.0 * double(startTicks) / double(sysconf(_SC_CLK_TCK));
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6 - startMs;
}

class ExposeWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            std::printf("shown_after_ms=%.0f\n", msSinceProcessStart());
            std::fflush(stdout);
            watched->removeEventFilter(this); // later exposes may come before the quit
            QCoreApplication::quit();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.setFixedSize(357, 244);
    if (QCoreApplication::arguments().contains(QStringLiteral("--with-text")))
        (new QLabel(QStringLiteral("Гармонические колебания"), &window))->adjustSize();
    if (QCoreApplication::arguments().contains(QStringLiteral("--exit-when-shown"))) {
        window.winId(); // creates the QWindow to watch
        window.windowHandle()->installEventFilter(new ExposeWatcher(&app));
    }
    window.show();
    return app.exec();
}
