#pragma once

// Part two of stand 3 without a window: the complex amplitude of the
// calculation, the step the step button performs next, the state of the
// highlight that plays each step, the demonstration's phase and wait, and
// the knowledge check's exercise; and whether its two timers run. What each
// state and phase does is the table of calc2.h; the window switches its
// timers as this says and shows it; a test steps it by calling
// highlightTick and waitOver.

#include "signal/exercisedraws.h"
#include "stands/stend3/calc2.h"
#include "stands/stend3/plots3.h"

#include <QString>

#include <cstdint>

namespace stend3 {

// The texts of the four input fields, as typed.
struct PartTwoInput {
    QString Um; // Edit2_4Um
    QString fi; // Edit2_4fi
    QString Uma; // Edit2_1Uma
    QString Ump; // Edit2_1Ump
};

// What the step button does.
struct NextStep2 {
    bool runs = false; // a step starts: the step button waits, the timer runs
    Read2 read = Read2::None; // the first step of a direction read its inputs
    QString message; // the warning of a refused reading
};

// One tick of the highlight: the state to show (nullptr: nothing), and what
// follows it; highlightRuns already says whether the highlight goes on.
struct Tick2 {
    const State2 *state = nullptr;
    Successor2 next;
};

// What a phase of the demonstration asks of the window.
enum class DemoAction2 : std::uint8_t {
    Nothing, // no such phase
    Finish, // "Демонстрация завершена." and the reset
    Wait, // the wait has begun; the rest of the phase follows it
    Complete, // the rest of the phase follows at once
};

// What part two is doing; the reset brings it back to Idle.
enum class PartTwoMode : std::uint8_t { Idle, Calculation, Demonstration, Check };

class PartTwo {
public:
    PartTwoMode mode() const { return m_mode; }
    // In a calculation: a step started by the step button is still being
    // played.
    bool stepRuns() const { return m_stepRuns; }
    // The complex amplitude of the calculation: as read at its first step,
    // or as the demonstration or the knowledge check set it.
    double Um1() const { return m_Um1; }
    double fi1() const { return m_fi1; }
    // The state the highlight shows next (calc2.h's table, 10-79).
    std::uint32_t HighlightStep() const { return m_HighlightStep; }
    bool Part2DemoActive() const { return m_mode == PartTwoMode::Demonstration; }
    // The step the step button performs next (StepRowOf2).
    std::uint32_t CalcStep() const { return m_CalcStep; }
    // The direction of the calculation.
    CalcMode2 CalcMode() const { return m_CalcMode; }
    // The demonstration's phase (FindPhase2).
    std::uint8_t Demo2Step() const { return m_Demo2Step; }
    // The demonstration waits between two examples.
    bool Demo2Waiting() const { return m_Demo2Waiting; }
    // A calculation was started, or the knowledge check was; the reset
    // ends either.
    bool CalcActive() const { return m_mode == PartTwoMode::Calculation; }
    bool ExamActive2() const { return m_mode == PartTwoMode::Check; }

    // Whether the highlight (Timer_Mig2) is due to tick, and how often: 250
    // ms, 500 ms in the demonstration; whether the demonstration's wait
    // between two examples (Timer_Wait2) runs.
    bool highlightRuns() const { return m_highlightRuns; }
    int highlightIntervalMs() const { return m_highlightIntervalMs; }
    bool waitRuns() const { return m_waitRuns; }

    // Part two is running something that part one must not disturb.
    bool busy() const { return m_mode != PartTwoMode::Idle; }

    // The complex amplitude as the drawing routines take it.
    Signals3 signals3() const { return { m_Um1, m_fi1, 0, 0, false }; }

    // The state part of ResetStand3: the timers stopped, the interval back
    // to 250 ms, the demonstration and the check over; the values, CalcStep,
    // CalcMode, Demo2Step and HighlightStep stay.
    void reset();

    // A start button: the direction chosen, and once its prompt is closed,
    // the highlight that unmarks the inputs and the first step.
    void startDirection(CalcMode2 direction);
    void directionPrompted();

    // The step button: performs step CalcStep, reading the inputs first at
    // the first step of a direction.
    NextStep2 next(const PartTwoInput &input);

    // One tick of the highlight.
    Tick2 highlightTick();
    // The text the state's result field shows.
    QString resultText(Result2 result) const { return ResultText2(result, m_Um1, m_fi1); }

    // The demonstration: started, then its phases one by one (paused: the
    // pause toggle is down), each completed by the window through
    // setUpExample and phaseCompleted; the end of a wait; the pause toggle.
    void startDemonstration();
    DemoAction2 RunDemo2Step(bool paused);
    const Phase2 *currentPhase() const { return FindPhase2(m_Demo2Step); }
    void setUpExample(const Example2 &example);
    void phaseCompleted();
    bool waitOver();
    void pause(bool down);

    // The knowledge check: shown, then the exercise from the draws R(4) and
    // R(361); the end of the student's vector for the typed Uma and Ump.
    void showCheck() { m_mode = PartTwoMode::Check; }
    void startCheck(int drawUm, int drawFi);
    // The same, drawing the two itself: the one way both the window and the
    // teacher's answer key set an exercise.
    void startCheck(const sig::Draw &draw);
    QPoint answerEnd(double Uma, double Ump) const;

private:
    double m_Um1 = 0;
    double m_fi1 = 0;
    std::uint32_t m_HighlightStep = 0;
    std::uint32_t m_CalcStep = 0;
    CalcMode2 m_CalcMode = CalcMode2::NotChosen;
    std::uint8_t m_Demo2Step = 0;
    bool m_Demo2Waiting = false;
    PartTwoMode m_mode = PartTwoMode::Idle;
    bool m_stepRuns = false;
    bool m_highlightRuns = false;
    int m_highlightIntervalMs = kIntervalMs2;
    bool m_waitRuns = false;
};

} // namespace stend3
