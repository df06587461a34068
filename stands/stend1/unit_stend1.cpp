#include "stands/stend1/unit_stend1.h"

#include "stands/stend1/oscillogram1.h"
#include "ui_form_stend1.h"

#include "signal/fperror.h"
#include "signal/numbertext.h"
#include "toolkit/access.h"
#include "toolkit/cursors.h"
#include "toolkit/dialogs.h"
#include "toolkit/handler.h"
#include "toolkit/jpeg.h"
#include "toolkit/platform.h"
#include "toolkit/timer.h"

TForm_stend1 *Form_stend1 = nullptr;

bool ExamActive1 = false;
bool AxesDirty1 = false;
double ExamUm1 = 0;
double ExamF1 = 0;
double ExamFi1 = 0;

namespace {

const QString kDemoEndMessage1 = QStringLiteral("Один из параметров достиг предела, демонстрация завершена.");
const QString kExamStartMessage1
    = QStringLiteral("Проверьте себя, по готовому графику определите его параметры, и постройте свой график. "
                     "Посмотрите насколько Ваш график отличается от исходного.");
const QString kSatisfiedQuestion = QStringLiteral("Вы довольны результатом?");

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// The curves the oscillogram shows since its last erase, for the data export.
std::vector<stend1::ShownCurve1> ShownCurves1;

// A build field that does not hold a number during the sweep is reported once
// per text. (No tick runs while its box is open: the box holds the timer.)
QString DemoReportedText1;

// The curves on the oscillogram since it was last cleared, for its
// accessible description.
QStringList DescribedCurves1;

// Like an edit control of the desktop, a field shows the beginning of a text
// that is longer than the field.
void SetText(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    edit->setCursorPosition(0);
}

Ui::Form_stend1 *form1()
{
    return Form_stend1->form();
}

} // namespace

TForm_stend1::TForm_stend1(QWidget *parent)
    : tk::StandWindow(parent)
    , ui(std::make_unique<Ui::Form_stend1>())
{
    Form_stend1 = this;
    ui->setupUi(this);
    tk::setUpWindow(this, 629, 632, tk::kWindowColor);
    // Every opening starts on the window's first control in tab order,
    // whatever had the focus when it was closed.
    setFirstControl(ui->BitBtn_demonstration, FirstFocus::EveryOpening);
    tk::showWholeText(ui->Edit_E_T);
    tk::showWholeText(ui->Edit_E_dT);

    ui->Image->canvas().setLineClip(stend1::kEraseArea1);
    tk::cursorsOf(ui->Image).setAreas({ stend1::CursorArea1(stend1::Scales {}) });

    ui->Image2->setPixmap(
        QPixmap::fromImage(tk::loadPicture(QStringLiteral(":/pictures/stend1_build_formula.jpg"), QSize(424, 53))));
    ui->Image3->setPixmap(
        QPixmap::fromImage(tk::loadPicture(QStringLiteral(":/pictures/stend1_formula.jpg"), QSize(317, 43))));
    ui->Image4->setPixmap(
        QPixmap::fromImage(tk::loadPicture(QStringLiteral(":/pictures/stend1_exam.jpg"), QSize(262, 103))));

    Timer_demonstration = new tk::Timer(1000, this);
    Timer_demonstration->setObjectName(QStringLiteral("Timer_demonstration"));

    connect(ui->BitBtn_exit, &QPushButton::clicked, this, tk::handler(this, &TForm_stend1::BitBtn_exitClick));
    connect(ui->BitBtn_BuildDiagram, &QPushButton::clicked, this,
        tk::handler(this, &TForm_stend1::BitBtn_BuildDiagramClick));
    connect(ui->BitBtn_demonstration, &QPushButton::clicked, this,
        tk::handler(this, &TForm_stend1::BitBtn_demonstrationClick));
    connect(ui->BitBtn_D_Go, &QPushButton::clicked, this, tk::handler(this, &TForm_stend1::BitBtn_D_GoClick));
    connect(ui->SpeedButton_D_Pause, &QToolButton::clicked, this,
        tk::handler(this, &TForm_stend1::SpeedButton_D_PauseClick));
    connect(ui->BitBtn_D_exit, &QPushButton::clicked, this, tk::handler(this, &TForm_stend1::BitBtn_D_exitClick));
    connect(
        ui->BitBtn_examination, &QPushButton::clicked, this, tk::handler(this, &TForm_stend1::BitBtn_examinationClick));
    connect(ui->BitBtn_Ex_exit, &QPushButton::clicked, this, tk::handler(this, &TForm_stend1::BitBtn_Ex_exitClick));
    connect(Timer_demonstration, &QTimer::timeout, this, tk::handler(this, &TForm_stend1::Timer_demonstrationTimer));

    ui->Image->setPlotDataSource([this] { return stend1::ShownData1(ShownCurves1, ui->Image->width()); });
}

