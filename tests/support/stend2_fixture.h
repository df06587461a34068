/*
 * Works stand 2 through its widgets and advances its runs by hand. A test types the signals,
 * presses a button, then lets runWhileTimerOn2() call the timer's handler until the timer stops,
 * so a run does not wait for real time. The surface can then be copied and examined by exact
 * colour, or compared whole with freshly drawn empty plots. The helpers that touch the window go
 * through window2(), so the menu must exist first.
 */
#pragma once

// Shared by the stand 2 tests: access to the window's controls, typing and
// clicking as the student does, runs ticked to their end, and the surface
// read back by its pixels.

#include "app/unit1.h"
#include "stands/common/twoplots.h"
#include "stands/stend2/model2.h"
#include "stands/stend2/unit_stend2.h"
#include "stands/stend2/vectors2.h"
#include "tests/support/appwindows.h"
#include "tests/support/controls.h"
#include "tests/support/wholetext.h"
#include "toolkit/drawing/canvas.h"
#include "toolkit/platform/timer.h"
#include "toolkit/teaching/texts.h"
#include "toolkit/widgets/surface.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace hstest {

// qRgb() sets alpha to 255, so these colours match only pixels whose alpha is 255 as well;
// pixel2() sees to that.
inline const QRgb kBlue2 = qRgb(0, 0, 255);
inline const QRgb kRed2 = qRgb(255, 0, 0);
inline const QRgb kBlack2 = qRgb(0, 0, 0);
inline const QRgb kWhite2 = qRgb(255, 255, 255);
inline const QRgb kBeige2 = qRgb(236, 233, 216);

// The stand 2 window the menu owns.
inline TForm_stend2 *window2()
{
    return menu()->stand2();
}

inline const stend2::Model2 &model2()
{
    return window2()->model();
}

// The window's controls, found by their object names.
struct Controls2 : Controls {
    using Controls::Controls;

    // There are two surfaces here: surfaceImage2() and the reset check read Image, and neither
    // looks at Image_Line.
    tk::SurfaceWidget *Image = find<tk::SurfaceWidget>("Image");
    tk::SurfaceWidget *Image_Line = find<tk::SurfaceWidget>("Image_Line");
    QLabel *Image1 = find<QLabel>("Image1");
    QLabel *Image2 = find<QLabel>("Image2");
    QLabel *Image3 = find<QLabel>("Image3");
    QLabel *Image4 = find<QLabel>("Image4");
    QLabel *Image5 = find<QLabel>("Image5");
    QLabel *Image6 = find<QLabel>("Image6");
    QGroupBox *GroupBox1 = find<QGroupBox>("GroupBox1");
    QGroupBox *GroupBox2 = find<QGroupBox>("GroupBox2");
    QGroupBox *GroupBox3 = find<QGroupBox>("GroupBox3");
    QLineEdit *Edit_Um1 = find<QLineEdit>("Edit_Um1");
    QLineEdit *Edit_F1 = find<QLineEdit>("Edit_F1");
    QLineEdit *Edit_fi1 = find<QLineEdit>("Edit_fi1");
    QLineEdit *Edit_Um2 = find<QLineEdit>("Edit_Um2");
    QLineEdit *Edit_F2 = find<QLineEdit>("Edit_F2");
    QLineEdit *Edit_fi2 = find<QLineEdit>("Edit_fi2");
    QLineEdit *Edit_Ex_T = find<QLineEdit>("Edit_Ex_T");
    QLineEdit *Edit_Ex_dT = find<QLineEdit>("Edit_Ex_dT");
    QComboBox *ComboBox_dUm1 = find<QComboBox>("ComboBox_dUm1");
    QComboBox *ComboBox_dF1 = find<QComboBox>("ComboBox_dF1");
    QComboBox *ComboBox_dfi1 = find<QComboBox>("ComboBox_dfi1");
    QComboBox *ComboBox_dUm2 = find<QComboBox>("ComboBox_dUm2");
    QComboBox *ComboBox_dF2 = find<QComboBox>("ComboBox_dF2");
    QComboBox *ComboBox_dfi2 = find<QComboBox>("ComboBox_dfi2");
    QRadioButton *RadioButton_1 = find<QRadioButton>("RadioButton_1");
    QRadioButton *RadioButton_2 = find<QRadioButton>("RadioButton_2");
    QPushButton *BitBtn_Build_G1 = find<QPushButton>("BitBtn_Build_G1");
    QPushButton *BitBtn_Build_G2 = find<QPushButton>("BitBtn_Build_G2");
    QPushButton *BitBtn_D_Go = find<QPushButton>("BitBtn_D_Go");
    QPushButton *BitBtn_D_Next = find<QPushButton>("BitBtn_D_Next");
    QToolButton *SpeedButton_D_Pause = find<QToolButton>("SpeedButton_D_Pause");
    QPushButton *BitBtn_D_Stop = find<QPushButton>("BitBtn_D_Stop");
    QPushButton *BitBtn_Ex_Exit = find<QPushButton>("BitBtn_Ex_Exit");
    QPushButton *BitBtn_Demonstration = find<QPushButton>("BitBtn_Demonstration");
    QPushButton *BitBtn_examination = find<QPushButton>("BitBtn_examination");
    QPushButton *BitBtn_exit = find<QPushButton>("BitBtn_exit");
};

