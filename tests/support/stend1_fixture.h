/*
 * Drives stand 1 through its real widgets and reports differences as text. The helpers that touch
 * the window start from window1(), so the menu must exist before they are called. stand1() then
 * gives the cached widget pointers, model1() the state behind them and surface1() the drawing. The
 * two mismatch functions gather their findings in a list and join them, so a test expects an empty
 * string and a failure names the differences together.
 */
#pragma once

// Shared by the stand 1 tests: access to the window's controls, typing and
// clicking as the student does, and checks of the oscillogram by its pixels.

#include "app/unit1.h"
#include "stands/stend1/model1.h"
#include "stands/stend1/oscillogram1.h"
#include "stands/stend1/unit_stend1.h"
#include "tests/support/appwindows.h"
#include "tests/support/controls.h"
#include "tests/support/input.h"
#include "tests/support/pixels.h"
#include "tests/support/wholetext.h"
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

// The stand 1 window the menu owns.
inline TForm_stend1 *window1()
{
    // The result of menu() is dereferenced without a null test, so the program's windows have to
    // be made first.
    return menu()->stand1();
}

// A const view of the window's own model, not a snapshot: values read after a click are the new
// ones.
inline const stend1::Model1 &model1()
{
    return window1()->model();
}

// The window's controls, found by their object names.
struct Controls1 : Controls {
    using Controls::Controls;

    // These initialisers run when a Controls1 is constructed, after its Controls base. Each string
    // has to equal the widget's object name and each template argument has to fit its class, so a
    // widget renamed in the window needs its line here changed too. The pointers are not refreshed
    // later.
    tk::SurfaceWidget *Image = find<tk::SurfaceWidget>("Image");
    QLabel *Image2 = find<QLabel>("Image2");
    QLabel *Image3 = find<QLabel>("Image3");
    QLabel *Image4 = find<QLabel>("Image4");
    QLabel *Label8 = find<QLabel>("Label8");
    QGroupBox *GroupBox1 = find<QGroupBox>("GroupBox1");
    QGroupBox *GroupBox2 = find<QGroupBox>("GroupBox2");
    QGroupBox *GroupBox3 = find<QGroupBox>("GroupBox3");
    QLineEdit *Edit_B_Um = find<QLineEdit>("Edit_B_Um");
    QLineEdit *Edit_B_F = find<QLineEdit>("Edit_B_F");
    QLineEdit *Edit_B_fi = find<QLineEdit>("Edit_B_fi");
    QComboBox *ComboBox_Build_Hz = find<QComboBox>("ComboBox_Build_Hz");
    QPushButton *BitBtn_BuildDiagram = find<QPushButton>("BitBtn_BuildDiagram");
    QComboBox *ComboBox_demo_Hz = find<QComboBox>("ComboBox_demo_Hz");
    QLineEdit *Edit_D_Um = find<QLineEdit>("Edit_D_Um");
    QLineEdit *Edit_D_F = find<QLineEdit>("Edit_D_F");
    QLineEdit *Edit_D_fi = find<QLineEdit>("Edit_D_fi");
    QComboBox *ComboBox_D_dUm = find<QComboBox>("ComboBox_D_dUm");
    QComboBox *ComboBox_D_dF = find<QComboBox>("ComboBox_D_dF");
    QComboBox *ComboBox_D_dfi = find<QComboBox>("ComboBox_D_dfi");
    QPushButton *BitBtn_D_Go = find<QPushButton>("BitBtn_D_Go");
    QToolButton *SpeedButton_D_Pause = find<QToolButton>("SpeedButton_D_Pause");
    QPushButton *BitBtn_D_exit = find<QPushButton>("BitBtn_D_exit");
    QLineEdit *Edit_E_T = find<QLineEdit>("Edit_E_T");
    QLineEdit *Edit_E_dT = find<QLineEdit>("Edit_E_dT");
    QPushButton *BitBtn_Ex_exit = find<QPushButton>("BitBtn_Ex_exit");
    QPushButton *BitBtn_demonstration = find<QPushButton>("BitBtn_demonstration");
    QPushButton *BitBtn_examination = find<QPushButton>("BitBtn_examination");
    QPushButton *BitBtn_exit = find<QPushButton>("BitBtn_exit");
};

// The controls of the menu's stand 1 window (looked up once per window).
inline const Controls1 *stand1()
{
    return controlsOf<Controls1>(window1());
}

