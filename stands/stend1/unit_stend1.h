#pragma once

// Stand 1, "Знакомство с гармоническими колебаниями": one harmonic voltage
// drawn as an oscillogram, with build mode, a timed demonstration and a
// knowledge check.

#include "stands/stend1/model1.h"
#include "toolkit/widgets/standwindow.h"

#include <QColor>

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
    explicit TForm_stend1(tk::Services &services, QWidget *parent = nullptr);
    ~TForm_stend1() override;

    // Event handlers, named after their control and event. FormClose is the
    // base's: closing a stand stops its timers (toolkit/widgets/standwindow.h).
    void FormActivate() override;
    void BitBtn_exitClick();
    void BitBtn_BuildDiagramClick();
    void BitBtn_demonstrationClick();
    void BitBtn_D_GoClick();
    void Timer_demonstrationTimer();
    void SpeedButton_D_PauseClick();
    void BitBtn_D_exitClick();
    void BitBtn_examinationClick();
    void BitBtn_Ex_exitClick();

    // The routines every activity shares.
    void ResetStand1();
    void DrawOscillogramAxes1(int unitCode, double timeStep, double voltStep);
    void DrawSignal1(int unitIndex, const QColor &color, double Um, double F, double fi);

    const stend1::Model1 &model() const { return m_model; }
    tk::Timer *Timer_demonstration = nullptr;

    // The controls the stand's mode makes usable, and the demonstration's
    // timer as the model says: the one place that switches them. Called
    // right after each model call that changes them, before any box opens,
    // and once more after every handler (toolkit/platform/handler.h).
    void applyState();

    // Where F1 opens the help: the section of the stand's knowledge check
    // (stands/checks.h), which is the stand's page.
    tk::HelpTopic helpTopic() const override;

private:
    std::unique_ptr<Ui::Form_stend1> ui;
    stend1::Model1 m_model;
};
