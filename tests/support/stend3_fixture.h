#pragma once

// Shared by the stand 3 tests: the window the menu owns, its controls found
// by their names, ticks of its timers, and checks of the surface by its
// pixels and of the reset state.

#include "app/unit1.h"
#include "signal/harmonics.h"
#include "stands/common/twoplots.h"
#include "stands/stend3/plots3.h"
#include "stands/stend3/unit_stend3.h"
#include "tests/support/appwindows.h"
#include "tests/support/controls.h"
#include "tests/support/input.h"
#include "tests/support/pixels.h"
#include "toolkit/drawing/canvas.h"
#include "toolkit/platform/timer.h"
#include "toolkit/widgets/surface.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace hstest {

// The program's windows when a stand 3 test made them itself (window3()).
inline std::unique_ptr<AppWindows> &windows3()
{
    static std::unique_ptr<AppWindows> windows;
    return windows;
}

// The stand 3 window the menu owns: the program's windows when a test made
// them, else a set of its own made at the first call, which lives until
// destroyWindows3().
inline TForm_stend3 *window3()
{
    if (!menu()) {
        windows3() = std::make_unique<AppWindows>(AppWindows::Stands::NotYet);
        // The splash window stays hidden; its slides would change under a
        // test of stand 3.
        splash()->Timer1->setEnabled(false);
        splash()->Timer2->setEnabled(false);
    }
    return menu()->stand3();
}

inline void destroyWindows3()
{
    windows3().reset();
}

inline stend3::PartOne &part1()
{
    return window3()->partOne();
}

inline stend3::PartTwo &part2()
{
    return window3()->partTwo();
}

// The window's controls, found by their object names.
struct Controls3 : Controls {
    using Controls::Controls;

