/*
 * Connects the form's controls to Model1 and paints what the model answers. A handler typically
 * reads field texts, calls the model, then lets applyState switch the controls and the timer to
 * the new mode and DrawSignal1 paint the curve. The model has to change first, because both of
 * these ask it for the mode. The demonstration keeps its running values in the build fields
 * themselves: a tick reads them, steps them and writes them back. ResetStand1 is the common way
 * back from a demonstration or a check.
 */
#include "stands/stend1/unit_stend1.h"

#include "stands/checks.h"
#include "stands/stend1/oscillogram1.h"
#include "ui_form_stend1.h"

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

using namespace stend1;

namespace {

const QColor kBlue(0, 0, 255);
// More than a colour: DrawSignal1 compares against it to tell the model which curve is the hidden
// graph, whose parameters must not appear in the description or the export.
const QColor kRed(255, 0, 0);

Texts1 ReadTexts(const QLineEdit *Um, const QLineEdit *F, const QLineEdit *fi)
{
    return { Um->text(), F->text(), fi->text() };
}

} // namespace

TForm_stend1::TForm_stend1(tk::Services &services, QWidget *parent)
    : tk::StandWindow(services, parent)
    , ui(std::make_unique<Ui::Form_stend1>())
{
    ui->setupUi(this);
    tk::setUpWindow(this, 629, 632, tk::kWindowColor);
    // Every opening starts on the window's first control in tab order,
    // whatever had the focus when it was closed.
    setFirstControl(ui->BitBtn_demonstration, FirstFocus::EveryOpening);
    tk::showWholeText(ui->Edit_E_T);
    tk::showWholeText(ui->Edit_E_dT);

    ui->Image->canvas().setLineClip(kEraseArea1);
    // Default scales serve until the first DrawSignal1 sets the area again with the scales it has
    // drawn.
    tk::cursorsOf(ui->Image).setAreas({ stend1::CursorArea1(stend1::Scales {}) });

    ui->Image2->setPixmap(
        QPixmap::fromImage(tk::loadPicture(QStringLiteral(":/pictures/stend1_build_formula.jpg"), QSize(424, 53))));
    ui->Image3->setPixmap(
        QPixmap::fromImage(tk::loadPicture(QStringLiteral(":/pictures/stend1_formula.jpg"), QSize(317, 43))));
    ui->Image4->setPixmap(QPixmap::fromImage(tk::loadPicture(tr(":/pictures/stend1_exam.jpg"), QSize(262, 103))));

    Timer_demonstration = new tk::Timer(1000, this);
    Timer_demonstration->setObjectName(QStringLiteral("Timer_demonstration"));

    offerReport(ui->BitBtn_Report);
    // A check and a running demonstration disable the unit list, yet the
    // frequency is still read in its unit.
    reportUnitsOf(ui->Edit_B_F, ui->ComboBox_Build_Hz);
    reportUnitsOf(ui->Edit_D_F, ui->ComboBox_demo_Hz);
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

    // Asked for at the time of an export, so the data follows the curves and the surface width of
    // that moment.
    ui->Image->setPlotDataSource([this] { return m_model.shownData(ui->Image->width()); });
}

// Defined here, where ui_form_stend1.h makes Ui::Form_stend1 a complete type, which deleting the
// owned object requires.
TForm_stend1::~TForm_stend1() = default;

tk::HelpTopic TForm_stend1::helpTopic() const
{
    return checks::row(checks::Stand1).topic;
}

void TForm_stend1::FormActivate()
{
    ResetStand1();
}

void TForm_stend1::BitBtn_exitClick()
{
    close();
}

