/*
 * Connects the widgets of a two-part window to the models that hold what each part is doing.
 * applyState carries the models' modes and timer flags over to the controls and timers. Both parts
 * draw on one canvas: the axes routines clear it and set the scale, and the vector, curve and
 * projection routines draw over the result. Each drawn curve is also recorded for the data table,
 * and the signals are put into words for the accessible description. ResetStand3 returns models,
 * fields and drawing to their starting state, on opening as well as on closing.
 */
#include "stands/stend3/unit_stend3.h"

#include "stands/checks.h"

#include "ui_form_stend3.h"

#include "signal/harmonics.h"
#include "signal/numbertext.h"
#include "toolkit/drawing/canvas.h"
#include "toolkit/drawing/jpeg.h"
#include "toolkit/platform/access.h"
#include "toolkit/platform/handler.h"
#include "toolkit/platform/look.h"
#include "toolkit/platform/timer.h"
#include "toolkit/widgets/cursors.h"
#include "toolkit/widgets/fields.h"

#include <QApplication>
#include <QShortcut>

#include <algorithm>
#include <initializer_list>

namespace {

void setPicture(QLabel *label, const QString &path)
{
    // The picture is loaded for the label's current size, so the label must have its geometry
    // before this is called.
    label->setPixmap(QPixmap::fromImage(tk::loadPicture(path, label->size())));
}

QString SignalText3(const char *name, double Um, double fi, const QString &colour)
{
    // One arg call with four values fills all the places in a single pass, so inserted text is not
    // searched for further place markers.
    return TForm_stend3::tr("%1: амплитуда %2 В, начальная фаза %3°, %4")
        .arg(QLatin1String(name), sig::NumberToText(Um), sig::NumberToText(fi), colour);
}

// Whether the window shows part two's Uma or Ump: in the fields of the
// conversion, outside its knowledge check, whose answer they are.
bool PartTwoShows3(const QWidget *check, std::initializer_list<const QLineEdit *> fields)
{
    // isHidden reports the box's own hidden state, so the answer does not depend on whether the
    // whole window is on screen.
    if (!check->isHidden())
        return false;
    return std::any_of(fields.begin(), fields.end(), [](const QLineEdit *e) { return !e->text().isEmpty(); });
}

// Signal 1 is blue, except alone as part one's exercise, where it is red;
// signal 2 is always red.
QColor FirstSignalColour3(int signalCount, const stend3::Signals3 &s)
{
    return s.exercise && signalCount == 1 ? stend3::kRed : stend3::kBlue;
}

} // namespace

namespace stend3 {

void SetFieldColor(QLineEdit *edit, const QColor &color)
{
    QPalette pal = edit->palette();
    // Setting a palette makes Qt notify and repaint the field even for the same colour.
    // ResetStand3 passes 24 fields through here, many of them white already.
    if (pal.color(QPalette::Base) == color)
        return;
    pal.setColor(QPalette::Base, color);
    edit->setPalette(pal);
}

QColor FieldColor(const QLineEdit *edit)
{
    return edit->palette().color(QPalette::Base);
}

} // namespace stend3

