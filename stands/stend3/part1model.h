#pragma once

// Part one of stand 3 without a window: the two signals as last read or
// stepped, the state of its highlight sequence, its knowledge check, and
// whether its two timers run. The window reads its fields into this, calls
// it, switches its timers as it says and shows what it answers; a test
// steps it by calling highlightTick and demonstrationStep.

#include "signal/exercisedraws.h"
#include "stands/stend3/plots3.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace stend3 {

// The texts of the four right-hand fields, as typed.
struct PartOneInput {
    QString Um1;
    QString fi1;
    QString Um2;
    QString fi2;
};

// The steps of the four values, as the step lists give them.
struct PartOneSteps {
    double dUm1 = 0;
    double dfi1 = 0;
    double dUm2 = 0;
    double dfi2 = 0;
};

// What one tick of the highlight shows, for the rows 1 .. n it names (0:
// none): the right-hand texts copied into the left-hand fields, which take
// their row's colour; the right-hand fields white; the left-hand fields
// white. ask: "Вы довольны результатом?" follows.
struct Highlight1 {
    int copyRows = 0;
    int rightWhiteRows = 0;
    int leftWhiteRows = 0;
    bool ask = false;
};

// The period of the 50 Hz signals, and the time shift of a signal of phase
// fi, as part one's knowledge check shows them.
QString PeriodText3();
QString ShiftText3(double fi);

// What part one is doing; the reset brings it back to Build. The knowledge
// check begins when its window part is shown, before its exercise is drawn.
enum class PartOneMode : std::uint8_t { Build, Demonstration, Check };

class PartOne {
public:
    PartOneMode mode() const { return m_mode; }
    // The two signals as last read or stepped.
    double Um1() const { return m_Um1; }
    double fi1() const { return m_fi1; }
    double Um2() const { return m_Um2; }
    double fi2() const { return m_fi2; }
    // The state of the highlight sequence: 1-3 one signal, 4-6 both.
    std::uint32_t HighlightStep() const { return m_HighlightStep; }
    // The exercise of the knowledge check is drawn.
    bool Part1ExamActive() const { return m_Part1ExamActive; }
    // The demonstration runs (paused or not), from its start until the reset.
    bool DemoActive1() const { return m_mode == PartOneMode::Demonstration; }
    // The knowledge check is shown, from its start until the reset.
    bool ExamShown1() const { return m_mode == PartOneMode::Check; }

    // Whether the highlight (Timer_Mig, 250 ms) and the demonstration's step
    // (Timer_D1, 1000 ms) are due to tick.
    bool highlightRuns() const { return m_highlightRuns; }
    bool demonstrationTicks() const { return m_demonstrationTicks; }

    // Part one is running something that part two must not disturb.
    bool busy() const { return m_mode != PartOneMode::Build; }

    // The signals as the drawing routines take them.
    Signals3 signals3() const { return { m_Um1, m_fi1, m_Um2, m_fi2, m_Part1ExamActive }; }
    // The amplitude the oscillogram of both signals is scaled for.
    double largerAmplitude() const { return m_Um1 > m_Um2 ? m_Um1 : m_Um2; }

    // The state part of ResetStand3: both timers stopped, the check over;
    // the values and HighlightStep stay.
    void reset();

    // Reads signal 1 (and signal 2 with signalCount 2) and checks them in
    // order; the message of the first value out of range, if any. The values
    // are stored before they are checked.
    std::optional<QString> CheckPartOneInput(int signalCount, const PartOneInput &input);

    // "Построить первый график": the check of signal 1 and the one-signal
    // highlight; in the knowledge check both signals are drawn.
    std::optional<QString> build1(const PartOneInput &input);
    int build1SignalCount() const { return m_Part1ExamActive ? 2 : 1; }
    // "Построить оба графика одновременно".
    std::optional<QString> build2(const PartOneInput &input);

    // One tick of the highlight; states outside 1..6 show nothing.
    Highlight1 highlightTick();
    // Part two takes the surface over: a highlight under way ends.
    void endHighlight();

    // The demonstration: started from the read values, stepped once a
    // second (false when a value left its range: the demonstration ends),
    // and paused.
    std::optional<QString> startDemonstration(const PartOneInput &input);
    bool demonstrationStep(const PartOneSteps &steps);
    void pause(bool down);

    // The knowledge check: shown, then the exercise from the draws R(10) and
    // R(361), with the period and the time shift it shows.
    void showCheck() { m_mode = PartOneMode::Check; }
    void startCheck(int drawUm, int drawFi);
    // The same, drawing the two itself: the one way both the window and the
    // teacher's answer key set an exercise.
    void startCheck(const sig::Draw &draw);
    QString periodText() const;
    QString shiftText() const;

private:
    void startTransferOfBoth();

    double m_Um1 = 0;
    double m_fi1 = 0;
    double m_Um2 = 0;
    double m_fi2 = 0;
    std::uint32_t m_HighlightStep = 0;
    PartOneMode m_mode = PartOneMode::Build;
    bool m_Part1ExamActive = false;

    bool m_highlightRuns = false;
    bool m_demonstrationTicks = false;
};

} // namespace stend3
