#pragma once

// Stand 2's state and its transitions, without a window: the two signals as
// last read, stepped or drawn, the scale, the tick of the animated run and
// whether its timer is due, the two modes, and what a run start, a tick, a
// demonstration step and the knowledge check make of them. The window reads
// its controls into this, calls it, switches Timer_Build as it says, and
// draws and shows what it answers.

#include "signal/exercisedraws.h"
#include "stands/stend2/vectors2.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <optional>

namespace stend2 {

// What one tick draws, in this order: the first curve segment, the cleared
// vector diagram, the first vector, then (both signals) the second curve
// segment and the second vector over the first.
struct TickDrawing2 {
    bool firstRed = false; // the knowledge check's hidden graph alone
    QPoint firstFrom, firstTo, firstTip;
    bool second = false;
    QPoint secondFrom, secondTo, secondTip;
};

// What follows a tick.
enum class AfterTick2 {
    Running, // the run goes on
    Ended, // the run is complete and nothing follows
    DemonstrationStep, // the demonstration's next step is due
    AskSatisfied, // the student's graph of the knowledge check is complete
};

// The activity the stand is in; the reset brings it back to Build. A
// demonstration is first set up (its lists and choice usable), then runs
// once its play button has been accepted.
enum class Mode2 : std::uint8_t { Build, DemonstrationSetUp, DemonstrationRuns, Check };

class Model2 {
public:
    Mode2 mode() const { return m_mode; }
    bool DemoActive2() const { return m_mode == Mode2::DemonstrationSetUp || m_mode == Mode2::DemonstrationRuns; }
    bool ExamActive2() const { return m_mode == Mode2::Check; }
    PlotMode2 PlotMode() const { return m_plotMode; }
    int BuildStep() const { return m_buildStep; } // tick of the run, 1 .. 480
    // Whether the animated run's timer (Timer_Build, 10 ms) is due to tick:
    // a run is under way and the demonstration's pause is up.
    bool buildTicks() const { return m_runs && !m_paused; }
    double VoltStep() const { return m_voltStep; }
    // The signals as last read, stepped or drawn.
    const sig::Harmonic &first() const { return m_first; }
    const sig::Harmonic &second() const { return m_second; }
    double Um1() const { return m_first.Um; }
    double F1() const { return m_first.F; }
    double fi1() const { return m_first.fi; }
    double Um2() const { return m_second.Um; }
    double F2() const { return m_second.F; }
    double fi2() const { return m_second.fi; }
    // The signals of the run the time plot shows, taken when it starts: a
    // build whose inputs fail the check overwrites the signals but leaves
    // the trace.
    const ShownRun2 &ShownRun() const { return m_shownRun; }

    // The state part of ResetStand2: the stand back in build mode, the run
    // stopped at its first tick, the pause up; the signals, the scale and
    // PlotMode stay.
    void reset();

    // The input check on the values read from the six fields: stores the
    // first signal, and the second unless only the first is traced and the
    // first passed; sets VoltStep. The message of the first value out of
    // range, if any.
    std::optional<QString> CheckInputs2(const sig::Harmonic &read1, const sig::Harmonic &read2);

    // "Построить первый график" and "Построить оба графика одновременно":
    // the run under way stops, then PlotMode, the check, and in the
    // knowledge check the hidden signal beside the student's. No message: a
    // run is to start (startRun).
    std::optional<QString> buildFirst(const sig::Harmonic &read1);
    std::optional<QString> buildBoth(const sig::Harmonic &read1, const sig::Harmonic &read2);

    // A run starts at its first tick, with its record for the exported data.
    void startRun();
    // What tick BuildStep draws.
    TickDrawing2 tickDrawing() const;
    // Counts the tick drawn and says what follows it; a run that is
    // complete stops.
    AfterTick2 advance();

    // The demonstration: entered (after the reset), started from the read
    // values (firstOnly: "Только первый график"; the run under way stops
    // first), and stepped, which ends the run under way: false when a value
    // crossed its limit and the demonstration ends, true when the next run
    // is to start. The pause toggle, down or up, halts a run where it is and
    // lets it go on from the same tick.
    void startDemonstration();
    std::optional<QString> demonstrationGo(bool firstOnly, const sig::Harmonic &read1, const sig::Harmonic &read2);
    bool demonstrationStep(bool firstOnly, const sig::HarmonicSteps &steps1, const sig::HarmonicSteps &steps2);
    void pause(bool down) { m_paused = down; }

    // The knowledge check from the three draws R(10), R(4376), R(361):
    // the hidden signal, its scale, and its run record; the window starts
    // the run (startRun) once the empty plots are drawn.
    void startCheck(int drawUm, int drawF, int drawFi);
    // The same, drawing the three itself: the one way both the window and
    // the teacher's answer key set an exercise.
    void startCheck(const sig::Draw &draw);
    // The period T and the time shift ΔT the check shows.
    QString periodText() const;
    QString shiftText() const;
    // The answer to "Вы довольны результатом?": Yes ends the check (the
    // window resets the stand when this says true); No keeps both graphs and
    // the check.
    bool answerSatisfied(bool yes);

private:
    void recordRun();

    Mode2 m_mode = Mode2::Build;
    PlotMode2 m_plotMode = PlotMode2::Hidden;
    int m_buildStep = 1;
    bool m_runs = false;
    bool m_paused = false;
    sig::Harmonic m_first;
    sig::Harmonic m_second;
    double m_voltStep = 0;
    ShownRun2 m_shownRun;
};

} // namespace stend2