// The controls of the menu's stand 2 window (looked up once per window).
inline const Controls2 *stand2()
{
    return controlsOf<Controls2>(window2());
}

inline QImage surfaceImage2()
{
    return stand2()->Image->canvas().image().copy();
}

inline QRgb pixel2(const QImage &image, int x, int y)
{
    // Forces alpha to 255 so that only red, green and blue decide a comparison: 0x000000ff becomes
    // 0xff0000ff, which equals kBlue2. The point must lie inside the image, as QImage::pixel()
    // gives no usable colour outside it.
    return image.pixel(x, y) | 0xff000000u;
}

inline void typeInto2(QLineEdit *edit, const QString &text)
{
    // Without clear() the keys would be added to the old text. Key events pass through the field's
    // validator, if it has one, which setText() would bypass.
    edit->clear();
    QTest::keyClicks(edit, text);
}

inline void click2(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

inline void typeSignals2(const QStringList &u1, const QStringList &u2 = {})
{
    // Each list holds amplitude field, frequency field and phase field texts in that order.
    // value() gives an empty string past the end, so {"2", "0,1"} leaves Edit_fi1 empty. An empty
    // u2 leaves the second signal's fields untouched.
    typeInto2(stand2()->Edit_Um1, u1.value(0));
    typeInto2(stand2()->Edit_F1, u1.value(1));
    typeInto2(stand2()->Edit_fi1, u1.value(2));
    if (!u2.isEmpty()) {
        typeInto2(stand2()->Edit_Um2, u2.value(0));
        typeInto2(stand2()->Edit_F2, u2.value(1));
        typeInto2(stand2()->Edit_fi2, u2.value(2));
    }
}

// One tick, as the timer would deliver it.
inline void tick2()
{
    // Calls the handler directly, whether or not Timer_Build is active; callers that care test
    // isActive() themselves.
    window2()->Timer_BuildTimer();
}

// Ticks while the timer runs (at most `limit` ticks); the number of ticks.
inline int runWhileTimerOn2(int limit = 100000)
{
    int ticks = 0;
    // The handler has to stop the timer for the loop to end before the limit. A timer that is not
    // running gives 0. A result equal to limit does not tell whether the run ended on that last
    // tick or was cut off, so check isActive() in that case.
    while (window2()->Timer_Build->isActive() && ticks < limit) {
        tick2();
        ++ticks;
    }
    return ticks;
}

// Counts exact matches over the full height, so blended edge pixels do not count. The colour must
// be opaque, or nothing matches what pixel2() returns.
inline int countColumn(const QImage &image, int x, QRgb color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        if (pixel2(image, x, y) == color)
            ++n;
    }
    return n;
}

inline int countPixels2(const QImage &image, QRgb color, const QRect &area)
{
    int n = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence <=. QRect(10, 5,
    // 3, 2) covers x 10 to 12 and y 5 to 6, six pixels. The area must lie within the image.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (pixel2(image, x, y) == color)
                ++n;
        }
    }
    return n;
}

// The empty plots for a volt step, as stand 2 draws them.
inline void drawEmptyPlots2(tk::Canvas &c, double voltStep)
{
    twoplots::DrawEmptyVectorDiagram(c, stend2::kVectorArea);
    // Only the time plot depends on voltStep; the vector diagram takes just its area.
    twoplots::DrawEmptyTimePlot(c, stend2::kTimeArea, stend2::TimeScale2(), voltStep);
}

