#pragma once

// Stand 2, "Векторное представление гармонических колебаний": two harmonic
// voltages traced against time, one pixel column per timer tick, beside the
// rotating vectors whose vertical projections they are; with build mode, a
// stepping demonstration and a knowledge check.

#include "toolkit/standwindow.h"

#include <QElapsedTimer>

#include <cstdint>
#include <memory>

namespace Ui {
class Form_stend2;
}
namespace tk {
class Timer;
}

class TForm_stend2 : public tk::StandWindow {
    Q_OBJECT

public:
    explicit TForm_stend2(QWidget *parent = nullptr);
    ~TForm_stend2() override;

    // Event handlers, named after their control and event.
    void FormActivate() override;
    void FormClose() override;
    void BitBtn_exitClick();
    void BitBtn_Build_G1Click();
    void BitBtn_Build_G2Click();
    void Timer_BuildTimer();
    void BitBtn_DemonstrationClick();
    void BitBtn_D_GoClick();
    void BitBtn_D_NextClick();
    void SpeedButton_D_PauseClick();
    void BitBtn_D_StopClick();
    void BitBtn_examinationClick();
    void BitBtn_Ex_ExitClick();

    Ui::Form_stend2 *form() const { return ui.get(); }
    tk::Timer *Timer_Build = nullptr;
    // Switches Timer_Build on and starts the wall clock its ticks keep to.
    void EnableTimer_Build();

private:
    // What the timer's timeout runs: one tick, and more when the ticks have
    // fallen behind the wall clock.
    void TimerBuildTimeout();

    std::unique_ptr<Ui::Form_stend2> ui;
    QElapsedTimer m_tickClock;
    qint64 m_ticksSinceEnabled = 0;
};

extern TForm_stend2 *Form_stend2;

// Stand variables; in the stand's namespace, since their short names
// (Um1, F1, ...) would meet other stands' at link time.
namespace stend2 {
extern std::uint8_t PlotMode; // 0 the hidden graph alone, 1 the first signal, 2 both
extern int BuildStep; // tick of the run, 1 .. 480
extern double Um1, F1, fi1;
extern double Um2, F2, fi2;
extern double VoltStep;
extern bool DemoActive2;
extern bool ExamActive2;
} // namespace stend2

void ResetStand2();
bool CheckInputs2();
void DrawOscillogramAxes2(double step);
void DrawVectorAxes2();
void DemonstrationStep2();
