// Times the opening of each stand from the menu: from the click on the
// menu's button to the stand drawn on the screen (its first paint done), the
// first opening, which creates the stand, and later ones. The program is
// made as main() makes it; the menu is on the screen.
//
//   bench_open_stand [R]      (R openings of each stand, default 5)
//
// prints one line per stand: "stand=<n> first_ms=<ms> later_ms=<ms,ms,...>
// first_cpu_ms=<ms>", the last the program's CPU time over the first opening
// (on a busy machine the wall time is mostly waiting for a core).

#include "app/program.h"
#include "app/unit1.h"
#include "toolkit/platform/fonts.h"
#include "toolkit/widgets/standwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

double cpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Sees the first paint of a stand window after each click, and closes the
// stand once that paint, and the rest of its window's repaint, is done.
class DrawnWatch : public QObject {
public:
    // closed: the loop that waits for the stand's close.
    void arm(QElapsedTimer *clock, QEventLoop *closed)
    {
        m_clock = clock;
        m_closed = closed;
        m_drawnMs = -1;
        m_painted = false;
        m_cpuAtClick = cpuMs();
    }
    double drawnMs() const { return m_drawnMs; }
    double cpuMsToDrawn() const { return m_cpuToDrawn; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_clock && !m_painted && event->type() == QEvent::Paint) {
            auto *stand = qobject_cast<tk::StandWindow *>(watched);
            if (stand) {
                m_painted = true;
                // A window repaints all its controls in one go: this runs
                // when the whole window has been drawn and flushed.
                QTimer::singleShot(0, stand, [this, stand] {
                    m_drawnMs = m_clock->nsecsElapsed() / 1e6;
                    m_cpuToDrawn = cpuMs() - m_cpuAtClick;
                    m_clock = nullptr;
                    stand->close();
                    m_closed->quit();
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer *m_clock = nullptr;
    QEventLoop *m_closed = nullptr;
    bool m_painted = false;
    double m_drawnMs = -1;
    double m_cpuAtClick = 0;
    double m_cpuToDrawn = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    // The fonts as main() chooses them: the first paint of a stand loads them.
    tk::useOwnFontConfiguration();
    QApplication app(argc, argv);
    const int openings = std::clamp(argc > 1 ? std::atoi(argv[1]) : 5, 1, 100);
    app::Program program(app, app::Language::Russian);
    program.installQtTexts();
    TForm1 *menu = program.menu();
    menu->show();
    // The menu on the screen, as the student sees it before the click.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    DrawnWatch watch;
    app.installEventFilter(&watch);
    const char *const buttons[] = { "BitBtn_stend1", "BitBtn_stend2", "BitBtn_stend3" };
    for (int n = 1; n <= 3; ++n) {
        auto *button = menu->findChild<QPushButton *>(QString::fromLatin1(buttons[n - 1]));
        if (!button) {
            std::fprintf(stderr, "bench_open_stand: no button %s\n", buttons[n - 1]);
            return 1;
        }
        std::vector<double> times;
        double firstCpuMs = 0;
        for (int i = 0; i < openings + 1; ++i) {
            QElapsedTimer clock;
            QEventLoop closed;
            watch.arm(&clock, &closed);
            clock.start();
            // Returns at once, the stand open modal over the menu; the
            // watch closes it once it is drawn.
            button->click();
            QTimer::singleShot(30000, &closed, &QEventLoop::quit);
            if (QApplication::activeModalWidget())
                closed.exec();
            if (watch.drawnMs() < 0) {
                std::fprintf(stderr, "bench_open_stand: stand %d was not drawn\n", n);
                return 1;
            }
            times.push_back(watch.drawnMs());
            if (i == 0)
                firstCpuMs = watch.cpuMsToDrawn();
            // What the menu does between two openings, before the next click.
            QElapsedTimer pause;
            pause.start();
            while (pause.elapsed() < 100)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        std::printf("stand=%d first_ms=%.1f later_ms=", n, times.front());
        for (size_t i = 1; i < times.size(); ++i)
            std::printf(i > 1 ? ",%.1f" : "%.1f", times[i]);
        std::printf(" first_cpu_ms=%.1f\n", firstCpuMs);
    }
    return 0;
}
