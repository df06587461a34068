// The projector mode's scale factor and where a window opens: the largest
// factor, at most 2, at which every window of the program with its frame
// fits the screen's free area, and never a window partly off the screen.

#include "app/banner.h"
#include "app/projector.h"
#include "app/unit1.h"
#include "stands/stend1/unit_stend1.h"
#include "stands/stend2/unit_stend2.h"
#include "stands/stend3/unit_stend3.h"
#include "tests/support/appwindows.h"
#include "toolkit/platform/look.h"

#include <QApplication>
#include <QTest>

class tst_Projector : public QObject {
    Q_OBJECT

private slots:
    void factorFitsTheScreen_data();
    void factorFitsTheScreen();
    void largestWindowIsTheLargest();
    void windowStaysOnTheScreen_data();
    void windowStaysOnTheScreen();
};

void tst_Projector::factorFitsTheScreen_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<double>("factor");
    QTest::newRow("1080p") << QRect(0, 0, 1920, 1080) << 1.45;
    QTest::newRow("1080p, a panel of 32 at the top") << QRect(0, 32, 1920, 1048) << 1.4;
    QTest::newRow("1200p") << QRect(0, 0, 1920, 1200) << 1.6;
    QTest::newRow("1280 x 800") << QRect(0, 0, 1280, 800) << 1.05;
    QTest::newRow("1280 x 1024") << QRect(0, 0, 1280, 1024) << 1.35;
    QTest::newRow("4K, at most 2") << QRect(0, 0, 3840, 2160) << 2.0;
    QTest::newRow("portrait, the width decides") << QRect(0, 0, 1080, 1920) << 1.25;
    QTest::newRow("smaller than the window: 1") << QRect(0, 0, 1024, 600) << 1.0;
    QTest::newRow("second screen") << QRect(1920, 0, 1920, 1080) << 1.45;
    QTest::newRow("no screen") << QRect() << 1.0;
}

void tst_Projector::factorFitsTheScreen()
{
    QFETCH(QRect, available);
    QFETCH(double, factor);
    const double chosen = app::projectorFactor(available);
    QCOMPARE(chosen, factor);
    if (chosen > 1) {
        // The largest such factor: a step more would not fit.
        const QSize needed = app::kLargestWindow * (chosen + 1.0 / app::kFactorSteps) + tk::kFrameAllowance;
        QVERIFY(chosen == app::kLargestFactor || needed.width() > available.width()
            || needed.height() > available.height());
    }
    const QSize framed = app::kLargestWindow * chosen + tk::kFrameAllowance;
    QVERIFY(chosen == 1 || (framed.width() <= available.width() && framed.height() <= available.height()));
}

// The factor is chosen for the largest window: no window of the program
// (those added later too) may be larger.
void tst_Projector::largestWindowIsTheLargest()
{
    const hstest::AppWindows windows;
    int seen = 0;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isWindow() || w->objectName().isEmpty())
            continue;
        ++seen;
        QVERIFY2(w->width() <= app::kLargestWindow.width() && w->height() <= app::kLargestWindow.height(),
            qPrintable(QStringLiteral("%1 is %2 x %3").arg(w->objectName()).arg(w->width()).arg(w->height())));
    }
    QVERIFY(seen >= 5);
    QCOMPARE(hstest::menu()->stand2()->size(), app::kLargestWindow);
}

void tst_Projector::windowStaysOnTheScreen_data()
{
    QTest::addColumn<QRect>("desk");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("at");
    // Stand 2 at factor 1 on the usual screens: centred, as always.
    QTest::newRow("1280 x 1024, centred")
        << QRect(0, 0, 1280, 1024) << QSize(837, 712) << tk::kFrameAllowance << QPoint(221, 155);
    QTest::newRow("1280 x 800, centred") << QRect(0, 0, 1280, 800) << QSize(837, 712) << tk::kFrameAllowance
                                         << QPoint(221, 43);
    // Stand 2 at factor 2 on 1080p (1674 x 1424): the title bar on the screen.
    QTest::newRow("too tall: the top on the screen")
        << QRect(0, 0, 1920, 1080) << QSize(1674, 1424) << tk::kFrameAllowance << QPoint(122, 0);
    // A tall frame.
    QTest::newRow("tall frame") << QRect(0, 0, 1920, 1080) << QSize(1214, 1032) << QSize(10, 60) << QPoint(352, 0);
    QTest::newRow("free area below a panel")
        << QRect(0, 32, 1920, 1048) << QSize(1172, 997) << tk::kFrameAllowance << QPoint(373, 43);
}

void tst_Projector::windowStaysOnTheScreen()
{
    QFETCH(QRect, desk);
    QFETCH(QSize, window);
    QFETCH(QSize, frame);
    QFETCH(QPoint, at);
    QCOMPARE(tk::placedOnDesktop(desk, window, frame), at);
}

QTEST_MAIN(tst_Projector)
#include "tst_projector.moc"
