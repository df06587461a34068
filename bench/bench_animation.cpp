// Runs the stand-1 demonstration on its real timer in a real event loop and
// compares its wall time with the nominal one, ticks times the interval. The
// steps make it end at tick N+1: the amplitude starts at 10000-N and grows by
// 1, frequency and phase stay. Timed from the start button to the end box.
//
//   bench_animation [N]        (N drawn ticks, default 5)
//
// prints "ticks=<N+1> nominal_ms=... measured_ms=... ratio=... late_ms=<per tick, comma-separated>"
//
// Stand 2: complete runs of its 10 ms animation ("Построить первый график"
// with the defaults, 479 ticks), each timed from the click to its last tick.
//
//   bench_animation stend2 [R]  (R runs, default 3)
//
// prints "runs=<R> ticks=479 nominal_ms=4790 measured_ms=<per run, comma-separated> worst_ratio=...
// timeouts=<per run>" (fewer timeouts than ticks: the stand caught up with the wall clock)
//
//   bench_animation stend2 R pointer
//
// the same with the pointer over the time plot (on a real X server, moved by
// someone else, e.g. xdotool): first prints "time_plot=<x>,<y>,<w>,<h>" in
// screen pixels, waits until the pointer is over it (10 s at most), then
// runs, and adds "readout_ticks=<per run>" (timeouts at which the cursors'
// readout was shown) and "readout_changes=<per run>" (how often it changed).

#include "app/program.h"
#include "app/unit1.h"
#include "stands/stend1/unit_stend1.h"
#include "stands/stend2/unit_stend2.h"
#include "stands/stend2/vectors2.h"
#include "toolkit/platform/dialogs.h"
#include "toolkit/platform/look.h"
#include "toolkit/platform/timer.h"
#include "toolkit/widgets/cursors.h"
#include "toolkit/widgets/surface.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

template<typename T> T *control(QWidget *window, const char *name)
{
    return window->findChild<T *>(QString::fromLatin1(name));
}

