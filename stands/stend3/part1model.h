#pragma once

// Part one of stand 3 without a window: the two signals as last read or
// stepped, the state of its highlight sequence, its knowledge check, and its
// two timers. The window reads its fields into this, calls it, and shows
// what it answers.

#include "stands/stend3/plots3.h"

#include <QString>

#include <cstdint>
#include <optional>

class QObject;
namespace tk {
class Timer;
}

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

// The range warnings of part one: k 0..3 for the volts and degrees of U1,
// then of U2.
QString RangeMessage1(int k);

// An unreadable amplitude counts as 0, an unreadable phase as -1001: both
// fail their range, and the value stays in the state as the field gave it.
inline constexpr double kUnreadAmplitude1 = 0;
inline constexpr double kUnreadPhase1 = -1001;

class PartOne {
public:
    // The timers belong to owner, whose boxes hold them.
    explicit PartOne(QObject *owner);

    double Um1 = 0;
    double fi1 = 0;
    double Um2 = 0;
    double fi2 = 0;
    std::uint32_t HighlightStep = 0;
    bool Part1ExamActive = false;
    // The demonstration runs (paused or not), or the knowledge check does,
    // from its start until the reset.
    bool DemoActive1 = false;
    bool ExamShown1 = false;

    tk::Timer *Timer_Mig = nullptr; // the highlight, 250 ms
    tk::Timer *Timer_D1 = nullptr; // the demonstration's step, 1000 ms

    // Part one is running something that part two must not disturb.
    bool busy() const { return DemoActive1 || ExamShown1; }

    // The signals as the drawing routines take them.
    Signals3 signals3() const { return { Um1, fi1, Um2, fi2, Part1ExamActive }; }
    // The amplitude the oscillogram of both signals is scaled for.
    double largerAmplitude() const { return Um1 > Um2 ? Um1 : Um2; }

    // The state part of ResetStand3: both timers off, the check over; the
    // values and HighlightStep stay.
    void reset();

    // Reads signal 1 (and signal 2 with signalCount 2) and checks them in
    // order; the message of the first value out of range, if any. The values
    // are stored before they are checked.
    std::optional<QString> CheckPartOneInput(int signalCount, const PartOneInput &input);

    // "Построить первый график": the check of signal 1 and the one-signal
    // highlight; in the knowledge check both signals are drawn.
    std::optional<QString> build1(const PartOneInput &input);
    int build1SignalCount() const { return Part1ExamActive ? 2 : 1; }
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
    void showCheck() { ExamShown1 = true; }
    void startCheck(int drawUm, int drawFi);
    QString periodText() const;
    QString shiftText() const;

private:
    void startTransferOfBoth();
};

} // namespace stend3
