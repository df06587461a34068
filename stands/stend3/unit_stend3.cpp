#include "stands/stend3/unit_stend3.h"

#include "stands/stend3/plots3.h"
#include "ui_form_stend3.h"

#include "signal/harmonics.h"
#include "signal/numbertext.h"
#include "toolkit/access.h"
#include "toolkit/canvas.h"
#include "toolkit/cursors.h"
#include "toolkit/handler.h"
#include "toolkit/jpeg.h"
#include "toolkit/platform.h"
#include "toolkit/timer.h"

#include <QApplication>
#include <QShortcut>

#include <algorithm>
#include <initializer_list>
#include <vector>

TForm_stend3 *Form_stend3 = nullptr;

namespace {

Ui::Form_stend3 *form3()
{
    return Form_stend3->form();
}

tk::Canvas &surface3()
{
    return form3()->Image->canvas();
}

void setPicture(QLabel *label, const char *path)
{
    label->setPixmap(QPixmap::fromImage(tk::loadPicture(QLatin1String(path), label->size())));
}

// What the surface shows, for a screen reader: the scale and the signals drawn.
QString ScaleDescription3 = {};
QString SignalsDescription3 = {};

// The curves on the oscillogram since its last erase, for the exported data:
// the values they were drawn from, taken when drawn.
std::vector<stend3::ShownCurve3> ShownCurves3;

// Whether the window shows part two's Uma or Ump: in the fields of the
// conversion, outside its knowledge check, whose answer they are.
bool PartTwoShows3(std::initializer_list<const QLineEdit *> fields)
{
    if (!form3()->GroupBox4->isHidden())
        return false;
    return std::any_of(fields.begin(), fields.end(), [](const QLineEdit *e) { return !e->text().isEmpty(); });
}

tk::PlotData ShownData3()
{
    const Ui::Form_stend3 *f = form3();
    return stend3::ShownData3(ShownCurves3,
        PartTwoShows3({ f->Edit2_1Uma, f->Edit2_2Uma, f->Edit2_3Uma, f->Edit2_5Uma }),
        PartTwoShows3({ f->Edit2_1Ump, f->Edit2_2Ump, f->Edit2_3Ump, f->Edit2_6Ump }));
}

void DescribeSurface3()
{
    QString text = QStringLiteral("Слева векторная диаграмма, справа осциллограмма напряжений частотой 50 Гц");
    if (!ScaleDescription3.isEmpty())
        text += QStringLiteral(", ") + ScaleDescription3;
    text += SignalsDescription3.isEmpty() ? QStringLiteral(". Сигналы не построены.")
                                          : QStringLiteral(". ") + SignalsDescription3;
    form3()->Image->setAccessibleDescription(text);
}

QString SignalText3(const char *name, double Um, double fi, const char *colour)
{
    return QStringLiteral("%1: амплитуда %2 В, начальная фаза %3°, %4")
        .arg(QLatin1String(name), sig::NumberToText(Um), sig::NumberToText(fi), QString::fromUtf8(colour));
}

} // namespace

namespace stend3 {

void SetFieldColor(QLineEdit *edit, const QColor &color)
{
    QPalette pal = edit->palette();
    if (pal.color(QPalette::Base) == color)
        return;
    pal.setColor(QPalette::Base, color);
    edit->setPalette(pal);
}

QColor FieldColor(const QLineEdit *edit)
{
    return edit->palette().color(QPalette::Base);
}

void SetFieldText(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    edit->setCursorPosition(0);
}

tk::Answer ShowBox(tk::BoxKind kind, const QString &text)
{
    return tk::showBox(kind, Form_stend3, text);
}

} // namespace stend3

