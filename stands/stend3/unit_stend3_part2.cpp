// Part two of stand 3: a complex amplitude converted step by step between
// its exponential and its algebraic form, the demonstration of three
// examples, and the knowledge check of the conversion. What each state and
// phase does is the table of calc2.h; this file shows it in the window.

#include "stands/stend3/unit_stend3.h"

#include "stands/stend3/calc2.h"
#include "stands/stend3/plots3.h"
#include "ui_form_stend3.h"

#include "signal/harmonics.h"
#include "signal/numbertext.h"
#include "toolkit/canvas.h"
#include "toolkit/platform.h"
#include "toolkit/timer.h"

#include <array>

using stend3::Field2;
using stend3::kBlue;
using stend3::kRed;
using stend3::kWhite;
using stend3::SetFieldColor;
using stend3::SetFieldText;

namespace {

Ui::Form_stend3 *form3()
{
    return Form_stend3->form();
}

QLineEdit *Edit2(Field2 field)
{
    Ui::Form_stend3 *f = form3();
    switch (field) {
    case Field2::Uma1:
        return f->Edit2_1Uma;
    case Field2::Ump1:
        return f->Edit2_1Ump;
    case Field2::Uma2:
        return f->Edit2_2Uma;
    case Field2::Ump2:
        return f->Edit2_2Ump;
    case Field2::Um2:
        return f->Edit2_2Um;
    case Field2::Ump3:
        return f->Edit2_3Ump;
    case Field2::Uma3:
        return f->Edit2_3Uma;
    case Field2::fi3:
        return f->Edit2_3fi;
    case Field2::Um4:
        return f->Edit2_4Um;
    case Field2::fi4:
        return f->Edit2_4fi;
    case Field2::Um5:
        return f->Edit2_5Um;
    case Field2::fi5:
        return f->Edit2_5fi;
    case Field2::Uma5:
        return f->Edit2_5Uma;
    case Field2::Um6:
        return f->Edit2_6Um;
    case Field2::fi6:
        return f->Edit2_6fi;
    case Field2::Ump6:
        return f->Edit2_6Ump;
    case Field2::None:
        break;
    }
    return nullptr;
}

void EnableStarts(bool on)
{
    Ui::Form_stend3 *f = form3();
    for (QWidget *b : std::initializer_list<QWidget *> { f->BitBtn1_Build1, f->BitBtn1_Build2, f->BitBtn1_Demonstration,
             f->BitBtn1_examination, f->BitBtn2_Build1, f->BitBtn2_Build2, f->BitBtn2_Demonstration,
             f->BitBtn2_Examination })
        b->setEnabled(on);
}

// Part one's highlight may still run a few ticks after its build; part two
// takes the timer over, so that highlight ends here and leaves no field of
// part one coloured.
void EndPartOneHighlight()
{
    Form_stend3->Timer_Mig->setEnabled(false);
    Ui::Form_stend3 *f = form3();
    for (QLineEdit *e : { f->Edit1_Um1_L, f->Edit1_Um1_R, f->Edit1_fi1_L, f->Edit1_fi2_L, f->Edit1_fi1_R,
             f->Edit1_fi2_R, f->Edit1_Um2_L, f->Edit1_Um2_R })
        SetFieldColor(e, kWhite);
}

// The chosen pair marked for typing, the other pair emptied and locked.
void StartDirection(int direction)
{
    TForm_stend3 *w = Form_stend3;
    Ui::Form_stend3 *f = form3();
    EndPartOneHighlight();
    w->CalcMode = std::uint8_t(direction);
    EnableStarts(false);
    f->BitBtn2_Next->setEnabled(true);
    f->BitBtn2_reset->setEnabled(true);

    const bool fromExponential = direction == 1;
    const std::array<QLineEdit *, 2> exponential { f->Edit2_4fi, f->Edit2_4Um };
    const std::array<QLineEdit *, 2> algebraic { f->Edit2_1Uma, f->Edit2_1Ump };
    for (QLineEdit *e : fromExponential ? algebraic : exponential) {
        SetFieldText(e, QString());
        SetFieldColor(e, kWhite);
        e->setReadOnly(true);
    }
    for (QLineEdit *e : fromExponential ? exponential : algebraic)
        SetFieldColor(e, kBlue);

    stend3::ShowBox(tk::BoxKind::Information, stend3::kPromptMessage2);

    w->HighlightStep = fromExponential ? 10 : 70;
    w->Timer_Mig->setEnabled(true);
    w->CalcStep = fromExponential ? 1 : 7;
}

void DrawPlot2(stend3::Plot2 plot)
{
    switch (plot) {
    case stend3::Plot2::ProjectionUmp:
        DrawProjectionUmp3();
        break;
    case stend3::Plot2::ProjectionUma:
        DrawProjectionUma3();
        break;
    case stend3::Plot2::Vector:
        DrawVectors3(1);
        break;
    case stend3::Plot2::Curve:
        DrawComplexAmplitudeCurve3();
        break;
    case stend3::Plot2::None:
        break;
    }
}

void ClearPartTwoFields()
{
    for (int i = int(Field2::Uma1); i <= int(Field2::Ump6); ++i)
        SetFieldText(Edit2(Field2(i)), QString());
}

void SetUpExample(const stend3::Example2 &example)
{
    TForm_stend3 *w = Form_stend3;
    QLineEdit *first = Edit2(example.first);
    QLineEdit *second = Edit2(example.second);
    SetFieldColor(first, kBlue);
    SetFieldColor(second, kBlue);
    SetFieldText(first, example.firstText);
    SetFieldText(second, example.secondText);
    w->Um1 = example.Um1;
    w->fi1 = example.fi1;
    if (example.direction == 1) {
        DrawVectorAxes3();
        DrawTimeAxes3(w->Um1);
        DrawComplexAmplitudeCurve3();
    } else {
        DrawVectors3(1);
    }
    w->CalcMode = std::uint8_t(example.direction);
}

// The part of a phase after its wait (the whole phase when it has none).
void CompletePhase(std::uint32_t number)
{
    TForm_stend3 *w = Form_stend3;
    const stend3::Phase2 *phase = stend3::FindPhase2(number);
    if (phase->redrawAxes) {
        DrawVectorAxes3();
        DrawTimeAxes3(w->Um1);
    }
    if (phase->clearFields)
        ClearPartTwoFields();
    if (phase->example != 0)
        SetUpExample(stend3::DemoExamples2()[size_t(phase->example - 1)]);
    w->Demo2Step = std::uint8_t(number + 1);
    w->HighlightStep = phase->firstState;
    w->Timer_Mig->setEnabled(true);
}

} // namespace