TForm_stend1::~TForm_stend1()
{
    if (Form_stend1 == this)
        Form_stend1 = nullptr;
}

void TForm_stend1::FormActivate()
{
    ResetStand1();
}

void TForm_stend1::FormClose()
{
    Timer_demonstration->setEnabled(false);
}

void TForm_stend1::BitBtn_exitClick()
{
    close();
}

void ResetStand1()
{
    Ui::Form_stend1 *f = form1();
    tk::cursorsOf(f->Image).clearMarkers();
    ExamActive1 = false;
    SetText(f->Edit_B_Um, QStringLiteral("1"));
    SetText(f->Edit_B_F, QStringLiteral("1"));
    SetText(f->Edit_B_fi, QStringLiteral("0"));
    f->ComboBox_Build_Hz->setEnabled(true);
    f->ComboBox_Build_Hz->setCurrentIndex(0);
    f->BitBtn_BuildDiagram->setEnabled(true);

    DrawSignal1(0, kBlue, 1, 1, 0);

    f->ComboBox_demo_Hz->setCurrentIndex(0);
    f->ComboBox_demo_Hz->setEnabled(false);
    SetText(f->Edit_D_Um, QStringLiteral("1"));
    f->Edit_D_Um->setEnabled(false);
    SetText(f->Edit_D_F, QStringLiteral("1"));
    f->Edit_D_F->setEnabled(false);
    SetText(f->Edit_D_fi, QStringLiteral("0"));
    f->Edit_D_fi->setEnabled(false);

    f->ComboBox_D_dUm->setCurrentIndex(6);
    f->ComboBox_D_dUm->setEnabled(false);
    f->ComboBox_D_dF->setCurrentIndex(6);
    f->ComboBox_D_dF->setEnabled(false);
    f->ComboBox_D_dfi->setCurrentIndex(6);
    f->ComboBox_D_dfi->setEnabled(false);

    f->BitBtn_D_Go->setEnabled(false);
    f->SpeedButton_D_Pause->setEnabled(false);
    f->BitBtn_D_exit->setEnabled(false);

    f->Edit_E_T->clear();
    f->Edit_E_dT->clear();
    f->BitBtn_Ex_exit->setEnabled(false);

    f->BitBtn_BuildDiagram->setEnabled(true);
    f->BitBtn_demonstration->setEnabled(true);
    f->BitBtn_examination->setEnabled(true);

    Form_stend1->Timer_demonstration->setEnabled(false);
    f->SpeedButton_D_Pause->setChecked(false);

    DemoReportedText1.clear();
}

void DrawOscillogramAxes1(int unitCode, double timeStep, double voltStep)
{
    tk::Canvas &c = form1()->Image->canvas();
    c.moveTo(200, 5);
    c.lineTo(200, 265);
    c.moveTo(195, 15);
    c.lineTo(200, 5);
    c.moveTo(205, 15);
    c.lineTo(200, 5);

    c.moveTo(5, 135);
    c.lineTo(604, 135);
    c.moveTo(594, 130);
    c.lineTo(604, 135);
    c.moveTo(594, 140);
    c.lineTo(604, 135);

    c.textOut(210, 5, QStringLiteral("U(t),вольт"));
    c.textOut(576, 140, stend1::TimeUnitText1(unitCode));

    const auto timeTicks = stend1::TimeTicks1();
    const auto timeLabels = stend1::TimeLabels1(timeStep);
    for (size_t k = 0; k < timeTicks.size(); ++k) {
        c.moveTo(timeTicks[k].x1, timeTicks[k].y1);
        c.lineTo(timeTicks[k].x2, timeTicks[k].y2);
        c.textOut(timeLabels[k].x, timeLabels[k].y, timeLabels[k].text);
    }
    const auto voltTicks = stend1::VoltTicks1();
    const auto voltLabels = stend1::VoltLabels1(voltStep);
    for (size_t k = 0; k < voltTicks.size(); ++k) {
        c.moveTo(voltTicks[k].x1, voltTicks[k].y1);
        c.lineTo(voltTicks[k].x2, voltTicks[k].y2);
        c.textOut(voltLabels[k].x, voltLabels[k].y, voltLabels[k].text);
    }
    c.textOut(203, 140, QStringLiteral("0"));
}