// Restores the starting state in an order that matters: the model leaves its mode before
// DrawSignal1, so that the curve erases the surface and takes its own scales instead of the hidden
// graph's. applyState comes after that and also stops a running demonstration's timer.
void TForm_stend1::ResetStand1()
{
    Ui::Form_stend1 *f = ui.get();
    showExercise({});
    tk::cursorsOf(f->Image).clearMarkers();
    m_model.reset();
    tk::setFieldText(f->Edit_B_Um, QStringLiteral("1"));
    tk::setFieldText(f->Edit_B_F, QStringLiteral("1"));
    tk::setFieldText(f->Edit_B_fi, QStringLiteral("0"));
    f->ComboBox_Build_Hz->setCurrentIndex(0);

    // The same values as the build fields set above, in hertz; they are passed as numbers, so the
    // two places must be kept alike.
    DrawSignal1(0, kBlue, 1, 1, 0);

    f->ComboBox_demo_Hz->setCurrentIndex(0);
    tk::setFieldText(f->Edit_D_Um, QStringLiteral("1"));
    tk::setFieldText(f->Edit_D_F, QStringLiteral("1"));
    tk::setFieldText(f->Edit_D_fi, QStringLiteral("0"));
    f->ComboBox_D_dUm->setCurrentIndex(6);
    f->ComboBox_D_dF->setCurrentIndex(6);
    f->ComboBox_D_dfi->setCurrentIndex(6);

    f->Edit_E_T->clear();
    f->Edit_E_dT->clear();

    applyState();
    // setChecked does not emit clicked, so releasing the toggle here does not call the pause
    // handler, which would put the model into the running mode.
    f->SpeedButton_D_Pause->setChecked(false);
}

// Brings controls and timer in line with the model's mode. Build sets the full starting state; the
// other cases switch just what differs from the mode they are entered from. So the demonstration's
// exit button, enabled at set-up, stays usable while the sweep runs, and the build button stays
// usable in a check because Build enabled it. A new transition between modes has to take these
// leftovers into account.
void TForm_stend1::applyState()
{
    Ui::Form_stend1 *f = ui.get();
    // Each mode switches its controls in one order: a control that loses
    // the keyboard hands it on to the next usable one of that moment.
    const std::initializer_list<QWidget *> demonstrationControls = { f->ComboBox_demo_Hz, f->Edit_D_Um, f->Edit_D_F,
        f->Edit_D_fi, f->ComboBox_D_dUm, f->ComboBox_D_dF, f->ComboBox_D_dfi };
    switch (m_model.mode()) {
    case Mode1::Build:
        enableControls(true, { f->ComboBox_Build_Hz, f->BitBtn_BuildDiagram });
        enableControls(false, demonstrationControls);
        enableControls(false, { f->BitBtn_D_Go, f->SpeedButton_D_Pause, f->BitBtn_D_exit, f->BitBtn_Ex_exit });
        enableControls(true, { f->BitBtn_demonstration, f->BitBtn_examination });
        break;
    case Mode1::DemonstrationSetUp:
        enableControls(true, demonstrationControls);
        enableControls(true, { f->BitBtn_D_Go, f->BitBtn_D_exit });
        enableControls(false, { f->BitBtn_demonstration, f->BitBtn_BuildDiagram, f->BitBtn_examination });
        break;
    case Mode1::DemonstrationRuns:
    case Mode1::DemonstrationPaused:
        f->BitBtn_D_Go->setEnabled(false);
        f->SpeedButton_D_Pause->setEnabled(true);
        f->ComboBox_Build_Hz->setEnabled(false);
        break;
    case Mode1::Check:
        f->BitBtn_demonstration->setEnabled(false);
        f->BitBtn_Ex_exit->setEnabled(true);
        enableControls(false, { f->ComboBox_Build_Hz, f->BitBtn_examination });
        break;
    }
    // Pausing works through this line: the paused mode does not tick, so the timer stops and the
    // values in the fields stay where they are.
    Timer_demonstration->setEnabled(m_model.demonstrationTicks());
}

