/*
 * Works the stand 1 window through its own widgets, then judges the outcome from canvas pixels and
 * control states. A test usually calls build1(), takes a snapshot with surfaceImage1() and passes
 * it to countPixels() or axesMismatch(), which checks each label through labelMismatch(). The
 * mismatch helpers return text rather than fail the test, so comparing the result with an empty
 * string prints what differs. Whatever goes through stand1() needs the window behind Form_stend1
 * to exist already.
 */
#pragma once

// Shared by the stand 1 tests: access to the window's controls, typing and
// clicking as the student does, and checks of the oscillogram by its pixels.

#include "stands/stend1/oscillogram1.h"
#include "stands/stend1/unit_stend1.h"
#include "tests/support/wholetext.h"
#include "toolkit/canvas.h"
#include "toolkit/surface.h"
#include "toolkit/timer.h"
#include "ui_form_stend1.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

namespace hstest {

// qRgb() sets alpha to 255, so pixels must have their alpha forced to 0xff before they are
// compared with these. The stand 3 fixture defines the same names in this namespace, so one source
// file cannot include both.
inline const QRgb kBluePixel = qRgb(0, 0, 255);
inline const QRgb kRedPixel = qRgb(255, 0, 0);
inline const QRgb kBlackPixel = qRgb(0, 0, 0);
inline const QRgb kWhitePixel = qRgb(255, 255, 255);

inline Ui::Form_stend1 *stand1()
{
    return Form_stend1->form();
}

inline tk::Canvas &surface1()
{
    return stand1()->Image->canvas();
}

// A copy of what the oscillogram shows now.
inline QImage surfaceImage1()
{
    // copy() is deep: later drawing leaves the snapshot alone, so images from before and after a
    // step can be compared.
    return surface1().image().copy();
}

inline void typeInto(QLineEdit *edit, const QString &text)
{
    // Keys insert at the cursor, so without clear() typing 5 into a field holding 1 could give 15.
    edit->clear();
    QTest::keyClicks(edit, text);
}

inline void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Types the three build values, chooses the unit and presses "Построить график".
inline void build1(const QString &Um, const QString &F, const QString &fi, int unit = 0)
{
    typeInto(stand1()->Edit_B_Um, Um);
    typeInto(stand1()->Edit_B_F, F);
    typeInto(stand1()->Edit_B_fi, fi);
    // Set before the click, so that the button's handler finds all four inputs in place. Index 0
    // is "герц".
    stand1()->ComboBox_Build_Hz->setCurrentIndex(unit);
    click(stand1()->BitBtn_BuildDiagram);
}

inline int countPixels(const QImage &image, QRgb color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Forcing the alpha byte makes only red, green and blue count: 0x000000ff matches
            // kBluePixel, 0xff0000ff. A `color` that is not opaque would never match.
            if ((image.pixel(x, y) | 0xff000000u) == color)
                ++n;
        }
    }
    return n;
}

// Empty when the surface shows `text` at (x, y) exactly as a canvas writes
// it; pixels of a curve crossing the label are left out of the comparison.
inline QString labelMismatch(const QImage &image, int x, int y, const QString &text)
{
    // The expected pixels are drawn afresh with the same canvas class and size, so no stored
    // picture depends on the fonts of one machine.
    tk::Canvas reference(image.width(), image.height());
    reference.textOut(x, y, text);
    // Only the visible part is compared: a text 30 pixels wide at x = 590 on a 600-pixel image is
    // checked over columns 590 to 599. A text wholly outside is reported, since the loops would
    // otherwise compare nothing and pass.
    const QRect box = QRect(QPoint(x, y), reference.textExtent(text)) & image.rect();
    if (box.isEmpty())
        return QStringLiteral("'%1' at (%2,%3): empty text box").arg(text).arg(x).arg(y);
    for (int py = box.top(); py <= box.bottom(); ++py) {
        for (int px = box.left(); px <= box.right(); ++px) {
            const QRgb shown = image.pixel(px, py) | 0xff000000u;
            if (shown == kBluePixel || shown == kRedPixel)
                continue;
            if (shown != reference.pixel(px, py))
                return QStringLiteral("'%1' at (%2,%3): pixel (%4,%5) differs").arg(text).arg(x).arg(y).arg(px).arg(py);
        }
    }
    return {};
}

