// Part one of stand 3 in the window: amplitude and phase of two time
// functions carried into their complex amplitudes. The build with its timed
// value transfer, the demonstration that steps the four values once a
// second, and the knowledge check with a hidden exercise; what each does to
// the values is part1model.h.

#include "stands/checks.h"
#include "stands/stend3/unit_stend3.h"

#include "ui_form_stend3.h"

#include "signal/numbertext.h"
#include "toolkit/features/services.h"
#include "toolkit/platform/look.h"
#include "toolkit/teaching/texts.h"
#include "toolkit/widgets/fields.h"

using stend3::kBlue;
using stend3::kRed;
using stend3::kWhite;
using stend3::SetFieldColor;

stend3::PartOneInput TForm_stend3::ReadPartOne() const
{
    return { ui->Edit1_Um1_R->text(), ui->Edit1_fi1_R->text(), ui->Edit1_Um2_R->text(), ui->Edit1_fi2_R->text() };
}

// Both signals drawn on the scale of the larger amplitude.
void TForm_stend3::DrawBothSignals()
{
    DrawVectorAxes3();
    DrawTimeAxes3(m_partOne.largerAmplitude());
    DrawVectors3(2, m_partOne.signals3());
    DrawCurves3(2, m_partOne.signals3());
}

// The right-hand fields in their signal's colour, at the start of the
// two-signal transfer into the complex amplitudes.
void TForm_stend3::MarkBothRows()
{
    SetFieldColor(ui->Edit1_Um1_R, kBlue);
    SetFieldColor(ui->Edit1_fi1_R, kBlue);
    SetFieldColor(ui->Edit1_Um2_R, kRed);
    SetFieldColor(ui->Edit1_fi2_R, kRed);
}

void TForm_stend3::BitBtn1_Build1Click()
{
    const std::optional<QString> refusal = m_partOne.build1(ReadPartOne());
    applyState();
    if (tk::warnRefused(this, refusal))
        return;
    // In the knowledge check the student's signal 1 in blue beside the
    // hidden exercise in red.
    const int count = m_partOne.build1SignalCount();
    DrawVectorAxes3();
    DrawTimeAxes3(count == 1 ? m_partOne.Um1() : m_partOne.largerAmplitude());
    DrawVectors3(count, m_partOne.signals3());
    DrawCurves3(count, m_partOne.signals3());
    SetFieldColor(ui->Edit1_Um1_R, kBlue);
    SetFieldColor(ui->Edit1_fi1_R, kBlue);
}

void TForm_stend3::BitBtn1_Build2Click()
{
    const std::optional<QString> refusal = m_partOne.build2(ReadPartOne());
    applyState();
    if (tk::warnRefused(this, refusal))
        return;
    DrawBothSignals();
    MarkBothRows();
}

void TForm_stend3::Timer_MigTimer()
{
    const stend3::Highlight1 h = m_partOne.highlightTick();
    applyState();
    QLineEdit *const right[] = { ui->Edit1_Um1_R, ui->Edit1_fi1_R, ui->Edit1_Um2_R, ui->Edit1_fi2_R };
    QLineEdit *const left[] = { ui->Edit1_Um1_L, ui->Edit1_fi1_L, ui->Edit1_Um2_L, ui->Edit1_fi2_L };
    // The copies take the texts as they are now, not the numbers read at the
    // click: what the student typed shows unchanged.
    for (int i = 0; i < 2 * h.copyRows; ++i) {
        tk::setFieldText(left[i], right[i]->text());
        SetFieldColor(left[i], i < 2 ? kBlue : kRed);
    }
    for (int i = 0; i < 2 * h.rightWhiteRows; ++i)
        SetFieldColor(right[i], kWhite);
    for (int i = 0; i < 2 * h.leftWhiteRows; ++i)
        SetFieldColor(left[i], kWhite);
    if (h.ask && services().askYesNo(this, tk::satisfiedQuestion()))
        ResetStand3();
}

void TForm_stend3::BitBtn1_DemonstrationClick()
{
    const std::optional<QString> refusal = m_partOne.startDemonstration(ReadPartOne());
    applyState();
    if (tk::warnRefused(this, refusal))
        return;
    DrawBothSignals();
    MarkBothRows();
}

void TForm_stend3::Timer_D1Timer()
{
    // The step items are number texts of the program's language, as the
    // window's first opening wrote them (toolkit/widgets/standwindow.h).
    const bool goesOn = m_partOne.demonstrationStep(
        { sig::TextToNumber(ui->ComboBox_Um1->currentText()), sig::TextToNumber(ui->ComboBox_fi1->currentText()),
            sig::TextToNumber(ui->ComboBox_Um2->currentText()), sig::TextToNumber(ui->ComboBox_fi2->currentText()) });
    applyState();

    tk::setFieldText(ui->Edit1_fi1_R, sig::NumberToText(m_partOne.fi1()));
    tk::setFieldText(ui->Edit1_fi2_R, sig::NumberToText(m_partOne.fi2()));
    tk::setFieldText(ui->Edit1_Um1_R, sig::NumberToText(m_partOne.Um1()));
    tk::setFieldText(ui->Edit1_Um2_R, sig::NumberToText(m_partOne.Um2()));

    if (!goesOn) {
        services().informationOk(this, tk::demoLimitMessage());
        ResetStand3();
        return;
    }
    MarkBothRows();
    DrawBothSignals();
}

void TForm_stend3::SpeedButton1_D_PauseClick()
{
    m_partOne.pause(ui->SpeedButton1_D_Pause->isChecked());
    applyState();
}

void TForm_stend3::BitBtn1_D_exitClick()
{
    ResetStand3();
}

void TForm_stend3::BitBtn1_examinationClick()
{
    ResetStand3();
    m_partOne.showCheck();
    applyState();
    services().informationOk(this, tk::examStartMessage());
    // The student's first entry is the amplitude of signal 1.
    ui->Edit1_Um1_R->setFocus(Qt::OtherFocusReason);

    const tk::Exercise exercise = services().startExercise(checks::Stand3PartOne);
    m_partOne.startCheck(services().draw());
    showExercise(exercise);

    DrawVectorAxes3();
    DrawTimeAxes3(m_partOne.Um1());
    DrawVectors3(1, m_partOne.signals3());
    DrawCurves3(1, m_partOne.signals3());

    tk::setFieldText(ui->Edit_Ex_T, m_partOne.periodText());
    tk::setFieldText(ui->Edit_Ex_dT, m_partOne.shiftText());
}

void TForm_stend3::BitBtn_Ex_ExitClick()
{
    ResetStand3();
}
