#include "stands/stend2/unit_stend2.h"

#include "stands/stend2/vectors2.h"
#include "ui_form_stend2.h"

#include "signal/harmonics.h"
#include "signal/numbertext.h"
#include "toolkit/access.h"
#include "toolkit/dialogs.h"
#include "toolkit/handler.h"
#include "toolkit/jpeg.h"
#include "toolkit/platform.h"
#include "toolkit/surface.h"
#include "toolkit/timer.h"

#include <QApplication>
#include <QIcon>

#include <array>

TForm_stend2 *Form_stend2 = nullptr;

namespace stend2 {
std::uint8_t PlotMode = 0;
int BuildStep = 1;
double Um1 = 0, F1 = 0, fi1 = 0;
double Um2 = 0, F2 = 0, fi2 = 0;
double VoltStep = 0;
bool DemoActive2 = false;
bool ExamActive2 = false;
} // namespace stend2

using namespace stend2;

namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kKeyStripColor = tk::kWindowColor; // 14215660

// The vectors the diagram shows now. Clearing the diagram on every tick only
// has to undo these: drawing them white and restoring the axes and labels
// under them gives exactly the pixels of a whole clear, at a fraction of the
// cost and with a small repaint.
struct DrawnVector {
    QPoint tip;
    QColor color;
};
std::array<DrawnVector, 2> DrawnVectors2;
int DrawnVectorCount2 = 0;
bool VectorDiagramDrawn2 = false;

// The signals of the run the time plot shows, taken when it starts: a build
// whose inputs fail the check overwrites Um1 .. fi2 but leaves the trace.
// With BuildStep this is all the exported data needs, so the tick records
// nothing for it.
ShownRun2 ShownRun;

Ui::Form_stend2 *form2()
{
    return Form_stend2->form();
}

tk::Canvas &plotCanvas()
{
    return form2()->Image->canvas();
}

// Like an edit control of the desktop, a field shows the beginning of a text
// that is longer than the field.
void SetText(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    edit->setCursorPosition(0);
}

Signal2 FirstSignal()
{
    return { Um1, F1, fi1 };
}

Signal2 SecondSignal()
{
    return { Um2, F2, fi2 };
}

void RecordRun2()
{
    ShownRun = { PlotMode, FirstSignal(), SecondSignal(), ExamActive2 };
}

void StoreFirst(const Signal2 &s)
{
    Um1 = s.Um;
    F1 = s.F;
    fi1 = s.fi;
}

void StoreSecond(const Signal2 &s)
{
    Um2 = s.Um;
    F2 = s.F;
    fi2 = s.fi;
}

void Line(tk::Canvas &c, int x1, int y1, int x2, int y2)
{
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
}

// The axes of the vector diagram; with a clip, only the part inside it.
void DrawVectorAxisLines(tk::Canvas &c)
{
    Line(c, 110, 5, 110, 265);
    Line(c, 105, 15, 110, 5);
    Line(c, 115, 15, 110, 5);
    Line(c, 5, 135, 220, 135);
    Line(c, 210, 130, 220, 135);
    Line(c, 210, 140, 220, 135);
}

struct PlacedLabel {
    QRect box;
    QString text;
};

const std::vector<PlacedLabel> &AngleLabelBoxes(const tk::Canvas &c)
{
    static const std::vector<PlacedLabel> boxes = [&] {
        std::vector<PlacedLabel> out;
        for (const AxisLabel &l : AngleLabels2())
            out.push_back({ QRect(QPoint(l.x, l.y), c.textExtent(l.text)), l.text });
        return out;
    }();
    return boxes;
}

void DrawVector(tk::Canvas &c, const QPoint &tip, const QColor &color)
{
    c.setLineClip(kVectorArea);
    c.setPenColor(color);
    Line(c, kCentreX, kCentreY, tip.x(), tip.y());
    if (DrawnVectorCount2 < int(DrawnVectors2.size()))
        DrawnVectors2[size_t(DrawnVectorCount2++)] = { tip, color };
}

void DrawCurveSegment(tk::Canvas &c, const Signal2 &s, int n, const QColor &color)
{
    c.setLineClip(kTimeArea);
    c.setPenColor(color);
    const QPoint from = CurvePoint2(s, VoltStep, n - 1);
    const QPoint to = CurvePoint2(s, VoltStep, n);
    Line(c, from.x(), from.y(), to.x(), to.y());
}

