/*
 * Turns a harmonic and a tick number into the pixels, texts and table rows of one run. Time comes
 * from TickTime2 alone on the forward path, so the curve, the vector and the exported data agree
 * on the moment of each tick. The cursor functions go the other way, from pixels back to time and
 * voltage. Signals are read first and checked afterwards, and the larger amplitude then picks the
 * volt step that the drawing functions take as a parameter. No function here keeps state between
 * calls.
 */
#include "stands/stend2/vectors2.h"

#include "signal/harmonics.h"
#include "signal/numbertext.h"
#include "toolkit/teaching/fieldrules.h"
#include "toolkit/teaching/texts.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace stend2 {

namespace {

// The texts of this stand, under one translation context.
struct Texts2 {
    Q_DECLARE_TR_FUNCTIONS(stend2)
};

} // namespace

// Tick 50 gives 50 · 0.04 = 2 s, one division of the time axis; the product is formed in extended
// precision and rounded once.
double TickTime2(int n)
{
    return static_cast<double>(static_cast<long double>(n) * 0.04L);
}

// One tick is one column to the right of the origin. The voltage is subtracted because pixel rows
// grow downwards.
QPoint CurvePoint2(const sig::Harmonic &s, double voltStep, int n)
{
    const double u = sig::HarmonicValue(TickTime2(n), s.Um, s.F, s.fi);
    return QPoint(twoplots::kTimeOrigin.x() + n, twoplots::kTimeOrigin.y() - twoplots::VoltPixels(u, voltStep));
}

QPoint VectorTip2(const sig::Harmonic &s, double voltStep, int n)
{
    const double t = TickTime2(n);
    const double u = sig::HarmonicValue(t, s.Um, s.F, s.fi);
    // The horizontal component is the same harmonic a quarter period ahead.
    const double h = sig::HarmonicValue(t, s.Um, s.F, s.fi + 90);
    // The vertical offset comes from the same value and rounding as in CurvePoint2, so tip and
    // curve point stand equally far from their origins.
    return twoplots::kVectorOrigin + QPoint(twoplots::VoltPixels(h, voltStep), -twoplots::VoltPixels(u, voltStep));
}

// Undoes the column part of CurvePoint2: 50 columns right of the origin read 2 s, and columns left
// of it read negative times.
double TimeAt2(int x)
{
    return static_cast<double>(static_cast<long double>(x - twoplots::kTimeOrigin.x()) * 0.04L);
}

// Stays unrounded, unlike CurvePoint2, so a time between two ticks falls between two columns.
// voltStep must not be zero.
QPointF TimePlotPixelOf2(double t, double u, double voltStep)
{
    return QPointF(static_cast<double>(twoplots::kTimeOrigin.x() + t / 0.04L),
        static_cast<double>(
            twoplots::kTimeOrigin.y() - static_cast<long double>(u) * twoplots::kPixelsPerStep / voltStep));
}

std::vector<tk::PlotArea> CursorAreas2(double voltStep)
{
    tk::PlotArea vectors;
    vectors.kind = tk::PlotArea::Kind::Vector;
    vectors.rect = kVectorArea;
    vectors.name = Texts2::tr("векторная диаграмма");
    // The lambdas hold a copy of voltStep, so they may outlive this call but keep the scale they
    // were made with; a new step needs new areas.
    vectors.valueAt = [voltStep](QPoint p) { return twoplots::VectorAt(p, voltStep); };
    vectors.pixelOf = [voltStep](QPointF v) { return twoplots::VectorPixelOf(v.x(), v.y(), voltStep); };

    tk::PlotArea time;
    time.kind = tk::PlotArea::Kind::Time;
    time.rect = kTimeArea;
    time.name = Texts2::tr("график напряжений");
    time.timeUnitCode = 0;
    time.valueAt = [voltStep](QPoint p) { return QPointF(TimeAt2(p.x()), twoplots::VoltAt(p.y(), voltStep)); };
    time.pixelOf = [voltStep](QPointF v) { return TimePlotPixelOf2(v.x(), v.y(), voltStep); };
    return { vectors, time };
}

twoplots::TimeScale TimeScale2()
{
    return { 2, QCoreApplication::translate("stend2", "t, c"), QPoint(800, 140) };
}

bool InRange2(const sig::Harmonic &s)
{
    return sig::kAmplitudeRange.contains(s.Um) && kFrequencyRange2.contains(s.F) && sig::kPhaseRange.contains(s.fi);
}

