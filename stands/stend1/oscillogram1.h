#pragma once

// Scales, labels and curve points of stand 1's oscillogram, as plain values:
// the drawing routines only walk what these functions return.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace stend1 {

// Geometry of the 609 x 270 oscillogram.
inline constexpr int kOriginX = 200;
inline constexpr int kOriginY = 135;
inline constexpr int kPixelsPerTimeStep = 50;
inline constexpr int kPixelsPerVoltStep = 25;
inline constexpr int kCurveFirstX = 50;
inline constexpr int kCurvePoints = 601;

struct Scales {
    int unitCode = 0; // 0, -3, -6 or -9: seconds .. nanoseconds
    double timeStep = 0.1; // time per 50-pixel division, in that unit
    double voltStep = 0.25;
};

// Time per division for a frequency in its chosen unit.
double TimeStep1(double F);
// Power of ten of the time labels for a unit index (0 Hz, 1 kHz, 2 MHz).
int TimeUnitCode1(int unitIndex, double F);
double FrequencyInHertz1(int unitIndex, double F);
// "t, c", "t, мс", "t, мкс", "t, нс"; empty for any other code.
QString TimeUnitText1(int code);

// The scales DrawSignal1 chooses: from the curve's own values, or, during the
// knowledge check, from the hidden graph's amplitude and frequency in hertz.
Scales ChooseScales1(int unitIndex, double Um, double F, std::optional<std::pair<double, double>> examUmF);

struct AxisLabel {
    int x;
    int y;
    QString text;
};
struct Tick {
    int x1, y1, x2, y2;
};
std::vector<AxisLabel> TimeLabels1(double timeStep);
std::vector<AxisLabel> VoltLabels1(double voltStep);
std::vector<Tick> TimeTicks1();
std::vector<Tick> VoltTicks1();

// y of the curve at x = 50 + i for i = 0..600.
std::array<int, kCurvePoints> CurvePoints1(const Scales &scales, double Um, double hertz, double fi);

// What the oscillogram shows, in words, for screen readers: its curves since
// it was last cleared and the steps of its scales, e.g. "Осциллограмма:
// U(t) = 5·sin(2·π·50·t + 30°), шаг по напряжению 2,5 В, по времени 5 мс".
QString CurveDescription1(double Um, double hertz, double fi);
// The hidden graph of the knowledge check, described without its values.
extern const QString kHiddenCurveDescription1;
QString OscillogramDescription1(const QStringList &curves, const Scales &scales);

// Range checks of the build and demonstration inputs; the message of the
// first value out of range, in the order amplitude, frequency, phase.
inline constexpr double kDefaultUm = 0;
inline constexpr double kDefaultF = 0;
inline constexpr double kDefaultFi = -1001;
bool AmplitudeInRange1(double Um);
bool FrequencyInRange1(double F);
bool PhaseInRange1(double fi);
std::optional<QString> CheckValues1(double Um, double F, double fi);

extern const QString kAmplitudeMessage1;
extern const QString kFrequencyMessage1;
extern const QString kPhaseMessage1;

} // namespace stend1
