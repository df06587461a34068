// Stand 1 under the device pixel ratio of QT_SCALE_FACTOR (set per run by
// CTest: 1.25, 1.5, 2): the window keeps its layout in its own pixels, and
// the oscillogram is scaled without smoothing: no colour is blended and no
// one-pixel line is lost; at 2 each canvas pixel is a 2 x 2 block.

#include "app/unit1.h"
#include "tests/support/appwindows.h"
#include "tests/support/stend1_fixture.h"
#include "toolkit/platform/look.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

#include <memory>

#include <cmath>
#include <optional>

using namespace hstest;

namespace {

// The canvas pixels a screen pixel [X, X + 1) overlaps along one axis.
std::pair<int, int> overlapped(int X, double ratio, int size)
{
    const int first = int(std::floor(X / ratio));
    const int last = int(std::ceil((X + 1) / ratio)) - 1;
    return { std::min(first, size - 1), std::min(last, size - 1) };
}

// Empty when every screen pixel of `shown` (the surface at `ratio`) has the
// colour of a canvas pixel it overlaps, so nothing is blended, and every
// canvas pixel in `check` keeps its colour on at least one screen pixel, so
// no one-pixel line is lost. Screen pixels of the marker colour, left
// unpainted, are passed over.
QString scalingMismatch(
    const QImage &canvas, const QImage &shown, double ratio, QRect check, std::optional<QRgb> marker)
{
    for (int Y = 0; Y < shown.height(); ++Y) {
        const auto [y1, y2] = overlapped(Y, ratio, canvas.height());
        for (int X = 0; X < shown.width(); ++X) {
            const QRgb got = shown.pixel(X, Y) | 0xff000000u;
            if (marker && got == *marker)
                continue;
            const auto [x1, x2] = overlapped(X, ratio, canvas.width());
            bool found = false;
            for (int y = y1; y <= y2 && !found; ++y) {
                for (int x = x1; x <= x2 && !found; ++x)
                    found = canvas.pixel(x, y) == got;
            }
            if (!found)
                return QStringLiteral("screen pixel (%1, %2) has %3, a colour of none of canvas (%4..%5, %6..%7)")
                    .arg(X)
                    .arg(Y)
                    .arg(got, 8, 16)
                    .arg(x1)
                    .arg(x2)
                    .arg(y1)
                    .arg(y2);
        }
    }
    for (int y = check.top(); y <= check.bottom(); ++y) {
        for (int x = check.left(); x <= check.right(); ++x) {
            const QRgb want = canvas.pixel(x, y);
            bool found = false;
            for (int Y = int(std::floor(y * ratio));
                 Y < std::min(int(std::ceil((y + 1) * ratio)), shown.height()) && !found; ++Y) {
                for (int X = int(std::floor(x * ratio));
                     X < std::min(int(std::ceil((x + 1) * ratio)), shown.width()) && !found; ++X)
                    found = (shown.pixel(X, Y) | 0xff000000u) == want;
            }
            if (!found)
                return QStringLiteral("canvas pixel (%1, %2) is shown nowhere").arg(x).arg(y);
        }
    }
    return {};
}

} // namespace

class tst_Hidpi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void layoutKeepsItsPixels();
    void wholeSurfaceIsScaledWithoutSmoothing();
    void updatedRectangleIsScaledWithoutSmoothing();
    void blocksAtFactorTwo();

private:
    std::unique_ptr<hstest::AppWindows> m_windows;
    double m_ratio = 1;
};

void tst_Hidpi::initTestCase()
{
    m_windows = std::make_unique<hstest::AppWindows>();
    window1()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window1()));
    m_ratio = window1()->devicePixelRatioF();
    const double wanted = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    QCOMPARE(m_ratio, wanted);
}

void tst_Hidpi::cleanupTestCase()
{
    window1()->close();
    m_windows.reset();
}

void tst_Hidpi::layoutKeepsItsPixels()
{
    QCOMPARE(window1()->size(), QSize(629, 632));
    QCOMPARE(stand1()->Image->geometry(), QRect(8, 8, 609, 270));
    QCOMPARE(stand1()->GroupBox1->geometry(), QRect(24, 336, 593, 89));
    QCOMPARE(stand1()->Edit_B_F->geometry(), QRect(261, 28, 47, 21));
    QCOMPARE(stand1()->BitBtn_exit->geometry(), QRect(496, 597, 121, 25));
    // The canvas keeps its own pixels: what is drawn and exported is unchanged.
    QCOMPARE(surfaceImage1().size(), QSize(609, 270));
    QCOMPARE(axesMismatch(surfaceImage1(), 0, 0.1, 0.25), QString());
}

void tst_Hidpi::wholeSurfaceIsScaledWithoutSmoothing()
{
    const QImage shown = stand1()->Image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.width(), qRound(609 * m_ratio));
    QCOMPARE(shown.height(), qRound(270 * m_ratio));
    QCOMPARE(scalingMismatch(surfaceImage1(), shown, m_ratio, QRect(0, 0, 609, 270), std::nullopt), QString());
}

void tst_Hidpi::updatedRectangleIsScaledWithoutSmoothing()
{
    // A repaint of a few changed pixels, whose edges fall inside screen
    // pixels at a fractional ratio, paints them from the canvas like a whole repaint.
    build1("3", "7", "11");
    const QRect changed(101, 33, 7, 5);
    const QRgb marker = qRgb(255, 0, 255);
    QImage device(QSize(int(std::ceil(609 * m_ratio)), int(std::ceil(270 * m_ratio))), QImage::Format_RGB32);
    device.setDevicePixelRatio(m_ratio);
    device.fill(marker);
    stand1()->Image->render(&device, changed.topLeft(), QRegion(changed), QWidget::DrawChildren);
    device.setDevicePixelRatio(1);
    QCOMPARE(scalingMismatch(surfaceImage1(), device, m_ratio, changed, marker), QString());
    // It painted at least every screen pixel whose centre lies in the change.
    const QRect inner(int(std::ceil(changed.left() * m_ratio)), int(std::ceil(changed.top() * m_ratio)),
        int(std::floor(changed.width() * m_ratio)) - 1, int(std::floor(changed.height() * m_ratio)) - 1);
    for (int Y = inner.top(); Y <= inner.bottom(); ++Y) {
        for (int X = inner.left(); X <= inner.right(); ++X)
            QVERIFY2((device.pixel(X, Y) | 0xff000000u) != marker, qPrintable(QStringLiteral("%1, %2").arg(X).arg(Y)));
    }
}

void tst_Hidpi::blocksAtFactorTwo()
{
    if (m_ratio != 2)
        QSKIP("the 2 x 2 blocks are checked at factor 2");
    window1()->ResetStand1();
    const QImage canvas = surfaceImage1();
    const QImage shown = stand1()->Image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(1218, 540));
    for (int y = 0; y < 270; ++y) {
        for (int x = 0; x < 609; ++x) {
            const QRgb want = canvas.pixel(x, y);
            for (const QPoint d : { QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1) }) {
                if (shown.pixel(2 * x + d.x(), 2 * y + d.y()) != want)
                    QFAIL(qPrintable(QStringLiteral("canvas pixel (%1, %2)").arg(x).arg(y)));
            }
        }
    }
    // The curve's top at (325, 35) is a blue block.
    QCOMPARE(shown.pixel(650, 70), kBluePixel);
    QCOMPARE(shown.pixel(651, 71), kBluePixel);
}

QTEST_MAIN(tst_Hidpi)
#include "tst_hidpi.moc"