TForm_stend3::TForm_stend3(tk::Services &services, QWidget *parent)
    : tk::StandWindow(services, parent)
    , ui(std::make_unique<Ui::Form_stend3>())
{
    // Creates the widgets that everything below reaches through ui, so it has to come first.
    ui->setupUi(this);
    tk::setUpWindow(this, 837, 689, QApplication::palette().color(QPalette::Button));
    tk::showWholeText(ui->Edit_Ex_T);
    tk::showWholeText(ui->Edit_Ex_dT);

    setPicture(ui->Image2, QStringLiteral(":/pictures/stend3_part1.jpg"));
    setPicture(ui->Image3, QStringLiteral(":/pictures/stend3_part2.jpg"));
    // This path goes through tr, so a translation can name another picture; the other three are
    // the same in every language.
    setPicture(ui->Image1, tr(":/pictures/stend3_exam1.jpg"));
    setPicture(ui->Image4, QStringLiteral(":/pictures/stend3_exam2.jpg"));
    // Hidden explicitly, because PartTwoShows3 takes a check box that is not hidden as a running
    // knowledge check.
    ui->GroupBox3->hide();
    ui->GroupBox4->hide();

    // Every button is connected through tk::handler, whose boundary ResetStand3 relies on to apply
    // the models' state if a handler fails half way.
    auto on = [this](QAbstractButton *button, void (TForm_stend3::*method)()) {
        connect(button, &QAbstractButton::clicked, this, tk::handler(this, method));
    };
    offerReport(ui->BitBtn_Report);
    on(ui->BitBtn_Exit, &TForm_stend3::BitBtn_ExitClick);

    on(ui->BitBtn1_Build1, &TForm_stend3::BitBtn1_Build1Click);
    on(ui->BitBtn1_Build2, &TForm_stend3::BitBtn1_Build2Click);
    on(ui->BitBtn1_Demonstration, &TForm_stend3::BitBtn1_DemonstrationClick);
    on(ui->SpeedButton1_D_Pause, &TForm_stend3::SpeedButton1_D_PauseClick);
    on(ui->BitBtn1_D_exit, &TForm_stend3::BitBtn1_D_exitClick);
    on(ui->BitBtn1_examination, &TForm_stend3::BitBtn1_examinationClick);
    on(ui->BitBtn_Ex_Exit, &TForm_stend3::BitBtn_Ex_ExitClick);

    on(ui->BitBtn2_Build1, &TForm_stend3::BitBtn2_Build1Click);
    on(ui->BitBtn2_Build2, &TForm_stend3::BitBtn2_Build2Click);
    on(ui->BitBtn2_Next, &TForm_stend3::BitBtn2_NextClick);
    on(ui->BitBtn2_reset, &TForm_stend3::BitBtn2_resetClick);
    on(ui->BitBtn2_Demonstration, &TForm_stend3::BitBtn2_DemonstrationClick);
    on(ui->SpeedButton2_D_Pause, &TForm_stend3::SpeedButton2_D_PauseClick);
    on(ui->BitBtn2_D_Exit, &TForm_stend3::BitBtn2_D_ExitClick);
    on(ui->BitBtn2_Examination, &TForm_stend3::BitBtn2_ExaminationClick);
    on(ui->BitBtn3_build, &TForm_stend3::BitBtn3_buildClick);
    on(ui->BitBtn3_exit, &TForm_stend3::BitBtn3_exitClick);

    auto timer = [this](int intervalMs, const char *name, void (TForm_stend3::*method)()) {
        // The window is the parent, so Qt deletes the timer with it.
        auto *t = new tk::Timer(intervalMs, this);
        t->setObjectName(QLatin1String(name));
        connect(t, &QTimer::timeout, this, tk::handler(this, method));
        return t;
    };
    Timer_Mig = timer(250, "Timer_Mig", &TForm_stend3::Timer_MigTimer);
    Timer_D1 = timer(1000, "Timer_D1", &TForm_stend3::Timer_D1Timer);
    Timer_Mig2 = timer(stend3::kIntervalMs2, "Timer_Mig2", &TForm_stend3::Timer_Mig2Timer);
    Timer_Wait2 = timer(stend3::kDemoWaitMs2, "Timer_Wait2", &TForm_stend3::Timer_Wait2Timer);
    // A wait needs a single timeout; the other three timers repeat until they are switched off.
    Timer_Wait2->setSingleShot(true);
    // This calls the member ShownData3, which reads the curves and fields at the moment the data
    // is asked for, not as they are now.
    ui->Image->setPlotDataSource([this] { return ShownData3(); });
    // A provisional scale that DrawTimeAxes3 replaces. The order matters: the vector diagram must
    // stay area 0, the index DrawVectors3 updates.
    tk::cursorsOf(ui->Image).setAreas({ stend3::VectorCursorArea3(2.5), stend3::TimeCursorArea3(2.5) });

    // The pause toggles take no focus; Ctrl+P presses the one that is usable
    // (the two demonstrations never run together).
    auto *pause = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    connect(pause, &QShortcut::activated, this, [this] {
        // click() toggles the button and runs its handler just as the mouse does. With neither
        // toggle enabled the shortcut does nothing.
        if (ui->SpeedButton1_D_Pause->isEnabled())
            ui->SpeedButton1_D_Pause->click();
        else if (ui->SpeedButton2_D_Pause->isEnabled())
            ui->SpeedButton2_D_Pause->click();
    });
}