    tk::SurfaceWidget *Image = find<tk::SurfaceWidget>("Image");
    QGroupBox *GroupBox1 = find<QGroupBox>("GroupBox1");
    QLabel *Image2 = find<QLabel>("Image2");
    tk::SurfaceWidget *Image_kubik = find<tk::SurfaceWidget>("Image_kubik");
    QLineEdit *Edit1_Um1_L = find<QLineEdit>("Edit1_Um1_L");
    QLineEdit *Edit1_fi1_L = find<QLineEdit>("Edit1_fi1_L");
    QLineEdit *Edit1_Um1_R = find<QLineEdit>("Edit1_Um1_R");
    QLineEdit *Edit1_fi1_R = find<QLineEdit>("Edit1_fi1_R");
    QLineEdit *Edit1_Um2_L = find<QLineEdit>("Edit1_Um2_L");
    QLineEdit *Edit1_fi2_L = find<QLineEdit>("Edit1_fi2_L");
    QLineEdit *Edit1_Um2_R = find<QLineEdit>("Edit1_Um2_R");
    QLineEdit *Edit1_fi2_R = find<QLineEdit>("Edit1_fi2_R");
    QLabel *Label1 = find<QLabel>("Label1");
    QLabel *Label2 = find<QLabel>("Label2");
    QLabel *Label3 = find<QLabel>("Label3");
    QLabel *Label4 = find<QLabel>("Label4");
    QComboBox *ComboBox_Um1 = find<QComboBox>("ComboBox_Um1");
    QComboBox *ComboBox_fi1 = find<QComboBox>("ComboBox_fi1");
    QComboBox *ComboBox_Um2 = find<QComboBox>("ComboBox_Um2");
    QComboBox *ComboBox_fi2 = find<QComboBox>("ComboBox_fi2");
    QPushButton *BitBtn1_Build1 = find<QPushButton>("BitBtn1_Build1");
    QPushButton *BitBtn1_Build2 = find<QPushButton>("BitBtn1_Build2");
    QPushButton *BitBtn1_Demonstration = find<QPushButton>("BitBtn1_Demonstration");
    QToolButton *SpeedButton1_D_Pause = find<QToolButton>("SpeedButton1_D_Pause");
    QPushButton *BitBtn1_D_exit = find<QPushButton>("BitBtn1_D_exit");
    QPushButton *BitBtn1_examination = find<QPushButton>("BitBtn1_examination");
    QGroupBox *GroupBox2 = find<QGroupBox>("GroupBox2");
    QLabel *Image3 = find<QLabel>("Image3");
    QLineEdit *Edit2_1Uma = find<QLineEdit>("Edit2_1Uma");
    QLineEdit *Edit2_1Ump = find<QLineEdit>("Edit2_1Ump");
    QLineEdit *Edit2_4Um = find<QLineEdit>("Edit2_4Um");
    QLineEdit *Edit2_4fi = find<QLineEdit>("Edit2_4fi");
    QLineEdit *Edit2_2Uma = find<QLineEdit>("Edit2_2Uma");
    QLineEdit *Edit2_2Ump = find<QLineEdit>("Edit2_2Ump");
    QLineEdit *Edit2_2Um = find<QLineEdit>("Edit2_2Um");
    QLineEdit *Edit2_5Um = find<QLineEdit>("Edit2_5Um");
    QLineEdit *Edit2_5fi = find<QLineEdit>("Edit2_5fi");
    QLineEdit *Edit2_5Uma = find<QLineEdit>("Edit2_5Uma");
    QLineEdit *Edit2_3Ump = find<QLineEdit>("Edit2_3Ump");
    QLineEdit *Edit2_3Uma = find<QLineEdit>("Edit2_3Uma");
    QLineEdit *Edit2_3fi = find<QLineEdit>("Edit2_3fi");
    QLineEdit *Edit2_6Um = find<QLineEdit>("Edit2_6Um");
    QLineEdit *Edit2_6fi = find<QLineEdit>("Edit2_6fi");
    QLineEdit *Edit2_6Ump = find<QLineEdit>("Edit2_6Ump");
    QPushButton *BitBtn2_Build1 = find<QPushButton>("BitBtn2_Build1");
    QPushButton *BitBtn2_Build2 = find<QPushButton>("BitBtn2_Build2");
    QPushButton *BitBtn2_Demonstration = find<QPushButton>("BitBtn2_Demonstration");
    QToolButton *SpeedButton2_D_Pause = find<QToolButton>("SpeedButton2_D_Pause");
    QPushButton *BitBtn2_D_Exit = find<QPushButton>("BitBtn2_D_Exit");
    QPushButton *BitBtn2_Examination = find<QPushButton>("BitBtn2_Examination");
    QPushButton *BitBtn2_Next = find<QPushButton>("BitBtn2_Next");
    QPushButton *BitBtn2_reset = find<QPushButton>("BitBtn2_reset");
    QPushButton *BitBtn_Exit = find<QPushButton>("BitBtn_Exit");
    QGroupBox *GroupBox3 = find<QGroupBox>("GroupBox3");
    QLabel *Image1 = find<QLabel>("Image1");
    QLineEdit *Edit_Ex_T = find<QLineEdit>("Edit_Ex_T");
    QLineEdit *Edit_Ex_dT = find<QLineEdit>("Edit_Ex_dT");
    QPushButton *BitBtn_Ex_Exit = find<QPushButton>("BitBtn_Ex_Exit");
    QGroupBox *GroupBox4 = find<QGroupBox>("GroupBox4");
    QLabel *Image4 = find<QLabel>("Image4");
    QLineEdit *Edit3_Um = find<QLineEdit>("Edit3_Um");
    QLineEdit *Edit3_Uma = find<QLineEdit>("Edit3_Uma");
    QLineEdit *Edit3_fi = find<QLineEdit>("Edit3_fi");
    QLineEdit *Edit3_Ump = find<QLineEdit>("Edit3_Ump");
    QPushButton *BitBtn3_build = find<QPushButton>("BitBtn3_build");
    QPushButton *BitBtn3_exit = find<QPushButton>("BitBtn3_exit");
};

// The controls of the menu's stand 3 window (looked up once per window).
inline const Controls3 *stand3()
{
    return controlsOf<Controls3>(window3());
}