// Draws in the pen colour it finds, which the caller sets to black beforehand, and expects a
// surface that has just been erased.
void TForm_stend1::DrawOscillogramAxes1(int unitCode, double timeStep, double voltStep)
{
    tk::Canvas &c = ui->Image->canvas();
    c.drawSegments(AxisLines1());
    c.textOut(210, 5, tk::voltAxisTitle());
    c.textOut(576, 140, TimeUnitText1(unitCode));
    // A label covers only its own tick, never another one: all ticks and
    // then all labels give the pixels of each tick followed by its label.
    c.drawSegments(TimeTicks1());
    c.drawLabels(TimeLabels1(timeStep));
    c.drawSegments(VoltTicks1());
    c.drawLabels(VoltLabels1(voltStep));
    c.textOut(203, 140, QStringLiteral("0"));
}

void TForm_stend1::DrawSignal1(int unitIndex, const QColor &color, double Um, double F, double fi)
{
    // The model decides on the erase and records the curve in this call, so it is made exactly
    // once per curve drawn.
    const CurveDrawing1 d = m_model.drawSignal(unitIndex, color == kRed, { Um, F, fi });
    tk::Canvas &c = ui->Image->canvas();
    if (d.erase) {
        c.erase(kEraseArea1);
        c.setPenColor(Qt::black);
        DrawOscillogramAxes1(d.scales.unitCode, d.scales.timeStep, d.scales.voltStep);
        // The cursors must read pixels in the scales just drawn. Without an erase the scales on
        // the surface have not changed, so the area stays valid.
        tk::cursorsOf(ui->Image).setAreas({ stend1::CursorArea1(d.scales) });
    }
    c.moveTo(kCurveFirstX, d.ys[0]);
    c.setPenColor(color);
    // The points run to x = 650, past the 609-pixel surface; the line clip set in the constructor
    // cuts off the rest.
    for (int i = 0; i < kCurvePoints; ++i)
        c.lineTo(kCurveFirstX + i, d.ys[size_t(i)]);
    // Comes after drawSignal has recorded the curve, so the words include it.
    ui->Image->setDescription(m_model.description());
}

void TForm_stend1::BitBtn_BuildDiagramClick()
{
    const Build1 built = m_model.build(ReadTexts(ui->Edit_B_Um, ui->Edit_B_F, ui->Edit_B_fi));
    if (tk::warnRefused(this, built.message))
        return;
    // In a check this blue curve is added over the red one in the hidden graph's scales, and the
    // question below is asked with both in view.
    DrawSignal1(ui->ComboBox_Build_Hz->currentIndex(), kBlue, built.values.Um, built.values.F, built.values.fi);
    if (!built.ask)
        return;

    // On Yes the model is already back in Build mode and ResetStand1 brings the window after it.
    // On No the model has raised its dirty flag, so the drawing below erases the student's attempt
    // before the red graph returns.
    if (m_model.answerSatisfied(services().askYesNo(this, tk::satisfiedQuestion()))) {
        ResetStand1();
        return;
    }
    const sig::Harmonic hidden = m_model.hiddenSignal();
    // Unit index 0 because the hidden frequency is held in hertz, whatever unit the student has
    // picked in the list.
    DrawSignal1(0, kRed, hidden.Um, hidden.F, hidden.fi);
}

void TForm_stend1::BitBtn_demonstrationClick()
{
    m_model.setUpDemonstration();
    applyState();
}

void TForm_stend1::BitBtn_D_GoClick()
{
    if (tk::warnRefused(this, m_model.demonstrationGo(ReadTexts(ui->Edit_D_Um, ui->Edit_D_F, ui->Edit_D_fi))))
        return;

    // The sweep runs on the build fields, so the start values are copied there and the start
    // fields keep them. The unit goes along: 5 kHz copied without it would be drawn as 5 Hz.
    tk::setFieldText(ui->Edit_B_Um, ui->Edit_D_Um->text());
    tk::setFieldText(ui->Edit_B_F, ui->Edit_D_F->text());
    tk::setFieldText(ui->Edit_B_fi, ui->Edit_D_fi->text());
    ui->ComboBox_Build_Hz->setCurrentIndex(ui->ComboBox_demo_Hz->currentIndex());

    // The first curve is drawn before the timer starts.
    BitBtn_BuildDiagramClick();
    applyState();
}

