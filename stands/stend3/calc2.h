#pragma once

// Part two of stand 3 as plain data and plain functions: the twelve-state
// steps of the conversion between Um·exp(±jφ) and ±Uma ± j·Ump, what the step
// button does at each step, how the inputs are read and checked, the texts
// of the results, the phases of the demonstration and the end of the
// student's vector in the knowledge check. The window only walks these.

#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>

namespace stend3 {

// The sixteen fields of part two, by formula line (1 to 6) and quantity.
enum class Field2 : std::uint8_t {
    None,
    Uma1,
    Ump1,
    Uma2,
    Ump2,
    Um2,
    Ump3,
    Uma3,
    fi3,
    Um4,
    fi4,
    Um5,
    fi5,
    Uma5,
    Um6,
    fi6,
    Ump6,
};

// The number a state writes into its (blue) result field.
enum class Result2 : std::uint8_t { None, Um, Fi, UmCos, UmSin };

// What a state adds to the plots.
enum class Plot2 : std::uint8_t { None, ProjectionUmp, ProjectionUma, Vector, Curve };

// How a state ends; resolved against the demonstration flag and the
// direction by Successor2.
enum class Flow2 : std::uint8_t {
    Next, // on to the following state
    NextInDemo, // the demonstration goes on, a manual step stops here
    HandOver, // the input fields are white again: the demonstration's next phase
    EndOfLine6, // state 34
    EndOfLine3, // state 69
    EndOfLine4, // state 79
};

// One tick of the highlight timer: first the fields that turn white, then
// those that turn blue; the first blue field takes the carried text or the
// result, if any; then the plot.
struct State2 {
    std::uint32_t number = 0;
    std::array<Field2, 2> white {};
    std::array<Field2, 2> blue {};
    Field2 carryFrom = Field2::None;
    Result2 result = Result2::None;
    Plot2 plot = Plot2::None;
    Flow2 flow = Flow2::Next;
};

inline constexpr std::uint32_t kFirstState2 = 10;
inline constexpr std::uint32_t kLastState2 = 79;

// The state of that number, or nullptr outside 10..79.
const State2 *FindState2(std::uint32_t number);

enum class Action2 : std::uint8_t {
    Continue, // HighlightStep := next, the timer keeps running
    Stop, // timer off, the step button usable again
    Finish, // timer off, "Расчет закончен.", reset
    Halt, // timer off, nothing else
    HandOver, // timer off, then the demonstration's next phase
};

// The direction of a calculation: from Um·exp(±jφ) to ±Uma ± j·Ump (the
// first start button), or back (the second); none before the first start.
enum class CalcMode2 : std::uint8_t { NotChosen, FromExponential, FromAlgebraic };

struct Successor2 {
    Action2 action = Action2::Halt;
    std::uint32_t next = 0; // for Continue
};

Successor2 SuccessorOf2(const State2 &state, bool demo, CalcMode2 direction);

// The step button: what it reads first, and where the step starts.
enum class Read2 : std::uint8_t { None, Direction1, Direction2 };
struct StepRow2 {
    bool valid = false;
    Read2 read = Read2::None;
    std::uint32_t calcStepAfter = 0;
    std::uint32_t firstState = 0;
};
StepRow2 StepRowOf2(std::uint32_t calcStep);

// The messages of part two, in the current language.
QString PromptMessage2();
QString BadParametersMessage2();
QString CalcDoneMessage2();
QString DemoDoneMessage2();

// Um and φ of the calculation, and the warning to show (empty when both are
// usable). Both values are kept even when the warning shows.
struct Reading2 {
    double Um = 0;
    double fi = 0;
    QString message;
};

// Um and φ as typed; an unreadable Um counts as 0, an unreadable φ as -1001.
Reading2 ReadDirection1(const QString &UmText, const QString &fiText);

// Um and φ of Uma + j·Ump: the modulus and the argument in degrees from -180
// to 180, so every quadrant comes back with its own signs; unreadable texts
// count as 10 000 000.
Reading2 ReadDirection2(const QString &UmaText, const QString &UmpText);

// The text a state writes for its result, from Um1 and fi1 as they stood
// after the first step; Um·cos φ and Um·sin φ are written from the extended
// product.
QString ResultText2(Result2 result, double Um1, double fi1);

// The demonstration: three fixed examples, set up by its phases 1 to 7.
struct Example2 {
    CalcMode2 direction = CalcMode2::FromExponential;
    Field2 first = Field2::None;
    Field2 second = Field2::None;
    QString firstText;
    QString secondText;
    double Um1 = 0;
    double fi1 = 0;
};
const std::array<Example2, 3> &DemoExamples2();

struct Phase2 {
    bool wait = false; // a second's pause first
    bool redrawAxes = false; // both plots cleared (the oscillogram for the current Um1)
    bool clearFields = false; // the sixteen fields emptied
    int example = 0; // 1..3 set up, 0 none
    std::uint32_t firstState = 0; // started on the timer
    bool finish = false; // "Демонстрация завершена." and the reset
};
inline constexpr int kDemoWaitMs2 = 1000;
// The highlight steps 250 ms apart, 500 ms in the demonstration.
inline constexpr int kIntervalMs2 = 250;
inline constexpr int kDemoIntervalMs2 = 500;

// The phase of that number, or nullptr outside 1..7.
const Phase2 *FindPhase2(std::uint32_t number);

// The end of the student's vector on the vector diagram for Uma + j·Ump at
// 25 pixels per step. A value far beyond the surface is pulled in along the
// vector's own direction before it becomes a pixel, so the drawn part keeps
// its slope and no conversion overflows.
QPoint AnswerEnd2(double Uma, double Ump, double step);

} // namespace stend3