// The live canvas, whose contents change with the next redraw; surfaceImage1() keeps a state for
// comparison.
inline tk::Canvas &surface1()
{
    return stand1()->Image->canvas();
}

// A copy of what the oscillogram shows now.
inline QImage surfaceImage1()
{
    // QImage::copy() is a deep copy, so an image taken before a click can be compared with one
    // taken after it.
    return surface1().image().copy();
}

// Types the three build values, chooses the unit and presses "Построить график".
inline void build1(const QString &Um, const QString &F, const QString &fi, int unit = 0)
{
    typeInto(stand1()->Edit_B_Um, Um);
    typeInto(stand1()->Edit_B_F, F);
    typeInto(stand1()->Edit_B_fi, fi);
    // The unit is an index into the list, where 0 is "герц". It is set before the click so that
    // the button's handler finds all the inputs in place.
    stand1()->ComboBox_Build_Hz->setCurrentIndex(unit);
    click(stand1()->BitBtn_BuildDiagram);
}

// Empty when every label of the axes drawn for these scales is on the surface.
inline QString axesMismatch(const QImage &image, int unitCode, double timeStep, double voltStep)
{
    QStringList bad;
    auto check = [&](int x, int y, const QString &text) {
        const QString m = labelMismatch(image, x, y, text);
        if (!m.isEmpty())
            bad << m;
    };
    // The axis title, the unit and the zero have fixed places, so these coordinates have to follow
    // those used when the axes are drawn. unitCode affects only the text at (576, 140).
    check(210, 5, QStringLiteral("U(t),вольт"));
    check(576, 140, stend1::TimeUnitText1(unitCode));
    check(203, 140, QStringLiteral("0"));
    // The scale labels bring their own positions, so the set of places checked follows timeStep
    // here and voltStep below.
    for (const tk::Label &l : stend1::TimeLabels1(timeStep))
        check(l.at.x(), l.at.y(), l.text);
    for (const tk::Label &l : stend1::VoltLabels1(voltStep))
        check(l.at.x(), l.at.y(), l.text);
    return bad.join(QStringLiteral("; "));
}

// Empty when every control is as the reset leaves it; otherwise the names of
// those that are not.
inline QString startingStateMismatch()
{
    const Controls1 *f = stand1();
    QStringList bad;
    auto expect = [&](bool ok, const char *what) {
        if (!ok)
            bad << QLatin1String(what);
    };
    expect(!model1().ExamActive1(), "ExamActive1");
    expect(f->Edit_B_Um->text() == QLatin1String("1") && f->Edit_B_Um->isEnabled(), "Edit_B_Um");
    expect(f->Edit_B_F->text() == QLatin1String("1") && f->Edit_B_F->isEnabled(), "Edit_B_F");
    expect(f->Edit_B_fi->text() == QLatin1String("0") && f->Edit_B_fi->isEnabled(), "Edit_B_fi");
    // The index alone would still be 0 if the first item had another text, so both are compared.
    expect(f->ComboBox_Build_Hz->currentIndex() == 0 && f->ComboBox_Build_Hz->currentText() == QStringLiteral("герц")
            && f->ComboBox_Build_Hz->isEnabled(),
        "ComboBox_Build_Hz");
    expect(f->BitBtn_BuildDiagram->isEnabled(), "BitBtn_BuildDiagram");

    // The demonstration controls must hold their defaults and also be disabled: a right value in
    // an enabled field is still reported.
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
    // Clearing a field's text does not by itself clear its tooltip, so the tooltip gets its own
    // check.
    expect(wholeTextMismatch(f->Edit_E_T, QString()).isEmpty(), "Edit_E_T tooltip");
    expect(wholeTextMismatch(f->Edit_E_dT, QString()).isEmpty(), "Edit_E_dT tooltip");
    expect(!f->BitBtn_Ex_exit->isEnabled(), "BitBtn_Ex_exit");

    expect(f->BitBtn_demonstration->isEnabled(), "BitBtn_demonstration");
    expect(f->BitBtn_examination->isEnabled(), "BitBtn_examination");
    expect(f->BitBtn_exit->isEnabled(), "BitBtn_exit");
    // A timer left running could go on changing the window after the reset, which the control
    // checks above would not show.
    expect(!window1()->Timer_demonstration->isActive(), "Timer_demonstration");
    return bad.join(QStringLiteral(", "));
}

} // namespace hstest