// Waits, handling events, until the condition holds or the time is up.
bool waitFor(const std::function<bool()> &condition, int ms)
{
    QElapsedTimer clock;
    clock.start();
    QTimer wake;
    wake.start(20);
    while (!condition()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

int stand2Runs(QApplication &app, int runs, bool pointer)
{
    app::Program program(app, app::Language::Russian);
    program.services().setBoxHandler([](tk::BoxKind, QWidget *, const QString &) { return tk::Answer::Ok; });
    TForm_stend2 *stand = program.menu()->stand2();
    stand->show();
    QCoreApplication::processEvents();
    auto *build = stand->findChild<QPushButton *>(QStringLiteral("BitBtn_Build_G1"));
    auto *surface = stand->findChild<tk::SurfaceWidget *>(QStringLiteral("Image"));
    const tk::PlotCursors &cursors = tk::cursorsOf(surface);

    if (pointer) {
        if (!waitFor([&] { return stand->windowHandle() && stand->windowHandle()->isExposed(); }, 10000)) {
            std::fprintf(stderr, "bench_animation: stand 2 was not shown\n");
            return 1;
        }
        const QRect plot(surface->mapToGlobal(stend2::kTimeArea.topLeft()), stend2::kTimeArea.size());
        std::printf("time_plot=%d,%d,%d,%d\n", plot.x(), plot.y(), plot.width(), plot.height());
        std::fflush(stdout);
        if (!waitFor([&] { return !cursors.readout().isEmpty(); }, 10000)) {
            std::fprintf(stderr, "bench_animation: the pointer did not come over the time plot\n");
            return 1;
        }
    }

    QElapsedTimer clock;
    int ticks = 0;
    int readoutTicks = 0;
    int readoutChanges = 0;
    QStringList lastReadout;
    QObject::connect(stand->Timer_Build, &QTimer::timeout, &app, [&] {
        // Connected after the stand's own handler: the tick (or the ticks,
        // when the stand caught up with the wall clock) has been drawn.
        ++ticks;
        const QStringList readout = cursors.readout();
        if (!readout.isEmpty())
            ++readoutTicks;
        if (readout != lastReadout)
            ++readoutChanges;
        lastReadout = readout;
        if (!stand->Timer_Build->isActive())
            QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); }); // quit() would close the stand
    });
    QStringList measured;
    QStringList timeouts;
    QStringList shown;
    QStringList changes;
    double worst = 0;
    const double nominalMs = double(stend2::kTicksPerRun) * stend2::kTimerIntervalMs;
    for (int run = 0; run < runs; ++run) {
        ticks = 0;
        readoutTicks = 0;
        readoutChanges = 0;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &app, [] { QCoreApplication::exit(1); });
        guard.start(int(3 * nominalMs));
        clock.start();
        build->click();
        app.exec();
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        if (stand->model().BuildStep() != stend2::kTicksPerRun + 1 || stand->Timer_Build->isActive()) {
            std::fprintf(stderr, "bench_animation: stand 2 run %d did not end (%d timeouts, tick %d)\n", run + 1, ticks,
                stand->model().BuildStep());
            return 1;
        }
        measured << QString::number(ms, 'f', 1);
        timeouts << QString::number(ticks);
        shown << QString::number(readoutTicks);
        changes << QString::number(readoutChanges);
        worst = std::max(worst, std::abs(ms / nominalMs - 1));
    }
    std::printf("runs=%d ticks=%d nominal_ms=%.0f measured_ms=%s worst_ratio=%.4f timeouts=%s", runs,
        stend2::kTicksPerRun, nominalMs, qPrintable(measured.join(u',')), 1 + worst, qPrintable(timeouts.join(u',')));
    if (pointer)
        std::printf(
            " readout_ticks=%s readout_changes=%s", qPrintable(shown.join(u',')), qPrintable(changes.join(u',')));
    std::printf("\n");
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "stend2") == 0)
        return stand2Runs(
            app, std::clamp(argc > 2 ? std::atoi(argv[2]) : 3, 1, 100), argc > 3 && qstrcmp(argv[3], "pointer") == 0);
    const int drawn = std::clamp(argc > 1 ? std::atoi(argv[1]) : 5, 1, 1000);
    const int ticks = drawn + 1;

    QElapsedTimer clock;
    qint64 endedNs = -1;
    app::Program program(app, app::Language::Russian);
    program.services().setBoxHandler([&](tk::BoxKind kind, QWidget *, const QString &) {
        if (kind == tk::BoxKind::Information && endedNs < 0) {
            endedNs = clock.nsecsElapsed();
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
        }
        return kind == tk::BoxKind::Warning || kind == tk::BoxKind::Question ? tk::Answer::Yes : tk::Answer::Ok;
    });

    TForm_stend1 *const stand1 = program.menu()->stand1();
    stand1->show();
    control<QPushButton>(stand1, "BitBtn_demonstration")->click();
    control<QLineEdit>(stand1, "Edit_D_Um")->setText(QString::number(10000 - drawn));
    control<QComboBox>(stand1, "ComboBox_D_dUm")->setCurrentIndex(6); // "1"
    control<QComboBox>(stand1, "ComboBox_D_dF")->setCurrentIndex(4); // "0"
    control<QComboBox>(stand1, "ComboBox_D_dfi")->setCurrentIndex(4); // "0"

    std::vector<qint64> tickNs;
    QObject::connect(
        stand1->Timer_demonstration, &QTimer::timeout, &app, [&] { tickNs.push_back(clock.nsecsElapsed()); });
    const int intervalMs = stand1->Timer_demonstration->interval();
    QTimer::singleShot(3 * ticks * intervalMs + 5000, &app, &QCoreApplication::quit);

    clock.start();
    control<QPushButton>(stand1, "BitBtn_D_Go")->click();
    app.exec();

    if (endedNs < 0) {
        std::fprintf(
            stderr, "bench_animation: the demonstration did not end in time (%zu ticks seen)\n", tickNs.size());
        return 1;
    }
    // How late each tick was handled: a timer that drifted would show a growing delay.
    QStringList late;
    for (size_t i = 0; i < tickNs.size(); ++i)
        late << QString::number(double(tickNs[i]) / 1e6 - double(i + 1) * intervalMs, 'f', 1);
    const double nominalMs = double(ticks) * intervalMs;
    const double measuredMs = double(endedNs) / 1e6;
    std::printf("ticks=%d nominal_ms=%.0f measured_ms=%.1f ratio=%.4f late_ms=%s\n", int(tickNs.size()), nominalMs,
        measuredMs, measuredMs / nominalMs, qPrintable(late.join(u',')));
    return tickNs.size() == size_t(ticks) ? 0 : 1;
}