// Gathers the changes of one tick into one rectangle per region and asks
// the surface to repaint those two once: a tick changes some dozen small
// rectangles, and each repaint request has its own cost.
class TickRepaint {
public:
    TickRepaint(tk::SurfaceWidget *surface)
        : m_surface(surface)
    {
        m_surface->canvas().setChangeNotifier([this](const QRect &r) {
            if (r.intersects(kVectorArea))
                m_vectors |= r;
            else
                m_curves |= r;
        });
    }
    ~TickRepaint()
    {
        tk::SurfaceWidget *surface = m_surface;
        surface->canvas().setChangeNotifier([surface](const QRect &r) { surface->update(r); });
        if (!m_vectors.isEmpty())
            surface->update(m_vectors);
        if (!m_curves.isEmpty())
            surface->update(m_curves);
    }
    TickRepaint(const TickRepaint &) = delete;
    TickRepaint &operator=(const TickRepaint &) = delete;

private:
    tk::SurfaceWidget *m_surface;
    QRect m_vectors;
    QRect m_curves;
};

void DescribePlot()
{
    form2()->Image->setAccessibleDescription(
        PlotDescription2(PlotMode, FirstSignal(), SecondSignal(), VoltStep, ExamActive2));
}

// The start of every run from a button or from the demonstration.
void StartRun2()
{
    BuildStep = 1;
    RecordRun2();
    DrawVectorAxes2();
    DrawOscillogramAxes2(VoltStep);
    DescribePlot();
    Form_stend2->EnableTimer_Build();
}

Signal2 ReadSignal(QLineEdit *Um, QLineEdit *F, QLineEdit *fi)
{
    return { sig::TextToNumberDef(Um->text(), kDefaultUm), sig::TextToNumberDef(F->text(), kDefaultF),
        sig::TextToNumberDef(fi->text(), kDefaultFi) };
}

void ShowSignal(const Signal2 &s, QLineEdit *Um, QLineEdit *F, QLineEdit *fi)
{
    SetText(Um, sig::NumberToText(s.Um));
    SetText(F, sig::NumberToText(s.F));
    SetText(fi, sig::NumberToText(s.fi));
}

} // namespace

