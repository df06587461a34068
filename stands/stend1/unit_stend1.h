#pragma once

// Stand 1, "Знакомство с гармоническими колебаниями": one harmonic voltage
// drawn as an oscillogram, with build mode, a timed demonstration and a
// knowledge check.

#include "toolkit/standwindow.h"
#include <QColor>

#include <QString>

#include <memory>

namespace Ui {
class Form_stend1;
}
namespace tk {
class Timer;
}

class TForm_stend1 : public tk::StandWindow {
    Q_OBJECT

public:
    explicit TForm_stend1(QWidget *parent = nullptr);
    ~TForm_stend1() override;

    // Event handlers, named after their control and event.
    void FormActivate() override;
    void FormClose() override;
    void BitBtn_exitClick();
    void BitBtn_BuildDiagramClick();
    void BitBtn_demonstrationClick();
    void BitBtn_D_GoClick();
    void Timer_demonstrationTimer();
    void SpeedButton_D_PauseClick();
    void BitBtn_D_exitClick();
    void BitBtn_examinationClick();
    void BitBtn_Ex_exitClick();

    Ui::Form_stend1 *form() const { return ui.get(); }
    tk::Timer *Timer_demonstration = nullptr;

private:
    std::unique_ptr<Ui::Form_stend1> ui;
};

extern TForm_stend1 *Form_stend1;

// Stand variables.
extern bool ExamActive1;
extern bool AxesDirty1;
extern double ExamUm1;
extern double ExamF1;
extern double ExamFi1;

void ResetStand1();
void DrawOscillogramAxes1(int unitCode, double timeStep, double voltStep);
void DrawSignal1(int unitIndex, const QColor &color, double Um, double F, double fi);
