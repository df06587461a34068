#include "stands/stend2/unit_stend2.h"

#include "stands/checks.h"
#include "stands/stend2/vectors2.h"
#include "ui_form_stend2.h"

#include "signal/harmonics.h"
#include "signal/numbertext.h"
#include "toolkit/drawing/jpeg.h"
#include "toolkit/features/services.h"
#include "toolkit/platform/access.h"
#include "toolkit/platform/handler.h"
#include "toolkit/platform/look.h"
#include "toolkit/platform/timer.h"
#include "toolkit/teaching/texts.h"
#include "toolkit/widgets/cursors.h"
#include "toolkit/widgets/fields.h"
#include "toolkit/widgets/surface.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>

using namespace stend2;

namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kKeyStripColor = tk::kWindowColor; // 14215660

void Line(tk::Canvas &c, int x1, int y1, int x2, int y2)
{
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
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

void ShowSignal(const sig::Harmonic &s, QLineEdit *Um, QLineEdit *F, QLineEdit *fi)
{
    tk::setFieldText(Um, sig::NumberToText(s.Um));
    tk::setFieldText(F, sig::NumberToText(s.F));
    tk::setFieldText(fi, sig::NumberToText(s.fi));
}

sig::HarmonicSteps ReadSteps(const QComboBox *dUm, const QComboBox *dF, const QComboBox *dfi)
{
    return { sig::TextToNumber(dUm->currentText()), sig::TextToNumber(dF->currentText()),
        sig::TextToNumber(dfi->currentText()) };
}

} // namespace

TForm_stend2::TForm_stend2(tk::Services &services, QWidget *parent)
    : tk::StandWindow(services, parent)
    , ui(std::make_unique<Ui::Form_stend2>())
{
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
    // The picture has words in it: each language has its own.
    ui->Image6->setPixmap(QPixmap::fromImage(
        tk::loadPicture(QCoreApplication::translate("stend2", ":/pictures/stend2_exam.jpg"), QSize(455, 50))));
    ui->BitBtn_D_Next->setIcon(QIcon(QStringLiteral(":/buttons/next.png")));
    // A label runs as wide as its text needs in the window font, from the
    // top-left corner it is given.
    for (QLabel *label : findChildren<QLabel *>()) {
        if (label->pixmap().isNull() && label->sizeHint().width() > label->width())
            label->resize(label->sizeHint().width(), label->height());
    }

    Timer_Build = new tk::Timer(kTimerIntervalMs, this);
    Timer_Build->setObjectName(QStringLiteral("Timer_Build"));

    offerReport(ui->BitBtn_Report);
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
    ui->Image->setPlotDataSource([this] { return ShownData2(m_model.ShownRun(), m_model.BuildStep()); });
    tk::cursorsOf(ui->Image).setAreas(CursorAreas2(kResetVoltStep));
}

TForm_stend2::~TForm_stend2() = default;

