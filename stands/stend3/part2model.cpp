/*
 * Holds the state machine for a calculation and a demonstration; its methods change fields only,
 * and the caller switches real timers from the flags afterwards. A calculation step runs through
 * next and then repeated highlightTick calls until the table answers Stop. A demonstration phase
 * runs through RunDemo2Step, possibly a wait that waitOver ends, and then phaseCompleted. Both
 * paths share m_HighlightStep and m_highlightRuns, so only one can play at a time.
 */
#include "stands/stend3/part2model.h"

#include "signal/harmonics.h"

namespace stend3 {

void PartTwo::reset()
{
    m_mode = PartTwoMode::Idle;
    m_stepRuns = false;
    m_highlightRuns = false;
    m_highlightIntervalMs = kIntervalMs2;
    m_waitRuns = false;
    m_Demo2Waiting = false;
}

void PartTwo::startDirection(CalcMode2 direction)
{
    m_mode = PartTwoMode::Calculation;
    m_CalcMode = direction;
}

void PartTwo::directionPrompted()
{
    const bool fromExponential = m_CalcMode == CalcMode2::FromExponential;
    m_HighlightStep = fromExponential ? 10 : 70;
    m_highlightRuns = true;
    m_CalcStep = fromExponential ? 1 : 7;
}

NextStep2 PartTwo::next(const PartTwoInput &input)
{
    const StepRow2 row = StepRowOf2(m_CalcStep);
    // A step number outside the table changes nothing: the default answer has runs false.
    if (!row.valid)
        return {};
    NextStep2 step;
    step.read = row.read;
    if (row.read != Read2::None) {
        const Reading2 reading
            = row.read == Read2::Direction1 ? ReadDirection1(input.Um, input.fi) : ReadDirection2(input.Uma, input.Ump);
        // Kept even when refused: the next press reads again.
        m_Um1 = reading.Um;
        m_fi1 = reading.fi;
        if (!reading.message.isEmpty()) {
            step.message = reading.message;
            return step;
        }
    }
    step.runs = true;
    m_stepRuns = true;
    m_CalcStep = row.calcStepAfter;
    m_HighlightStep = row.firstState;
    m_highlightRuns = true;
    return step;
}

Tick2 PartTwo::highlightTick()
{
    const State2 *state = FindState2(m_HighlightStep);
    if (!state)
        return {};
    const Successor2 next = SuccessorOf2(*state, Part2DemoActive(), m_CalcMode);
    if (next.action == Action2::Continue)
        m_HighlightStep = next.next;
    else
        m_highlightRuns = false;
    // Any action but Continue halts the highlight, but only Stop also ends the step. The returned
    // state was looked up before m_HighlightStep moved, so it is the one this tick shows.
    if (next.action == Action2::Stop)
        m_stepRuns = false;
    return { state, next };
}

void PartTwo::startDemonstration()
{
    m_Demo2Step = 1;
    m_mode = PartTwoMode::Demonstration;
    m_highlightIntervalMs = kDemoIntervalMs2;
}

DemoAction2 PartTwo::RunDemo2Step(bool paused)
{
    const Phase2 *phase = FindPhase2(m_Demo2Step);
    if (!phase)
        return DemoAction2::Nothing;
    m_highlightRuns = false;
    if (phase->finish)
        return DemoAction2::Finish;
    if (phase->wait) {
        // A pause already down holds the wait until it is released.
        m_Demo2Waiting = true;
        if (!paused)
            m_waitRuns = true;
        return DemoAction2::Wait;
    }
    return DemoAction2::Complete;
}

void PartTwo::setUpExample(const Example2 &example)
{
    m_Um1 = example.Um1;
    m_fi1 = example.fi1;
    m_CalcMode = example.direction;
}

// m_Demo2Step must still name a phase here, as RunDemo2Step has found. The phase is looked up
// before the increment, so the highlight starts at the finished phase's own firstState.
void PartTwo::phaseCompleted()
{
    const Phase2 *phase = FindPhase2(m_Demo2Step);
    m_Demo2Step = std::uint8_t(m_Demo2Step + 1);
    m_HighlightStep = phase->firstState;
    m_highlightRuns = true;
}

bool PartTwo::waitOver()
{
    m_waitRuns = false;
    // After a reset no wait is pending, so a late timeout does not carry the demonstration on.
    if (!m_Demo2Waiting)
        return false;
    m_Demo2Waiting = false;
    return true;
}

void PartTwo::pause(bool down)
{
    // A wait released from a pause lasts its full second again.
    if (m_Demo2Waiting)
        m_waitRuns = !down;
    else
        m_highlightRuns = !down;
}

void PartTwo::startCheck(int drawUm, int drawFi)
{
    m_mode = PartTwoMode::Check;
    // A draw of 0 becomes amplitude 1, so the exercise has a vector to show.
    m_Um1 = drawUm + 1;
    m_fi1 = drawFi;
}

void PartTwo::startCheck(const sig::Draw &draw)
{
    // One statement per draw: the order is the exercise's.
    const int drawUm = draw(4);
    const int drawFi = draw(361);
    startCheck(drawUm, drawFi);
}

QPoint PartTwo::answerEnd(double Uma, double Ump) const
{
    return AnswerEnd2(Uma, Ump, sig::AxisStep(m_Um1));
}

} // namespace stend3