inline QImage surfaceImage3()
{
    return stand3()->Image->canvas().image().copy();
}

inline QRgb pixel3(int x, int y)
{
    return stand3()->Image->canvas().pixel(x, y) | 0xff000000u;
}

inline QColor colour(const QLineEdit *edit)
{
    return stend3::FieldColor(edit);
}

// One tick of a highlight timer, as the event loop delivers it: only while
// it runs (the two parts' highlights never run together). False when none
// ran.
inline bool tickMig()
{
    if (window3()->Timer_Mig->isActive()) {
        window3()->Timer_MigTimer();
        return true;
    }
    if (window3()->Timer_Mig2->isActive()) {
        window3()->Timer_Mig2Timer();
        return true;
    }
    return false;
}

inline bool tickD1()
{
    if (!window3()->Timer_D1->isActive())
        return false;
    window3()->Timer_D1Timer();
    return true;
}

// Types the values of part one's right-hand fields; an empty Um2 / fi2 leaves
// the field as it is.
inline void typePartOne(const QString &Um1, const QString &fi1, const QString &Um2 = {}, const QString &fi2 = {})
{
    typeInto(stand3()->Edit1_Um1_R, Um1);
    typeInto(stand3()->Edit1_fi1_R, fi1);
    if (!Um2.isNull())
        typeInto(stand3()->Edit1_Um2_R, Um2);
    if (!fi2.isNull())
        typeInto(stand3()->Edit1_fi2_R, fi2);
}

// The eight part one fields, row 1 left, row 1 right, row 2 left, row 2 right.
inline QList<QLineEdit *> partOneFields()
{
    const Controls3 *f = stand3();
    return { f->Edit1_Um1_L, f->Edit1_fi1_L, f->Edit1_Um1_R, f->Edit1_fi1_R, f->Edit1_Um2_L, f->Edit1_fi2_L,
        f->Edit1_Um2_R, f->Edit1_fi2_R };
}

inline QList<QLineEdit *> partTwoFields()
{
    const Controls3 *f = stand3();
    return { f->Edit2_1Uma, f->Edit2_1Ump, f->Edit2_2Um, f->Edit2_2Uma, f->Edit2_2Ump, f->Edit2_3fi, f->Edit2_3Uma,
        f->Edit2_3Ump, f->Edit2_4fi, f->Edit2_4Um, f->Edit2_5fi, f->Edit2_5Um, f->Edit2_5Uma, f->Edit2_6fi,
        f->Edit2_6Um, f->Edit2_6Ump };
}

// A letter per part one field: its colour, b blue, r red, w white, ? other.
inline QString partOneColours()
{
    QString s;
    for (QLineEdit *e : partOneFields()) {
        const QColor c = colour(e);
        s += c == stend3::kBlue ? u'b' : c == stend3::kRed ? u'r' : c == stend3::kWhite ? u'w' : u'?';
    }
    return s;
}

inline QStringList partOneTexts()
{
    QStringList texts;
    for (QLineEdit *e : partOneFields())
        texts << e->text();
    return texts;
}

// The empty plots of a reset: the vector diagram and the oscillogram for 8 V.
inline QImage resetPlots()
{
    tk::Canvas c(twoplots::kSurfaceWidth, twoplots::kSurfaceHeight);
    twoplots::DrawEmptyVectorDiagram(c, stend3::kVectorArea);
    twoplots::DrawEmptyTimePlot(c, stend3::kTimeArea, stend3::TimeScale3(), sig::AxisStep(8));
    return c.image().copy();
}

