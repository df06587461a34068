/*
 * Turns button presses and timer ticks into plain results that the window acts on, with one mode
 * deciding which activity is going on. Typed texts pass a range check before a build or a sweep,
 * while a running tick reads its texts itself and checks the stepped values instead. drawSignal
 * has to run before description and shownData, since it consumes the axes-dirty flag and records
 * the curves those two read back.
 */
#include "stands/stend1/model1.h"

#include "signal/fperror.h"
#include "signal/numbertext.h"
#include "toolkit/teaching/fieldrules.h"

namespace stend1 {

Checked1 CheckValues1(const Texts1 &typed)
{
    const tk::CheckedFields read = tk::checkFields({ { typed.Um, tk::amplitudeRule() },
        { typed.F, tk::frequencyRule(kFrequencyRange1) }, { typed.fi, tk::phaseRule() } });
    if (read.message)
        return { read.message, {} };
    return { std::nullopt, { read.values[0], read.values[1], read.values[2] } };
}

void Model1::reset()
{
    m_mode = Mode1::Build;
    m_reportedError.clear();
}

void Model1::setUpDemonstration()
{
    m_mode = Mode1::DemonstrationSetUp;
}

void Model1::pause(bool down)
{
    m_mode = down ? Mode1::DemonstrationPaused : Mode1::DemonstrationRuns;
}

Build1 Model1::build(const Texts1 &typed) const
{
    const Checked1 checked = CheckValues1(typed);
    if (checked.message)
        return { checked.message, {}, false };
    return { std::nullopt, checked.values, ExamActive1() };
}

std::optional<QString> Model1::demonstrationGo(const Texts1 &typed)
{
    if (auto message = CheckValues1(typed).message)
        return message;
    m_reportedError.clear();
    m_mode = Mode1::DemonstrationRuns;
    return std::nullopt;
}

DemoTick1 Model1::demonstrationStep(const Texts1 &running, const sig::HarmonicSteps &steps)
{
    DemoTick1 tick;
    sig::Harmonic now;
    try {
        now = { sig::TextToNumber(running.Um), sig::TextToNumber(running.F), sig::TextToNumber(running.fi) };
    } catch (const sig::Error &e) {
        // The student may still be typing: one report per text, and the
        // sweep draws again once the field holds a number.
        if (e.message() == m_reportedError) {
            tick.kind = DemoTick1::Kind::Skip;
            return tick;
        }
        m_reportedError = e.message();
        tick.kind = DemoTick1::Kind::Report;
        tick.report = e.message();
        return tick;
    }
    m_reportedError.clear();

    tick.values = sig::Stepped(now, steps);
    // The ranges apply after the step, so a value that crosses a limit is not drawn: 998.5 with a
    // step of 1 gives 999.5, above 999, and the kind is Limit.
    const bool inRange = sig::kAmplitudeRange.contains(tick.values.Um) && kFrequencyRange1.contains(tick.values.F)
        && sig::kPhaseRange.contains(tick.values.fi);
    tick.kind = inRange ? DemoTick1::Kind::Draw : DemoTick1::Kind::Limit;
    return tick;
}

void Model1::startCheck(int drawUm, int drawF, int drawFi)
{
    m_mode = Mode1::Check;
    m_axesDirty = true;
    // A draw counts from 0, hence the + 1 that keeps amplitude and frequency off zero: draws 4, 49
    // and 30 give 5 V, 50 Hz and 30 degrees.
    m_hidden = { double(drawUm + 1), double(drawF + 1), double(drawFi) };
}

void Model1::startCheck(const sig::Draw &draw)
{
    // One statement per draw: the order is the exercise's.
    const int drawUm = draw(10);
    const int drawF = draw(999);
    const int drawFi = draw(361);
    startCheck(drawUm, drawF, drawFi);
}

QString Model1::periodText() const
{
    return sig::PeriodText(m_hidden.F);
}

QString Model1::shiftText() const
{
    return sig::ShiftText(m_hidden.fi, m_hidden.F);
}

bool Model1::answerSatisfied(bool yes)
{
    // Yes leaves Check mode, after which the next curve erases anyway; No stays in it and needs
    // the flag to get rid of the student's curve.
    if (yes)
        reset();
    else
        m_axesDirty = true;
    return yes;
}

CurveDrawing1 Model1::drawSignal(int unitIndex, bool red, const sig::Harmonic &s)
{
    std::optional<std::pair<double, double>> exam;
    if (ExamActive1())
        exam = std::make_pair(m_hidden.Um, m_hidden.F);
    CurveDrawing1 d;
    d.scales = ChooseScales1(unitIndex, s.Um, s.F, exam);
    const double hertz = FrequencyInHertz1(unitIndex, s.F);
    // During the check a curve is laid over the hidden graph for comparison, unless the flag asks
    // for a fresh surface.
    d.erase = !ExamActive1() || m_axesDirty;
    if (d.erase) {
        m_axesDirty = false;
        m_shownCurves.clear();
    }
    m_shownCurves.push_back({ d.scales, s.Um, hertz, s.fi, ExamActive1() && red });
    d.ys = CurvePoints1(d.scales, s.Um, hertz, s.fi);
    return d;
}

QString Model1::description() const
{
    if (m_shownCurves.empty())
        return {};
    QStringList curves;
    for (const ShownCurve1 &c : m_shownCurves)
        curves << (c.hidden ? HiddenCurveDescription1() : CurveDescription1(c.Um, c.hertz, c.fi));
    // The last curve's scales speak for the whole list: in the check they come from the hidden
    // graph, and outside it the list holds one curve.
    return OscillogramDescription1(curves, m_shownCurves.back().scales);
}

tk::PlotData Model1::shownData(int surfaceWidth) const
{
    return ShownData1(m_shownCurves, surfaceWidth);
}

} // namespace stend1
