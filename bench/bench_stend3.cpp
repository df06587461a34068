// Timings of stand 3's drawing: the full redraw of a two-signal build (both
// plots cleared and redrawn, two vectors, two curves), with and without the
// repaint of the surface, and the states of the highlight timer that carry
// the texts over and colour the fields.

#include "stands/stend3/unit_stend3.h"
#include "toolkit/surface.h"
#include "toolkit/timer.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

// Shown, so that the repaint requests of the surface and the fields cost what
// they cost on screen.
void openStand3()
{
    if (!Form_stend3->isVisible()) {
        Form_stend3->show();
        QCoreApplication::processEvents();
    }
    ResetStand3();
    Form_stend3->Um1 = 8;
    Form_stend3->fi1 = 30;
    Form_stend3->Um2 = 5;
    Form_stend3->fi2 = 120;
}

void DrawBuild3()
{
    DrawVectorAxes3();
    DrawTimeAxes3(8);
    DrawVectors3(2);
    DrawCurves3(2);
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
    auto *surface = Form_stend3->findChild<tk::SurfaceWidget *>(QStringLiteral("Image"));
    for (auto _ : state) {
        DrawBuild3();
        surface->repaint();
    }
}
BENCHMARK(BM_Stend3DrawBuildWithRepaint)->Unit(benchmark::kMicrosecond);

// States 4, 5 and 6: texts copied, fields blue and red, then white again;
// the rate is per state.
void BM_Stend3HighlightState(benchmark::State &state)
{
    openStand3();
    for (auto _ : state) {
        for (std::uint32_t s = 4; s <= 6; ++s) {
            Form_stend3->HighlightStep = s;
            Form_stend3->Timer_MigTimer();
        }
        QCoreApplication::processEvents(); // the fields repaint
    }
    Form_stend3->Timer_Mig->setEnabled(false);
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_Stend3HighlightState)->Unit(benchmark::kMicrosecond);

} // namespace
