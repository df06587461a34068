// Stand 2: the cost of one tick of an animated run (two curve segments, the
// vector diagram cleared, two vectors), with and without the repaint of what
// changed, and of the start of a run. A tick has 10 ms; it should cost well
// under 50 us.

#include "app/unit1.h"
#include "bench/benchmenu.h"
#include "stands/stend2/unit_stend2.h"
#include "stands/stend2/vectors2.h"
#include "toolkit/platform/timer.h"
#include "toolkit/widgets/surface.h"

#include <QCoreApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

TForm_stend2 *window2()
{
    return benchMenu()->stand2();
}

void startBothGraphs()
{
    if (!window2()->isVisible()) {
        window2()->show();
        QCoreApplication::processEvents();
    }
    window2()->ResetStand2();
    window2()->BitBtn_Build_G2Click(); // the defaults: 1 V, 0,1 Hz, 0° and 90°
    window2()->Timer_Build->setEnabled(false); // ticks come from here
}

void tickForever()
{
    // A run ends at tick 479; the benchmark starts the next one, one run
    // start in 479 ticks.
    if (window2()->model().BuildStep() >= stend2::kTicksPerRun)
        startBothGraphs();
    window2()->Timer_BuildTimer();
}

void BM_Stend2Tick(benchmark::State &state)
{
    startBothGraphs();
    for (auto _ : state)
        tickForever();
    window2()->ResetStand2();
}
BENCHMARK(BM_Stend2Tick)->Unit(benchmark::kMicrosecond);

void BM_Stend2TickWithRepaint(benchmark::State &state)
{
    startBothGraphs();
    auto *surface = window2()->findChild<tk::SurfaceWidget *>(QStringLiteral("Image"));
    for (auto _ : state) {
        tickForever();
        // What the event loop would paint after the tick: only the changed rectangles.
        QCoreApplication::processEvents();
    }
    benchmark::DoNotOptimize(surface);
    window2()->ResetStand2();
}
BENCHMARK(BM_Stend2TickWithRepaint)->Unit(benchmark::kMicrosecond);

void BM_Stend2RunStart(benchmark::State &state)
{
    startBothGraphs();
    for (auto _ : state)
        window2()->BitBtn_Build_G2Click();
    window2()->ResetStand2();
}
BENCHMARK(BM_Stend2RunStart)->Unit(benchmark::kMicrosecond);

} // namespace