TForm_stend2::TForm_stend2(QWidget *parent)
    : tk::StandWindow(parent)
    , ui(std::make_unique<Ui::Form_stend2>())
{
    Form_stend2 = this;
    ui->setupUi(this);
    tk::setUpWindow(this, 837, 712, QApplication::palette().color(QPalette::Button));
    setFirstControl(ui->BitBtn_Build_G1, FirstFocus::FirstOpening);
    tk::showWholeText(ui->Edit_Ex_T);
    tk::showWholeText(ui->Edit_Ex_dT);

    const QPixmap formula
        = QPixmap::fromImage(tk::loadPicture(QStringLiteral(":/pictures/stend2_formula.jpg"), QSize(317, 43)));
    const QPixmap first
        = QPixmap::fromImage(tk::loadPicture(QStringLiteral(":/pictures/stend2_u1.jpg"), QSize(372, 40)));
    const QPixmap second
        = QPixmap::fromImage(tk::loadPicture(QStringLiteral(":/pictures/stend2_u2.jpg"), QSize(370, 38)));
    ui->Image1->setPixmap(formula);
    ui->Image2->setPixmap(first);
    ui->Image4->setPixmap(first);
    ui->Image3->setPixmap(second);
    ui->Image5->setPixmap(second);
    ui->Image6->setPixmap(
        QPixmap::fromImage(tk::loadPicture(QStringLiteral(":/pictures/stend2_exam.jpg"), QSize(455, 50))));
    ui->BitBtn_D_Next->setIcon(QIcon(QStringLiteral(":/buttons/next.png")));
    // A label runs as wide as its text needs in the window font, from the
    // top-left corner it is given.
    for (QLabel *label : findChildren<QLabel *>()) {
        if (label->pixmap().isNull() && label->sizeHint().width() > label->width())
            label->resize(label->sizeHint().width(), label->height());
    }

    Timer_Build = new tk::Timer(kTimerIntervalMs, this);
    Timer_Build->setObjectName(QStringLiteral("Timer_Build"));

    connect(ui->BitBtn_exit, &QPushButton::clicked, this, tk::handler(this, &TForm_stend2::BitBtn_exitClick));
    connect(ui->BitBtn_Build_G1, &QPushButton::clicked, this, tk::handler(this, &TForm_stend2::BitBtn_Build_G1Click));
    connect(ui->BitBtn_Build_G2, &QPushButton::clicked, this, tk::handler(this, &TForm_stend2::BitBtn_Build_G2Click));
    connect(ui->BitBtn_Demonstration, &QPushButton::clicked, this,
        tk::handler(this, &TForm_stend2::BitBtn_DemonstrationClick));
    connect(ui->BitBtn_D_Go, &QPushButton::clicked, this, tk::handler(this, &TForm_stend2::BitBtn_D_GoClick));
    connect(ui->BitBtn_D_Next, &QPushButton::clicked, this, tk::handler(this, &TForm_stend2::BitBtn_D_NextClick));
    connect(ui->SpeedButton_D_Pause, &QToolButton::clicked, this,
        tk::handler(this, &TForm_stend2::SpeedButton_D_PauseClick));
    connect(ui->BitBtn_D_Stop, &QPushButton::clicked, this, tk::handler(this, &TForm_stend2::BitBtn_D_StopClick));
    connect(
        ui->BitBtn_examination, &QPushButton::clicked, this, tk::handler(this, &TForm_stend2::BitBtn_examinationClick));
    connect(ui->BitBtn_Ex_Exit, &QPushButton::clicked, this, tk::handler(this, &TForm_stend2::BitBtn_Ex_ExitClick));
    connect(Timer_Build, &QTimer::timeout, this, tk::handler(this, &TForm_stend2::TimerBuildTimeout));
    ui->Image->setPlotDataSource([] { return ShownData2(ShownRun, BuildStep); });
}

TForm_stend2::~TForm_stend2()
{
    if (Form_stend2 == this)
        Form_stend2 = nullptr;
    // A later window starts from a blank surface.
    DrawnVectorCount2 = 0;
    VectorDiagramDrawn2 = false;
}

void TForm_stend2::EnableTimer_Build()
{
    m_tickClock.start();
    m_ticksSinceEnabled = 0;
    Timer_Build->setEnabled(true);
}

void TForm_stend2::TimerBuildTimeout()
{
    // A timeout that comes late (a busy machine, a slow repaint) would
    // stretch the run for good: Qt schedules the next one from the late
    // moment. The ticks keep to the wall clock instead, catching up a few at
    // a time, so that the trace never jumps; after a stall of half a second
    // or more (the machine suspended, say) the lost time is given up.
    constexpr int kMostTicksAtOnce = 5;
    constexpr qint64 kGiveUpTicks = 50;
    qint64 due = m_tickClock.elapsed() / kTimerIntervalMs;
    if (due - m_ticksSinceEnabled > kGiveUpTicks) {
        m_tickClock.start();
        m_ticksSinceEnabled = 0;
        due = 0;
    }
    int drawn = 0;
    do {
        // Counted first: a tick that ends the run may start the next one,
        // which counts from zero.
        ++m_ticksSinceEnabled;
        ++drawn;
        Timer_BuildTimer();
    } while (Timer_Build->isActive() && m_ticksSinceEnabled < due && drawn < kMostTicksAtOnce);
}

void TForm_stend2::FormActivate()
{
    ResetStand2();

    tk::Canvas &c = ui->Image_Line->canvas();
    c.setPenColor(kBlue);
    c.setBrushColor(kBlue);
    c.rectangle(1, 1, 372, 5);
    c.setPenColor(kRed);
    c.setBrushColor(kRed);
    c.rectangle(400, 1, 770, 5);
    // Only the white background takes the colour: after the first opening
    // the corner is no longer white and the fill leaves the strip as it is.
    if (c.pixel(0, 0) == qRgb(255, 255, 255)) {
        c.setBrushColor(kKeyStripColor);
        c.floodFill(0, 0);
    }
}

void TForm_stend2::FormClose()
{
    ResetStand2();
}

void TForm_stend2::BitBtn_exitClick()
{
    ResetStand2();
    close();
}

