// Where the cursors' readout box goes: always inside its plot, and never
// over the point under the pointer or a marker's label, flipping to the
// other side or corner of the pointer where the usual place would cover one.

#include "toolkit/drawing/canvas.h"
#include "toolkit/platform/look.h"
#include "toolkit/widgets/cursors.h"
#include "toolkit/widgets/surface.h"

#include <QFontMetrics>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// A plot of stand 1's size whose values are its pixels: t = x, U = y.
constexpr QRect kPlot(0, 0, 609, 270);

tk::PlotArea pixelPlot(tk::PlotArea::Kind kind)
{
    tk::PlotArea area;
    area.kind = kind;
    area.rect = kPlot;
    area.name = QStringLiteral("plot");
    area.valueAt = [](QPoint p) { return QPointF(p); };
    area.pixelOf = [](QPointF v) { return v; };
    return area;
}

// Where a marker's label is painted: at the foot of a time plot's line, at
// the tip of a vector diagram's line.
QRect labelOf(tk::PlotArea::Kind kind, QPoint marker, const QString &name)
{
    const QFontMetrics metrics(tk::surfaceFont());
    const QSize size(metrics.horizontalAdvance(name) + 2, metrics.height());
    QPoint at = kind == tk::PlotArea::Kind::Time ? QPoint(marker.x() + 3, kPlot.bottom() - 1 - size.height())
                                                 : QPoint(marker.x() + 4, marker.y() - 3 - size.height());
    at.setX(std::max(kPlot.left(), std::min(at.x(), kPlot.right() + 1 - size.width())));
    at.setY(std::max(kPlot.top(), std::min(at.y(), kPlot.bottom() + 1 - size.height())));
    return QRect(at, size);
}

QRect around(QPoint p)
{
    return QRect(p.x() - 3, p.y() - 3, 7, 7);
}

QString where(QPoint p, const QRect &box)
{
    return QStringLiteral("pointer at (%1, %2), box at (%3, %4) %5 x %6")
        .arg(p.x())
        .arg(p.y())
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height());
}

} // namespace

class tst_ReadoutPlace : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void boxLeavesPointerAndLabelsClear_data();
    void boxLeavesPointerAndLabelsClear();
    void usualPlaceStaysWhereNothingIsCovered();

private:
    std::unique_ptr<tk::SurfaceWidget> m_surface;
};

void tst_ReadoutPlace::initTestCase()
{
    tk::setUpApplicationLook(*qApp);
}

void tst_ReadoutPlace::init()
{
    m_surface = std::make_unique<tk::SurfaceWidget>();
    m_surface->resize(kPlot.size());
    m_surface->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_surface.get()));
}

void tst_ReadoutPlace::cleanup()
{
    m_surface.reset();
}

void tst_ReadoutPlace::boxLeavesPointerAndLabelsClear_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPoint>("markerA");
    QTest::addColumn<QPoint>("markerB");
    const int time = int(tk::PlotArea::Kind::Time);
    const int vector = int(tk::PlotArea::Kind::Vector);
    // A lecturer's usual pair: the period between two crossings.
    QTest::newRow("time, markers apart") << time << QPoint(100, 135) << QPoint(300, 60);
    // B just right of where the box goes below the pointer, near the foot.
    QTest::newRow("time, markers close") << time << QPoint(280, 200) << QPoint(310, 210);
    QTest::newRow("time, markers at the edges") << time << QPoint(2, 10) << QPoint(600, 260);
    QTest::newRow("vector, tips in the plot") << vector << QPoint(200, 200) << QPoint(420, 60);
    QTest::newRow("vector, tips near the foot") << vector << QPoint(300, 250) << QPoint(340, 262);
}

// Every place of the pointer over the plot, with both markers set (the box
// has its two lines then).
void tst_ReadoutPlace::boxLeavesPointerAndLabelsClear()
{
    QFETCH(int, kind);
    QFETCH(QPoint, markerA);
    QFETCH(QPoint, markerB);
    const auto plotKind = tk::PlotArea::Kind(kind);
    tk::PlotCursors &cursors = tk::cursorsOf(m_surface.get());
    cursors.setAreas({ pixelPlot(plotKind) });
    QTest::mouseClick(m_surface.get(), Qt::LeftButton, {}, markerA);
    QTest::mouseClick(m_surface.get(), Qt::LeftButton, {}, markerB);
    QCOMPARE(cursors.markerCount(0), 2);
    const QRect labels[]
        = { labelOf(plotKind, markerA, QStringLiteral("A")), labelOf(plotKind, markerB, QStringLiteral("B")) };

    int checked = 0;
    for (int y = 0; y < kPlot.height(); y += 4) {
        for (int x = 0; x < kPlot.width(); x += 6) {
            const QPoint p(x, y);
            QTest::mouseMove(m_surface.get(), p);
            const QRect box = cursors.readoutBox();
            QCOMPARE(cursors.readout().size(), 2);
            QVERIFY2(kPlot.contains(box), qPrintable(where(p, box)));
            QVERIFY2(!box.intersects(around(p)), qPrintable(where(p, box) + QStringLiteral(": covers the pointer")));
            for (const QRect &label : labels) {
                QVERIFY2(!box.intersects(label),
                    qPrintable(
                        where(p, box) + QStringLiteral(": covers a label at (%1, %2)").arg(label.x()).arg(label.y())));
            }
            ++checked;
        }
    }
    QVERIFY(checked > 6000);
}

// Where nothing is in the way the box keeps its place: right of and below
// the pointer, or left of or above it at the plot's right and bottom edges.
void tst_ReadoutPlace::usualPlaceStaysWhereNothingIsCovered()
{
    tk::PlotCursors &cursors = tk::cursorsOf(m_surface.get());
    cursors.setAreas({ pixelPlot(tk::PlotArea::Kind::Time) });
    QTest::mouseMove(m_surface.get(), QPoint(100, 100));
    QCOMPARE(cursors.readoutBox().topLeft(), QPoint(112, 116));
    QTest::mouseMove(m_surface.get(), QPoint(600, 260));
    const QRect box = cursors.readoutBox();
    QCOMPARE(box.right(), 600 - 12 - 1);
    QCOMPARE(box.bottom(), 260 - 8 - 1);
}

QTEST_MAIN(tst_ReadoutPlace)
#include "tst_readout_place.moc"