void TForm_stend3::BitBtn2_Build1Click()
{
    StartDirection(1);
}

void TForm_stend3::BitBtn2_Build2Click()
{
    StartDirection(2);
}

void TForm_stend3::BitBtn2_NextClick()
{
    const stend3::StepRow2 row = stend3::StepRowOf2(CalcStep);
    if (!row.valid)
        return;
    if (row.read != stend3::Read2::None) {
        const bool direction1 = row.read == stend3::Read2::Direction1;
        const stend3::Reading2 reading = direction1
            ? stend3::ReadDirection1(ui->Edit2_4Um->text(), ui->Edit2_4fi->text())
            : stend3::ReadDirection2(ui->Edit2_1Uma->text(), ui->Edit2_1Ump->text());
        Um1 = reading.Um;
        fi1 = reading.fi;
        if (!reading.message.isEmpty()) {
            stend3::ShowBox(tk::BoxKind::Warning, reading.message);
            return;
        }
        DrawVectorAxes3();
        DrawTimeAxes3(Um1);
        if (direction1)
            DrawComplexAmplitudeCurve3();
        else
            DrawVectors3(1);
    }
    ui->BitBtn2_Next->setEnabled(false);
    CalcStep = row.calcStepAfter;
    HighlightStep = row.firstState;
    Timer_Mig->setEnabled(true);
}

void TForm_stend3::BitBtn2_resetClick()
{
    ResetStand3();
}

void TForm_stend3::HighlightPart2()
{
    const stend3::State2 *state = stend3::FindState2(HighlightStep);
    if (!state)
        return;
    for (Field2 f : state->white) {
        if (f != Field2::None)
            SetFieldColor(Edit2(f), kWhite);
    }
    for (Field2 f : state->blue) {
        if (f != Field2::None)
            SetFieldColor(Edit2(f), kBlue);
    }
    // A carry takes the text as it stands now, character for character.
    if (state->carryFrom != Field2::None)
        SetFieldText(Edit2(state->blue[0]), Edit2(state->carryFrom)->text());
    if (state->result != stend3::Result2::None)
        SetFieldText(Edit2(state->blue[0]), stend3::ResultText2(state->result, Um1, fi1));
    DrawPlot2(state->plot);

    const stend3::Successor2 next = stend3::SuccessorOf2(*state, Part2DemoActive, CalcMode);
    switch (next.action) {
    case stend3::Action2::Continue:
        HighlightStep = next.next;
        break;
    case stend3::Action2::Stop:
        Timer_Mig->setEnabled(false);
        ui->BitBtn2_Next->setEnabled(true);
        break;
    case stend3::Action2::Finish:
        Timer_Mig->setEnabled(false);
        stend3::ShowBox(tk::BoxKind::Information, stend3::kCalcDoneMessage2);
        ResetStand3();
        break;
    case stend3::Action2::Halt:
        Timer_Mig->setEnabled(false);
        break;
    case stend3::Action2::HandOver:
        Timer_Mig->setEnabled(false);
        RunDemo2Step();
        break;
    }
}

