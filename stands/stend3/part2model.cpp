#include "stands/stend3/part2model.h"

#include "signal/harmonics.h"

namespace stend3 {

void PartTwo::reset()
{
    Part2DemoActive = false;
    CalcActive = false;
    ExamActive2 = false;
    m_highlightRuns = false;
    m_highlightIntervalMs = kIntervalMs2;
    m_waitRuns = false;
    Demo2Waiting = false;
}

void PartTwo::startDirection(int direction)
{
    CalcActive = true;
    CalcMode = std::uint8_t(direction);
}

void PartTwo::directionPrompted()
{
    const bool fromExponential = CalcMode == 1;
    HighlightStep = fromExponential ? 10 : 70;
    m_highlightRuns = true;
    CalcStep = fromExponential ? 1 : 7;
}

NextStep2 PartTwo::next(const PartTwoInput &input)
{
    const StepRow2 row = StepRowOf2(CalcStep);
    if (!row.valid)
        return {};
    NextStep2 step;
    step.read = row.read;
    if (row.read != Read2::None) {
        const Reading2 reading
            = row.read == Read2::Direction1 ? ReadDirection1(input.Um, input.fi) : ReadDirection2(input.Uma, input.Ump);
        // Kept even when refused: the next press reads again.
        Um1 = reading.Um;
        fi1 = reading.fi;
        if (!reading.message.isEmpty()) {
            step.message = reading.message;
            return step;
        }
    }
    step.runs = true;
    CalcStep = row.calcStepAfter;
    HighlightStep = row.firstState;
    m_highlightRuns = true;
    return step;
}

Tick2 PartTwo::highlightTick()
{
    const State2 *state = FindState2(HighlightStep);
    if (!state)
        return {};
    const Successor2 next = SuccessorOf2(*state, Part2DemoActive, CalcMode);
    if (next.action == Action2::Continue)
        HighlightStep = next.next;
    else
        m_highlightRuns = false;
    return { state, next };
}

void PartTwo::startDemonstration()
{
    Demo2Step = 1;
    Part2DemoActive = true;
    m_highlightIntervalMs = kDemoIntervalMs2;
}

DemoAction2 PartTwo::RunDemo2Step(bool paused)
{
    const Phase2 *phase = FindPhase2(Demo2Step);
    if (!phase)
        return DemoAction2::Nothing;
    m_highlightRuns = false;
    if (phase->finish)
        return DemoAction2::Finish;
    if (phase->wait) {
        // A pause already down holds the wait until it is released.
        Demo2Waiting = true;
        if (!paused)
            m_waitRuns = true;
        return DemoAction2::Wait;
    }
    return DemoAction2::Complete;
}

void PartTwo::setUpExample(const Example2 &example)
{
    Um1 = example.Um1;
    fi1 = example.fi1;
    CalcMode = std::uint8_t(example.direction);
}

void PartTwo::phaseCompleted()
{
    const Phase2 *phase = FindPhase2(Demo2Step);
    Demo2Step = std::uint8_t(Demo2Step + 1);
    HighlightStep = phase->firstState;
    m_highlightRuns = true;
}

bool PartTwo::waitOver()
{
    m_waitRuns = false;
    if (!Demo2Waiting)
        return false;
    Demo2Waiting = false;
    return true;
}

void PartTwo::pause(bool down)
{
    // A wait released from a pause lasts its full second again.
    if (Demo2Waiting)
        m_waitRuns = !down;
    else
        m_highlightRuns = !down;
}

void PartTwo::startCheck(int drawUm, int drawFi)
{
    ExamActive2 = true;
    Um1 = drawUm + 1;
    fi1 = drawFi;
}

QPoint PartTwo::answerEnd(double Uma, double Ump) const
{
    return AnswerEnd2(Uma, Ump, sig::AxisStep(Um1));
}

} // namespace stend3
