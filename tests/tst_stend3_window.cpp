// Stand 3's window: its controls, the formula pictures under the fields, the
// colour key, the reset and the openings, the highlight timer's dispatch and
// the geometry of the vector diagram and the oscillogram.

#include "signal/numbertext.h"
#include "tests/support/scriptedboxes.h"
#include "tests/support/standtestcase.h"
#include "tests/support/stend3_fixture.h"
#include "toolkit/platform/look.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace hstest;

// The cases look at the window in two ways: widget properties are read directly, and the plots are
// judged by the colours of single pixels and by the labels found at fixed places in the surface
// image.
class tst_Stend3Window : public StandTestCase {
    Q_OBJECT

public:
    tst_Stend3Window()
        : StandTestCase(+[]() -> QWidget * { return window3(); })
    {
    }

private slots:
    void controls();
    void tabOrderAndFocus();
    void accessibleNames();
    void stepListsReadable();
    void fieldsLieOnBlanks();
    void colourKey();
    void resetPlots();
    void reopeningResets_data();
    void reopeningResets();
    void exitButtonResetsAndCloses();
    void vectorAndCurve_data();
    void vectorAndCurve();
    void twoSignalsShareTheLargerScale();
    void surfaceDescription();
    void ctrlPPauses();
    void boxClosingDoesNotReset();
};

void tst_Stend3Window::controls()
{
    QCOMPARE(window3()->windowTitle(), QStringLiteral("Символическое представление гармонических колебаний"));
    QCOMPARE(window3()->size(), QSize(837, 689));

    // 69 controls: fields, lists, buttons (the report button among them),
    // toggles, frames, labels and pictures, the drawing surfaces and part
    // one's two timers. Part two has a highlight timer of its own and the
    // timer of its demonstration's wait, which are no controls.
    QStringList timers;
    for (const tk::Timer *t : window3()->findChildren<tk::Timer *>())
        timers << t->objectName();
    // findChildren() returns the timers in the order of the object tree, which is of no interest
    // here, so the names are sorted before they are compared.
    timers.sort();
    QCOMPARE(timers, (QStringList { "Timer_D1", "Timer_Mig", "Timer_Mig2", "Timer_Wait2" }));
    // QPushButton and QToolButton are separate branches under QAbstractButton, so no button is
    // counted twice. The 2 taken off are Timer_Mig2 and Timer_Wait2, which leaves part one's two
    // timers in the sum.
    const int count = int(window3()->findChildren<QLineEdit *>().size())
        + int(window3()->findChildren<QComboBox *>().size()) + int(window3()->findChildren<QPushButton *>().size())
        + int(window3()->findChildren<QToolButton *>().size()) + int(window3()->findChildren<QGroupBox *>().size())
        + int(window3()->findChildren<QLabel *>().size()) + int(window3()->findChildren<tk::SurfaceWidget *>().size())
        + int(timers.size()) - 2;
    QCOMPARE(count, 69);
    QCOMPARE(window3()->findChildren<QLineEdit *>().size(), 30);
    QCOMPARE(window3()->Timer_D1->interval(), 1000);
    QCOMPARE(window3()->Timer_Mig->interval(), 250);
    QCOMPARE(window3()->Timer_Mig2->interval(), 250);
    QCOMPARE(window3()->Timer_Wait2->interval(), 1000);

    for (QLineEdit *e : window3()->findChildren<QLineEdit *>())
        QVERIFY2(e->maxLength() == 2147483647, qPrintable(e->objectName()));

    const Controls3 *f = stand3();
    QCOMPARE(f->GroupBox3->pos(), QPoint(352, 336));
    QCOMPARE(f->GroupBox4->pos(), QPoint(168, 472));
    QCOMPARE(f->GroupBox3->title(), QStringLiteral("проверка знаний"));
    QCOMPARE(f->SpeedButton1_D_Pause->toolTip(), QStringLiteral("Пауза"));
    QCOMPARE(f->BitBtn1_D_exit->toolTip(), QStringLiteral("Остановить демонстрацию"));
    QCOMPARE(f->BitBtn2_reset->toolTip(), QStringLiteral("Прекратить расчеты"));
    // A click on the pause button must not pull the focus out of a field. It is therefore missing
    // from the tab order checked below and has Ctrl+P for the keyboard.
    QCOMPARE(f->SpeedButton1_D_Pause->focusPolicy(), Qt::NoFocus);
    QVERIFY(f->SpeedButton1_D_Pause->isCheckable());
    QStringList items;
    for (int i = 0; i < f->ComboBox_Um2->count(); ++i)
        items << f->ComboBox_Um2->itemText(i);
    // Joining the items into one string checks their number, order, signs and decimal comma at
    // once.
    QCOMPARE(items.join(u' '), QStringLiteral("-100 -10 -1 -0,1 0 +0,1 +1 +10 +100"));
    items.clear();
    for (int i = 0; i < f->ComboBox_fi1->count(); ++i)
        items << f->ComboBox_fi1->itemText(i);
    QCOMPARE(items.join(u' '), QStringLiteral("-45 -30 -10 -1 0 +1 +10 +30 +45"));
    // The frames of the checks lie above the part frames.
    QVERIFY(window3()->children().indexOf(f->GroupBox3) > window3()->children().indexOf(f->GroupBox2));
}