TForm_stend3::TForm_stend3(QWidget *parent)
    : tk::StandWindow(parent)
    , ui(std::make_unique<Ui::Form_stend3>())
{
    Form_stend3 = this;
    ui->setupUi(this);
    tk::setUpWindow(this, 837, 689, QApplication::palette().color(QPalette::Button));
    tk::showWholeText(ui->Edit_Ex_T);
    tk::showWholeText(ui->Edit_Ex_dT);

    setPicture(ui->Image2, ":/pictures/stend3_part1.jpg");
    setPicture(ui->Image3, ":/pictures/stend3_part2.jpg");
    setPicture(ui->Image1, ":/pictures/stend3_exam1.jpg");
    setPicture(ui->Image4, ":/pictures/stend3_exam2.jpg");
    ui->GroupBox3->hide();
    ui->GroupBox4->hide();

    Timer_D1 = new tk::Timer(1000, this);
    Timer_D1->setObjectName(QStringLiteral("Timer_D1"));
    Timer_Mig = new tk::Timer(250, this);
    Timer_Mig->setObjectName(QStringLiteral("Timer_Mig"));
    Timer_Wait2 = new QTimer(this);
    Timer_Wait2->setObjectName(QStringLiteral("Timer_Wait2"));
    Timer_Wait2->setSingleShot(true);

    auto on = [this](QAbstractButton *button, void (TForm_stend3::*method)()) {
        connect(button, &QAbstractButton::clicked, this, tk::handler(this, method));
    };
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

    connect(Timer_D1, &QTimer::timeout, this, tk::handler(this, &TForm_stend3::Timer_D1Timer));
    connect(Timer_Mig, &QTimer::timeout, this, tk::handler(this, &TForm_stend3::Timer_MigTimer));
    connect(Timer_Wait2, &QTimer::timeout, this, tk::handler(this, &TForm_stend3::Timer_Wait2Timer));
    ui->Image->setPlotDataSource([] { return ShownData3(); });
    tk::cursorsOf(ui->Image).setAreas({ stend3::VectorCursorArea3(2.5), stend3::TimeCursorArea3(2.5) });

    // The pause toggles take no focus; Ctrl+P presses the one that is usable
    // (the two demonstrations never run together).
    auto *pause = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    connect(pause, &QShortcut::activated, this, [this] {
        if (ui->SpeedButton1_D_Pause->isEnabled())
            ui->SpeedButton1_D_Pause->click();
        else if (ui->SpeedButton2_D_Pause->isEnabled())
            ui->SpeedButton2_D_Pause->click();
    });
}

TForm_stend3::~TForm_stend3()
{
    if (Form_stend3 == this)
        Form_stend3 = nullptr;
}

void TForm_stend3::FormActivate()
{
    // The colour key: a blue square beside formula row 1, a red one beside
    // row 2; their white outlines join the ground, which turns beige-grey.
    // It starts from white at every opening: over the beige of an earlier
    // one the fill would stop short and leave the white outlines.
    tk::Canvas &key = ui->Image_kubik->canvas();
    key.setPenColor(Qt::white);
    key.setBrushColor(Qt::white);
    key.rectangle(0, 0, key.width(), key.height());
    key.setBrushColor(stend3::kBlue);
    key.rectangle(1, 3, 17, 20);
    key.setBrushColor(stend3::kRed);
    key.rectangle(1, 52, 17, 69);
    key.setBrushColor(tk::kWindowColor);
    key.floodFill(0, 0);

    ui->GroupBox3->move(352, 336);
    ui->GroupBox4->move(168, 472);
    ResetStand3();
    ui->Edit1_Um1_L->setFocus();
}

void TForm_stend3::FormClose()
{
    ResetStand3();
}

void TForm_stend3::BitBtn_ExitClick()
{
    ResetStand3();
    close();
}

void TForm_stend3::Timer_MigTimer()
{
    if (HighlightStep >= 1 && HighlightStep <= 6)
        HighlightPart1();
    else if (HighlightStep >= 10 && HighlightStep <= 79)
        HighlightPart2();
}

