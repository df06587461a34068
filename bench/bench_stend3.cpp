// Timings of stand 3's drawing: the full redraw of a two-signal build (both
// plots cleared and redrawn, two vectors, two curves), with and without the
// repaint of the surface, and the states of the highlight timer that carry
// the texts over and colour the fields.

#include "app/unit1.h"
#include "bench/benchmenu.h"
#include "stands/stend3/unit_stend3.h"
#include "toolkit/platform/timer.h"
#include "toolkit/widgets/surface.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

TForm_stend3 *stand3()
{
    return benchMenu()->stand3();
}

// 8 V at 30° and 5 V at 120°, as "Построить оба графика одновременно" reads
// them from the right-hand fields.
const stend3::PartOneInput kBothSignals { QStringLiteral("8"), QStringLiteral("30"), QStringLiteral("5"),
    QStringLiteral("120") };

// Shown, so that the repaint requests of the surface and the fields cost what
// they cost on screen; the signals built.
void openStand3()
{
    if (!stand3()->isVisible()) {
        stand3()->show();
        QCoreApplication::processEvents();
    }
    stand3()->ResetStand3();
    (void)stand3()->partOne().build2(kBothSignals);
}

void DrawBuild3()
{
    TForm_stend3 *w = stand3();
    w->DrawVectorAxes3();
    w->DrawTimeAxes3(8);
    w->DrawVectors3(2, w->partOne().signals3());
    w->DrawCurves3(2, w->partOne().signals3());
}

void BM_Stend3DrawBuild(benchmark::State &state)
{
    openStand3();
    for (auto _ : state)
        DrawBuild3();
}
BENCHMARK(BM_Stend3DrawBuild)->Unit(benchmark::kMicrosecond);

void BM_Stend3DrawBuildWithRepaint(benchmark::State &state)
{
    openStand3();
    auto *surface = stand3()->findChild<tk::SurfaceWidget *>(QStringLiteral("Image"));
    for (auto _ : state) {
        DrawBuild3();
        surface->repaint();
    }
}
BENCHMARK(BM_Stend3DrawBuildWithRepaint)->Unit(benchmark::kMicrosecond);

// States 4, 5 and 6: texts copied, fields blue and red, then white again;
// each round starts with the build of both signals that leads to state 4
// (its check of four short texts is small beside the states). The rate is
// per state.
void BM_Stend3HighlightState(benchmark::State &state)
{
    openStand3();
    for (auto _ : state) {
        (void)stand3()->partOne().build2(kBothSignals);
        for (int s = 4; s <= 6; ++s)
            stand3()->Timer_MigTimer();
        QCoreApplication::processEvents(); // the fields repaint
    }
    stand3()->Timer_Mig->setEnabled(false);
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_Stend3HighlightState)->Unit(benchmark::kMicrosecond);

} // namespace