// Walks the ring of nextInFocusChain() once around from the first field and keeps the names that
// are in the expected list. Labels, frames and other widgets also sit in that ring and are passed
// over.
void tst_Stend3Window::tabOrderAndFocus()
{
    const QStringList expected { "Edit1_Um1_L", "Edit1_fi1_L", "Edit1_Um1_R", "Edit1_fi1_R", "Edit1_Um2_L",
        "Edit1_fi2_L", "Edit1_Um2_R", "Edit1_fi2_R", "ComboBox_Um1", "ComboBox_fi1", "ComboBox_Um2", "ComboBox_fi2",
        "BitBtn1_Build1", "BitBtn1_Build2", "BitBtn1_Demonstration", "BitBtn1_D_exit", "BitBtn1_examination",
        "Edit2_1Uma", "Edit2_1Ump", "Edit2_4Um", "Edit2_4fi", "Edit2_2Uma", "Edit2_2Ump", "Edit2_2Um", "Edit2_5Um",
        "Edit2_5fi", "Edit2_5Uma", "Edit2_3Ump", "Edit2_3Uma", "Edit2_3fi", "Edit2_6Um", "Edit2_6fi", "Edit2_6Ump",
        "BitBtn2_Build1", "BitBtn2_Build2", "BitBtn2_Demonstration", "BitBtn2_D_Exit", "BitBtn2_Examination",
        "BitBtn2_Next", "BitBtn2_reset", "BitBtn_Exit", "BitBtn_Ex_Exit", "Edit_Ex_T", "Edit_Ex_dT", "Edit3_Um",
        "Edit3_Uma", "Edit3_fi", "Edit3_Ump", "BitBtn3_build", "BitBtn3_exit" };
    QStringList chain;
    QWidget *w = stand3()->Edit1_Um1_L;
    do {
        if (expected.contains(w->objectName()) && !chain.contains(w->objectName()))
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != stand3()->Edit1_Um1_L);
    QCOMPARE(chain, expected);
    // The window opens with the focus in the field where the tab order begins.
    QCOMPARE(window3()->focusWidget(), stand3()->Edit1_Um1_L);
}

