#pragma once

// Stand 3, "Символическое представление гармонических колебаний": the
// complex (symbolic) form of a 50 Hz voltage. One drawing surface with the
// vector diagram and the oscillogram; part one ("Часть1") carries amplitude
// and phase of two time functions into their complex amplitudes, part two
// ("Часть2") converts a complex amplitude between its exponential and its
// algebraic form step by step.
//
// Each part keeps its state in its model (part1model.h, part2model.h),
// which says when its timers run; the window owns the timers. The window,
// its reset, the drawing routines and the rule
// that one part's run keeps the other from starting live in unit_stend3.cpp;
// part one's handlers in unit_stend3_part1.cpp, part two's in
// unit_stend3_part2.cpp.

#include "stands/stend3/part1model.h"
#include "stands/stend3/part2model.h"
#include "stands/stend3/plots3.h"
#include "toolkit/widgets/standwindow.h"

#include <QColor>
#include <QString>

#include <memory>
#include <vector>

class QLineEdit;

namespace Ui {
class Form_stend3;
}
namespace tk {
class Timer;
}

namespace stend3 {

inline const QColor kBlue(0, 0, 255);
inline const QColor kRed(255, 0, 0);
inline const QColor kWhite(255, 255, 255);

// A field's background colour: the highlight.
void SetFieldColor(QLineEdit *edit, const QColor &color);
QColor FieldColor(const QLineEdit *edit);

} // namespace stend3

class TForm_stend3 : public tk::StandWindow {
    Q_OBJECT

public:
    explicit TForm_stend3(tk::Services &services, QWidget *parent = nullptr);
    ~TForm_stend3() override;

    // The window (unit_stend3.cpp).
    void FormActivate() override;
    void FormClose() override;
    void BitBtn_ExitClick();

    // Part one (unit_stend3_part1.cpp).
    void BitBtn1_Build1Click();
    void BitBtn1_Build2Click();
    void Timer_MigTimer(); // part one's highlight, states 1-6
    void BitBtn1_DemonstrationClick();
    void Timer_D1Timer();
    void SpeedButton1_D_PauseClick();
    void BitBtn1_D_exitClick();
    void BitBtn1_examinationClick();
    void BitBtn_Ex_ExitClick();

    // Part two (unit_stend3_part2.cpp).
    void BitBtn2_Build1Click();
    void BitBtn2_Build2Click();
    void BitBtn2_NextClick();
    void BitBtn2_resetClick();
    void Timer_Mig2Timer(); // part two's highlight, states 10-79
    void BitBtn2_DemonstrationClick();
    void SpeedButton2_D_PauseClick();
    void BitBtn2_D_ExitClick();
    void RunDemo2Step();
    void Timer_Wait2Timer(); // the end of the demonstration's wait between examples
    void BitBtn2_ExaminationClick();
    void BitBtn3_buildClick();
    void BitBtn3_exitClick();

    // The full reset every way back to the idle state goes through.
    void ResetStand3();

    // The drawing routines of the surface `Image`: the empty vector diagram,
    // the empty oscillogram for an amplitude, and the vectors and curves of
    // one or two signals.
    void DrawVectorAxes3();
    void DrawTimeAxes3(double amplitude);
    void DrawVectors3(int signalCount, const stend3::Signals3 &drawn);
    void DrawCurves3(int signalCount, const stend3::Signals3 &drawn);

    stend3::PartOne &partOne() { return m_partOne; }
    stend3::PartTwo &partTwo() { return m_partTwo; }

    // The timers, switched as the parts' models say (applyState).
    tk::Timer *Timer_Mig = nullptr; // part one's highlight, 250 ms
    tk::Timer *Timer_D1 = nullptr; // part one's demonstration step, 1000 ms
    tk::Timer *Timer_Mig2 = nullptr; // part two's highlight
    tk::Timer *Timer_Wait2 = nullptr; // part two's wait between two examples

    // The parts' modes as enabled and visible controls (one part's run keeps
    // the other part's starts disabled, and each run has its own buttons),
    // and each timer running exactly when its part's model says it is due:
    // the one place that switches them. Called right after each model call
    // that changes them, before any box opens, and once more after every
    // handler (toolkit/platform/handler.h).
    void applyState();

    // The section of the part in use, each part's that of its knowledge
    // check: a part's running check or demonstration first, then the part
    // holding the keyboard focus; the stand's page while neither is in use.
    tk::HelpTopic helpTopic() const override;

protected:
    // The part in use, or both while neither runs.
    QList<QWidget *> reportedFrames() const override;

private:
    // Part two takes the surface over from part one's build: the highlight
    // still under way ends, and no field of part one stays coloured.
    void EndPartOneHighlight();

    // Part one.
    stend3::PartOneInput ReadPartOne() const;
    void DrawBothSignals();
    void MarkBothRows();

    // Part two.
    QLineEdit *Edit2(stend3::Field2 field) const;
    void StartDirection(stend3::CalcMode2 direction);
    void DrawPlot2(stend3::Plot2 plot);
    void ClearPartTwoFields();
    void CompletePhase();
    // Part two's curve of the complex amplitude, named U in the exported
    // data, with Uma and Ump once the window shows them; its dotted
    // projection lines with their labels, at the scale of Um1.
    void DrawComplexAmplitudeCurve3();
    void DrawProjection3(const stend3::Projection &projection);

    // What the surface shows, for a screen reader and the exported data.
    void DescribeSurface3();
    void DescribeSignals3(int signalCount, const stend3::Signals3 &drawn);
    void DrawCurvesOf3(int signalCount, const stend3::Signals3 &drawn, bool complexAmplitude);
    void RecordCurve3(const stend3::ShownCurve3 &curve);
    tk::PlotData ShownData3() const;

    std::unique_ptr<Ui::Form_stend3> ui;
    stend3::PartOne m_partOne;
    stend3::PartTwo m_partTwo;
    QString m_scaleDescription;
    QString m_signalsDescription;
    // The curves on the oscillogram since its last erase, with the values
    // they were drawn from.
    std::vector<stend3::ShownCurve3> m_shownCurves;
};
