/*
 * Turns the values read for two signals into an animated run and decides what follows its end. A
 * build, a demonstration step or the knowledge check settles the plot mode, the signals and the
 * voltage scale; startRun then rewinds the tick counter, and the window alternates tickDrawing and
 * advance until the run is complete. All activities share one pair of signals, so what m_second
 * holds depends on the mode.
 */
#include "stands/stend2/model2.h"

#include "signal/harmonics.h"

namespace stend2 {

void Model2::reset()
{
    m_mode = Mode2::Build;
    m_buildStep = 1;
    m_runs = false;
    m_paused = false;
}

void Model2::recordRun()
{
    m_shownRun = { m_plotMode, m_first, m_second, ExamActive2() };
}

std::optional<QString> Model2::CheckInputs2(const sig::Harmonic &read1, const sig::Harmonic &read2)
{
    m_first = read1;
    if (auto message = CheckSignal2(1, read1))
        return message;
    m_voltStep = sig::AxisStep(m_first.Um);
    if (m_plotMode == PlotMode2::First)
        return std::nullopt;

    m_second = read2;
    if (auto message = CheckSignal2(2, read2))
        return message;
    // The larger step wins, so that both curves fit one scale.
    if (sig::AxisStep(m_second.Um) > sig::AxisStep(m_first.Um))
        m_voltStep = sig::AxisStep(m_second.Um);
    return std::nullopt;
}

std::optional<QString> Model2::buildFirst(const sig::Harmonic &read1)
{
    m_runs = false;
    m_plotMode = PlotMode2::First;
    // The empty second signal is not stored: in First mode the check returns before reaching it,
    // so the hidden signal in m_second survives.
    if (auto message = CheckInputs2(read1, {}))
        return message;
    if (ExamActive2()) {
        // The hidden signal, kept as the second one, is traced beside the
        // student's answer on the scale of the larger of the two.
        m_plotMode = PlotMode2::Both;
        m_voltStep = VoltStepFor2(m_first.Um, m_second.Um);
    }
    return std::nullopt;
}

std::optional<QString> Model2::buildBoth(const sig::Harmonic &read1, const sig::Harmonic &read2)
{
    m_runs = false;
    m_plotMode = PlotMode2::Both;
    // This overwrites m_second, so it must not run during the knowledge check; the window disables
    // its button there.
    return CheckInputs2(read1, read2);
}

void Model2::startRun()
{
    m_buildStep = 1;
    m_runs = true;
    recordRun();
}

TickDrawing2 Model2::tickDrawing() const
{
    const int n = m_buildStep;
    TickDrawing2 d;
    d.firstRed = m_plotMode == PlotMode2::Hidden;
    // Tick n joins points n - 1 and n: the first tick draws from point 0 to point 1.
    d.firstFrom = CurvePoint2(m_first, m_voltStep, n - 1);
    d.firstTo = CurvePoint2(m_first, m_voltStep, n);
    d.firstTip = VectorTip2(m_first, m_voltStep, n);
    if (m_plotMode == PlotMode2::Both) {
        d.second = true;
        d.secondFrom = CurvePoint2(m_second, m_voltStep, n - 1);
        d.secondTo = CurvePoint2(m_second, m_voltStep, n);
        d.secondTip = VectorTip2(m_second, m_voltStep, n);
    }
    return d;
}

AfterTick2 Model2::advance()
{
    // Call this after tickDrawing, which reads the same counter. The last tick leaves it at
    // kTicksPerRun + 1 until startRun or reset.
    ++m_buildStep;
    if (m_buildStep <= kTicksPerRun)
        return AfterTick2::Running;
    m_runs = false;
    if (DemoActive2())
        return AfterTick2::DemonstrationStep;
    // The hidden signal's own run ends without the question; a student's accepted build has set
    // Both.
    if (ExamActive2() && m_plotMode != PlotMode2::Hidden)
        return AfterTick2::AskSatisfied;
    return AfterTick2::Ended;
}

void Model2::startDemonstration()
{
    m_mode = Mode2::DemonstrationSetUp;
}

std::optional<QString> Model2::demonstrationGo(bool firstOnly, const sig::Harmonic &read1, const sig::Harmonic &read2)
{
    m_runs = false;
    m_plotMode = firstOnly ? PlotMode2::First : PlotMode2::Both;
    auto message = CheckInputs2(read1, read2);
    // Refused values leave the mode at set-up, so the lists and the choice stay usable.
    if (!message && DemoActive2())
        m_mode = Mode2::DemonstrationRuns;
    return message;
}

bool Model2::demonstrationStep(bool firstOnly, const sig::HarmonicSteps &steps1, const sig::HarmonicSteps &steps2)
{
    m_runs = false;
    if (firstOnly) {
        m_plotMode = PlotMode2::First;
    } else {
        m_plotMode = PlotMode2::Both;
        m_second = sig::Stepped(m_second, steps2);
    }
    m_first = sig::Stepped(m_first, steps1);
    const bool both = m_plotMode == PlotMode2::Both;
    // The stepped values are already stored when this fails, while the scale keeps its old value.
    if (!InRange2(m_first) || (both && !InRange2(m_second)))
        return false;
    m_voltStep = VoltStepFor2(m_first.Um, both ? std::optional<double>(m_second.Um) : std::nullopt);
    return true;
}

void Model2::startCheck(int drawUm, int drawF, int drawFi)
{
    m_mode = Mode2::Check;
    m_plotMode = PlotMode2::Hidden;
    m_second = HiddenSignal2(drawUm, drawF, drawFi);
    m_voltStep = sig::AxisStep(m_second.Um);
    // Outside Both mode only m_first is traced, so it gets a copy; later builds overwrite that
    // copy and m_second keeps the exercise.
    m_first = m_second;
    recordRun();
}

void Model2::startCheck(const sig::Draw &draw)
{
    // One statement per draw: the order is the exercise's.
    const int drawUm = draw(10);
    const int drawF = draw(4376);
    const int drawFi = draw(361);
    startCheck(drawUm, drawF, drawFi);
}

QString Model2::periodText() const
{
    return sig::PeriodText(m_second.F);
}

QString Model2::shiftText() const
{
    return sig::ShiftText(m_second.fi, m_second.F);
}

bool Model2::answerSatisfied(bool yes)
{
    if (yes)
        reset();
    return yes;
}

} // namespace stend2