// Gathers the widgets a user can operate, plus the drawing surface, and requires a name for each
// that no other one has, since a screen reader has nothing else to tell two similar fields apart.
void tst_Stend3Window::accessibleNames()
{
    QSet<QString> names;
    QList<QWidget *> interactive;
    for (QWidget *w : window3()->findChildren<QWidget *>()) {
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractButton *>(w))
            interactive << w;
    }
    interactive << stand3()->Image;
    // 30 fields, 4 lists, 16 buttons and the 2 pause buttons, then the surface and the report
    // button. A control added to the window changes this sum, and its name then has to be checked
    // too.
    QCOMPARE(interactive.size(), 30 + 4 + 16 + 2 + 1 + 1); // and the report button
    for (QWidget *w : interactive) {
        QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        QVERIFY2(!names.contains(w->accessibleName()), qPrintable(w->accessibleName()));
        names.insert(w->accessibleName());
    }
    QCOMPARE(stand3()->Edit1_Um1_R->accessibleName(), QStringLiteral("Амплитуда U1, В"));
    QVERIFY(stand3()->SpeedButton1_D_Pause->accessibleDescription().contains(QLatin1String("Ctrl+P")));
    QVERIFY(stand3()->SpeedButton2_D_Pause->accessibleDescription().contains(QLatin1String("Ctrl+P")));
    QVERIFY(!stand3()->Image->accessibleDescription().isEmpty());
}

void tst_Stend3Window::stepListsReadable()
{
    // Every step is readable whole in the closed list at its fixed width.
    for (QComboBox *list : window3()->findChildren<QComboBox *>()) {
        QCOMPARE(list->width(), 51);
        for (int i = 0; i < list->count(); ++i) {
            list->setCurrentIndex(i);
            // Describes the closed list to the style as if it were being painted, so the style can
            // tell how much room is left for the text after the frame and the arrow.
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.currentText = list->itemText(i);
            const QRect field
                = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
            // Measured with the list's own font, so the outcome depends on the font and style in
            // use when the test runs.
            const int textWidth = list->fontMetrics().horizontalAdvance(list->itemText(i));
            QVERIFY2(textWidth <= field.width(),
                qPrintable(QStringLiteral("%1 item '%2': %3 pixels of text in %4")
                               .arg(list->objectName(), list->itemText(i))
                               .arg(textWidth)
                               .arg(field.width())));
        }
    }
}

void tst_Stend3Window::fieldsLieOnBlanks()
{
    // Under every field its picture is blank: no ink of the formulas is hidden
    // by a field, and every field has a place made for it.
    const Controls3 *f = stand3();
    // The fields add up to 8 + 16 + 2 + 4 = 30, the number checked in controls(), so no field of
    // the window is left out.
    const struct {
        QLabel *picture;
        QSize size;
        int fields;
    } pictures[] = { { f->Image2, QSize(787, 89), 8 }, { f->Image3, QSize(758, 122), 16 },
        { f->Image1, QSize(262, 103), 2 }, { f->Image4, QSize(228, 63), 4 } };
    for (const auto &p : pictures) {
        const QImage image = p.picture->pixmap().toImage();
        QCOMPARE(image.size(), p.size);
        QCOMPARE(p.picture->size(), p.size);
        int fields = 0;
        // Direct children only: a field is placed in its frame's coordinates, and just the picture
        // in the same frame can be compared with it.
        for (QLineEdit *e : p.picture->parentWidget()->findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly)) {
            // Takes the picture's position off, which turns the field's place in the frame into a
            // place in the picture.
            const QRect r = e->geometry().translated(-p.picture->pos());
            // Must come before the pixels are read, because a point outside the image has no
            // colour to return.
            QVERIFY2(image.rect().contains(r), qPrintable(e->objectName()));
            ++fields;
            int ink = 0;
            // bottom() and right() are the last row and column inside the rectangle, hence the
            // comparison with <=.
            for (int y = r.top(); y <= r.bottom(); ++y) {
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // A pixel with one channel below 150 counts as ink. The light frame drawn
                    // around a blank stays above that and is let through.
                    if (c.red() < 150 || c.green() < 150 || c.blue() < 150)
                        ++ink;
                }
            }
            QVERIFY2(ink == 0, qPrintable(QStringLiteral("%1 pixels of ink under %2").arg(ink).arg(e->objectName())));
            // The blank's light frame lies along the field's edges.
            const QColor corner = image.pixelColor(r.topLeft());
            // No channel is below 150 here after the check for ink, so red between 150 and 234
            // marks the grey frame, while a plain light background would be brighter.
            QVERIFY2(corner.red() < 235, qPrintable(e->objectName()));
        }
        // Without this count a frame with no fields would pass, as the loop would have nothing to
        // reject.
        QCOMPARE(fields, p.fields);
    }
}

