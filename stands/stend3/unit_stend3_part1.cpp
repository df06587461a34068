// Part one of stand 3: amplitude and phase of two time functions carried
// into their complex amplitudes. The build with its timed value transfer,
// the demonstration that steps the four values once a second, and the
// knowledge check with a hidden exercise.

#include "stands/stend3/unit_stend3.h"

#include "ui_form_stend3.h"

#include "signal/numbertext.h"
#include "toolkit/platform.h"
#include "toolkit/timer.h"

using stend3::kBlue;
using stend3::kRed;
using stend3::kWhite;
using stend3::SetFieldColor;
using stend3::SetFieldText;

namespace {

const QString kVoltsMessage1 = QStringLiteral(
    "Вы неправильно ввели количество вольт в функции U1. Это значение должно быть в интервале от 0,001 до 10000");
const QString kDegreesMessage1 = QStringLiteral(
    "Вы неправильно ввели количество градусов в функции U1. Это значение должно быть в интервале от -1000 до 1000");
const QString kVoltsMessage2 = QStringLiteral(
    "Вы неправильно ввели количество вольт в функции U2. Это значение должно быть в интервале от 0,001 до 10000");
const QString kDegreesMessage2 = QStringLiteral(
    "Вы неправильно ввели количество градусов в функции U2. Это значение должно быть в интервале от -1000 до 1000");
const QString kLimitMessage = QStringLiteral("Один из параметров достиг предела, демонстрация завершена.");
const QString kExamStartMessage
    = QStringLiteral("Проверьте себя, по готовому графику определите его параметры, и постройте свой график. "
                     "Посмотрите насколько Ваш график отличается от исходного.");
const QString kSatisfiedQuestion = QStringLiteral("Вы довольны результатом?");

constexpr double kDefaultAmplitude = 0;
constexpr double kDefaultPhase = -1001;

bool AmplitudeOutOfRange(double Um)
{
    return Um > 10000 || Um < 0.001;
}

bool PhaseOutOfRange(double fi)
{
    return fi > 1000 || fi < -1000;
}

double Accumulate(double value, double step)
{
    return static_cast<double>(static_cast<long double>(value) + step);
}

Ui::Form_stend3 *form3()
{
    return Form_stend3->form();
}

// Both signals drawn on the scale of the larger amplitude.
void DrawBothSignals()
{
    const TForm_stend3 *w = Form_stend3;
    DrawVectorAxes3();
    DrawTimeAxes3(w->Um1 > w->Um2 ? w->Um1 : w->Um2);
    DrawVectors3(2);
    DrawCurves3(2);
}

// The right-hand fields in their signal's colour, then the two-signal
// transfer into the complex amplitudes (states 4 to 6).
void StartTransferOfBoth()
{
    Ui::Form_stend3 *f = form3();
    SetFieldColor(f->Edit1_Um1_R, kBlue);
    SetFieldColor(f->Edit1_fi1_R, kBlue);
    SetFieldColor(f->Edit1_Um2_R, kRed);
    SetFieldColor(f->Edit1_fi2_R, kRed);
    Form_stend3->HighlightStep = 4;
    Form_stend3->Timer_Mig->setEnabled(true);
}

// Part two shares Um1, fi1 and the highlight timer, so its calculation,
// demonstration and knowledge check cannot start while part one's
// demonstration rewrites them; the reset makes them usable again.
void EnablePartTwoStarts(bool on)
{
    Ui::Form_stend3 *f = form3();
    f->BitBtn2_Build1->setEnabled(on);
    f->BitBtn2_Build2->setEnabled(on);
    f->BitBtn2_Demonstration->setEnabled(on);
    f->BitBtn2_Examination->setEnabled(on);
}

} // namespace

bool TForm_stend3::CheckPartOneInput(int signalCount)
{
    if (signalCount == 1 || signalCount == 2) {
        Um1 = sig::TextToNumberDef(ui->Edit1_Um1_R->text(), kDefaultAmplitude);
        fi1 = sig::TextToNumberDef(ui->Edit1_fi1_R->text(), kDefaultPhase);
    }
    if (AmplitudeOutOfRange(Um1)) {
        stend3::ShowBox(tk::BoxKind::Warning, kVoltsMessage1);
        return false;
    }
    if (PhaseOutOfRange(fi1)) {
        stend3::ShowBox(tk::BoxKind::Warning, kDegreesMessage1);
        return false;
    }
    if (signalCount == 2) {
        Um2 = sig::TextToNumberDef(ui->Edit1_Um2_R->text(), kDefaultAmplitude);
        fi2 = sig::TextToNumberDef(ui->Edit1_fi2_R->text(), kDefaultPhase);
        if (AmplitudeOutOfRange(Um2)) {
            stend3::ShowBox(tk::BoxKind::Warning, kVoltsMessage2);
            return false;
        }
        if (PhaseOutOfRange(fi2)) {
            stend3::ShowBox(tk::BoxKind::Warning, kDegreesMessage2);
            return false;
        }
    }
    return true;
}

void TForm_stend3::BitBtn1_Build1Click()
{
    if (!CheckPartOneInput(1))
        return;
    DrawVectorAxes3();
    if (!Part1ExamActive) {
        DrawTimeAxes3(Um1);
        DrawVectors3(1);
        DrawCurves3(1);
    } else {
        // The student's signal 1 in blue beside the hidden exercise in red.
        DrawTimeAxes3(Um1 > Um2 ? Um1 : Um2);
        DrawVectors3(2);
        DrawCurves3(2);
    }
    SetFieldColor(ui->Edit1_Um1_R, kBlue);
    SetFieldColor(ui->Edit1_fi1_R, kBlue);
    HighlightStep = 1;
    Timer_Mig->setEnabled(true);
}