// Defaulted here because unique_ptr needs the complete Ui::Form_stend3 to delete it.
TForm_stend3::~TForm_stend3() = default;

tk::HelpTopic TForm_stend3::helpTopic() const
{
    using stend3::PartOneMode;
    using stend3::PartTwoMode;
    const tk::HelpTopic partOne = checks::row(checks::Stand3PartOne).topic;
    const tk::HelpTopic partTwo = checks::row(checks::Stand3PartTwo).topic;
    const PartOneMode one = m_partOne.mode();
    const PartTwoMode two = m_partTwo.mode();
    // A running check or demonstration decides the topic wherever the focus is. A calculation of
    // part two is not among these cases, so there the focus decides, as it does when nothing runs.
    if (one == PartOneMode::Check || one == PartOneMode::Demonstration)
        return partOne;
    if (two == PartTwoMode::Check || two == PartTwoMode::Demonstration)
        return partTwo;
    const QWidget *focus = focusWidget();
    if (focus && ui->GroupBox1->isAncestorOf(focus))
        return partOne;
    if (focus && ui->GroupBox2->isAncestorOf(focus))
        return partTwo;
    return tk::HelpTopic::Stand3;
}

QList<QWidget *> TForm_stend3::reportedFrames() const
{
    // A busy part is reported together with its knowledge check box and without the other part.
    // Unlike in helpTopic, a calculation counts here, since busy() is true for any mode but Idle.
    if (m_partTwo.busy())
        return { ui->GroupBox2, ui->GroupBox4 };
    if (m_partOne.busy())
        return { ui->GroupBox1, ui->GroupBox3 };
    return { ui->GroupBox1, ui->GroupBox3, ui->GroupBox2, ui->GroupBox4 };
}

void TForm_stend3::FormActivate()
{
    // The colour key: a blue square beside formula row 1, a red one beside
    // row 2; their white outlines join the ground, which turns beige-grey.
    // It starts from white at every opening: over the beige of an earlier
    // one the fill would stop short and leave the white outlines.
    tk::Canvas &key = ui->Image_kubik->canvas();
    key.erase(QRect(0, 0, key.width(), key.height()));
    key.setBrushColor(stend3::kBlue);
    key.rectangle(1, 3, 17, 20);
    key.setBrushColor(stend3::kRed);
    key.rectangle(1, 52, 17, 69);
    key.setBrushColor(tk::kWindowColor);
    key.floodFill(0, 0);

    ui->GroupBox3->move(352, 336);
    ui->GroupBox4->move(168, 472);
    ResetStand3();
    // Comes after the reset, which disables controls and can thereby move the focus.
    ui->Edit1_Um1_L->setFocus();
}

void TForm_stend3::FormClose()
{
    ResetStand3();
}

void TForm_stend3::BitBtn_ExitClick()
{
    // The reset leaves both models with their timers off, so nothing goes on ticking behind a
    // closed window.
    ResetStand3();
    close();
}