void ResetStand3()
{
    using namespace stend3;
    TForm_stend3 *w = Form_stend3;
    Ui::Form_stend3 *f = form3();

    tk::cursorsOf(f->Image).clearMarkers();
    DrawVectorAxes3();
    DrawTimeAxes3(8.0);
    SignalsDescription3.clear();
    DescribeSurface3();

    w->Part1ExamActive = false;
    w->Part2DemoActive = false;

    w->Timer_D1->setEnabled(false);
    w->Timer_Mig->setEnabled(false);
    w->Timer_Mig->setInterval(250);
    w->Timer_Wait2->stop();
    w->Demo2Waiting = false;

    f->GroupBox3->hide();
    f->GroupBox4->hide();

    SetFieldText(f->Edit1_Um1_L, QString());
    SetFieldText(f->Edit1_Um1_R, QStringLiteral("8"));
    SetFieldText(f->Edit1_fi1_L, QString());
    SetFieldText(f->Edit1_fi2_L, QString());
    SetFieldText(f->Edit1_fi1_R, QStringLiteral("0"));
    SetFieldText(f->Edit1_fi2_R, QStringLiteral("90"));
    SetFieldText(f->Edit1_Um2_L, QString());
    SetFieldText(f->Edit1_Um2_R, QStringLiteral("8"));

    QLineEdit *const part2[] = { f->Edit2_1Uma, f->Edit2_1Ump, f->Edit2_2Um, f->Edit2_2Uma, f->Edit2_2Ump, f->Edit2_3fi,
        f->Edit2_3Uma, f->Edit2_3Ump, f->Edit2_4fi, f->Edit2_4Um, f->Edit2_5fi, f->Edit2_5Um, f->Edit2_5Uma,
        f->Edit2_6fi, f->Edit2_6Um, f->Edit2_6Ump };
    for (QLineEdit *e : part2)
        SetFieldText(e, QString());

    QLineEdit *const part1[] = { f->Edit1_Um1_L, f->Edit1_Um1_R, f->Edit1_fi1_L, f->Edit1_fi2_L, f->Edit1_fi1_R,
        f->Edit1_fi2_R, f->Edit1_Um2_L, f->Edit1_Um2_R };
    for (QLineEdit *e : part1)
        SetFieldColor(e, kWhite);
    for (QLineEdit *e : part2)
        SetFieldColor(e, kWhite);

    for (QLineEdit *e : { f->Edit2_1Uma, f->Edit2_1Ump, f->Edit2_4fi, f->Edit2_4Um })
        e->setReadOnly(false);

    f->ComboBox_Um1->setCurrentIndex(4);
    f->ComboBox_Um2->setCurrentIndex(4);
    f->ComboBox_fi1->setCurrentIndex(4);
    f->ComboBox_fi2->setCurrentIndex(6);

    f->BitBtn1_Build1->setEnabled(true);
    f->BitBtn1_Build2->setEnabled(true);
    f->BitBtn1_Demonstration->setEnabled(true);
    f->BitBtn1_examination->setEnabled(true);
    f->BitBtn1_D_exit->setEnabled(false);
    f->SpeedButton1_D_Pause->setEnabled(false);
    f->SpeedButton1_D_Pause->setChecked(false);

    f->BitBtn2_Build1->setEnabled(true);
    f->BitBtn2_Build2->setEnabled(true);
    f->BitBtn2_Demonstration->setEnabled(true);
    f->BitBtn2_Examination->setEnabled(true);
    f->BitBtn2_D_Exit->setEnabled(false);
    f->BitBtn2_reset->setEnabled(false);
    f->SpeedButton2_D_Pause->setEnabled(false);
    f->SpeedButton2_D_Pause->setChecked(false);
    f->BitBtn2_Next->setEnabled(false);
}

void DrawVectorAxes3()
{
    tk::Canvas &c = surface3();
    c.setLineClip(stend3::kVectorArea);
    c.setPenStyle(tk::PenStyle::Solid);
    c.setPenColor(Qt::white);
    c.setBrushColor(Qt::white);
    c.rectangle(0, 0, 221, 270);
    c.setPenColor(Qt::black);
    for (const stend3::Segment &s : stend3::VectorAxisLines3()) {
        c.moveTo(s.from.x(), s.from.y());
        c.lineTo(s.to.x(), s.to.y());
    }
    for (const stend3::Label &l : stend3::VectorAxisLabels3())
        c.textOut(l.at.x(), l.at.y(), l.text);
}

void DrawTimeAxes3(double amplitude)
{
    tk::Canvas &c = surface3();
    c.setLineClip(stend3::kTimeArea);
    c.setPenStyle(tk::PenStyle::Solid);
    c.setPenColor(Qt::white);
    c.rectangle(221, 0, 820, 270);
    c.setPenColor(Qt::black);
    for (const stend3::Segment &s : stend3::TimeAxisLines3()) {
        c.moveTo(s.from.x(), s.from.y());
        c.lineTo(s.to.x(), s.to.y());
    }
    for (const stend3::Label &l : stend3::TimeAxisLabels3(amplitude))
        c.textOut(l.at.x(), l.at.y(), l.text);
    ShownCurves3.clear();
    // Until vectors are drawn, the vector diagram reads in the same scale.
    const double step = sig::AxisStep(amplitude);
    tk::cursorsOf(form3()->Image).setAreas({ stend3::VectorCursorArea3(step), stend3::TimeCursorArea3(step) });

    ScaleDescription3 = QStringLiteral("шкала напряжений до %1 В").arg(sig::NumberToText(4 * sig::AxisStep(amplitude)));
    SignalsDescription3.clear();
    DescribeSurface3();
}