void TForm_stend3::BitBtn1_Build2Click()
{
    if (!CheckPartOneInput(2))
        return;
    DrawBothSignals();
    StartTransferOfBoth();
}

void TForm_stend3::HighlightPart1()
{
    // The copies take the texts as they are now, not the numbers read at the
    // click: what the student typed shows unchanged.
    auto copyFirst = [this] {
        SetFieldText(ui->Edit1_Um1_L, ui->Edit1_Um1_R->text());
        SetFieldColor(ui->Edit1_Um1_L, kBlue);
        SetFieldText(ui->Edit1_fi1_L, ui->Edit1_fi1_R->text());
        SetFieldColor(ui->Edit1_fi1_L, kBlue);
    };
    switch (HighlightStep) {
    case 1:
        copyFirst();
        HighlightStep = 2;
        break;
    case 2:
        SetFieldColor(ui->Edit1_Um1_R, kWhite);
        SetFieldColor(ui->Edit1_fi1_R, kWhite);
        HighlightStep = 3;
        break;
    case 3:
        SetFieldColor(ui->Edit1_Um1_L, kWhite);
        SetFieldColor(ui->Edit1_fi1_L, kWhite);
        Timer_Mig->setEnabled(false);
        if (Part1ExamActive && stend3::ShowBox(tk::BoxKind::Question, kSatisfiedQuestion) == tk::Answer::Yes)
            ResetStand3();
        break;
    case 4:
        copyFirst();
        SetFieldText(ui->Edit1_Um2_L, ui->Edit1_Um2_R->text());
        SetFieldColor(ui->Edit1_Um2_L, kRed);
        SetFieldText(ui->Edit1_fi2_L, ui->Edit1_fi2_R->text());
        SetFieldColor(ui->Edit1_fi2_L, kRed);
        HighlightStep = 5;
        break;
    case 5:
        for (QLineEdit *e : { ui->Edit1_Um1_R, ui->Edit1_fi1_R, ui->Edit1_Um2_R, ui->Edit1_fi2_R })
            SetFieldColor(e, kWhite);
        HighlightStep = 6;
        break;
    case 6:
        for (QLineEdit *e : { ui->Edit1_Um1_L, ui->Edit1_fi1_L, ui->Edit1_Um2_L, ui->Edit1_fi2_L })
            SetFieldColor(e, kWhite);
        Timer_Mig->setEnabled(false);
        break;
    default:
        break;
    }
}

void TForm_stend3::BitBtn1_DemonstrationClick()
{
    if (!CheckPartOneInput(2))
        return;
    ui->SpeedButton1_D_Pause->setEnabled(true);
    ui->BitBtn1_D_exit->setEnabled(true);
    ui->BitBtn1_Demonstration->setEnabled(false);
    EnablePartTwoStarts(false);
    DrawBothSignals();
    StartTransferOfBoth();
    Timer_D1->setEnabled(true);
}

void TForm_stend3::Timer_D1Timer()
{
    // The step items are written with a decimal comma, which the number
    // reading takes whatever the locale.
    Um1 = Accumulate(Um1, sig::TextToNumber(ui->ComboBox_Um1->currentText()));
    fi1 = Accumulate(fi1, sig::TextToNumber(ui->ComboBox_fi1->currentText()));
    Um2 = Accumulate(Um2, sig::TextToNumber(ui->ComboBox_Um2->currentText()));
    fi2 = Accumulate(fi2, sig::TextToNumber(ui->ComboBox_fi2->currentText()));

    SetFieldText(ui->Edit1_fi1_R, sig::NumberToText(fi1));
    SetFieldText(ui->Edit1_fi2_R, sig::NumberToText(fi2));
    SetFieldText(ui->Edit1_Um1_R, sig::NumberToText(Um1));
    SetFieldText(ui->Edit1_Um2_R, sig::NumberToText(Um2));

    if (AmplitudeOutOfRange(Um1) || PhaseOutOfRange(fi1) || AmplitudeOutOfRange(Um2) || PhaseOutOfRange(fi2)) {
        Timer_D1->setEnabled(false);
        stend3::ShowBox(tk::BoxKind::Information, kLimitMessage);
        ResetStand3();
        return;
    }
    StartTransferOfBoth();
    DrawBothSignals();
}

void TForm_stend3::SpeedButton1_D_PauseClick()
{
    Timer_D1->setEnabled(!ui->SpeedButton1_D_Pause->isChecked());
}

void TForm_stend3::BitBtn1_D_exitClick()
{
    ResetStand3();
}

void TForm_stend3::BitBtn1_examinationClick()
{
    ResetStand3();
    for (QWidget *b : { static_cast<QWidget *>(ui->BitBtn1_Build2), static_cast<QWidget *>(ui->BitBtn1_Demonstration),
             static_cast<QWidget *>(ui->BitBtn1_examination) })
        b->setEnabled(false);
    EnablePartTwoStarts(false);
    ui->GroupBox3->show();
    stend3::ShowBox(tk::BoxKind::Information, kExamStartMessage);

    Part1ExamActive = true;
    tk::randomize();
    Um2 = tk::random(10) + 1;
    fi2 = tk::random(361);
    Um1 = Um2;
    fi1 = fi2;

    DrawVectorAxes3();
    DrawTimeAxes3(Um1);
    DrawVectors3(1);
    DrawCurves3(1);

    SetFieldText(ui->Edit_Ex_T, sig::NumberToText(0.02));
    SetFieldText(ui->Edit_Ex_dT, sig::NumberToText(static_cast<long double>(fi2) / 18000));
}

void TForm_stend3::BitBtn_Ex_ExitClick()
{
    ResetStand3();
}