void TForm_stend1::Timer_demonstrationTimer()
{
    // The build fields stay editable during the sweep. A field that does not
    // hold a number skips the tick; the student corrects it and the sweep
    // draws again at the next tick.
    const sig::HarmonicSteps steps { sig::TextToNumber(ui->ComboBox_D_dUm->currentText()),
        sig::TextToNumber(ui->ComboBox_D_dF->currentText()), sig::TextToNumber(ui->ComboBox_D_dfi->currentText()) };
    // The texts carry the sweep from tick to tick: 1 with a step of 0.5 is written back as 1.5 and
    // read again next time. An edit by the student therefore becomes the new starting point, and a
    // step picked in the lists counts from the next tick on.
    const DemoTick1 tick = m_model.demonstrationStep(ReadTexts(ui->Edit_B_Um, ui->Edit_B_F, ui->Edit_B_fi), steps);
    switch (tick.kind) {
    case DemoTick1::Kind::Skip:
        return;
    case DemoTick1::Kind::Report:
        // No tick runs while the box is open: the box holds the timer.
        services().errorBox(this, tick.report);
        return;
    case DemoTick1::Kind::Limit:
        // The reset stops the timer before the box opens.
        BitBtn_D_exitClick();
        services().informationOk(this, tk::demoLimitMessage());
        return;
    case DemoTick1::Kind::Draw:
        break;
    }

    // Reached just for values inside their ranges. The texts written here are the input of the
    // next tick, so NumberToText has to produce what TextToNumber can read.
    tk::setFieldText(ui->Edit_B_fi, sig::NumberToText(tick.values.fi));
    tk::setFieldText(ui->Edit_B_F, sig::NumberToText(tick.values.F));
    tk::setFieldText(ui->Edit_B_Um, sig::NumberToText(tick.values.Um));
    DrawSignal1(ui->ComboBox_Build_Hz->currentIndex(), kBlue, tick.values.Um, tick.values.F, tick.values.fi);
}

void TForm_stend1::SpeedButton_D_PauseClick()
{
    // Qt flips a checkable button before it emits clicked, so isChecked already gives the new
    // position.
    m_model.pause(ui->SpeedButton_D_Pause->isChecked());
    applyState();
}

void TForm_stend1::BitBtn_D_exitClick()
{
    ResetStand1();
}

void TForm_stend1::BitBtn_examinationClick()
{
    const tk::Exercise exercise = services().startExercise(checks::Stand1);
    // Sets the mode and the hidden values together, so it precedes applyState, the drawing and the
    // two readouts, which depend on them.
    m_model.startCheck(services().draw());
    applyState();
    showExercise(exercise);

    const sig::Harmonic hidden = m_model.hiddenSignal();
    // startCheck has raised the dirty flag, so this curve clears the earlier one and fixes the
    // scales for the student's attempts.
    DrawSignal1(0, kRed, hidden.Um, hidden.F, hidden.fi);

    // The student gets period and shift and works back to the values: 50 Hz and 30 degrees show as
    // T = 0.02 s and a shift of 30 / (50 · 360), about 0.00167 s. The amplitude is left to be read
    // from the volt axis.
    tk::setFieldText(ui->Edit_E_T, m_model.periodText());
    tk::setFieldText(ui->Edit_E_dT, m_model.shiftText());

    services().informationOk(this, tk::examStartMessage());
}

void TForm_stend1::BitBtn_Ex_exitClick()
{
    // Leaves the check without the question; the reset also empties the two readouts.
    ResetStand1();
}
