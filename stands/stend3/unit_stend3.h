#pragma once

// Stand 3, "Символическое представление гармонических колебаний": the
// complex (symbolic) form of a 50 Hz voltage. One drawing surface with the
// vector diagram and the oscillogram; part one ("Часть1") carries amplitude
// and phase of two time functions into their complex amplitudes, part two
// ("Часть2") converts a complex amplitude between its exponential and its
// algebraic form step by step.
//
// The window, its reset, the drawing routines and the highlight timer live in
// unit_stend3.cpp; part one's activities in unit_stend3_part1.cpp, part two's
// in unit_stend3_part2.cpp.

#include "toolkit/dialogs.h"

#include "toolkit/standwindow.h"
#include <QColor>

#include <QString>

#include <cstdint>
#include <memory>

class QLineEdit;
class QTimer;

namespace Ui {
class Form_stend3;
}
namespace tk {
class Timer;
}

class TForm_stend3 : public tk::StandWindow {
    Q_OBJECT

public:
    explicit TForm_stend3(QWidget *parent = nullptr);
    ~TForm_stend3() override;

    // The window (unit_stend3.cpp).
    void FormActivate() override;
    void FormClose() override;
    void BitBtn_ExitClick();
    // One tick of the highlight timer: states 1-6 go to part one, 10-79 to
    // part two, any other state does nothing.
    void Timer_MigTimer();

    // Part one (unit_stend3_part1.cpp).
    bool CheckPartOneInput(int signalCount);
    void BitBtn1_Build1Click();
    void BitBtn1_Build2Click();
    void BitBtn1_DemonstrationClick();
    void Timer_D1Timer();
    void SpeedButton1_D_PauseClick();
    void BitBtn1_D_exitClick();
    void BitBtn1_examinationClick();
    void BitBtn_Ex_ExitClick();
    void HighlightPart1(); // states 1-6

    // Part two (unit_stend3_part2.cpp).
    void BitBtn2_Build1Click();
    void BitBtn2_Build2Click();
    void BitBtn2_NextClick();
    void BitBtn2_resetClick();
    void BitBtn2_DemonstrationClick();
    void SpeedButton2_D_PauseClick();
    void BitBtn2_D_ExitClick();
    void RunDemo2Step();
    void Timer_Wait2Timer(); // the end of the demonstration's wait between examples
    void BitBtn2_ExaminationClick();
    void BitBtn3_buildClick();
    void BitBtn3_exitClick();
    void HighlightPart2(); // states 10-79

    Ui::Form_stend3 *form() const { return ui.get(); }
    tk::Timer *Timer_D1 = nullptr;
    tk::Timer *Timer_Mig = nullptr;
    // The second's wait between two examples of part two's demonstration:
    // a single-shot timer, so a stop, a close or a pause acts on the wait
    // itself. Not one of the window's controls.
    QTimer *Timer_Wait2 = nullptr;

    // Stand state: lives as long as the window, starts at zero; the reset
    // clears only the flags.
    double Um1 = 0;
    double fi1 = 0;
    double Um2 = 0;
    double fi2 = 0;
    std::uint32_t HighlightStep = 0;
    bool Part1ExamActive = false;
    bool Part2DemoActive = false;
    std::uint32_t CalcStep = 0;
    std::uint8_t CalcMode = 0;
    std::uint8_t Demo2Step = 0;
    bool Demo2Waiting = false; // part two's demonstration waits between examples

private:
    std::unique_ptr<Ui::Form_stend3> ui;
};

extern TForm_stend3 *Form_stend3;

void ResetStand3();

// The drawing routines of the surface `Image`.
void DrawVectorAxes3();
void DrawTimeAxes3(double amplitude);
void DrawVectors3(int signalCount);
void DrawCurves3(int signalCount);
// Part two's curve of the complex amplitude Um1, fi1: DrawCurves3(1), named
// U in the exported data, with Uma and Ump once the window shows them.
void DrawComplexAmplitudeCurve3();
// Part two's dotted projection lines of Um1, fi1 on the vector diagram, with
// their labels "Ump" and "Uma", at the scale of Um1.
void DrawProjectionUmp3();
void DrawProjectionUma3();

namespace stend3 {

inline const QColor kBlue(0, 0, 255);
inline const QColor kRed(255, 0, 0);
inline const QColor kWhite(255, 255, 255);

// A field's background colour (the highlight) and its text; a text longer
// than the field shows from its beginning.
void SetFieldColor(QLineEdit *edit, const QColor &color);
QColor FieldColor(const QLineEdit *edit);
void SetFieldText(QLineEdit *edit, const QString &text);

// Every message box of the stand, over its window: while it is open the
// stand's timers are held (toolkit/dialogs.h).
tk::Answer ShowBox(tk::BoxKind kind, const QString &text);

} // namespace stend3