// Works from the models alone, so a handler changes the model first and calls this afterwards.
// Part two's mode is looked at only while part one is in Build, which holds because each part's
// starts are disabled while the other is busy.
void TForm_stend3::applyState()
{
    using stend3::PartOneMode;
    using stend3::PartTwoMode;
    Ui::Form_stend3 *f = ui.get();

    // Both parts draw on the one surface, and part two's steps rely on
    // nothing else touching the plots between its first press and its end:
    // while one part runs, the other part's starts are disabled. Part one's
    // own check leaves only its first build usable, its demonstration its
    // other buttons but the start.
    auto starts = [this, f] {
        const bool oneRuns = m_partOne.busy();
        const bool twoRuns = m_partTwo.busy();
        const bool oneChecks = m_partOne.mode() == PartOneMode::Check;
        f->BitBtn1_Build1->setEnabled(!twoRuns);
        f->BitBtn1_Build2->setEnabled(!twoRuns && !oneChecks);
        f->BitBtn1_Demonstration->setEnabled(!twoRuns && !oneRuns);
        f->BitBtn1_examination->setEnabled(!twoRuns && !oneChecks);
        enableControls(!oneRuns && !twoRuns,
            { f->BitBtn2_Build1, f->BitBtn2_Build2, f->BitBtn2_Demonstration, f->BitBtn2_Examination });
    };

    // One part runs at a time. Each activity switches its controls in the
    // order the stand always did: a control that loses the keyboard focus
    // hands it on to the next one usable at that moment.
    switch (m_partOne.mode()) {
    case PartOneMode::Demonstration:
        // Enabled before starts() disables the button that was just pressed, so the focus it gives
        // up can land on the pause or exit button.
        enableControls(true, { f->SpeedButton1_D_Pause, f->BitBtn1_D_exit });
        starts();
        break;
    case PartOneMode::Check:
        // The box is still hidden while the buttons go off, so the focus they lose cannot move
        // into its fields.
        starts();
        f->GroupBox3->show();
        break;
    case PartOneMode::Build:
        switch (m_partTwo.mode()) {
        case PartTwoMode::Idle:
            // The checks' group boxes are hidden by the reset before it
            // rewrites the fields: the focus they hand on must not select a
            // new text.
            starts();
            // The starts are usable again by now, so an exit or reset button that loses the focus
            // here has somewhere to pass it.
            enableControls(false,
                { f->BitBtn1_D_exit, f->SpeedButton1_D_Pause, f->BitBtn2_D_Exit, f->BitBtn2_reset,
                    f->SpeedButton2_D_Pause, f->BitBtn2_Next });
            break;
        case PartTwoMode::Calculation:
            starts();
            // The step button waits while its step is played.
            f->BitBtn2_Next->setEnabled(!m_partTwo.stepRuns());
            f->BitBtn2_reset->setEnabled(true);
            break;
        case PartTwoMode::Demonstration:
            starts();
            enableControls(true, { f->BitBtn2_D_Exit, f->SpeedButton2_D_Pause });
            break;
        case PartTwoMode::Check:
            starts();
            f->GroupBox4->show();
            break;
        }
        break;
    }

    Timer_Mig->setEnabled(m_partOne.highlightRuns());
    Timer_D1->setEnabled(m_partOne.demonstrationTicks());
    Timer_Wait2->setEnabled(m_partTwo.waitRuns());
    // A new interval restarts a running timer: it only changes while the
    // highlight is stopped.
    if (!m_partTwo.highlightRuns())
        Timer_Mig2->setEnabled(false);
    // Starting a demonstration takes the interval from 250 to 500 ms and a reset takes it back.
    // Both happen with the highlight flag off or about to be raised, so the timer is stopped
    // above, then given its interval, then started.
    if (Timer_Mig2->interval() != m_partTwo.highlightIntervalMs())
        Timer_Mig2->setInterval(m_partTwo.highlightIntervalMs());
    Timer_Mig2->setEnabled(m_partTwo.highlightRuns());
}