inline QImage emptyPlots2(double voltStep)
{
    tk::Canvas c(twoplots::kSurfaceWidth, twoplots::kSurfaceHeight);
    drawEmptyPlots2(c, voltStep);
    // The canvas is local, so the caller gets a deep copy that does not depend on it.
    return c.image().copy();
}

// Empty when every control is as the reset leaves it and the surface shows
// emptyPlots; otherwise the names of those that are not. A caller that checks
// many resets in one language and scale draws emptyPlots once.
inline QString startingStateMismatch2(const QImage &emptyPlots)
{
    const Controls2 *f = stand2();
    QStringList bad;
    auto expect = [&](bool ok, const char *what) {
        if (!ok)
            bad << QLatin1String(what);
    };
    auto text = [&](QLineEdit *e, const char *want) {
        // qPrintable() points into a temporary that lives until this statement ends. That is
        // enough, because expect() copies the name into a QString before it returns.
        expect(e->text() == QLatin1String(want) && e->isEnabled(), qPrintable(e->objectName()));
    };
    // Texts are compared exactly, decimal comma included: "0.1" would be reported.
    text(f->Edit_Um1, "1");
    text(f->Edit_F1, "0,1");
    text(f->Edit_fi1, "0");
    text(f->Edit_Um2, "1");
    text(f->Edit_F2, "0,1");
    text(f->Edit_fi2, "90");
    expect(f->BitBtn_Build_G1->isEnabled(), "BitBtn_Build_G1");
    expect(f->BitBtn_Build_G2->isEnabled(), "BitBtn_Build_G2");
    // The sign is part of the item's text, so "+1" and "1" differ.
    const std::pair<QComboBox *, const char *> lists[] = {
        { f->ComboBox_dUm1, "+1" },
        { f->ComboBox_dF1, "+0,05" },
        { f->ComboBox_dfi1, "+10" },
        { f->ComboBox_dUm2, "+1" },
        { f->ComboBox_dF2, "-0,01" },
        { f->ComboBox_dfi2, "-10" },
    };
    for (const auto &[list, want] : lists)
        expect(list->currentText() == QLatin1String(want) && !list->isEnabled(), qPrintable(list->objectName()));
    expect(!f->BitBtn_D_Go->isEnabled(), "BitBtn_D_Go");
    expect(!f->BitBtn_D_Next->isEnabled(), "BitBtn_D_Next");
    expect(!f->SpeedButton_D_Pause->isEnabled() && !f->SpeedButton_D_Pause->isChecked(), "SpeedButton_D_Pause");
    expect(!f->BitBtn_D_Stop->isEnabled(), "BitBtn_D_Stop");
    // Both buttons share one name in the report, and which of them is checked is not tested.
    expect(!f->RadioButton_1->isEnabled() && !f->RadioButton_2->isEnabled(), "RadioButton_1/2");
    expect(f->Edit_Ex_T->text().isEmpty() && f->Edit_Ex_T->isReadOnly(), "Edit_Ex_T");
    expect(f->Edit_Ex_dT->text().isEmpty() && f->Edit_Ex_dT->isReadOnly(), "Edit_Ex_dT");
    expect(wholeTextMismatch(f->Edit_Ex_T, QString()).isEmpty(), "Edit_Ex_T tooltip");
    expect(wholeTextMismatch(f->Edit_Ex_dT, QString()).isEmpty(), "Edit_Ex_dT tooltip");
    expect(!f->BitBtn_Ex_Exit->isEnabled(), "BitBtn_Ex_Exit");
    expect(f->BitBtn_Demonstration->isEnabled(), "BitBtn_Demonstration");
    expect(f->BitBtn_examination->isEnabled(), "BitBtn_examination");
    expect(f->BitBtn_exit->isEnabled(), "BitBtn_exit");
    expect(!model2().DemoActive2(), "DemoActive2");
    expect(!model2().ExamActive2(), "ExamActive2");
    expect(model2().BuildStep() == 1, "BuildStep");
    expect(!window2()->Timer_Build->isActive(), "Timer_Build");
    // Image equality covers size and pixels, so a single differing pixel is reported. The plots
    // passed in must therefore be drawn for the reset's volt step.
    expect(stand2()->Image->canvas().image() == emptyPlots, "Image (not the empty plots)");
    return bad.join(QStringLiteral(", "));
}

inline QString startingStateMismatch2()
{
    // Draws the reference plots anew at each call, which costs time in a loop of many resets.
    return startingStateMismatch2(emptyPlots2(stend2::kResetVoltStep));
}

} // namespace hstest