void ResetStand2()
{
    Ui::Form_stend2 *f = form2();
    // Off first: nothing below can let a tick in, but a reset never leaves
    // a run going whatever happens.
    Form_stend2->Timer_Build->setEnabled(false);

    SetText(f->Edit_Um1, QStringLiteral("1"));
    SetText(f->Edit_F1, QStringLiteral("0,1"));
    SetText(f->Edit_fi1, QStringLiteral("0"));
    SetText(f->Edit_Um2, QStringLiteral("1"));
    SetText(f->Edit_F2, QStringLiteral("0,1"));
    SetText(f->Edit_fi2, QStringLiteral("90"));

    f->BitBtn_Build_G1->setEnabled(true);
    f->BitBtn_Build_G2->setEnabled(true);

    DrawOscillogramAxes2(kResetVoltStep);
    DrawVectorAxes2();
    f->Image->setAccessibleDescription(EmptyPlotDescription2());

    const std::pair<QComboBox *, int> lists[] = {
        { f->ComboBox_dUm1, 6 },
        { f->ComboBox_dF1, 5 },
        { f->ComboBox_dfi1, 6 },
        { f->ComboBox_dUm2, 6 },
        { f->ComboBox_dF2, 2 },
        { f->ComboBox_dfi2, 2 },
    };
    for (const auto &[list, item] : lists) {
        list->setCurrentIndex(item);
        list->setEnabled(false);
    }

    f->BitBtn_D_Go->setEnabled(false);
    f->SpeedButton_D_Pause->setEnabled(false);
    f->BitBtn_D_Stop->setEnabled(false);
    f->BitBtn_D_Next->setEnabled(false);
    f->SpeedButton_D_Pause->setChecked(false);

    f->RadioButton_1->setEnabled(false);
    f->RadioButton_2->setEnabled(false);

    f->Edit_Ex_T->clear();
    f->Edit_Ex_dT->clear();

    f->BitBtn_Ex_Exit->setEnabled(false);
    f->BitBtn_Demonstration->setEnabled(true);
    f->BitBtn_examination->setEnabled(true);

    DemoActive2 = false;
    ExamActive2 = false;
    BuildStep = 1;
}

void DrawOscillogramAxes2(double step)
{
    tk::Canvas &c = plotCanvas();
    c.setLineClip(kTimeArea);
    c.setPenColor(Qt::white);
    c.setBrushColor(Qt::white);
    c.rectangle(221, 1, 820, 270);

    c.setPenColor(Qt::black);
    Line(c, 320, 5, 320, 265);
    Line(c, 315, 15, 320, 5);
    Line(c, 325, 15, 320, 5);
    Line(c, 240, 135, 815, 135);
    Line(c, 805, 130, 815, 135);
    Line(c, 805, 140, 815, 135);

    c.textOut(330, 5, QStringLiteral("U(t),вольт"));
    c.textOut(800, 140, QStringLiteral("t, c"));

    const auto timeTicks = TimeTicks2();
    const auto timeLabels = TimeLabels2();
    for (size_t k = 0; k < timeTicks.size(); ++k) {
        Line(c, timeTicks[k].x1, timeTicks[k].y1, timeTicks[k].x2, timeTicks[k].y2);
        c.textOut(timeLabels[k].x, timeLabels[k].y, timeLabels[k].text);
    }
    const auto voltTicks = VoltTicks2();
    const auto voltLabels = VoltLabels2(step);
    for (size_t k = 0; k < voltTicks.size(); ++k) {
        Line(c, voltTicks[k].x1, voltTicks[k].y1, voltTicks[k].x2, voltTicks[k].y2);
        c.textOut(voltLabels[k].x, voltLabels[k].y, voltLabels[k].text);
    }
    c.textOut(323, 140, QStringLiteral("0"));
}

