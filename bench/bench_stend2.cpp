// Stand 2: the cost of one tick of an animated run (two curve segments, the
// vector diagram cleared, two vectors), with and without the repaint of what
// changed, and of the start of a run. A tick has 10 ms; it should cost well
// under 50 us.

#include "stands/stend2/unit_stend2.h"
#include "stands/stend2/vectors2.h"
#include "toolkit/surface.h"
#include "toolkit/timer.h"

#include <QCoreApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

void startBothGraphs()
{
    if (!Form_stend2->isVisible()) {
        Form_stend2->show();
        QCoreApplication::processEvents();
    }
    ResetStand2();
    Form_stend2->BitBtn_Build_G2Click(); // the defaults: 1 V, 0,1 Hz, 0° and 90°
    Form_stend2->Timer_Build->setEnabled(false); // ticks come from here
}

void tickForever()
{
    // A run ends at tick 479; the benchmark keeps it going over the same columns.
    if (stend2::BuildStep >= stend2::kTicksPerRun)
        stend2::BuildStep = 1;
    Form_stend2->Timer_BuildTimer();
}

void BM_Stend2Tick(benchmark::State &state)
{
    startBothGraphs();
    for (auto _ : state)
        tickForever();
    ResetStand2();
}
BENCHMARK(BM_Stend2Tick)->Unit(benchmark::kMicrosecond);

void BM_Stend2TickWithRepaint(benchmark::State &state)
{
    startBothGraphs();
    auto *surface = Form_stend2->findChild<tk::SurfaceWidget *>(QStringLiteral("Image"));
    for (auto _ : state) {
        tickForever();
        // What the event loop would paint after the tick: only the changed rectangles.
        QCoreApplication::processEvents();
    }
    benchmark::DoNotOptimize(surface);
    ResetStand2();
}
BENCHMARK(BM_Stend2TickWithRepaint)->Unit(benchmark::kMicrosecond);

void BM_Stend2RunStart(benchmark::State &state)
{
    startBothGraphs();
    for (auto _ : state)
        Form_stend2->BitBtn_Build_G2Click();
    ResetStand2();
}
BENCHMARK(BM_Stend2RunStart)->Unit(benchmark::kMicrosecond);

} // namespace
