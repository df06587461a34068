#pragma once

// Shared by the stand 3 tests: access to the window's controls, typing and
// clicking as the student does, ticks of the two timers, and checks of the
// surface by its pixels and of the reset state.

#include "stands/stend3/plots3.h"
#include "stands/stend3/unit_stend3.h"
#include "toolkit/canvas.h"
#include "toolkit/surface.h"
#include "toolkit/timer.h"
#include "ui_form_stend3.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QToolButton>

namespace hstest {

inline const QRgb kBluePixel = qRgb(0, 0, 255);
inline const QRgb kRedPixel = qRgb(255, 0, 0);
inline const QRgb kBlackPixel = qRgb(0, 0, 0);
inline const QRgb kWhitePixel = qRgb(255, 255, 255);

inline Ui::Form_stend3 *stand3()
{
    return Form_stend3->form();
}

inline QImage surfaceImage3()
{
    return stand3()->Image->canvas().image().copy();
}

inline QRgb pixel3(int x, int y)
{
    return stand3()->Image->canvas().pixel(x, y) | 0xff000000u;
}

inline void typeInto(QLineEdit *edit, const QString &text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
}

inline void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

inline QColor colour(const QLineEdit *edit)
{
    return stend3::FieldColor(edit);
}

// One tick of the highlight timer, as the event loop delivers it: only while
// it runs. False when it did not run.
inline bool tickMig()
{
    if (!Form_stend3->Timer_Mig->isActive())
        return false;
    Form_stend3->Timer_MigTimer();
    return true;
}

inline bool tickD1()
{
    if (!Form_stend3->Timer_D1->isActive())
        return false;
    Form_stend3->Timer_D1Timer();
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
    Ui::Form_stend3 *f = stand3();
    return { f->Edit1_Um1_L, f->Edit1_fi1_L, f->Edit1_Um1_R, f->Edit1_fi1_R, f->Edit1_Um2_L, f->Edit1_fi2_L,
        f->Edit1_Um2_R, f->Edit1_fi2_R };
}

inline QList<QLineEdit *> partTwoFields()
{
    Ui::Form_stend3 *f = stand3();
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

// Empty when the surface shows `text` at (x, y) exactly as a canvas writes it;
// pixels of a curve crossing the label are left out of the comparison.
inline QString labelMismatch(const QImage &image, int x, int y, const QString &text)
{
    tk::Canvas reference(image.width(), image.height());
    reference.textOut(x, y, text);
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

inline int countPixels(const QImage &image, QRgb color, const QRect &area = {})
{
    const QRect r = area.isNull() ? image.rect() : area & image.rect();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if ((image.pixel(x, y) | 0xff000000u) == color)
                ++n;
        }
    }
    return n;
}

// The empty plots of a reset: the vector diagram and the oscillogram for 8 V.
inline QImage resetPlots()
{
    tk::Canvas c(stend3::kSurfaceWidth, stend3::kSurfaceHeight);
    c.setPenColor(Qt::black);
    for (const auto &s : stend3::VectorAxisLines3()) {
        c.moveTo(s.from.x(), s.from.y());
        c.lineTo(s.to.x(), s.to.y());
    }
    for (const auto &l : stend3::VectorAxisLabels3())
        c.textOut(l.at.x(), l.at.y(), l.text);
    for (const auto &s : stend3::TimeAxisLines3()) {
        c.moveTo(s.from.x(), s.from.y());
        c.lineTo(s.to.x(), s.to.y());
    }
    for (const auto &l : stend3::TimeAxisLabels3(8))
        c.textOut(l.at.x(), l.at.y(), l.text);
    return c.image().copy();
}

// Empty when the window is as its reset leaves it; otherwise what differs.
inline QString resetStateMismatch()
{
    Ui::Form_stend3 *f = stand3();
    const TForm_stend3 *w = Form_stend3;
    QStringList bad;
    auto expect = [&](bool ok, const QString &what) {
        if (!ok)
            bad << what;
    };
    expect(!w->Part1ExamActive, QStringLiteral("Part1ExamActive"));
    expect(!w->Part2DemoActive, QStringLiteral("Part2DemoActive"));
    expect(!w->Timer_D1->isActive(), QStringLiteral("Timer_D1 runs"));
    expect(!w->Timer_Mig->isActive(), QStringLiteral("Timer_Mig runs"));
    expect(w->Timer_Mig->interval() == 250, QStringLiteral("Timer_Mig interval"));
    expect(w->Timer_D1->interval() == 1000, QStringLiteral("Timer_D1 interval"));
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
    expect(surfaceImage3() == resetPlots(), QStringLiteral("the plots"));
    return bad.join(QStringLiteral(", "));
}

} // namespace hstest