// Compares the whole key pixel by pixel: a blue and a red block of 14 by 15 pixels on beige, the
// red one 49 rows lower. They are the colours of signal 1 and signal 2 in the plots.
void tst_Stend3Window::colourKey()
{
    const QImage key = stand3()->Image_kubik->canvas().image();
    QCOMPARE(key.size(), QSize(17, 73));
    const QRgb beige = qRgb(236, 233, 216);
    for (int y = 0; y < 73; ++y) {
        for (int x = 0; x < 17; ++x) {
            QRgb want = beige;
            if (x >= 2 && x <= 15 && y >= 4 && y <= 18)
                want = kBluePixel;
            if (x >= 2 && x <= 15 && y >= 53 && y <= 67)
                want = kRedPixel;
            QVERIFY2((key.pixel(x, y) | 0xff000000u) == want,
                qPrintable(QStringLiteral("(%1,%2) is %3").arg(x).arg(y).arg(key.pixel(x, y), 8, 16)));
        }
    }
}

// Pins the empty plots, which the other drawing checks build on: the zero level at y 135, t = 0 at
// x 320, 25 pixels for 2,5 V and 50 pixels for 5 ms.
void tst_Stend3Window::resetPlots()
{
    const QImage image = surfaceImage3();
    QCOMPARE(image.size(), QSize(820, 270));
    const QStringList volts { "10", "7,5", "5", "2,5", "-2,5", "-5", "-7,5", "-10" };
    // Row 4 is left out because it is the zero level. Row 0 puts "10" at y 30, five pixels above
    // its tick at 35, and row 8 puts "-10" at 230.
    const int voltRows[] = { 0, 1, 2, 3, 5, 6, 7, 8 };
    for (int k = 0; k < volts.size(); ++k)
        QCOMPARE(labelMismatch(image, 297, 30 + 25 * voltRows[k], volts[k]), QString());
    const QStringList times { "-5", "5", "10", "15", "20", "25", "30", "35", "40", "45" };
    // Column 2 is t = 0, whose label stands a little to the right of the axis and is checked
    // apart. Column 1 gives x 267 for "-5", with its tick at 270.
    const int timeColumns[] = { 1, 3, 4, 5, 6, 7, 8, 9, 10, 11 };
    for (int k = 0; k < times.size(); ++k)
        QCOMPARE(labelMismatch(image, 217 + 50 * timeColumns[k], 140, times[k]), QString());
    QCOMPARE(labelMismatch(image, 323, 140, QStringLiteral("0")), QString());
    QCOMPARE(labelMismatch(image, 330, 5, QStringLiteral("U(t),вольт")), QString());
    QCOMPARE(labelMismatch(image, 790, 140, QStringLiteral("t, мc")), QString());
    QCOMPARE(labelMismatch(image, 120, 5, QStringLiteral("90°")), QString());
    QCOMPARE(labelMismatch(image, 5, 140, QStringLiteral("180°")), QString());

    // Axes, arrow tips and ticks; nothing on the tips' far side.
    for (QPoint p : { QPoint(110, 5), QPoint(110, 264), QPoint(5, 135), QPoint(219, 135), QPoint(105, 15),
             QPoint(320, 5), QPoint(240, 135), QPoint(814, 135), QPoint(805, 130), QPoint(270, 132), QPoint(770, 137),
             QPoint(317, 35), QPoint(322, 235) })
        QVERIFY2(pixel3(p.x(), p.y()) == kBlackPixel, qPrintable(QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y())));
    // One pixel past the ends found black above, such as (110, 264) and (219, 135): a line does
    // not colour its end point.
    for (QPoint p : { QPoint(110, 265), QPoint(220, 135), QPoint(815, 135), QPoint(320, 265) })
        QVERIFY2(pixel3(p.x(), p.y()) == kWhitePixel, qPrintable(QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y())));
    QCOMPARE(resetStateMismatch(), QString());
}

