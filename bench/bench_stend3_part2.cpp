// Timings of single states of stand 3's part two, as the highlight timer runs
// them: a carry from field to field, the projection lines with the vector,
// and the time curve. Part of bench_drawing, which creates the windows.

#include "app/unit1.h"
#include "bench/benchmenu.h"
#include "stands/stend3/unit_stend3.h"

#include <benchmark/benchmark.h>

namespace {

TForm_stend3 *stand3()
{
    return benchMenu()->stand3();
}

// 5 V at 30°, a manual calculation from Um and φ.
void SetUpCalculation()
{
    stand3()->ResetStand3();
    stend3::PartTwo &two = stand3()->partTwo();
    two.Um1 = 5;
    two.fi1 = 30;
    two.CalcMode = 1;
    stand3()->DrawVectorAxes3();
    stand3()->DrawTimeAxes3(5);
}

void BM_Part2CarryState(benchmark::State &state)
{
    SetUpCalculation();
    for (auto _ : state) {
        stand3()->partTwo().HighlightStep = 12; // Edit2_5Um blue, the text of Edit2_4Um into it
        stand3()->Timer_Mig2Timer();
    }
    stand3()->ResetStand3();
}
BENCHMARK(BM_Part2CarryState)->Unit(benchmark::kMicrosecond);

// States 35 to 37 over a cleared vector diagram.
void BM_Part2ProjectionsAndVector(benchmark::State &state)
{
    SetUpCalculation();
    for (auto _ : state) {
        stand3()->DrawVectorAxes3();
        stand3()->partTwo().HighlightStep = 35;
        for (int i = 0; i < 3; ++i)
            stand3()->Timer_Mig2Timer();
    }
    stand3()->ResetStand3();
}
BENCHMARK(BM_Part2ProjectionsAndVector)->Unit(benchmark::kMicrosecond);

void BM_Part2CurveState(benchmark::State &state)
{
    SetUpCalculation();
    stand3()->partTwo().CalcMode = 2;
    for (auto _ : state) {
        stand3()->partTwo().HighlightStep = 71;
        stand3()->Timer_Mig2Timer();
    }
    stand3()->ResetStand3();
}
BENCHMARK(BM_Part2CurveState)->Unit(benchmark::kMicrosecond);

} // namespace