void DrawVectorAxes2()
{
    tk::Canvas &c = plotCanvas();
    c.setBrushColor(Qt::white);
    if (!VectorDiagramDrawn2) {
        c.setLineClip(kVectorArea);
        c.setPenColor(Qt::white);
        c.rectangle(1, 1, 221, 270);
        c.setPenColor(Qt::black);
        DrawVectorAxisLines(c);
        for (const PlacedLabel &l : AngleLabelBoxes(c))
            c.textOut(l.box.x(), l.box.y(), l.text);
        VectorDiagramDrawn2 = true;
        DrawnVectorCount2 = 0;
        return;
    }

    // Undo the vectors drawn since: white over them, then the axes and the
    // labels they crossed, within their bounding box only.
    QRect damaged;
    c.setLineClip(kVectorArea);
    c.setPenColor(Qt::white);
    for (int k = 0; k < DrawnVectorCount2; ++k) {
        const QPoint tip = DrawnVectors2[size_t(k)].tip;
        Line(c, kCentreX, kCentreY, tip.x(), tip.y());
        damaged |= QRect(QPoint(std::min(kCentreX, tip.x()), std::min(kCentreY, tip.y())),
            QPoint(std::max(kCentreX, tip.x()), std::max(kCentreY, tip.y())));
    }
    DrawnVectorCount2 = 0;
    damaged &= kVectorArea;
    if (damaged.isEmpty())
        return;
    c.setLineClip(damaged);
    c.setPenColor(Qt::black);
    DrawVectorAxisLines(c);
    c.setLineClip(kVectorArea);
    for (const PlacedLabel &l : AngleLabelBoxes(c)) {
        if (l.box.intersects(damaged))
            c.textOut(l.box.x(), l.box.y(), l.text);
    }
}

bool CheckInputs2()
{
    Ui::Form_stend2 *f = form2();
    const Signal2 first = ReadSignal(f->Edit_Um1, f->Edit_F1, f->Edit_fi1);
    StoreFirst(first);
    if (const auto message = CheckSignal2(1, first)) {
        tk::warningYes(Form_stend2, *message);
        return false;
    }
    VoltStep = sig::AxisStep(Um1);
    if (PlotMode == 1)
        return true;

    const Signal2 second = ReadSignal(f->Edit_Um2, f->Edit_F2, f->Edit_fi2);
    StoreSecond(second);
    if (const auto message = CheckSignal2(2, second)) {
        tk::warningYes(Form_stend2, *message);
        return false;
    }
    if (sig::AxisStep(Um2) > sig::AxisStep(Um1))
        VoltStep = sig::AxisStep(Um2);
    return true;
}

void TForm_stend2::BitBtn_Build_G1Click()
{
    Timer_Build->setEnabled(false);
    PlotMode = 1;
    if (!CheckInputs2())
        return;
    if (ExamActive2) {
        // The hidden signal, kept as the second one, is traced beside the
        // student's answer on the scale of the larger of the two.
        PlotMode = 2;
        VoltStep = VoltStepFor2(Um1, Um2);
    }
    StartRun2();
}

void TForm_stend2::BitBtn_Build_G2Click()
{
    Timer_Build->setEnabled(false);
    PlotMode = 2;
    if (!CheckInputs2())
        return;
    StartRun2();
}

void TForm_stend2::Timer_BuildTimer()
{
    const int n = BuildStep;
    tk::Canvas &c = plotCanvas();
    const QColor firstColor = PlotMode == 0 ? kRed : kBlue;
    {
        const TickRepaint repaint(ui->Image);
        DrawCurveSegment(c, FirstSignal(), n, firstColor);
        DrawVectorAxes2();
        DrawVector(c, VectorTip2(FirstSignal(), VoltStep, n), firstColor);
        if (PlotMode == 2) {
            DrawCurveSegment(c, SecondSignal(), n, kRed);
            DrawVector(c, VectorTip2(SecondSignal(), VoltStep, n), kRed);
        }
    }

    BuildStep = n + 1;
    if (BuildStep <= kTicksPerRun)
        return;

    // The run is complete; the timer is off before any box can open.
    Timer_Build->setEnabled(false);
    if (DemoActive2) {
        DemonstrationStep2();
    } else if (ExamActive2 && PlotMode != 0) {
        if (tk::askYesNo(this, kSatisfiedQuestion2))
            ResetStand2();
    }
}