void TForm_stend3::BitBtn2_DemonstrationClick()
{
    ResetStand3();
    EnableStarts(false);
    ui->BitBtn2_D_Exit->setEnabled(true);
    ui->SpeedButton2_D_Pause->setEnabled(true);
    Demo2Step = 1;
    Part2DemoActive = true;
    Timer_Mig->setInterval(stend3::kDemoIntervalMs2);
    RunDemo2Step();
}

void TForm_stend3::RunDemo2Step()
{
    const stend3::Phase2 *phase = stend3::FindPhase2(Demo2Step);
    if (!phase)
        return;
    Timer_Mig->setEnabled(false);
    if (phase->finish) {
        stend3::ShowBox(tk::BoxKind::Information, stend3::kDemoDoneMessage2);
        ResetStand3();
        return;
    }
    if (phase->wait) {
        // The rest of the phase runs when the wait is over; a pause already
        // down holds the wait until it is released.
        Demo2Waiting = true;
        if (!ui->SpeedButton2_D_Pause->isChecked())
            Timer_Wait2->start(stend3::kDemoWaitMs2);
        return;
    }
    CompletePhase(Demo2Step);
}

void TForm_stend3::Timer_Wait2Timer()
{
    Timer_Wait2->stop();
    if (!Demo2Waiting)
        return;
    Demo2Waiting = false;
    CompletePhase(Demo2Step);
}

void TForm_stend3::SpeedButton2_D_PauseClick()
{
    const bool run = !ui->SpeedButton2_D_Pause->isChecked();
    // A wait released from a pause lasts its full second again.
    if (Demo2Waiting) {
        if (run)
            Timer_Wait2->start(stend3::kDemoWaitMs2);
        else
            Timer_Wait2->stop();
    } else {
        Timer_Mig->setEnabled(run);
    }
}

void TForm_stend3::BitBtn2_D_ExitClick()
{
    ResetStand3();
}

void TForm_stend3::BitBtn2_ExaminationClick()
{
    EndPartOneHighlight();
    EnableStarts(false);
    SetFieldText(ui->Edit3_Uma, QString());
    SetFieldText(ui->Edit3_Ump, QString());
    ui->GroupBox4->show();
    stend3::ShowBox(tk::BoxKind::Information, stend3::kExamMessage2);

    tk::randomize();
    Um1 = tk::random(4) + 1;
    fi1 = tk::random(361);
    DrawTimeAxes3(Um1);
    DrawVectorAxes3();
    DrawComplexAmplitudeCurve3();
    DrawVectors3(1);
    SetFieldText(ui->Edit3_Um, sig::NumberToText(Um1));
    SetFieldText(ui->Edit3_fi, sig::NumberToText(fi1));
}

void TForm_stend3::BitBtn3_buildClick()
{
    const double Ump = sig::TextToNumberDef(ui->Edit3_Ump->text(), 0);
    const double Uma = sig::TextToNumberDef(ui->Edit3_Uma->text(), 0);
    const QPoint end = stend3::AnswerEnd2(Uma, Ump, sig::AxisStep(Um1));
    tk::Canvas &c = ui->Image->canvas();
    c.setLineClip(stend3::kVectorArea);
    c.setPenStyle(tk::PenStyle::Solid);
    c.setPenColor(kRed);
    c.moveTo(stend3::kVectorOrigin.x(), stend3::kVectorOrigin.y());
    c.lineTo(end.x(), end.y());

    if (stend3::ShowBox(tk::BoxKind::Question, stend3::kSatisfiedMessage2) == tk::Answer::Yes) {
        ResetStand3();
        return;
    }
    DrawVectorAxes3();
    DrawVectors3(1);
    DrawTimeAxes3(Um1);
    DrawComplexAmplitudeCurve3();
}

void TForm_stend3::BitBtn3_exitClick()
{
    ResetStand3();
}