void tst_Stend3Window::reopeningResets_data()
{
    QTest::addColumn<int>("activity");
    QTest::newRow("demonstration") << 0;
    QTest::newRow("paused demonstration") << 1;
    QTest::newRow("knowledge check") << 2;
    QTest::newRow("highlight of a build") << 3;
    QTest::newRow("highlight, exit button") << 4;
}

// Brings the window into each activity, closes it and expects the starting state twice: while it
// is hidden and after it is shown again.
void tst_Stend3Window::reopeningResets()
{
    QFETCH(int, activity);
    const Controls3 *f = stand3();
    typePartOne(QStringLiteral("3"), QStringLiteral("45"), QStringLiteral("2"), QStringLiteral("-30"));
    // A changed list next to the changed fields, so that the reset has to restore both kinds of
    // control.
    f->ComboBox_Um1->setCurrentIndex(6);
    switch (activity) {
    case 0:
    case 1:
        click(f->BitBtn1_Demonstration);
        QVERIFY(tickD1());
        QVERIFY(tickMig());
        if (activity == 1)
            QTest::mouseClick(f->SpeedButton1_D_Pause, Qt::LeftButton);
        break;
    case 2:
        click(f->BitBtn1_examination);
        QVERIFY(f->GroupBox3->isVisible());
        break;
    // Rows 3 and 4 share the same activity, a build caught after one tick of its highlight. They
    // differ in the way out: closing the window, or the exit button.
    default:
        click(f->BitBtn1_Build2);
        QVERIFY(tickMig());
        break;
    }
    // Makes sure the activity has really changed something; otherwise the checks after closing
    // would pass without a reset.
    QVERIFY(!resetStateMismatch().isEmpty());
    if (activity == 4)
        click(f->BitBtn_Exit);
    else
        window3()->close();
    QVERIFY(!window3()->isVisible());
    // Checked before show(), which proves that the reset belongs to the closing and not to the
    // next opening.
    QCOMPARE(resetStateMismatch(), QString());
    window3()->show();
    QCOMPARE(resetStateMismatch(), QString());
    QCOMPARE(window3()->focusWidget(), f->Edit1_Um1_L);
}

void tst_Stend3Window::exitButtonResetsAndCloses()
{
    // Changes the second amplitude alone. The 8.0 expected for the first one below therefore comes
    // from the value the window starts with.
    typeInto(stand3()->Edit1_Um2_R, QStringLiteral("5"));
    click(stand3()->BitBtn1_Build2);
    QVERIFY(tickMig());
    const quint32 step = part1().HighlightStep();
    click(stand3()->BitBtn_Exit);
    QVERIFY(!window3()->isVisible());
    QCOMPARE(resetStateMismatch(), QString());
    // The values and the state number stay for the next activity to set.
    QCOMPARE(part1().HighlightStep(), step);
    QCOMPARE(part1().Um1(), 8.0);
    QCOMPARE(part1().Um2(), 5.0);
    // Leaving in the middle of a highlight asks no question and gives no warning.
    QCOMPARE(m_boxes->count(), 0);
}

