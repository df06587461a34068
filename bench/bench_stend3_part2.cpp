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

// Typed for a manual calculation: 5 V at 30° from Um and φ, or 3 + j·4
// (5 V at 53°) from Uma and Ump; whole numbers read alike in every language.
const stend3::PartTwoInput kInput { QStringLiteral("5"), QStringLiteral("30"), QStringLiteral("3"),
    QStringLiteral("4") };

void SetUpCalculation(stend3::CalcMode2 direction)
{
    stand3()->ResetStand3();
    stend3::PartTwo &two = stand3()->partTwo();
    two.startDirection(direction);
    stand3()->DrawVectorAxes3();
    stand3()->DrawTimeAxes3(5);
}

// The calculation prompted again and the step button pressed until the step
// that starts at `state`, the highlight of the steps before left out: the
// inputs are read at the first press (small beside the states timed).
// False when the steps never start there.
bool StepTo(std::uint32_t state)
{
    stend3::PartTwo &two = stand3()->partTwo();
    two.directionPrompted();
    while (two.next(kInput).runs) {
        if (two.HighlightStep() == state)
            return true;
    }
    return false;
}

// States 11 to 14: Edit2_4Um blue, Edit2_5Um blue with its text carried
// over, then both white; the rate is per state.
void BM_Part2CarryState(benchmark::State &state)
{
    SetUpCalculation(stend3::CalcMode2::FromExponential);
    for (auto _ : state) {
        if (!StepTo(11)) {
            state.SkipWithError("the steps do not reach state 11");
            break;
        }
        for (int i = 0; i < 4; ++i)
            stand3()->Timer_Mig2Timer();
    }
    stand3()->ResetStand3();
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_Part2CarryState)->Unit(benchmark::kMicrosecond);

// States 35 to 37 over a cleared vector diagram.
void BM_Part2ProjectionsAndVector(benchmark::State &state)
{
    SetUpCalculation(stend3::CalcMode2::FromExponential);
    for (auto _ : state) {
        stand3()->DrawVectorAxes3();
        if (!StepTo(35)) {
            state.SkipWithError("the steps do not reach state 35");
            break;
        }
        for (int i = 0; i < 3; ++i)
            stand3()->Timer_Mig2Timer();
    }
    stand3()->ResetStand3();
}
BENCHMARK(BM_Part2ProjectionsAndVector)->Unit(benchmark::kMicrosecond);

void BM_Part2CurveState(benchmark::State &state)
{
    SetUpCalculation(stend3::CalcMode2::FromAlgebraic);
    for (auto _ : state) {
        if (!StepTo(71)) {
            state.SkipWithError("the steps do not reach state 71");
            break;
        }
        stand3()->Timer_Mig2Timer();
    }
    stand3()->ResetStand3();
}
BENCHMARK(BM_Part2CurveState)->Unit(benchmark::kMicrosecond);

} // namespace
