// Part two of stand 3 in the window: a complex amplitude converted step by
// step between its exponential and its algebraic form, the demonstration of
// three examples, and the knowledge check of the conversion. What each state
// and phase does is the table of calc2.h, played by part2model.h; this file
// shows it.

#include "stands/checks.h"
#include "stands/stend3/unit_stend3.h"

#include "ui_form_stend3.h"

#include "signal/harmonics.h"
#include "signal/numbertext.h"
#include "toolkit/drawing/canvas.h"
#include "toolkit/features/services.h"
#include "toolkit/platform/look.h"
#include "toolkit/teaching/texts.h"
#include "toolkit/widgets/fields.h"

#include <array>

using stend3::Field2;
using stend3::kBlue;
using stend3::kRed;
using stend3::kWhite;
using stend3::SetFieldColor;

// Maps a field of the state table to its line edit. Field2::None gives nullptr, so a caller
// working through table slots has to skip None before it uses the result.
QLineEdit *TForm_stend3::Edit2(Field2 field) const
{
    Ui::Form_stend3 *f = ui.get();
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

// The chosen pair marked for typing, the other pair emptied and locked.
void TForm_stend3::StartDirection(stend3::CalcMode2 direction)
{
    EndPartOneHighlight();
    m_partTwo.startDirection(direction);
    applyState();

    const bool fromExponential = direction == stend3::CalcMode2::FromExponential;
    const std::array<QLineEdit *, 2> exponential { ui->Edit2_4fi, ui->Edit2_4Um };
    const std::array<QLineEdit *, 2> algebraic { ui->Edit2_1Uma, ui->Edit2_1Ump };
    // The conditional picks the pair that was not chosen: FromExponential empties and locks
    // Edit2_1Uma and Edit2_1Ump, FromAlgebraic does the same to Edit2_4fi and Edit2_4Um. The loop
    // after it uses the opposite choice, so the two conditionals must stay mirrored.
    for (QLineEdit *e : fromExponential ? algebraic : exponential) {
        tk::setFieldText(e, QString());
        SetFieldColor(e, kWhite);
        e->setReadOnly(true);
    }
    for (QLineEdit *e : fromExponential ? exponential : algebraic)
        SetFieldColor(e, kBlue);

    services().informationOk(this, stend3::PromptMessage2());
    // The model hears of the prompt only after the box call has returned, and that can change what
    // is enabled, hence the second applyState.
    m_partTwo.directionPrompted();
    applyState();
}

void TForm_stend3::BitBtn2_Build1Click()
{
    StartDirection(stend3::CalcMode2::FromExponential);
}

void TForm_stend3::BitBtn2_Build2Click()
{
    StartDirection(stend3::CalcMode2::FromAlgebraic);
}

void TForm_stend3::BitBtn2_NextClick()
{
    // All four texts go in whatever the direction; the model picks the pair it needs and reports
    // through step.read whether it read one.
    const stend3::NextStep2 step = m_partTwo.next(
        { ui->Edit2_4Um->text(), ui->Edit2_4fi->text(), ui->Edit2_1Uma->text(), ui->Edit2_1Ump->text() });
    applyState();
    if (!step.message.isEmpty()) {
        services().warningYes(this, step.message);
        return;
    }
    if (!step.runs)
        return;
    // Only a step that took in new input redraws the surface; later steps leave the picture
    // standing for the highlight to add to. The axes come first because they are the empty
    // diagrams the curve or vector is drawn on.
    if (step.read != stend3::Read2::None) {
        DrawVectorAxes3();
        DrawTimeAxes3(m_partTwo.Um1());
        if (step.read == stend3::Read2::Direction1)
            DrawComplexAmplitudeCurve3();
        else
            DrawVectors3(1, m_partTwo.signals3());
    }
}

void TForm_stend3::BitBtn2_resetClick()
{
    ResetStand3();
}

void TForm_stend3::DrawPlot2(stend3::Plot2 plot)
{
    // The step comes from Um1, the same amplitude the callers pass to DrawTimeAxes3. No case here
    // redraws the axes, so they must already be on the surface.
    const double step = sig::AxisStep(m_partTwo.Um1());
    switch (plot) {
    case stend3::Plot2::ProjectionUmp:
        DrawProjection3(stend3::ProjectionUmp3(m_partTwo.Um1(), m_partTwo.fi1(), step));
        break;
    case stend3::Plot2::ProjectionUma:
        DrawProjection3(stend3::ProjectionUma3(m_partTwo.Um1(), m_partTwo.fi1(), step));
        break;
    case stend3::Plot2::Vector:
        DrawVectors3(1, m_partTwo.signals3());
        break;
    case stend3::Plot2::Curve:
        DrawComplexAmplitudeCurve3();
        break;
    case stend3::Plot2::None:
        break;
    }
}

void TForm_stend3::Timer_Mig2Timer()
{
    const stend3::Tick2 tick = m_partTwo.highlightTick();
    applyState();
    // A null state means this tick has nothing to show. The return comes after applyState so that
    // the timers still follow the model.
    const stend3::State2 *state = tick.state;
    if (!state)
        return;
    // White goes before blue, so a field listed in both ends up blue. Unused slots of either list
    // hold None.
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
        tk::setFieldText(Edit2(state->blue[0]), Edit2(state->carryFrom)->text());
    // A carry and a result both write to the first blue field, so a state that has either needs a
    // real field in blue[0]; if it had both, the result would replace the carried text.
    if (state->result != stend3::Result2::None)
        tk::setFieldText(Edit2(state->blue[0]), m_partTwo.resultText(state->result));
    DrawPlot2(state->plot);

    // The action comes last, so the final colours, text and plot are already set when the closing
    // box opens. HandOver passes control from the highlight back to the demonstration, which then
    // decides on its next phase.
    switch (tick.next.action) {
    case stend3::Action2::Continue:
    case stend3::Action2::Halt:
    case stend3::Action2::Stop: // the step button is usable again (applyState above)
        break;
    case stend3::Action2::Finish:
        services().informationOk(this, stend3::CalcDoneMessage2());
        ResetStand3();
        break;
    case stend3::Action2::HandOver:
        RunDemo2Step();
        break;
    }
}

void TForm_stend3::ClearPartTwoFields()
{
    // The loop relies on the enumerators from Uma1 to Ump6 being consecutive, without None among
    // them, and on Edit2 knowing each one. Only texts are emptied; colours stay.
    for (int i = int(Field2::Uma1); i <= int(Field2::Ump6); ++i)
        tk::setFieldText(Edit2(Field2(i)), QString());
}

void TForm_stend3::BitBtn2_DemonstrationClick()
{
    ResetStand3();
    m_partTwo.startDemonstration();
    applyState();
    RunDemo2Step();
}

void TForm_stend3::RunDemo2Step()
{
    // The pause button's state is handed over at each step, so the model can take a pause into
    // account before going on. Wait needs no work here: applyState starts the timer, and
    // Timer_Wait2Timer completes the phase later.
    const stend3::DemoAction2 action = m_partTwo.RunDemo2Step(ui->SpeedButton2_D_Pause->isChecked());
    applyState();
    switch (action) {
    case stend3::DemoAction2::Nothing:
    case stend3::DemoAction2::Wait:
        break;
    case stend3::DemoAction2::Finish:
        services().informationOk(this, stend3::DemoDoneMessage2());
        ResetStand3();
        break;
    case stend3::DemoAction2::Complete:
        CompletePhase();
        break;
    }
}

// The part of a phase after its wait (the whole phase when it has none).
void TForm_stend3::CompletePhase()
{
    // Reached either directly from RunDemo2Step on Complete or from Timer_Wait2Timer once the wait
    // has ended; a current phase is required, as the pointer is used at once.
    const stend3::Phase2 *phase = m_partTwo.currentPhase();
    // This runs before setUpExample, so the axes use the Um1 the model holds up to then; an
    // example from the exponential form draws them again below with its own amplitude.
    if (phase->redrawAxes) {
        DrawVectorAxes3();
        DrawTimeAxes3(m_partTwo.Um1());
    }
    if (phase->clearFields)
        ClearPartTwoFields();
    if (phase->example != 0) {
        // Phases number their examples from 1 and use 0 for none, so example 1 is element 0 of the
        // list. The clearing above has to come first, or it would wipe the two texts set here.
        const stend3::Example2 &example = stend3::DemoExamples2()[size_t(phase->example - 1)];
        QLineEdit *first = Edit2(example.first);
        QLineEdit *second = Edit2(example.second);
        SetFieldColor(first, kBlue);
        SetFieldColor(second, kBlue);
        tk::setFieldText(first, example.firstText);
        tk::setFieldText(second, example.secondText);
        // The model must hold the example before anything is drawn, since Um1 and signals3 below
        // are read from it.
        m_partTwo.setUpExample(example);
        if (example.direction == stend3::CalcMode2::FromExponential) {
            DrawVectorAxes3();
            DrawTimeAxes3(m_partTwo.Um1());
            DrawComplexAmplitudeCurve3();
        } else {
            DrawVectors3(1, m_partTwo.signals3());
        }
    }
    // Reported last, because the phase pointer and its settings are in use until here; applyState
    // then switches the timers for what follows.
    m_partTwo.phaseCompleted();
    applyState();
}

void TForm_stend3::Timer_Wait2Timer()
{
    // If the model answers false, the phase is not completed by this tick and the surface stays as
    // it is.
    const bool waited = m_partTwo.waitOver();
    applyState();
    if (waited)
        CompletePhase();
}

void TForm_stend3::SpeedButton2_D_PauseClick()
{
    m_partTwo.pause(ui->SpeedButton2_D_Pause->isChecked());
    applyState();
}

void TForm_stend3::BitBtn2_D_ExitClick()
{
    ResetStand3();
}

void TForm_stend3::BitBtn2_ExaminationClick()
{
    // Unlike part one's check, this start does not go through ResetStand3, so part one's highlight
    // is ended and the two answer fields are emptied here.
    EndPartOneHighlight();
    m_partTwo.showCheck();
    tk::setFieldText(ui->Edit3_Uma, QString());
    tk::setFieldText(ui->Edit3_Ump, QString());
    applyState();
    services().informationOk(this, tk::examStartMessage());

    const tk::Exercise exercise = services().startExercise(checks::Stand3PartTwo);
    // startCheck gives the model its exercise from the draw; the plots and the two given fields
    // below read Um1, fi1 and signals3 and so must follow it.
    m_partTwo.startCheck(services().draw());
    showExercise(exercise);
    DrawTimeAxes3(m_partTwo.Um1());
    DrawVectorAxes3();
    DrawComplexAmplitudeCurve3();
    DrawVectors3(1, m_partTwo.signals3());
    tk::setFieldText(ui->Edit3_Um, sig::NumberToText(m_partTwo.Um1()));
    tk::setFieldText(ui->Edit3_fi, sig::NumberToText(m_partTwo.fi1()));
}

void TForm_stend3::BitBtn3_buildClick()
{
    // Unreadable answers count as 0; there is nothing to refuse.
    const double Ump = sig::TextToNumberDef(ui->Edit3_Ump->text(), 0);
    const double Uma = sig::TextToNumberDef(ui->Edit3_Uma->text(), 0);
    const QPoint end = m_partTwo.answerEnd(Uma, Ump);
    tk::Canvas &c = ui->Image->canvas();
    // The answers are not limited in size, so the line's end can lie far out; the clip keeps the
    // red vector within the vector diagram.
    c.setLineClip(stend3::kVectorArea);
    c.setPenStyle(tk::PenStyle::Solid);
    c.setPenColor(kRed);
    c.moveTo(twoplots::kVectorOrigin.x(), twoplots::kVectorOrigin.y());
    c.lineTo(end.x(), end.y());

    if (services().askYesNo(this, tk::satisfiedQuestion())) {
        ResetStand3();
        return;
    }
    // On a "no" the check goes on: redrawing the empty diagrams and the exercise removes the red
    // answer, while the typed texts stay for correction.
    DrawVectorAxes3();
    DrawVectors3(1, m_partTwo.signals3());
    DrawTimeAxes3(m_partTwo.Um1());
    DrawComplexAmplitudeCurve3();
}

void TForm_stend3::BitBtn3_exitClick()
{
    ResetStand3();
}