void TForm_stend2::BitBtn_DemonstrationClick()
{
    ResetStand2();
    ui->BitBtn_Build_G1->setEnabled(false);
    ui->BitBtn_Build_G2->setEnabled(false);
    for (QComboBox *list : { ui->ComboBox_dUm1, ui->ComboBox_dF1, ui->ComboBox_dfi1, ui->ComboBox_dUm2,
             ui->ComboBox_dF2, ui->ComboBox_dfi2 })
        list->setEnabled(true);
    ui->BitBtn_D_Go->setEnabled(true);
    ui->BitBtn_D_Stop->setEnabled(true);
    ui->BitBtn_Demonstration->setEnabled(false);
    ui->BitBtn_examination->setEnabled(false);
    ui->RadioButton_1->setEnabled(true);
    ui->RadioButton_2->setEnabled(true);
    DemoActive2 = true;
}

void TForm_stend2::BitBtn_D_GoClick()
{
    Timer_Build->setEnabled(false);
    PlotMode = ui->RadioButton_1->isChecked() ? 1 : 2;
    if (!CheckInputs2())
        return;
    ui->BitBtn_D_Go->setEnabled(false);
    ui->BitBtn_D_Next->setEnabled(true);
    ui->RadioButton_1->setEnabled(false);
    ui->RadioButton_2->setEnabled(false);
    ui->SpeedButton_D_Pause->setEnabled(true);
    StartRun2();
}

void DemonstrationStep2()
{
    Ui::Form_stend2 *f = form2();
    Form_stend2->Timer_Build->setEnabled(false);

    if (f->RadioButton_1->isChecked()) {
        PlotMode = 1;
    } else {
        PlotMode = 2;
        const Signal2 second = Stepped2(SecondSignal(), sig::TextToNumber(f->ComboBox_dUm2->currentText()),
            sig::TextToNumber(f->ComboBox_dF2->currentText()), sig::TextToNumber(f->ComboBox_dfi2->currentText()));
        StoreSecond(second);
        ShowSignal(second, f->Edit_Um2, f->Edit_F2, f->Edit_fi2);
    }
    const Signal2 first = Stepped2(FirstSignal(), sig::TextToNumber(f->ComboBox_dUm1->currentText()),
        sig::TextToNumber(f->ComboBox_dF1->currentText()), sig::TextToNumber(f->ComboBox_dfi1->currentText()));
    StoreFirst(first);
    ShowSignal(first, f->Edit_Um1, f->Edit_F1, f->Edit_fi1);

    if (!InRange2(first) || (PlotMode == 2 && !InRange2(SecondSignal()))) {
        tk::informationOk(Form_stend2, kDemoEndMessage2);
        ResetStand2();
        return;
    }
    VoltStep = VoltStepFor2(Um1, PlotMode == 2 ? std::optional<double>(Um2) : std::nullopt);
    StartRun2();
}

void TForm_stend2::BitBtn_D_NextClick()
{
    ui->SpeedButton_D_Pause->setChecked(false);
    DemonstrationStep2();
}

void TForm_stend2::SpeedButton_D_PauseClick()
{
    if (ui->SpeedButton_D_Pause->isChecked())
        Timer_Build->setEnabled(false);
    else
        EnableTimer_Build(); // the run goes on from the same tick
}

void TForm_stend2::BitBtn_D_StopClick()
{
    ResetStand2();
}

void TForm_stend2::BitBtn_examinationClick()
{
    ResetStand2();
    tk::informationOk(this, kExamStartMessage2);

    ui->BitBtn_Build_G2->setEnabled(false);
    ui->BitBtn_Ex_Exit->setEnabled(true);
    ui->BitBtn_Demonstration->setEnabled(false);
    ui->BitBtn_examination->setEnabled(false);
    ExamActive2 = true;
    PlotMode = 0;

    tk::randomize();
    const int drawUm = tk::random(10);
    const int drawF = tk::random(4376);
    const int drawFi = tk::random(361);
    StoreSecond(HiddenSignal2(drawUm, drawF, drawFi));
    VoltStep = sig::AxisStep(Um2);
    DrawOscillogramAxes2(VoltStep);
    StoreFirst(SecondSignal());

    SetText(ui->Edit_Ex_T, PeriodText2(F2));
    SetText(ui->Edit_Ex_dT, ShiftText2(fi2, F2));
    DescribePlot();
    RecordRun2();
    EnableTimer_Build();
}

void TForm_stend2::BitBtn_Ex_ExitClick()
{
    ResetStand2();
}