namespace {

// Signal 1 is blue, except alone during part one's knowledge check, where it
// is the red exercise; signal 2 is always red.
QColor FirstSignalColour3(int signalCount)
{
    return Form_stend3->Part1ExamActive && signalCount == 1 ? stend3::kRed : stend3::kBlue;
}

void DescribeSignals3(int signalCount)
{
    const TForm_stend3 *w = Form_stend3;
    const bool red = FirstSignalColour3(signalCount) == stend3::kRed;
    QString text = SignalText3("U1", w->Um1, w->fi1, red ? "красный" : "синий");
    if (signalCount == 2)
        text += QStringLiteral("; ") + SignalText3("U2", w->Um2, w->fi2, "красный");
    SignalsDescription3 = text + QStringLiteral(".");
    DescribeSurface3();
}

} // namespace

void DrawVectors3(int signalCount)
{
    const TForm_stend3 *w = Form_stend3;
    const double step = sig::AxisStep(stend3::ReferenceAmplitude3(signalCount, w->Um1, w->Um2));
    tk::Canvas &c = surface3();
    c.setLineClip(stend3::kVectorArea);
    c.setPenStyle(tk::PenStyle::Solid);

    tk::cursorsOf(form3()->Image).setArea(0, stend3::VectorCursorArea3(step));

    c.setPenColor(FirstSignalColour3(signalCount));
    c.moveTo(stend3::kVectorOrigin.x(), stend3::kVectorOrigin.y());
    const QPoint end1 = stend3::VectorEnd3(w->Um1, w->fi1, step);
    c.lineTo(end1.x(), end1.y());
    if (signalCount == 2) {
        c.setPenColor(stend3::kRed);
        c.moveTo(stend3::kVectorOrigin.x(), stend3::kVectorOrigin.y());
        const QPoint end2 = stend3::VectorEnd3(w->Um2, w->fi2, step);
        c.lineTo(end2.x(), end2.y());
    }
    DescribeSignals3(signalCount);
}

namespace {

void RecordCurve3(const stend3::ShownCurve3 &curve)
{
    // A curve drawn again over itself is still one curve.
    if (std::find(ShownCurves3.begin(), ShownCurves3.end(), curve) == ShownCurves3.end())
        ShownCurves3.push_back(curve);
}

void DrawCurvesOf3(int signalCount, bool complexAmplitude)
{
    const TForm_stend3 *w = Form_stend3;
    const double step = sig::AxisStep(stend3::ReferenceAmplitude3(signalCount, w->Um1, w->Um2));
    tk::Canvas &c = surface3();
    c.setLineClip(stend3::kTimeArea);
    c.setPenStyle(tk::PenStyle::Solid);

    auto curve = [&c, step](double Um, double fi, const QColor &colour) {
        c.moveTo(stend3::kCurveFirstX, stend3::CurveStartY3(Um, fi, step));
        c.setPenColor(colour);
        const auto ys = stend3::CurvePoints3(Um, fi, step);
        for (int i = 0; i < stend3::kCurvePoints; ++i)
            c.lineTo(stend3::kCurveFirstX + i, ys[size_t(i)]);
    };
    curve(w->Um1, w->fi1, FirstSignalColour3(signalCount));
    if (signalCount == 2)
        curve(w->Um2, w->fi2, stend3::kRed);
    DescribeSignals3(signalCount);

    // The red curve of part one's knowledge check is its exercise.
    const bool exam = w->Part1ExamActive;
    RecordCurve3({ w->Um1, w->fi1, 1, exam && signalCount == 1, complexAmplitude });
    if (signalCount == 2)
        RecordCurve3({ w->Um2, w->fi2, 2, exam, false });
}

} // namespace

void DrawCurves3(int signalCount)
{
    DrawCurvesOf3(signalCount, false);
}

void DrawComplexAmplitudeCurve3()
{
    DrawCurvesOf3(1, true);
}

namespace {

void DrawProjection3(const stend3::Projection &p)
{
    tk::Canvas &c = surface3();
    c.setLineClip(stend3::kVectorArea);
    c.setPenColor(Qt::black);
    c.setPenStyle(tk::PenStyle::Dot);
    c.moveTo(p.line.from.x(), p.line.from.y());
    c.lineTo(p.line.to.x(), p.line.to.y());
    c.setPenStyle(tk::PenStyle::Solid);
    c.textOut(p.label.at.x(), p.label.at.y(), p.label.text);
}

} // namespace

void DrawProjectionUmp3()
{
    const TForm_stend3 *w = Form_stend3;
    DrawProjection3(stend3::ProjectionUmp3(w->Um1, w->fi1, sig::AxisStep(w->Um1)));
}

void DrawProjectionUma3()
{
    const TForm_stend3 *w = Form_stend3;
    DrawProjection3(stend3::ProjectionUma3(w->Um1, w->fi1, sig::AxisStep(w->Um1)));
}
