// Timings of the drawing routines, from single canvas calls to the whole
// stand-1 oscillogram and one demonstration tick, and of the number helpers
// they lean on. Runs on the offscreen platform unless told otherwise.

#include "app/program.h"
#include "app/unit1.h"
#include "bench/benchmenu.h"
#include "signal/harmonics.h"
#include "signal/numbertext.h"
#include "stands/stend1/oscillogram1.h"
#include "stands/stend1/unit_stend1.h"
#include "toolkit/drawing/canvas.h"
#include "toolkit/platform/dialogs.h"
#include "toolkit/platform/look.h"
#include "toolkit/widgets/surface.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <array>

namespace {

constexpr int kWidth = 609;
constexpr int kHeight = 270;

// The program as main() makes it.
app::Program *g_program = nullptr;

TForm_stend1 *window1()
{
    return benchMenu()->stand1();
}

template<typename T> T *control(const char *name)
{
    return window1()->findChild<T *>(QString::fromLatin1(name));
}

// ---- stand 1 --------------------------------------------------------------

void BM_DrawSignal1(benchmark::State &state)
{
    window1()->ResetStand1();
    for (auto _ : state)
        window1()->DrawSignal1(0, QColor(0, 0, 255), 1, 1, 0);
}
BENCHMARK(BM_DrawSignal1)->Unit(benchmark::kMicrosecond);

// The redraw together with the repaint of the surface on the screen.
void BM_DrawSignal1WithRepaint(benchmark::State &state)
{
    window1()->ResetStand1();
    auto *surface = control<tk::SurfaceWidget>("Image");
    for (auto _ : state) {
        window1()->DrawSignal1(0, QColor(0, 0, 255), 1, 1, 0);
        surface->repaint();
    }
}
BENCHMARK(BM_DrawSignal1WithRepaint)->Unit(benchmark::kMicrosecond);

void BM_DrawOscillogramAxes1(benchmark::State &state)
{
    window1()->ResetStand1();
    for (auto _ : state)
        window1()->DrawOscillogramAxes1(0, 0.1, 0.25);
}
BENCHMARK(BM_DrawOscillogramAxes1)->Unit(benchmark::kMicrosecond);

void BM_CurvePoints1(benchmark::State &state)
{
    const stend1::Scales scales = stend1::ChooseScales1(0, 1, 1, std::nullopt);
    for (auto _ : state) {
        auto ys = stend1::CurvePoints1(scales, 1, 1, 0);
        benchmark::DoNotOptimize(ys);
    }
}
BENCHMARK(BM_CurvePoints1)->Unit(benchmark::kMicrosecond);

// One tick of a demonstration whose steps are all zero, so it never ends.
void BM_DemonstrationTick(benchmark::State &state)
{
    window1()->ResetStand1();
    window1()->BitBtn_demonstrationClick();
    for (const char *step : { "ComboBox_D_dUm", "ComboBox_D_dF", "ComboBox_D_dfi" })
        control<QComboBox>(step)->setCurrentIndex(4); // "0"
    window1()->BitBtn_D_GoClick();
    for (auto _ : state)
        window1()->Timer_demonstrationTimer();
    if (control<QLineEdit>("Edit_B_Um")->text() != QStringLiteral("1"))
        state.SkipWithError("the demonstration did not keep its values");
    window1()->BitBtn_D_exitClick();
}
BENCHMARK(BM_DemonstrationTick)->Unit(benchmark::kMicrosecond);

// ---- canvas ---------------------------------------------------------------

void BM_LineTo(benchmark::State &state, QPoint from, QPoint to)
{
    tk::Canvas canvas(kWidth, kHeight);
    for (auto _ : state) {
        canvas.moveTo(from.x(), from.y());
        canvas.lineTo(to.x(), to.y());
    }
}
BENCHMARK_CAPTURE(BM_LineTo, short, QPoint(100, 100), QPoint(101, 104));
BENCHMARK_CAPTURE(BM_LineTo, long, QPoint(0, 0), QPoint(kWidth - 1, kHeight - 1));
// Both ends a billion pixels away, the line missing the surface.
BENCHMARK_CAPTURE(BM_LineTo, far_off_surface, QPoint(-1000000000, -1000000000), QPoint(1000000000, -900000000));
// Both ends a billion pixels away, the line crossing the surface.
BENCHMARK_CAPTURE(BM_LineTo, far_crossing, QPoint(-1000000000, 0), QPoint(1000000000, kHeight - 1));

void BM_Rectangle(benchmark::State &state)
{
    tk::Canvas canvas(kWidth, kHeight);
    for (auto _ : state)
        canvas.rectangle(1, 1, kWidth, kHeight);
}
BENCHMARK(BM_Rectangle)->Unit(benchmark::kMicrosecond);

void BM_TextOut(benchmark::State &state)
{
    tk::Canvas canvas(kWidth, kHeight);
    for (auto _ : state)
        canvas.textOut(210, 5, QStringLiteral("U(t),вольт"));
}
BENCHMARK(BM_TextOut)->Unit(benchmark::kMicrosecond);

void BM_FloodFillWhole(benchmark::State &state)
{
    tk::Canvas canvas(kWidth, kHeight);
    bool red = false;
    for (auto _ : state) {
        // Alternate colours so that every fill covers the whole surface.
        red = !red;
        canvas.setBrushColor(red ? Qt::red : Qt::white);
        canvas.floodFill(kWidth / 2, kHeight / 2);
    }
}
BENCHMARK(BM_FloodFillWhole)->Unit(benchmark::kMicrosecond);

// ---- numbers --------------------------------------------------------------

void BM_NumberToText(benchmark::State &state)
{
    const std::array<double, 6> values { 0, 0.1, -0.25, 1234.5678, 1e-7, 1.0 / 3 };
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sig::NumberToText(values[i]));
        i = (i + 1) % values.size();
    }
}
BENCHMARK(BM_NumberToText);

void BM_TextToNumberDef(benchmark::State &state)
{
    const std::array<QString, 5> texts { QStringLiteral("1"), QStringLiteral("-0,1"), QStringLiteral(" 9999,5 "),
        QStringLiteral("1,5E-3"), QStringLiteral("abc") };
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sig::TextToNumberDef(texts[i], -1001));
        i = (i + 1) % texts.size();
    }
}
BENCHMARK(BM_TextToNumberDef);

void BM_HarmonicValue(benchmark::State &state)
{
    double t = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sig::HarmonicValue(t, 10, 50, 30));
        t += 1e-4;
    }
}
BENCHMARK(BM_HarmonicValue);

} // namespace

TForm1 *benchMenu()
{
    return g_program->menu();
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app::Program program(app, app::Language::Russian);
    // No real box may stop a timing run.
    program.services().setBoxHandler([](tk::BoxKind kind, QWidget *, const QString &) {
        return kind == tk::BoxKind::Warning || kind == tk::BoxKind::Question ? tk::Answer::Yes : tk::Answer::Ok;
    });
    g_program = &program;
    // Shown, so that the surface's repaint requests cost what they cost on screen.
    window1()->show();
    QCoreApplication::processEvents(); // the first expose

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    g_program = nullptr;
    return 0;
}