void DrawSignal1(int unitIndex, const QColor &color, double Um, double F, double fi)
{
    std::optional<std::pair<double, double>> exam;
    if (ExamActive1)
        exam = std::make_pair(ExamUm1, ExamF1);
    const stend1::Scales scales = stend1::ChooseScales1(unitIndex, Um, F, exam);
    const double hertz = stend1::FrequencyInHertz1(unitIndex, F);

    tk::Canvas &c = form1()->Image->canvas();
    if (!ExamActive1 || AxesDirty1) {
        c.setPenColor(Qt::white);
        c.setBrushColor(Qt::white);
        c.rectangle(stend1::kEraseArea1.left(), stend1::kEraseArea1.top(), stend1::kEraseArea1.right() + 1,
            stend1::kEraseArea1.bottom() + 1);
        c.setPenColor(Qt::black);
        DrawOscillogramAxes1(scales.unitCode, scales.timeStep, scales.voltStep);
        tk::cursorsOf(form1()->Image).setAreas({ stend1::CursorArea1(scales) });
        AxesDirty1 = false;
        ShownCurves1.clear();
        DescribedCurves1.clear();
    }
    ShownCurves1.push_back({ scales, Um, hertz, fi, ExamActive1 && color == kRed });

    const auto ys = stend1::CurvePoints1(scales, Um, hertz, fi);
    c.moveTo(stend1::kCurveFirstX, ys[0]);
    c.setPenColor(color);
    for (int i = 0; i < stend1::kCurvePoints; ++i)
        c.lineTo(stend1::kCurveFirstX + i, ys[size_t(i)]);

    DescribedCurves1 << (ExamActive1 && color == kRed ? stend1::kHiddenCurveDescription1
                                                      : stend1::CurveDescription1(Um, hertz, fi));
    form1()->Image->setDescription(stend1::OscillogramDescription1(DescribedCurves1, scales));
}

void TForm_stend1::BitBtn_BuildDiagramClick()
{
    const double Um = sig::TextToNumberDef(ui->Edit_B_Um->text(), stend1::kDefaultUm);
    const double F = sig::TextToNumberDef(ui->Edit_B_F->text(), stend1::kDefaultF);
    const double fi = sig::TextToNumberDef(ui->Edit_B_fi->text(), stend1::kDefaultFi);
    const int unitIndex = ui->ComboBox_Build_Hz->currentIndex();

    if (const auto message = stend1::CheckValues1(Um, F, fi)) {
        tk::warningYes(this, *message);
        return;
    }
    DrawSignal1(unitIndex, kBlue, Um, F, fi);
    if (!ExamActive1)
        return;

    if (tk::askYesNo(this, kSatisfiedQuestion)) {
        ResetStand1();
        return;
    }
    AxesDirty1 = true;
    DrawSignal1(0, kRed, ExamUm1, ExamF1, ExamFi1);
}

void TForm_stend1::BitBtn_demonstrationClick()
{
    ui->ComboBox_demo_Hz->setEnabled(true);
    ui->Edit_D_Um->setEnabled(true);
    ui->Edit_D_F->setEnabled(true);
    ui->Edit_D_fi->setEnabled(true);
    ui->ComboBox_D_dUm->setEnabled(true);
    ui->ComboBox_D_dF->setEnabled(true);
    ui->ComboBox_D_dfi->setEnabled(true);
    ui->BitBtn_D_Go->setEnabled(true);
    ui->BitBtn_D_exit->setEnabled(true);

    ui->BitBtn_demonstration->setEnabled(false);
    ui->BitBtn_BuildDiagram->setEnabled(false);
    ui->BitBtn_examination->setEnabled(false);
}