// The vector is 100 pixels long in each row: 10 V at 2,5 V per 25 pixels, and 4 V at 1 V per 25
// pixels. 270° and -90° must end at the same point.
void tst_Stend3Window::vectorAndCurve_data()
{
    QTest::addColumn<QString>("Um");
    QTest::addColumn<QString>("fi");
    QTest::addColumn<QPoint>("tip");
    QTest::newRow("10 V, 0°") << QStringLiteral("10") << QStringLiteral("0") << QPoint(210, 135);
    QTest::newRow("10 V, 90°") << QStringLiteral("10") << QStringLiteral("90") << QPoint(110, 35);
    QTest::newRow("10 V, 270°") << QStringLiteral("10") << QStringLiteral("270") << QPoint(110, 235);
    QTest::newRow("10 V, -90°") << QStringLiteral("10") << QStringLiteral("-90") << QPoint(110, 235);
    QTest::newRow("4 V, 180°") << QStringLiteral("4") << QStringLiteral("180") << QPoint(10, 135);
}

void tst_Stend3Window::vectorAndCurve()
{
    QFETCH(QString, Um);
    QFETCH(QString, fi);
    QFETCH(QPoint, tip);
    // Signal 2 gets text that is no number. Build1 draws signal 1 alone and must not read it, so
    // no box may appear.
    typePartOne(Um, fi, QStringLiteral("nonsense"));
    click(stand3()->BitBtn1_Build1);
    QCOMPARE(m_boxes->count(), 0);
    const QImage image = surfaceImage3();

    // The vector: every pixel from the origin up to, not including, its tip,
    // on the straight line between them, and nothing else blue on the left.
    const QPoint origin(110, 135);
    const int length = std::max(std::abs(tip.x() - origin.x()), std::abs(tip.y() - origin.y()));
    for (int k = 0; k < length; ++k) {
        const QPoint p = origin + (tip - origin) * k / length;
        QVERIFY2(
            (image.pixel(p) | 0xff000000u) == kBluePixel, qPrintable(QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y())));
    }
    // Each pixel of the line was found blue above, so an equal total leaves no room for another
    // blue pixel in the vector's area.
    QCOMPARE(countPixels(image, kBluePixel, stend3::kVectorArea), length);
    QCOMPARE(countPixels(image, kRedPixel), 0);

    // With phase 0 the curve is a sine: zero at t = 0, its top 50 pixels later at 5 ms and its
    // bottom at x 470, which is 15 ms. One period is thus 20 ms.
    if (fi == QLatin1String("0")) {
        QCOMPARE(pixel3(320, 135), kBluePixel);
        QCOMPARE(pixel3(370, 35), kBluePixel);
        QCOMPARE(pixel3(470, 235), kBluePixel);
        QCOMPARE(labelMismatch(image, 297, 30, QStringLiteral("10")), QString());
    }
    // The curve runs from x 270 to its last point at 780, which a steep last
    // segment reaches but a line never colours past.
    QVERIFY(countPixels(image, kBluePixel, QRect(270, 0, 1, 270)) > 0);
    QVERIFY(countPixels(image, kBluePixel, QRect(779, 0, 1, 270)) > 0);
    // Nothing may be drawn between the diagram and the start of the curve: 49 columns, from x 221
    // to 269.
    QCOMPARE(countPixels(image, kBluePixel, QRect(221, 0, 49, 270)), 0);
    QCOMPARE(countPixels(image, kBluePixel, QRect(781, 0, 39, 270)), 0);
}

