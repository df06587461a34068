#pragma once

// Stand 1's state and its transitions, without a window: the flags and the
// hidden values of the knowledge check, the curves the oscillogram shows,
// the checks of typed values, the steps of the demonstration and the answer
// to "Вы довольны результатом?". The window reads its controls into this,
// calls it, and draws and shows what it answers.

#include "signal/exercisedraws.h"
#include "signal/harmonics.h"
#include "signal/range.h"
#include "stands/stend1/oscillogram1.h"
#include "toolkit/drawing/plotdata.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace stend1 {

// The texts of the three fields of a row (build or demonstration start), as typed.
struct Texts1 {
    QString Um;
    QString F;
    QString fi;
};

// Ranges of the typed values, both ends included; amplitude and phase are
// those of every stand (signal/range.h). The frequency range applies to the
// number typed, whatever its unit.
inline constexpr sig::Range kFrequencyRange1 { 0.01, 999 };

// The texts read as numbers and checked in the order amplitude, frequency,
// phase: the message of the first that is not a number or lies outside its
// range, or the values.
struct Checked1 {
    std::optional<QString> message;
    sig::Harmonic values;
};
Checked1 CheckValues1(const Texts1 &typed);

// What a press of "Построить график" leads to.
struct Build1 {
    std::optional<QString> message; // shown in a warning box; nothing else happens
    sig::Harmonic values; // otherwise drawn in blue
    bool ask = false; // and then "Вы довольны результатом?" is asked
};

// What one tick of the demonstration does.
struct DemoTick1 {
    enum class Kind {
        Draw, // show and draw `values`
        Report, // a running value is not a number: show `report` in the error box
        Skip, // the same text that was reported already: nothing
        Limit, // a value crossed its range: the demonstration ends
    };
    Kind kind = Kind::Draw;
    sig::Harmonic values;
    QString report;
};

// How DrawSignal1 draws one curve: whether it clears the oscillogram and
// draws the axes for `scales` first, and the y of each point of the curve.
struct CurveDrawing1 {
    bool erase = false;
    Scales scales;
    std::array<int, kCurvePoints> ys {};
};

// The activity the stand is in; the reset brings it back to Build. A
// demonstration is first set up (its fields and lists usable), then runs
// once its play button has been accepted, and may be paused.
enum class Mode1 : std::uint8_t { Build, DemonstrationSetUp, DemonstrationRuns, DemonstrationPaused, Check };

class Model1 {
public:
    Mode1 mode() const { return m_mode; }
    bool ExamActive1() const { return m_mode == Mode1::Check; }
    // The next curve clears the oscillogram and redraws the axes although
    // the knowledge check runs.
    bool AxesDirty1() const { return m_axesDirty; }
    // The hidden graph of the knowledge check.
    double ExamUm1() const { return m_hidden.Um; } // volts
    double ExamF1() const { return m_hidden.F; } // hertz
    double ExamFi1() const { return m_hidden.fi; } // degrees
    // Whether the demonstration's timer (Timer_demonstration) is due to tick.
    bool demonstrationTicks() const { return m_mode == Mode1::DemonstrationRuns; }

    // The state part of ResetStand1: back to build mode (AxesDirty1 stays),
    // and a text reported during a demonstration may be reported again.
    void reset();
    // "Демонстрация": its fields and lists become usable.
    void setUpDemonstration();

    // "Построить график" with the build fields' texts.
    Build1 build(const Texts1 &typed) const;

    // The play button with the start fields' texts: the message of the
    // first bad value, if any; otherwise the sweep starts.
    std::optional<QString> demonstrationGo(const Texts1 &typed);
    // The pause toggle, down or up.
    void pause(bool down);
    // A tick: the running values are the build fields' texts, read strictly,
    // each plus its step. A text that is not a number is reported once; the
    // ticks that meet the same text again skip silently.
    DemoTick1 demonstrationStep(const Texts1 &running, const sig::HarmonicSteps &steps);

    // The knowledge check from the three draws R(10), R(999), R(361), in
    // this order: the hidden graph is 1..10 V, 1..999 Hz, 0..360 degrees.
    void startCheck(int drawUm, int drawF, int drawFi);
    // The same, drawing the three itself: the one way both the window and
    // the teacher's answer key set an exercise.
    void startCheck(const sig::Draw &draw);
    sig::Harmonic hiddenSignal() const { return m_hidden; }
    // The period T = 1 / ExamF1 and the time shift ΔT = ExamFi1 / (ExamF1 · 360)
    // shown to the student, in seconds.
    QString periodText() const;
    QString shiftText() const;
    // The answer to "Вы довольны результатом?": Yes ends the check (the
    // window resets the stand when this says true); No, or a box closed
    // without an answer, has the hidden graph drawn alone again.
    bool answerSatisfied(bool yes);

    // A curve in the given unit index (0 Hz, 1 kHz, 2 MHz), red or blue: its
    // scales (during the check those of the hidden graph), whether the
    // oscillogram is cleared first, and its points. Recorded as shown.
    CurveDrawing1 drawSignal(int unitIndex, bool red, const sig::Harmonic &s);

    // The oscillogram in words, for screen readers, and its data for the
    // export: the curves drawn since it was last cleared.
    QString description() const;
    tk::PlotData shownData(int surfaceWidth) const;

private:
    Mode1 m_mode = Mode1::Build;
    bool m_axesDirty = false;
    sig::Harmonic m_hidden;
    std::vector<ShownCurve1> m_shownCurves;
    // The error a tick reported last; empty once a tick read numbers.
    QString m_reportedError;
};

} // namespace stend1