tk::HelpTopic TForm_stend2::helpTopic() const
{
    return checks::row(checks::Stand2).topic;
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

void TForm_stend2::ResetStand2()
{
    Ui::Form_stend2 *f = ui.get();
    // The model first: nothing below can let a tick in, and should anything
    // fail, the handler's boundary still applies a stopped run.
    m_model.reset();
    showExercise({});
    tk::cursorsOf(f->Image).clearMarkers();

    tk::setFieldText(f->Edit_Um1, QStringLiteral("1"));
    tk::setFieldText(f->Edit_F1, sig::LocalNumberText(QStringLiteral("0,1")));
    tk::setFieldText(f->Edit_fi1, QStringLiteral("0"));
    tk::setFieldText(f->Edit_Um2, QStringLiteral("1"));
    tk::setFieldText(f->Edit_F2, sig::LocalNumberText(QStringLiteral("0,1")));
    tk::setFieldText(f->Edit_fi2, QStringLiteral("90"));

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
    for (const auto &[list, item] : lists)
        list->setCurrentIndex(item);
    f->SpeedButton_D_Pause->setChecked(false);
    f->Edit_Ex_T->clear();
    f->Edit_Ex_dT->clear();

    applyState();
}

void TForm_stend2::applyState()
{
    Ui::Form_stend2 *f = ui.get();
    // Each mode switches its controls in one order: a control that loses
    // the keyboard hands it on to the next usable one of that moment.
    const std::initializer_list<QWidget *> lists
        = { f->ComboBox_dUm1, f->ComboBox_dF1, f->ComboBox_dfi1, f->ComboBox_dUm2, f->ComboBox_dF2, f->ComboBox_dfi2 };
    switch (m_model.mode()) {
    case Mode2::Build:
        enableControls(true, { f->BitBtn_Build_G1, f->BitBtn_Build_G2 });
        enableControls(false, lists);
        enableControls(false,
            { f->BitBtn_D_Go, f->SpeedButton_D_Pause, f->BitBtn_D_Stop, f->BitBtn_D_Next, f->RadioButton_1,
                f->RadioButton_2, f->BitBtn_Ex_Exit });
        enableControls(true, { f->BitBtn_Demonstration, f->BitBtn_examination });
        break;
    case Mode2::DemonstrationSetUp:
        enableControls(false, { f->BitBtn_Build_G1, f->BitBtn_Build_G2 });
        enableControls(true, lists);
        enableControls(true, { f->BitBtn_D_Go, f->BitBtn_D_Stop });
        enableControls(false, { f->BitBtn_Demonstration, f->BitBtn_examination });
        enableControls(true, { f->RadioButton_1, f->RadioButton_2 });
        break;
    case Mode2::DemonstrationRuns:
        f->BitBtn_D_Go->setEnabled(false);
        f->BitBtn_D_Next->setEnabled(true);
        enableControls(false, { f->RadioButton_1, f->RadioButton_2 });
        f->SpeedButton_D_Pause->setEnabled(true);
        break;
    case Mode2::Check:
        f->BitBtn_Build_G2->setEnabled(false);
        f->BitBtn_Ex_Exit->setEnabled(true);
        enableControls(false, { f->BitBtn_Demonstration, f->BitBtn_examination });
        break;
    }

    const bool runs = m_model.buildTicks();
    if (runs && !Timer_Build->enabled()) {
        m_tickClock.start();
        m_ticksSinceEnabled = 0;
    }
    Timer_Build->setEnabled(runs);
}

void TForm_stend2::DrawOscillogramAxes2(double step)
{
    twoplots::DrawEmptyTimePlot(ui->Image->canvas(), kTimeArea, TimeScale2(), step);
    tk::cursorsOf(ui->Image).setAreas(CursorAreas2(step));
}

void TForm_stend2::DrawVectorAxes2()
{
    tk::Canvas &c = ui->Image->canvas();
    if (m_angleLabels.empty()) {
        for (const tk::Label &l : twoplots::AngleLabels())
            m_angleLabels.push_back({ QRect(l.at, c.textExtent(l.text)), l.text });
    }
    if (!m_vectorDiagramDrawn) {
        twoplots::DrawEmptyVectorDiagram(c, kVectorArea);
        m_vectorDiagramDrawn = true;
        m_drawnVectorCount = 0;
        return;
    }

    // Undo the vectors drawn since: white over them, then the axes and the
    // labels they crossed, within their bounding box only.
    const QPoint centre = twoplots::kVectorOrigin;
    QRect damaged;
    c.setBrushColor(Qt::white);
    c.setLineClip(kVectorArea);
    c.setPenColor(Qt::white);
    for (int k = 0; k < m_drawnVectorCount; ++k) {
        const QPoint tip = m_drawnVectors[size_t(k)].tip;
        Line(c, centre.x(), centre.y(), tip.x(), tip.y());
        damaged |= QRect(QPoint(std::min(centre.x(), tip.x()), std::min(centre.y(), tip.y())),
            QPoint(std::max(centre.x(), tip.x()), std::max(centre.y(), tip.y())));
    }
    m_drawnVectorCount = 0;
    damaged &= kVectorArea;
    if (damaged.isEmpty())
        return;
    c.setLineClip(damaged);
    c.setPenColor(Qt::black);
    c.drawSegments(twoplots::VectorAxisLines());
    c.setLineClip(kVectorArea);
    for (const PlacedLabel &l : m_angleLabels) {
        if (l.box.intersects(damaged))
            c.textOut(l.box.x(), l.box.y(), l.text);
    }
}

void TForm_stend2::DrawVector(const QPoint &tip, const QColor &color)
{
    tk::Canvas &c = ui->Image->canvas();
    c.setLineClip(kVectorArea);
    c.setPenColor(color);
    Line(c, twoplots::kVectorOrigin.x(), twoplots::kVectorOrigin.y(), tip.x(), tip.y());
    if (m_drawnVectorCount < int(m_drawnVectors.size()))
        m_drawnVectors[size_t(m_drawnVectorCount++)] = { tip, color };
}

void TForm_stend2::DrawCurveSegment(const QPoint &from, const QPoint &to, const QColor &color)
{
    tk::Canvas &c = ui->Image->canvas();
    c.setLineClip(kTimeArea);
    c.setPenColor(color);
    Line(c, from.x(), from.y(), to.x(), to.y());
}

void TForm_stend2::DescribePlot()
{
    ui->Image->setAccessibleDescription(PlotDescription2(
        m_model.PlotMode(), m_model.first(), m_model.second(), m_model.VoltStep(), m_model.ExamActive2()));
}

void TForm_stend2::StartRun2()
{
    m_model.startRun();
    DrawVectorAxes2();
    DrawOscillogramAxes2(m_model.VoltStep());
    DescribePlot();
    applyState();
}

sig::Harmonic TForm_stend2::ReadFirst() const
{
    return ReadSignal2(1, ui->Edit_Um1->text(), ui->Edit_F1->text(), ui->Edit_fi1->text());
}

sig::Harmonic TForm_stend2::ReadSecond() const
{
    return ReadSignal2(2, ui->Edit_Um2->text(), ui->Edit_F2->text(), ui->Edit_fi2->text());
}

void TForm_stend2::BitBtn_Build_G1Click()
{
    // A build stops the run under way, before its warning can open.
    const std::optional<QString> refusal = m_model.buildFirst(ReadFirst());
    applyState();
    if (tk::warnRefused(this, refusal))
        return;
    StartRun2();
}

void TForm_stend2::BitBtn_Build_G2Click()
{
    const std::optional<QString> refusal = m_model.buildBoth(ReadFirst(), ReadSecond());
    applyState();
    if (tk::warnRefused(this, refusal))
        return;
    StartRun2();
}

void TForm_stend2::Timer_BuildTimer()
{
    const TickDrawing2 d = m_model.tickDrawing();
    const QColor firstColor = d.firstRed ? kRed : kBlue;
    {
        const TickRepaint repaint(ui->Image);
        DrawCurveSegment(d.firstFrom, d.firstTo, firstColor);
        DrawVectorAxes2();
        DrawVector(d.firstTip, firstColor);
        if (d.second) {
            DrawCurveSegment(d.secondFrom, d.secondTo, kRed);
            DrawVector(d.secondTip, kRed);
        }
    }

    const AfterTick2 next = m_model.advance();
    if (next == AfterTick2::Running)
        return;
    // The run is complete; the timer is off before any box can open.
    applyState();
    if (next == AfterTick2::DemonstrationStep) {
        DemonstrationStep2();
    } else if (next == AfterTick2::AskSatisfied) {
        if (m_model.answerSatisfied(services().askYesNo(this, tk::satisfiedQuestion())))
            ResetStand2();
    }
}

void TForm_stend2::BitBtn_DemonstrationClick()
{
    ResetStand2();
    m_model.startDemonstration();
    applyState();
}

void TForm_stend2::BitBtn_D_GoClick()
{
    const std::optional<QString> refusal
        = m_model.demonstrationGo(ui->RadioButton_1->isChecked(), ReadFirst(), ReadSecond());
    applyState();
    if (tk::warnRefused(this, refusal))
        return;
    StartRun2();
}

void TForm_stend2::DemonstrationStep2()
{
    Ui::Form_stend2 *f = ui.get();
    const bool firstOnly = f->RadioButton_1->isChecked();
    // The steps are read afresh at every step; the second signal's only
    // when it takes part.
    const sig::HarmonicSteps steps2
        = firstOnly ? sig::HarmonicSteps {} : ReadSteps(f->ComboBox_dUm2, f->ComboBox_dF2, f->ComboBox_dfi2);
    const sig::HarmonicSteps steps1 = ReadSteps(f->ComboBox_dUm1, f->ComboBox_dF1, f->ComboBox_dfi1);
    // The run under way ends here, before any box can open.
    const bool goesOn = m_model.demonstrationStep(firstOnly, steps1, steps2);
    applyState();
    if (!firstOnly)
        ShowSignal(m_model.second(), f->Edit_Um2, f->Edit_F2, f->Edit_fi2);
    ShowSignal(m_model.first(), f->Edit_Um1, f->Edit_F1, f->Edit_fi1);

    if (!goesOn) {
        services().informationOk(this, tk::demoLimitMessage());
        ResetStand2();
        return;
    }
    StartRun2();
}

void TForm_stend2::BitBtn_D_NextClick()
{
    ui->SpeedButton_D_Pause->setChecked(false);
    m_model.pause(false);
    DemonstrationStep2();
}

void TForm_stend2::SpeedButton_D_PauseClick()
{
    // Up again, the run goes on from the same tick.
    m_model.pause(ui->SpeedButton_D_Pause->isChecked());
    applyState();
}

void TForm_stend2::BitBtn_D_StopClick()
{
    ResetStand2();
}

void TForm_stend2::BitBtn_examinationClick()
{
    ResetStand2();
    services().informationOk(this, tk::examStartMessage());

    const tk::Exercise exercise = services().startExercise(checks::Stand2);
    m_model.startCheck(services().draw());
    applyState();
    showExercise(exercise);
    DrawOscillogramAxes2(m_model.VoltStep());

    tk::setFieldText(ui->Edit_Ex_T, m_model.periodText());
    tk::setFieldText(ui->Edit_Ex_dT, m_model.shiftText());
    DescribePlot();
    // The hidden signal's run, from the tick the reset left; the vector
    // diagram stays as the reset drew it.
    m_model.startRun();
    applyState();
}

void TForm_stend2::BitBtn_Ex_ExitClick()
{
    ResetStand2();
}
