#pragma once

// Stand 2, "Векторное представление гармонических колебаний": two harmonic
// voltages traced against time, one pixel column per timer tick, beside the
// rotating vectors whose vertical projections they are; with build mode, a
// stepping demonstration and a knowledge check.

#include "stands/stend2/model2.h"
#include "toolkit/widgets/standwindow.h"

#include <QColor>
#include <QElapsedTimer>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace Ui {
class Form_stend2;
}
namespace tk {
class Timer;
}

class TForm_stend2 : public tk::StandWindow {
    Q_OBJECT

public:
    explicit TForm_stend2(tk::Services &services, QWidget *parent = nullptr);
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

    // The routines every activity shares.
    void ResetStand2();
    void DrawOscillogramAxes2(double step);
    void DrawVectorAxes2();
    void DemonstrationStep2();

    const stend2::Model2 &model() const { return m_model; }
    tk::Timer *Timer_Build = nullptr;

    // The controls the stand's mode makes usable, and Timer_Build as the
    // model says (a run switched on starts the wall clock its ticks keep
    // to): the one place that switches them. Called right after each model
    // call that changes them, before any box opens, and once more after
    // every handler (toolkit/platform/handler.h).
    void applyState();

    // The help's section on the window: its check's row names the page of
    // stand 2 (stands/checks.h).
    tk::HelpTopic helpTopic() const override;

private:
    // What the timer's timeout runs: one tick, and more when the ticks have
    // fallen behind the wall clock.
    void TimerBuildTimeout();
    // The start of every run from a button or from the demonstration.
    void StartRun2();
    void DescribePlot();
    void DrawVector(const QPoint &tip, const QColor &color);
    void DrawCurveSegment(const QPoint &from, const QPoint &to, const QColor &color);
    sig::Harmonic ReadFirst() const;
    sig::Harmonic ReadSecond() const;

    std::unique_ptr<Ui::Form_stend2> ui;
    stend2::Model2 m_model;
    QElapsedTimer m_tickClock;
    qint64 m_ticksSinceEnabled = 0;

    // The vectors the diagram shows now. Clearing the diagram on every tick
    // only has to undo these: drawing them white and restoring the axes and
    // labels under them gives exactly the pixels of a whole clear, at a
    // fraction of the cost and with a small repaint.
    struct DrawnVector {
        QPoint tip;
        QColor color;
    };
    std::array<DrawnVector, 2> m_drawnVectors;
    int m_drawnVectorCount = 0;
    bool m_vectorDiagramDrawn = false;
    // The angle labels with the boxes they cover on the surface.
    struct PlacedLabel {
        QRect box;
        QString text;
    };
    std::vector<PlacedLabel> m_angleLabels;
};