sig::Harmonic ReadSignal2(int signal, const QString &Um, const QString &F, const QString &fi)
{
    return { tk::readValue(Um, tk::amplitudeRule(signal)),
        tk::readValue(F, tk::frequencyRule(kFrequencyRange2, signal)), tk::readValue(fi, tk::phaseRule(signal)) };
}

// The list order decides which message wins when several values are bad: amplitude, then
// frequency, then phase.
std::optional<QString> CheckSignal2(int signal, const sig::Harmonic &s)
{
    return tk::firstRefusal({ { s.Um, tk::amplitudeRule(signal) }, { s.F, tk::frequencyRule(kFrequencyRange2, signal) },
        { s.fi, tk::phaseRule(signal) } });
}

// With amplitudes 3 and 7 the step is AxisStep(7). An equal or absent second amplitude leaves the
// choice to the first.
double VoltStepFor2(double UmFirst, std::optional<double> UmSecond)
{
    if (UmSecond && *UmSecond > UmFirst)
        return sig::AxisStep(*UmSecond);
    return sig::AxisStep(UmFirst);
}

// Draws of 0 to 4375 for the frequency give 625/10000 = 0.0625 up to 5000/10000 = 0.5, exactly the
// ends of kFrequencyRange2.
sig::Harmonic HiddenSignal2(int drawUm, int drawF, int drawFi)
{
    return { 1.0 + drawUm, static_cast<double>((625 + drawF) / 10000.0L), static_cast<double>(drawFi) };
}

namespace {

QString SignalText(const char *name, const sig::Harmonic &s)
{
    return tk::formulaText(QLatin1String(name), s.Um, s.F, s.fi);
}

} // namespace

QString PlotDescription2(
    PlotMode2 plotMode, const sig::Harmonic &first, const sig::Harmonic &second, double voltStep, bool secondHidden)
{
    const QString scale = Texts2::tr("; %1 В на деление").arg(sig::NumberToText(voltStep));
    if (plotMode == PlotMode2::Hidden)
        return Texts2::tr("Кривая и вектор загаданного сигнала, красные") + scale;
    QString text = Texts2::tr("Кривая и вектор %1, синие").arg(SignalText("U1", first));
    // secondHidden matters only when both signals are drawn; the text then mentions the red curve
    // without its parameters.
    if (plotMode == PlotMode2::Both && secondHidden)
        text += Texts2::tr("; кривая и вектор загаданного сигнала, красные");
    else if (plotMode == PlotMode2::Both)
        text += Texts2::tr("; кривая и вектор %1, красные").arg(SignalText("U2", second));
    return text + scale;
}

QString EmptyPlotDescription2()
{
    return Texts2::tr("Пустые графики: слева векторная диаграмма, справа напряжение от времени, %1 В на деление")
        .arg(sig::NumberToText(kResetVoltStep));
}

tk::PlotData ShownData2(const ShownRun2 &run, int buildStep)
{
    tk::PlotData data;
    // Tick n draws the segment from column n - 1 to column n.
    const int rows = std::min(buildStep, kTicksPerRun + 1);
    // A segment needs two points, so a smaller or negative buildStep gives an empty table and
    // never reaches the size_t casts. With buildStep 3 the rows are ticks 0, 1 and 2, at 0, 0.04
    // and 0.08 s.
    if (rows < 2)
        return data;
    data.seconds.reserve(size_t(rows));
    for (int n = 0; n < rows; ++n)
        data.seconds.push_back(TickTime2(n));
    // Computes its values from data.seconds, which must therefore be filled before the first call.
    auto column = [&](const QString &header, const sig::Harmonic &s) {
        tk::PlotColumn c { header, {} };
        c.values.reserve(size_t(rows));
        for (const double t : data.seconds)
            c.values.push_back(sig::HarmonicValue(t, s.Um, s.F, s.fi));
        data.columns.push_back(std::move(c));
    };
    auto header = [](const char *name, const sig::Harmonic &s) {
        return tk::curveHeader(QLatin1String(name), s.Um, s.F, s.fi);
    };
    // The hidden signal is held in run.first here, so its header must not come from the signal's
    // parameters.
    if (run.plotMode == PlotMode2::Hidden) {
        column(tk::hiddenCurveHeader(), run.first);
        return data;
    }
    column(header("U1", run.first), run.first);
    if (run.plotMode == PlotMode2::Both)
        column(run.exam ? tk::hiddenCurveHeader() : header("U2", run.second), run.second);
    return data;
}

} // namespace stend2
