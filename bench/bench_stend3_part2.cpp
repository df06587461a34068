// Timings of single states of stand 3's part two, as the highlight timer runs
// them: a carry from field to field, the projection lines with the vector,
// and the time curve. Part of bench_drawing, which creates the windows.

#include "stands/stend3/unit_stend3.h"

#include <benchmark/benchmark.h>

namespace {

// 5 V at 30°, a manual calculation from Um and φ.
void SetUpCalculation()
{
    ResetStand3();
    Form_stend3->Um1 = 5;
    Form_stend3->fi1 = 30;
    Form_stend3->CalcMode = 1;
    DrawVectorAxes3();
    DrawTimeAxes3(5);
}

void BM_Part2CarryState(benchmark::State &state)
{
    SetUpCalculation();
    for (auto _ : state) {
        Form_stend3->HighlightStep = 12; // Edit2_5Um blue, the text of Edit2_4Um into it
        Form_stend3->Timer_MigTimer();
    }
    ResetStand3();
}
BENCHMARK(BM_Part2CarryState)->Unit(benchmark::kMicrosecond);

// States 35 to 37 over a cleared vector diagram.
void BM_Part2ProjectionsAndVector(benchmark::State &state)
{
    SetUpCalculation();
    for (auto _ : state) {
        DrawVectorAxes3();
        Form_stend3->HighlightStep = 35;
        for (int i = 0; i < 3; ++i)
            Form_stend3->Timer_MigTimer();
    }
    ResetStand3();
}
BENCHMARK(BM_Part2ProjectionsAndVector)->Unit(benchmark::kMicrosecond);

void BM_Part2CurveState(benchmark::State &state)
{
    SetUpCalculation();
    Form_stend3->CalcMode = 2;
    for (auto _ : state) {
        Form_stend3->HighlightStep = 71;
        Form_stend3->Timer_MigTimer();
    }
    ResetStand3();
}
BENCHMARK(BM_Part2CurveState)->Unit(benchmark::kMicrosecond);

} // namespace