// Empty when every label of the axes drawn for these scales is on the surface.
inline QString axesMismatch(const QImage &image, int unitCode, double timeStep, double voltStep)
{
    QStringList bad;
    // Collects every failing label instead of stopping at the first, so one run shows them all.
    auto check = [&](int x, int y, const QString &text) {
        const QString m = labelMismatch(image, x, y, text);
        if (!m.isEmpty())
            bad << m;
    };
    check(210, 5, QStringLiteral("U(t),вольт"));
    check(576, 140, stend1::TimeUnitText1(unitCode));
    check(203, 140, QStringLiteral("0"));
    // Positions and texts are computed from the step by the stand's own functions; the caller
    // supplies the scale it expects.
    for (const stend1::AxisLabel &l : stend1::TimeLabels1(timeStep))
        check(l.x, l.y, l.text);
    for (const stend1::AxisLabel &l : stend1::VoltLabels1(voltStep))
        check(l.x, l.y, l.text);
    return bad.join(QStringLiteral("; "));
}

// Empty when every control is as the reset leaves it; otherwise the names of
// those that are not.
inline QString startingStateMismatch()
{
    Ui::Form_stend1 *f = stand1();
    QStringList bad;
    // Each entry covers a control's value and enabled state together, so a reported name can mean
    // either.
    auto expect = [&](bool ok, const char *what) {
        if (!ok)
            bad << QLatin1String(what);
    };
    expect(!ExamActive1, "ExamActive1");
    expect(f->Edit_B_Um->text() == QLatin1String("1") && f->Edit_B_Um->isEnabled(), "Edit_B_Um");
    expect(f->Edit_B_F->text() == QLatin1String("1") && f->Edit_B_F->isEnabled(), "Edit_B_F");
    expect(f->Edit_B_fi->text() == QLatin1String("0") && f->Edit_B_fi->isEnabled(), "Edit_B_fi");
    expect(f->ComboBox_Build_Hz->currentIndex() == 0 && f->ComboBox_Build_Hz->currentText() == QStringLiteral("герц")
            && f->ComboBox_Build_Hz->isEnabled(),
        "ComboBox_Build_Hz");
    expect(f->BitBtn_BuildDiagram->isEnabled(), "BitBtn_BuildDiagram");

    // The demonstration inputs must hold their defaults yet be disabled, unlike the build inputs
    // above.
    expect(f->ComboBox_demo_Hz->currentIndex() == 0 && !f->ComboBox_demo_Hz->isEnabled(), "ComboBox_demo_Hz");
    expect(f->Edit_D_Um->text() == QLatin1String("1") && !f->Edit_D_Um->isEnabled(), "Edit_D_Um");
    expect(f->Edit_D_F->text() == QLatin1String("1") && !f->Edit_D_F->isEnabled(), "Edit_D_F");
    expect(f->Edit_D_fi->text() == QLatin1String("0") && !f->Edit_D_fi->isEnabled(), "Edit_D_fi");
    expect(f->ComboBox_D_dUm->currentText() == QLatin1String("1") && !f->ComboBox_D_dUm->isEnabled(), "ComboBox_D_dUm");
    expect(f->ComboBox_D_dF->currentText() == QLatin1String("1") && !f->ComboBox_D_dF->isEnabled(), "ComboBox_D_dF");
    expect(
        f->ComboBox_D_dfi->currentText() == QLatin1String("10") && !f->ComboBox_D_dfi->isEnabled(), "ComboBox_D_dfi");
    expect(!f->BitBtn_D_Go->isEnabled(), "BitBtn_D_Go");
    expect(!f->SpeedButton_D_Pause->isEnabled() && !f->SpeedButton_D_Pause->isChecked(), "SpeedButton_D_Pause");
    expect(!f->BitBtn_D_exit->isEnabled(), "BitBtn_D_exit");

    expect(f->Edit_E_T->text().isEmpty() && f->Edit_E_T->isReadOnly(), "Edit_E_T");
    expect(f->Edit_E_dT->text().isEmpty() && f->Edit_E_dT->isReadOnly(), "Edit_E_dT");
    // Checked apart from the text, so that a leftover tooltip on an emptied field is reported by
    // itself.
    expect(wholeTextMismatch(f->Edit_E_T, QString()).isEmpty(), "Edit_E_T tooltip");
    expect(wholeTextMismatch(f->Edit_E_dT, QString()).isEmpty(), "Edit_E_dT tooltip");
    expect(!f->BitBtn_Ex_exit->isEnabled(), "BitBtn_Ex_exit");

    expect(f->BitBtn_demonstration->isEnabled(), "BitBtn_demonstration");
    expect(f->BitBtn_examination->isEnabled(), "BitBtn_examination");
    expect(f->BitBtn_exit->isEnabled(), "BitBtn_exit");
    expect(!Form_stend1->Timer_demonstration->isActive(), "Timer_demonstration");
    return bad.join(QStringLiteral(", "));
}

} // namespace hstest