void TForm_stend1::BitBtn_D_GoClick()
{
    const double Um = sig::TextToNumberDef(ui->Edit_D_Um->text(), stend1::kDefaultUm);
    const double F = sig::TextToNumberDef(ui->Edit_D_F->text(), stend1::kDefaultF);
    const double fi = sig::TextToNumberDef(ui->Edit_D_fi->text(), stend1::kDefaultFi);
    if (const auto message = stend1::CheckValues1(Um, F, fi)) {
        tk::warningYes(this, *message);
        return;
    }

    SetText(ui->Edit_B_Um, ui->Edit_D_Um->text());
    SetText(ui->Edit_B_F, ui->Edit_D_F->text());
    SetText(ui->Edit_B_fi, ui->Edit_D_fi->text());
    ui->ComboBox_Build_Hz->setCurrentIndex(ui->ComboBox_demo_Hz->currentIndex());

    ui->BitBtn_D_Go->setEnabled(false);
    ui->SpeedButton_D_Pause->setEnabled(true);
    ui->ComboBox_Build_Hz->setEnabled(false);

    BitBtn_BuildDiagramClick();
    DemoReportedText1.clear();
    Timer_demonstration->setEnabled(true);
}

void TForm_stend1::Timer_demonstrationTimer()
{
    // The build fields stay editable during the sweep. A field that does not
    // hold a number skips the tick; the student corrects it and the sweep
    // draws again at the next tick.
    double Um = 0;
    double F = 0;
    double fi = 0;
    try {
        Um = sig::TextToNumber(ui->Edit_B_Um->text());
        F = sig::TextToNumber(ui->Edit_B_F->text());
        fi = sig::TextToNumber(ui->Edit_B_fi->text());
    } catch (const sig::Error &e) {
        if (e.message() == DemoReportedText1)
            return;
        DemoReportedText1 = e.message();
        tk::errorBox(this, e.message());
        return;
    }
    DemoReportedText1.clear();

    const double dUm = sig::TextToNumber(ui->ComboBox_D_dUm->currentText());
    const double dF = sig::TextToNumber(ui->ComboBox_D_dF->currentText());
    const double dfi = sig::TextToNumber(ui->ComboBox_D_dfi->currentText());
    const double newUm = static_cast<double>(static_cast<long double>(Um) + dUm);
    const double newF = static_cast<double>(static_cast<long double>(F) + dF);
    const double newFi = static_cast<double>(static_cast<long double>(fi) + dfi);

    if (!stend1::AmplitudeInRange1(newUm) || !stend1::FrequencyInRange1(newF) || !stend1::PhaseInRange1(newFi)) {
        Timer_demonstration->setEnabled(false);
        BitBtn_D_exitClick();
        tk::informationOk(this, kDemoEndMessage1);
        return;
    }

    SetText(ui->Edit_B_fi, sig::NumberToText(newFi));
    SetText(ui->Edit_B_F, sig::NumberToText(newF));
    SetText(ui->Edit_B_Um, sig::NumberToText(newUm));
    DrawSignal1(ui->ComboBox_Build_Hz->currentIndex(), kBlue, newUm, newF, newFi);
}

void TForm_stend1::SpeedButton_D_PauseClick()
{
    Timer_demonstration->setEnabled(!ui->SpeedButton_D_Pause->isChecked());
}

void TForm_stend1::BitBtn_D_exitClick()
{
    ResetStand1();
}

void TForm_stend1::BitBtn_examinationClick()
{
    ui->BitBtn_demonstration->setEnabled(false);
    ui->BitBtn_Ex_exit->setEnabled(true);
    ui->ComboBox_Build_Hz->setEnabled(false);
    ui->BitBtn_examination->setEnabled(false);

    ExamActive1 = true;
    tk::randomize();
    AxesDirty1 = true;
    ExamUm1 = tk::random(10) + 1;
    ExamF1 = tk::random(999) + 1;
    ExamFi1 = tk::random(361);

    DrawSignal1(0, kRed, ExamUm1, ExamF1, ExamFi1);

    // Written as computed: a double in between could move the last digit.
    SetText(ui->Edit_E_T, sig::NumberToText(sig::CheckedResult(sig::CheckedDivide(1, ExamF1))));
    SetText(ui->Edit_E_dT,
        sig::NumberToText(sig::CheckedResult(sig::CheckedDivide(ExamFi1, static_cast<long double>(ExamF1) * 360))));

    tk::informationOk(this, kExamStartMessage1);
}

void TForm_stend1::BitBtn_Ex_exitClick()
{
    ResetStand1();
}