// Runs the pair 3 V and 9 V in both orders, so that the larger signal is once the second and once
// the first. The scale has to follow the larger one in either case.
void tst_Stend3Window::twoSignalsShareTheLargerScale()
{
    for (int order = 0; order < 2; ++order) {
        const QString a = order ? QStringLiteral("9") : QStringLiteral("3");
        const QString b = order ? QStringLiteral("3") : QStringLiteral("9");
        typePartOne(a, QStringLiteral("90"), b, QStringLiteral("90"));
        click(stand3()->BitBtn1_Build2);
        const QImage image = surfaceImage3();
        // At t = 0 both curves stand at their top: 90 and 30 pixels above the axis.
        const int y1 = order ? 45 : 105;
        const int y2 = order ? 105 : 45;
        QCOMPARE(image.pixel(320, y1) | 0xff000000u, kBluePixel);
        QCOMPARE(image.pixel(320, y2) | 0xff000000u, kRedPixel);
        // Signal 2's vector lies on top of signal 1's, up to its own tip.
        QCOMPARE(image.pixel(110, y2 + 1) | 0xff000000u, kRedPixel);
        // With 9 V first, signal 1 reaches past the red tip at y 105 and is still blue just below
        // its own. With 3 V first, the longer red vector covers it there.
        QCOMPARE(image.pixel(110, y1 + 1) | 0xff000000u, order ? kBluePixel : kRedPixel);
        QCOMPARE(labelMismatch(image, 297, 30, QStringLiteral("10")), QString());
        // Lets the highlight run out, so that the second round types and builds in a window at
        // rest.
        while (tickMig()) { }
    }
}

// The drawing cannot be read by a screen reader, so its description has to follow each build. The
// number 30 is the typed phase, and U2 has to appear once both signals are drawn.
void tst_Stend3Window::surfaceDescription()
{
    const QString empty = stand3()->Image->accessibleDescription();
    typePartOne(QStringLiteral("5"), QStringLiteral("30"));
    click(stand3()->BitBtn1_Build1);
    const QString built = stand3()->Image->accessibleDescription();
    QVERIFY(built != empty);
    QVERIFY2(built.contains(QLatin1String("U1")) && built.contains(QLatin1String("30")), qPrintable(built));
    click(stand3()->BitBtn1_Build2);
    QVERIFY2(stand3()->Image->accessibleDescription().contains(QLatin1String("U2")), qPrintable(built));
}

void tst_Stend3Window::ctrlPPauses()
{
    const Controls3 *f = stand3();
    window3()->activateWindow();
    // Shortcuts are handled by the active window, so the key presses below would have no effect
    // before the activation has arrived.
    QVERIFY(QTest::qWaitForWindowActive(window3()));
    click(f->BitBtn1_Demonstration);
    QVERIFY(window3()->Timer_D1->isActive());
    // The key goes to the window and not to the pause button, which cannot hold the focus. The
    // button must still show as pressed, so both ways of pausing share one state.
    QTest::keyClick(window3(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(f->SpeedButton1_D_Pause->isChecked());
    QVERIFY(!window3()->Timer_D1->isActive());
    QTest::keyClick(window3(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(!f->SpeedButton1_D_Pause->isChecked());
    QVERIFY(window3()->Timer_D1->isActive());
    click(f->BitBtn1_D_exit);
    // Outside a demonstration the keys do nothing.
    QTest::keyClick(window3(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(resetStateMismatch(), QString());
}

// A warning over a finished build must leave the plots and the typed texts as they are. The
// closing of a box is not to be taken for the closing of the window.
void tst_Stend3Window::boxClosingDoesNotReset()
{
    typePartOne(QStringLiteral("2"), QStringLiteral("60"));
    click(stand3()->BitBtn1_Build1);
    // Ends the highlight first, so that no later tick can account for a difference from the
    // picture taken next.
    while (tickMig()) { }
    const QImage before = surfaceImage3();
    typeInto(stand3()->Edit1_fi1_R, QStringLiteral("abc"));
    click(stand3()->BitBtn1_Build1);
    QCOMPARE(m_boxes->count(), 1);
    // Delivers events still waiting in the queue, so that a reset put off until after the box
    // would show up before the comparison.
    QCoreApplication::processEvents();
    QVERIFY(surfaceImage3() == before);
    // The wrong text stays for the user to correct, and the other field keeps its value as well.
    QCOMPARE(stand3()->Edit1_fi1_R->text(), QStringLiteral("abc"));
    QCOMPARE(stand3()->Edit1_Um1_L->text(), QStringLiteral("2"));
}

QTEST_MAIN(tst_Stend3Window)
#include "moc_standtestcase.cpp"
#include "tst_stend3_window.moc"