// A highlight cut short can leave any of part one's eight fields coloured, so all are whitened
// whatever step it had reached. Their texts stay, unlike in ResetStand3.
void TForm_stend3::EndPartOneHighlight()
{
    m_partOne.endHighlight();
    applyState();
    for (QLineEdit *e : { ui->Edit1_Um1_L, ui->Edit1_Um1_R, ui->Edit1_fi1_L, ui->Edit1_fi2_L, ui->Edit1_fi1_R,
             ui->Edit1_fi2_R, ui->Edit1_Um2_L, ui->Edit1_Um2_R })
        stend3::SetFieldColor(e, stend3::kWhite);
}

void TForm_stend3::ResetStand3()
{
    using namespace stend3;
    Ui::Form_stend3 *f = ui.get();

    showExercise({});
    tk::cursorsOf(f->Image).clearMarkers();
    DrawVectorAxes3();
    // The empty plot is scaled for the amplitude 8 that is put into both right-hand amplitude
    // fields below.
    DrawTimeAxes3(8.0);
    m_signalsDescription.clear();
    DescribeSurface3();

    // The timers follow the reset state with the controls, at the end: no
    // tick can come in between, and should anything fail, the handler's
    // boundary still applies it.
    m_partOne.reset();
    m_partTwo.reset();

    f->GroupBox3->hide();
    f->GroupBox4->hide();

    // The left-hand fields start empty because the highlight fills them from the right-hand ones,
    // which start as 8 V at 0° and 8 V at 90°.
    tk::setFieldText(f->Edit1_Um1_L, QString());
    tk::setFieldText(f->Edit1_Um1_R, QStringLiteral("8"));
    tk::setFieldText(f->Edit1_fi1_L, QString());
    tk::setFieldText(f->Edit1_fi2_L, QString());
    tk::setFieldText(f->Edit1_fi1_R, QStringLiteral("0"));
    tk::setFieldText(f->Edit1_fi2_R, QStringLiteral("90"));
    tk::setFieldText(f->Edit1_Um2_L, QString());
    tk::setFieldText(f->Edit1_Um2_R, QStringLiteral("8"));

    QLineEdit *const part2[] = { f->Edit2_1Uma, f->Edit2_1Ump, f->Edit2_2Um, f->Edit2_2Uma, f->Edit2_2Ump, f->Edit2_3fi,
        f->Edit2_3Uma, f->Edit2_3Ump, f->Edit2_4fi, f->Edit2_4Um, f->Edit2_5fi, f->Edit2_5Um, f->Edit2_5Uma,
        f->Edit2_6fi, f->Edit2_6Um, f->Edit2_6Ump };
    for (QLineEdit *e : part2)
        tk::setFieldText(e, QString());

    QLineEdit *const part1[] = { f->Edit1_Um1_L, f->Edit1_Um1_R, f->Edit1_fi1_L, f->Edit1_fi2_L, f->Edit1_fi1_R,
        f->Edit1_fi2_R, f->Edit1_Um2_L, f->Edit1_Um2_R };
    for (QLineEdit *e : part1)
        SetFieldColor(e, kWhite);
    for (QLineEdit *e : part2)
        SetFieldColor(e, kWhite);

    // These four are the fields PartTwoInput is read from, so they must accept typing before a new
    // calculation can start.
    for (QLineEdit *e : { f->Edit2_1Uma, f->Edit2_1Ump, f->Edit2_4fi, f->Edit2_4Um })
        e->setReadOnly(false);

    f->ComboBox_Um1->setCurrentIndex(4);
    f->ComboBox_Um2->setCurrentIndex(4);
    f->ComboBox_fi1->setCurrentIndex(4);
    f->ComboBox_fi2->setCurrentIndex(6);

    applyState();
    // setChecked does not emit clicked, so releasing the toggles does not run the pause handlers.
    f->SpeedButton1_D_Pause->setChecked(false);
    f->SpeedButton2_D_Pause->setChecked(false);
}