// Empty when the window is as its reset leaves it and the surface shows
// plots; otherwise what differs. A caller that checks many resets in one
// language and scale draws the plots once.
inline QString resetStateMismatch(const QImage &plots)
{
    const Controls3 *f = stand3();
    QStringList bad;
    auto expect = [&](bool ok, const QString &what) {
        if (!ok)
            bad << what;
    };
    expect(!part1().Part1ExamActive(), QStringLiteral("Part1ExamActive"));
    expect(!part2().Part2DemoActive(), QStringLiteral("Part2DemoActive"));
    expect(!window3()->Timer_D1->isActive(), QStringLiteral("Timer_D1 runs"));
    expect(!window3()->Timer_Mig->isActive(), QStringLiteral("Timer_Mig runs"));
    expect(!window3()->Timer_Mig2->isActive(), QStringLiteral("Timer_Mig2 runs"));
    expect(!window3()->Timer_Wait2->isActive(), QStringLiteral("Timer_Wait2 runs"));
    expect(window3()->Timer_Mig->interval() == 250, QStringLiteral("Timer_Mig interval"));
    expect(window3()->Timer_Mig2->interval() == 250, QStringLiteral("Timer_Mig2 interval"));
    expect(window3()->Timer_D1->interval() == 1000, QStringLiteral("Timer_D1 interval"));
    expect(f->GroupBox3->isHidden(), QStringLiteral("GroupBox3 shown"));
    expect(f->GroupBox4->isHidden(), QStringLiteral("GroupBox4 shown"));
    const QStringList texts { QString(), QString(), QStringLiteral("8"), QStringLiteral("0"), QString(), QString(),
        QStringLiteral("8"), QStringLiteral("90") };
    const QList<QLineEdit *> one = partOneFields();
    for (int i = 0; i < one.size(); ++i) {
        expect(one[i]->text() == texts[i],
            one[i]->objectName() + QStringLiteral(" text '") + one[i]->text().left(20) + u'\'');
        expect(colour(one[i]) == stend3::kWhite, one[i]->objectName() + QStringLiteral(" colour"));
    }
    for (QLineEdit *e : partTwoFields()) {
        expect(e->text().isEmpty(), e->objectName() + QStringLiteral(" text"));
        expect(colour(e) == stend3::kWhite, e->objectName() + QStringLiteral(" colour"));
    }
    for (QLineEdit *e : { f->Edit2_1Uma, f->Edit2_1Ump, f->Edit2_4fi, f->Edit2_4Um })
        expect(!e->isReadOnly(), e->objectName() + QStringLiteral(" read-only"));
    expect(f->ComboBox_Um1->currentText() == QLatin1String("0"), QStringLiteral("ComboBox_Um1"));
    expect(f->ComboBox_Um2->currentText() == QLatin1String("0"), QStringLiteral("ComboBox_Um2"));
    expect(f->ComboBox_fi1->currentText() == QLatin1String("0"), QStringLiteral("ComboBox_fi1"));
    expect(f->ComboBox_fi2->currentText() == QLatin1String("+10"), QStringLiteral("ComboBox_fi2"));
    for (QAbstractButton *b : { f->BitBtn1_Build1, f->BitBtn1_Build2, f->BitBtn1_Demonstration, f->BitBtn1_examination,
             f->BitBtn2_Build1, f->BitBtn2_Build2, f->BitBtn2_Demonstration, f->BitBtn2_Examination, f->BitBtn_Exit })
        expect(b->isEnabled(), b->objectName() + QStringLiteral(" disabled"));
    const QList<QAbstractButton *> stopped { f->BitBtn1_D_exit, f->BitBtn2_D_Exit, f->BitBtn2_reset, f->BitBtn2_Next,
        f->SpeedButton1_D_Pause, f->SpeedButton2_D_Pause };
    for (QAbstractButton *b : stopped)
        expect(!b->isEnabled(), b->objectName() + QStringLiteral(" enabled"));
    expect(!f->SpeedButton1_D_Pause->isChecked(), QStringLiteral("SpeedButton1_D_Pause down"));
    expect(!f->SpeedButton2_D_Pause->isChecked(), QStringLiteral("SpeedButton2_D_Pause down"));
    expect(stand3()->Image->canvas().image() == plots, QStringLiteral("the plots"));
    return bad.join(QStringLiteral(", "));
}

inline QString resetStateMismatch()
{
    return resetStateMismatch(resetPlots());
}

} // namespace hstest
