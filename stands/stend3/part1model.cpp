/*
 * Keeps the values of up to two signals and steps the highlighting that accompanies their transfer
 * between rows. A build or demonstration start first checks the typed input, then sets the
 * highlight step and its running flag; each highlightTick then returns one set of changes to show
 * and moves on. The demonstration has a separate tick flag, and every accepted step of it restarts
 * the two-row highlight. A check stores its drawn signal as the second one, where a one-signal
 * build leaves it untouched.
 */
#include "stands/stend3/part1model.h"

#include "signal/fperror.h"
#include "signal/harmonics.h"
#include "signal/numbertext.h"
#include "signal/range.h"
#include "toolkit/teaching/fieldrules.h"

namespace stend3 {

namespace {

bool InRange1(double Um, double fi)
{
    return sig::kAmplitudeRange.contains(Um) && sig::kPhaseRange.contains(fi);
}

} // namespace

// Clears the mode and flags only; the signal values and the highlight step stay until the next
// start or reading overwrites them.
void PartOne::reset()
{
    m_mode = PartOneMode::Build;
    m_Part1ExamActive = false;
    m_demonstrationTicks = false;
    m_highlightRuns = false;
}

std::optional<QString> PartOne::CheckPartOneInput(int signalCount, const PartOneInput &input)
{
    // Kept as read, a refused value too.
    const tk::CheckedFields first
        = tk::checkFields({ { input.Um1, tk::amplitudeRule(1) }, { input.fi1, tk::phaseRule(1) } });
    m_Um1 = first.values[0];
    m_fi1 = first.values[1];
    // The second signal is read only when two are asked for and the first passed. Otherwise m_Um2
    // and m_fi2 keep their values, which preserves the drawn signal during a check.
    if (first.message || signalCount != 2)
        return first.message;
    const tk::CheckedFields second
        = tk::checkFields({ { input.Um2, tk::amplitudeRule(2) }, { input.fi2, tk::phaseRule(2) } });
    m_Um2 = second.values[0];
    m_fi2 = second.values[1];
    return second.message;
}

std::optional<QString> PartOne::build1(const PartOneInput &input)
{
    if (auto message = CheckPartOneInput(1, input))
        return message;
    m_HighlightStep = 1;
    m_highlightRuns = true;
    return std::nullopt;
}

std::optional<QString> PartOne::build2(const PartOneInput &input)
{
    if (auto message = CheckPartOneInput(2, input))
        return message;
    startTransferOfBoth();
    return std::nullopt;
}

void PartOne::startTransferOfBoth()
{
    m_HighlightStep = 4;
    m_highlightRuns = true;
}

// Steps 1 to 3 serve one row, 4 to 6 both. The last step of each sequence clears the running flag
// but does not advance, so a new run must set the step again.
Highlight1 PartOne::highlightTick()
{
    switch (m_HighlightStep) {
    case 1:
        m_HighlightStep = 2;
        return { .copyRows = 1 };
    case 2:
        m_HighlightStep = 3;
        return { .rightWhiteRows = 1 };
    case 3:
        m_highlightRuns = false;
        // Only the one-row sequence can raise ask, and only once its last highlight is being
        // removed.
        return { .leftWhiteRows = 1, .ask = m_Part1ExamActive };
    case 4:
        m_HighlightStep = 5;
        return { .copyRows = 2 };
    case 5:
        m_HighlightStep = 6;
        return { .rightWhiteRows = 2 };
    case 6:
        m_highlightRuns = false;
        return { .leftWhiteRows = 2 };
    default:
        return {};
    }
}

void PartOne::endHighlight()
{
    m_highlightRuns = false;
}

std::optional<QString> PartOne::startDemonstration(const PartOneInput &input)
{
    if (auto message = CheckPartOneInput(2, input))
        return message;
    // Set after the input check, so a refusal leaves the previous mode in place.
    m_mode = PartOneMode::Demonstration;
    startTransferOfBoth();
    m_demonstrationTicks = true;
    return std::nullopt;
}

// The steps are applied before the range test, so after a false return the members hold the values
// that went out of range. The mode stays Demonstration; only the ticks stop.
bool PartOne::demonstrationStep(const PartOneSteps &steps)
{
    m_Um1 = sig::Stepped(m_Um1, steps.dUm1);
    m_fi1 = sig::Stepped(m_fi1, steps.dfi1);
    m_Um2 = sig::Stepped(m_Um2, steps.dUm2);
    m_fi2 = sig::Stepped(m_fi2, steps.dfi2);
    if (!InRange1(m_Um1, m_fi1) || !InRange1(m_Um2, m_fi2)) {
        m_demonstrationTicks = false;
        return false;
    }
    startTransferOfBoth();
    return true;
}

// Affects the demonstration ticks alone; a highlight already running goes on to its end. Releasing
// turns the ticks on whatever the mode.
void PartOne::pause(bool down)
{
    m_demonstrationTicks = !down;
}

// Draws 4 and 90 give amplitude 5 and phase 90, stored as the second signal and copied to the
// first.
void PartOne::startCheck(int drawUm, int drawFi)
{
    m_mode = PartOneMode::Check;
    m_Part1ExamActive = true;
    m_Um2 = drawUm + 1;
    m_fi2 = drawFi;
    m_Um1 = m_Um2;
    m_fi1 = m_fi2;
}

void PartOne::startCheck(const sig::Draw &draw)
{
    // One statement per draw: the order is the exercise's.
    const int drawUm = draw(10);
    // As two arguments of one call the draws could run in either order, since C++ does not fix the
    // order of argument evaluation.
    const int drawFi = draw(361);
    startCheck(drawUm, drawFi);
}

QString PeriodText3()
{
    return sig::PeriodText(kFrequency);
}

QString ShiftText3(double fi)
{
    return sig::ShiftText(fi, kFrequency);
}

QString PartOne::periodText() const
{
    return PeriodText3();
}

// Uses the second signal's phase, which during a check is the drawn one, not the student's entry.
QString PartOne::shiftText() const
{
    return ShiftText3(m_fi2);
}

} // namespace stend3