// Rebuilds the whole sentence from the stored scale and signal texts, so any code that changes
// either of them has to call this afterwards.
void TForm_stend3::DescribeSurface3()
{
    QString text = tr("Слева векторная диаграмма, справа осциллограмма напряжений частотой 50 Гц");
    if (!m_scaleDescription.isEmpty())
        text += QStringLiteral(", ") + m_scaleDescription;
    text
        += m_signalsDescription.isEmpty() ? tr(". Сигналы не построены.") : QStringLiteral(". ") + m_signalsDescription;
    ui->Image->setAccessibleDescription(text);
}

tk::PlotData TForm_stend3::ShownData3() const
{
    const Ui::Form_stend3 *f = ui.get();
    // One filled field in any listed row is enough to add the column. The rows differ at the end:
    // Uma appears in the fifth, Ump in the sixth.
    return stend3::ShownData3(m_shownCurves,
        PartTwoShows3(f->GroupBox4, { f->Edit2_1Uma, f->Edit2_2Uma, f->Edit2_3Uma, f->Edit2_5Uma }),
        PartTwoShows3(f->GroupBox4, { f->Edit2_1Ump, f->Edit2_2Ump, f->Edit2_3Ump, f->Edit2_6Ump }));
}

// Unlike DrawTimeAxes3, this leaves the curve record and the descriptions as they are.
void TForm_stend3::DrawVectorAxes3()
{
    twoplots::DrawEmptyVectorDiagram(ui->Image->canvas(), stend3::kVectorArea);
}

// The amplitude must be the reference amplitude of the curves that follow. DrawCurvesOf3 works out
// its step from its own signals, so axes made for another amplitude could carry labels that do not
// fit the curves.
void TForm_stend3::DrawTimeAxes3(double amplitude)
{
    const double step = sig::AxisStep(amplitude);
    twoplots::DrawEmptyTimePlot(ui->Image->canvas(), stend3::kTimeArea, stend3::TimeScale3(), step);
    // The curves have just been erased; left in the record, they would still appear as columns of
    // the data table.
    m_shownCurves.clear();
    // Until vectors are drawn, the vector diagram reads in the same scale.
    tk::cursorsOf(ui->Image).setAreas({ stend3::VectorCursorArea3(step), stend3::TimeCursorArea3(step) });

    // The scale reaches four volt steps: a step of 2.5 is described as 10 V.
    m_scaleDescription = tr("шкала напряжений до %1 В").arg(sig::NumberToText(4 * sig::AxisStep(amplitude)));
    m_signalsDescription.clear();
    DescribeSurface3();
}

void TForm_stend3::DescribeSignals3(int signalCount, const stend3::Signals3 &s)
{
    // Asks the same function that picks the pen, so the colour in words matches the one drawn.
    const bool red = FirstSignalColour3(signalCount, s) == stend3::kRed;
    QString text = SignalText3("U1", s.Um1, s.fi1, red ? tr("красный") : tr("синий"));
    if (signalCount == 2)
        text += QStringLiteral("; ") + SignalText3("U2", s.Um2, s.fi2, tr("красный"));
    // Replaces the earlier text instead of adding to it, so vectors and curves drawn from the same
    // signals leave one description.
    m_signalsDescription = text + QStringLiteral(".");
    DescribeSurface3();
}

void TForm_stend3::DrawVectors3(int signalCount, const stend3::Signals3 &s)
{
    const double step = sig::AxisStep(stend3::ReferenceAmplitude3(signalCount, s.Um1, s.Um2));
    tk::Canvas &c = ui->Image->canvas();
    // Keeps the lines inside the vector diagram, so that they cannot run into the oscillogram on
    // the same canvas.
    c.setLineClip(stend3::kVectorArea);
    c.setPenStyle(tk::PenStyle::Solid);

    // Only the vector area takes the new step; the oscillogram's cursors keep the scale of the
    // axes drawn there.
    tk::cursorsOf(ui->Image).setArea(0, stend3::VectorCursorArea3(step));

    c.setPenColor(FirstSignalColour3(signalCount, s));
    c.moveTo(twoplots::kVectorOrigin.x(), twoplots::kVectorOrigin.y());
    const QPoint end1 = stend3::VectorEnd3(s.Um1, s.fi1, step);
    c.lineTo(end1.x(), end1.y());
    if (signalCount == 2) {
        c.setPenColor(stend3::kRed);
        // The first line left the pen at its tip, so it has to go back to the origin.
        c.moveTo(twoplots::kVectorOrigin.x(), twoplots::kVectorOrigin.y());
        const QPoint end2 = stend3::VectorEnd3(s.Um2, s.fi2, step);
        c.lineTo(end2.x(), end2.y());
    }
    DescribeSignals3(signalCount, s);
}

void TForm_stend3::RecordCurve3(const stend3::ShownCurve3 &curve)
{
    // A curve drawn again over itself is still one curve.
    if (std::find(m_shownCurves.begin(), m_shownCurves.end(), curve) == m_shownCurves.end())
        m_shownCurves.push_back(curve);
}

void TForm_stend3::DrawCurvesOf3(int signalCount, const stend3::Signals3 &s, bool complexAmplitude)
{
    const double step = sig::AxisStep(stend3::ReferenceAmplitude3(signalCount, s.Um1, s.Um2));
    tk::Canvas &c = ui->Image->canvas();
    c.setLineClip(stend3::kTimeArea);
    c.setPenStyle(tk::PenStyle::Solid);

    // Draws columns 270 to 780, one point each. The pen is first moved to the curve's own start,
    // so no line joins it to whatever was drawn before.
    auto curve = [&c, step](double Um, double fi, const QColor &colour) {
        c.moveTo(stend3::kCurveFirstX, stend3::CurveStartY3(Um, fi, step));
        c.setPenColor(colour);
        const auto ys = stend3::CurvePoints3(Um, fi, step);
        for (int i = 0; i < stend3::kCurvePoints; ++i)
            c.lineTo(stend3::kCurveFirstX + i, ys[size_t(i)]);
    };
    curve(s.Um1, s.fi1, FirstSignalColour3(signalCount, s));
    if (signalCount == 2)
        curve(s.Um2, s.fi2, stend3::kRed);
    DescribeSignals3(signalCount, s);

    // The red curve of part one's knowledge check is its exercise.
    RecordCurve3({ s.Um1, s.fi1, 1, s.exercise && signalCount == 1, complexAmplitude });
    if (signalCount == 2)
        RecordCurve3({ s.Um2, s.fi2, 2, s.exercise, false });
}

void TForm_stend3::DrawCurves3(int signalCount, const stend3::Signals3 &drawn)
{
    // The false marks these as part one's curves, so they are headed U1 and U2 and bring no Uma or
    // Ump columns.
    DrawCurvesOf3(signalCount, drawn, false);
}

void TForm_stend3::DrawComplexAmplitudeCurve3()
{
    // Part two's signals3 carries zeros for signal 2 and no exercise flag, so one blue curve is
    // drawn, scaled by its own amplitude. The true lets ShownData3 find it and add Uma and Ump.
    DrawCurvesOf3(1, m_partTwo.signals3(), true);
}

// The projection must have been computed with the step DrawVectors3 used, or its line misses the
// tip of the vector.
void TForm_stend3::DrawProjection3(const stend3::Projection &p)
{
    tk::Canvas &c = ui->Image->canvas();
    c.setLineClip(stend3::kVectorArea);
    c.setPenColor(Qt::black);
    c.setPenStyle(tk::PenStyle::Dot);
    c.moveTo(p.line.from.x(), p.line.from.y());
    c.lineTo(p.line.to.x(), p.line.to.y());
    // The dotted style is meant for the projection line alone, so the pen goes back to solid
    // before anything else is drawn.
    c.setPenStyle(tk::PenStyle::Solid);
    c.textOut(p.label.at.x(), p.label.at.y(), p.label.text);
}
