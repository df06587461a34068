// The splash window: its slideshow and progress bar driven tick by tick,
// "далее" and the keys that press it, the link label, the end of the
// program from the splash and from the menu, and its four pictures.

#include "app/banner.h"
#include "app/unit1.h"
#include "tests/support/appwindows.h"
#include "tests/support/scriptedboxes.h"
#include "toolkit/drawing/jpeg.h"
#include "toolkit/platform/look.h"
#include "toolkit/platform/timer.h"
#include "ui_form2.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Looked up anew at each call, because init() replaces the splash before every test and a kept
// pointer would outlive its window.
Ui::Form2 *form2()
{
    return hstest::splash()->form();
}

// The slide the user sees: the topmost visible one (0 when none is).
int shownSlide()
{
    // The check goes from the top slide down, since a lower one may still be visible beneath it.
    // isVisibleTo() tells whether a slide would show if the splash did, so this works in the tests
    // that never show the window.
    if (form2()->Image3->isVisibleTo(hstest::splash()))
        return 3;
    if (form2()->Image2->isVisibleTo(hstest::splash()))
        return 2;
    if (form2()->Image1->isVisibleTo(hstest::splash()))
        return 1;
    return 0;
}

// Takes 1 to 3 only. The 0 that shownSlide() can return must not be passed on, as it would index
// before the array.
QLabel *slide(int number)
{
    QLabel *const slides[] = { form2()->Image1, form2()->Image2, form2()->Image3 };
    return slides[number - 1];
}

// A resource that cannot be opened gives a null image here, not a test failure; the caller's
// comparison has to notice it.
QImage resourcePicture(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return tk::decodeJpeg(file.readAll());
}

// Runs the message loop until something ends it; `start` runs inside it.
// Returns the loop's exit code, or 3 when nothing ended it in five seconds.
int runLoop(const std::function<void()> &start)
{
    // Exit code 3 differs from the 0 the tests expect, so a loop that had to be cut short cannot
    // pass for a normal end of the program.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(3); });
    watchdog.start(5000);
    // Qt ignores exit() while no event loop is running. The zero timer delays `start` until exec()
    // is under way, so an exit it causes really ends this loop.
    QTimer::singleShot(0, qApp, start);
    const int code = QCoreApplication::exec();
    watchdog.stop();
    return code;
}

} // namespace

// Qt Test calls init() and cleanup() around each data row as well as each plain test, so every row
// starts from a new splash on slide 1 with both timers running. Most tests call the timer handlers
// themselves and so need not wait for real time.
class tst_Splash : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void windowAtCreation();
    void slideshowTimeline_data();
    void slideshowTimeline();
    void otherSlideStepDoesNothing_data();
    void otherSlideStepDoesNothing();
    void progressBarStopsAtHundred();
    void buttonTakesFocusAtEveryReturn();
    void leavingForTheMenu_data();
    void leavingForTheMenu();
    void nothingChangesAfterLeaving();
    void linkLabel();
    void closingTheSplashEndsTheProgram_data();
    void closingTheSplashEndsTheProgram();
    void closingTheMenuClosesTheSplash_data();
    void closingTheMenuClosesTheSplash();
    void picturesDecode_data();
    void picturesDecode();

private:
    // Owns the splash and the menu of the current test. init() replaces the pair, so pointers to
    // either must not be kept from one test to the next.
    std::unique_ptr<hstest::AppWindows> m_windows;
    // Ticks the slideshow as its timer would, n times.
    static void tickSlides(int n)
    {
        // The handler is called directly and no events are processed here, so n ticks take no real
        // time and the window's own timer does not add one in between.
        for (int i = 0; i < n; ++i)
            hstest::splash()->Timer1Timer();
    }
};

void tst_Splash::initTestCase()
{
    // Only the program's own windows may end the loop, not the last one going away.
    qApp->setQuitOnLastWindowClosed(false);
}

void tst_Splash::cleanupTestCase()
{
    hstest::services().setWebOpener(nullptr);
    m_windows.reset();
}

void tst_Splash::init()
{
    // A splash window just created, as at start-up, and its menu.
    m_windows.reset();
    // The old pair is already gone at this point. Assigning the new one without the reset() before
    // it would build the second pair while the first still existed.
    m_windows = std::make_unique<hstest::AppWindows>(hstest::AppWindows::Stands::NotYet);
}

void tst_Splash::cleanup()
{
    // linkLabel() installs an opener that refers to a list on its own stack. It is removed here,
    // where it happens even after a failed check, so that no later click writes to a list that is
    // gone.
    hstest::services().setWebOpener(nullptr);
}

void tst_Splash::windowAtCreation()
{
    QCOMPARE(hstest::splash()->windowTitle(), QStringLiteral("Kortiwan"));
    QCOMPARE(hstest::splash()->size(), QSize(399, 317));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(hstest::splash()->minimumSize(), hstest::splash()->maximumSize());
    QVERIFY(!(hstest::splash()->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(hstest::splash()->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(hstest::splash()->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));

    QCOMPARE(form2()->Image4->geometry(), QRect(0, 0, 399, 100));
    // The parts fill the height without a gap: the header takes 0 to 100, the slides 100 to 300
    // and the bar the last 17 pixels, which makes 317.
    for (int n = 1; n <= 3; ++n)
        QCOMPARE(slide(n)->geometry(), QRect(0, 100, 399, 200));
    QCOMPARE(form2()->ProgressBar1->geometry(), QRect(0, 300, 399, 17));
    QCOMPARE(form2()->Button1->geometry(), QRect(322, 273, 75, 25));
    QCOMPARE(form2()->Label1->pos(), QPoint(253, 84));
    QCOMPARE(form2()->Label2->pos(), QPoint(308, 84));
    QCOMPARE(form2()->Label1->text(), QStringLiteral("Наш сайт:"));
    QCOMPARE(form2()->Label2->text(), QString::fromUtf16(tk::kMakerAddress));
    QCOMPARE(form2()->Button1->text(), QStringLiteral("далее"));
    // Both labels lie on the header and stay inside the window.
    QVERIFY(QRect(0, 0, 399, 100).contains(form2()->Label1->geometry()));
    QVERIFY(QRect(0, 0, 399, 100).contains(form2()->Label2->geometry()));
    QVERIFY(!form2()->Label1->geometry().intersects(form2()->Label2->geometry()));

    // The slides lie on top of each other in their order, the button over them.
    const QObjectList children = hstest::splash()->children();
    // Qt keeps sibling widgets in stacking order in children(), the topmost last, so a larger
    // index means nearer to the user.
    auto z = [&](QWidget *w) { return children.indexOf(w); };
    QVERIFY(z(form2()->Image1) < z(form2()->Image2));
    QVERIFY(z(form2()->Image2) < z(form2()->Image3));
    QVERIFY(z(form2()->Image3) < z(form2()->Button1));

    // Between ticks SlideStep equals the number of the slide shown; the next tick moves on from
    // it.
    QCOMPARE(hstest::splash()->SlideStep, 1);
    QCOMPARE(shownSlide(), 1);
    QVERIFY(!form2()->Image2->isVisibleTo(hstest::splash()));
    QVERIFY(!form2()->Image3->isVisibleTo(hstest::splash()));
    QVERIFY(!form2()->Button1->isVisibleTo(hstest::splash()));
    QVERIFY(hstest::splash()->Timer1->isActive());
    QCOMPARE(hstest::splash()->Timer1->interval(), 1000);
    QVERIFY(hstest::splash()->Timer2->isActive());
    QCOMPARE(hstest::splash()->Timer2->interval(), 46);
    QCOMPARE(form2()->ProgressBar1->minimum(), 0);
    QCOMPARE(form2()->ProgressBar1->maximum(), 100);
    QCOMPARE(form2()->ProgressBar1->value(), 0);
    // Creating the window must not show it. For that reason the checks above ask isVisibleTo(), as
    // isVisible() would be false for every child.
    QVERIFY(!hstest::splash()->isVisible());
}

void tst_Splash::slideshowTimeline_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("nextStep");
    QTest::addColumn<bool>("button");

    // The first tick comes after 1 s, every later one 2 s after the last.
    QTest::newRow("0 s") << 0 << 1 << 1 << false;
    QTest::newRow("1 s") << 1 << 2 << 2 << false;
    QTest::newRow("3 s") << 2 << 3 << 3 << false;
    // The third tick is the first return to slide 1. It brings up the button, which then stays
    // through all later slides.
    QTest::newRow("5 s") << 3 << 1 << 1 << true;
    QTest::newRow("7 s") << 4 << 2 << 2 << true;
    QTest::newRow("9 s") << 5 << 3 << 3 << true;
    QTest::newRow("11 s") << 6 << 1 << 1 << true;
    // Nine ticks are three full turns of the slides, so slide 1 is back: 1 s for the first tick
    // and 8 times 2 s for the rest make 17 s.
    QTest::newRow("17 s") << 9 << 1 << 1 << true;
}

void tst_Splash::slideshowTimeline()
{
    QFETCH(int, ticks);
    QFETCH(int, shown);
    QFETCH(int, nextStep);
    QFETCH(bool, button);

    tickSlides(ticks);
    QCOMPARE(shownSlide(), shown);
    QCOMPARE(hstest::splash()->SlideStep, nextStep);
    QCOMPARE(form2()->Button1->isVisibleTo(hstest::splash()), button);
    // Slide 1 stays underneath; the slides above the one shown are hidden.
    QVERIFY(form2()->Image1->isVisibleTo(hstest::splash()));
    // With slide 1 shown this checks slides 2 and 3; with slide 3 shown there is nothing above it
    // and the loop does not run.
    for (int n = shown + 1; n <= 3; ++n)
        QVERIFY(!slide(n)->isVisibleTo(hstest::splash()));
    // The picture shown is the slide's own, decoded by the time it shows.
    const QImage expected = resourcePicture(QStringLiteral(":/pictures/splash_slide%1.jpg").arg(shown));
    // Images of different formats never compare equal, and a picture that went through a pixmap
    // may come back in another format. Both sides are therefore brought to RGB32 first.
    QCOMPARE(slide(shown)->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
        expected.convertToFormat(QImage::Format_RGB32));

    QVERIFY(hstest::splash()->Timer1->isActive());
    // The first tick changes the interval from 1000 to 2000 ms, and it stays there. The row with
    // no ticks still sees the starting value.
    QCOMPARE(hstest::splash()->Timer1->interval(), ticks == 0 ? 1000 : 2000);
}

void tst_Splash::otherSlideStepDoesNothing_data()
{
    QTest::addColumn<int>("step");
    QTest::newRow("0") << 0;
    QTest::newRow("4") << 4;
    QTest::newRow("-1") << -1;
}

void tst_Splash::otherSlideStepDoesNothing()
{
    QFETCH(int, step);
    tickSlides(1); // slide 2, interval 2000
    // The public field is set to a value outside 1 to 3, for which the handler has no slide. The
    // tick must then leave the step, the slide, the button and the interval as they were and keep
    // the timer running.
    hstest::splash()->SlideStep = step;
    hstest::splash()->Timer1Timer();
    QCOMPARE(hstest::splash()->SlideStep, step);
    QCOMPARE(shownSlide(), 2);
    QVERIFY(!form2()->Button1->isVisibleTo(hstest::splash()));
    QCOMPARE(hstest::splash()->Timer1->interval(), 2000);
    QVERIFY(hstest::splash()->Timer1->isActive());
}

void tst_Splash::progressBarStopsAtHundred()
{
    QProgressBar *bar = form2()->ProgressBar1;
    for (int i = 1; i <= 99; ++i) {
        hstest::splash()->Timer2Timer();
        QCOMPARE(bar->value(), i);
        QVERIFY(hstest::splash()->Timer2->isActive());
    }
    // The hundredth tick both fills the bar and stops its timer; until then the timer must run on,
    // which the loop checks at each of the first 99 values.
    hstest::splash()->Timer2Timer();
    QCOMPARE(bar->value(), 100);
    QVERIFY(!hstest::splash()->Timer2->isActive());
    // 100 ticks of 46 ms: the bar is full just before the button shows at 5 s.
    QVERIFY(100 * hstest::splash()->Timer2->interval() < 5000);

    // The slideshow and "далее" do not start it again.
    tickSlides(7);
    // The button can be clicked because the third of the seven ticks has already brought it up.
    QTest::mouseClick(form2()->Button1, Qt::LeftButton);
    QCOMPARE(bar->value(), 100);
    QVERIFY(!hstest::splash()->Timer2->isActive());
}

void tst_Splash::buttonTakesFocusAtEveryReturn()
{
    hstest::splash()->show();
    // A widget has the focus only while its window is active, so the checks below would fail if
    // made before that.
    QVERIFY(QTest::qWaitForWindowActive(hstest::splash()));
    tickSlides(3);
    QVERIFY(form2()->Button1->hasFocus());

    // The focus goes elsewhere; the next return to slide 1 takes it back.
    hstest::splash()->setFocus();
    QVERIFY(!form2()->Button1->hasFocus());
    // These ticks show slides 2 and 3, which must leave the focus alone. The one after them is the
    // sixth, the second return to slide 1.
    tickSlides(2);
    QVERIFY(!form2()->Button1->hasFocus());
    tickSlides(1);
    QVERIFY(form2()->Button1->hasFocus());
    hstest::splash()->hide();
}

void tst_Splash::leavingForTheMenu_data()
{
    QTest::addColumn<int>("key"); // 0: a click
    QTest::newRow("click") << 0;
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void tst_Splash::leavingForTheMenu()
{
    QFETCH(int, key);
    hstest::splash()->show();
    QVERIFY(QTest::qWaitForWindowActive(hstest::splash()));
    tickSlides(3);
    QVERIFY(form2()->Button1->hasFocus());
    QVERIFY(!hstest::menu()->isVisible());

    // The key goes to whichever widget has the focus, as real typing would. That is the button, as
    // checked above, so Enter, Return and Space all have to press it.
    if (key == 0)
        QTest::mouseClick(form2()->Button1, Qt::LeftButton);
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QVERIFY(!hstest::splash()->isVisible());
    QVERIFY(hstest::menu()->isVisible());
    // The splash is only hidden, not destroyed, so its slideshow has to be stopped explicitly or
    // it would go on ticking behind the menu.
    QVERIFY(!hstest::splash()->Timer1->isActive());
    hstest::menu()->hide();
}

void tst_Splash::nothingChangesAfterLeaving()
{
    hstest::splash()->show();
    QVERIFY(QTest::qWaitForWindowExposed(hstest::splash()));
    tickSlides(4); // slide 2 over slide 1
    QTest::mouseClick(form2()->Button1, Qt::LeftButton);
    QVERIFY(!hstest::splash()->Timer1->isActive());
    QVERIFY(!hstest::splash()->isVisible());

    // The message loop runs on: no tick arrives, nothing shows the splash
    // again, not the menu going away and coming back either.
    QTimer::singleShot(0, hstest::menu(), [] { hstest::menu()->hide(); });
    // Both calls are only queued here. They run in this order inside qWait(), so the menu ends up
    // visible again.
    QTimer::singleShot(0, hstest::menu(), [] { hstest::menu()->show(); });
    const int stepBefore = hstest::splash()->SlideStep;
    QTest::qWait(2200); // longer than the slideshow's interval
    QCOMPARE(hstest::splash()->SlideStep, stepBefore);
    // Four ticks led from slide 1 through 2, 3 and 1 to slide 2, and that picture must still be in
    // place.
    QCOMPARE(shownSlide(), 2);
    QVERIFY(!hstest::splash()->isVisible());
    QVERIFY(hstest::menu()->isVisible());
    hstest::menu()->hide();
}

void tst_Splash::linkLabel()
{
    QLabel *label = form2()->Label2;
    QVERIFY(label->font().underline());
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(label->autoFillBackground());
    QVERIFY(form2()->Label1->autoFillBackground());
    QCOMPARE(form2()->Label1->palette().color(QPalette::Window), QColor(Qt::white));

    hstest::splash()->show();
    QVERIFY(QTest::qWaitForWindowExposed(hstest::splash()));
    QWindow *window = hstest::splash()->windowHandle();
    // The moves are sent to the window and not to the label, so Qt itself works out when the
    // pointer enters and leaves it. This needs the label's centre in window coordinates; (4, 4)
    // lies well outside the label.
    const QPoint inside = label->mapTo(hstest::splash(), label->rect().center());
    QTest::mouseMove(window, QPoint(4, 4));
    QVERIFY(label->font().underline());
    QTest::mouseMove(window, inside);
    QVERIFY(!label->font().underline());
    QTest::mouseMove(window, QPoint(4, 4));
    QVERIFY(label->font().underline());

    QStringList opened;
    // The click is only recorded, so the test opens no browser.
    hstest::services().setWebOpener([&](const QString &address) { opened << address; });
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(opened, QStringList { QString::fromUtf16(tk::kMakerAddress) });
    QVERIFY(hstest::splash()->isVisible());
    QVERIFY(!hstest::menu()->isVisible());
    hstest::splash()->hide();
}

void tst_Splash::closingTheSplashEndsTheProgram_data()
{
    QTest::addColumn<int>("ticks");
    // One tick leaves the button still hidden, three bring it up. Closing the window has to end
    // the program in both states.
    QTest::newRow("before the button") << 1;
    QTest::newRow("with the button") << 3;
}

void tst_Splash::closingTheSplashEndsTheProgram()
{
    QFETCH(int, ticks);
    hstest::splash()->show();
    QVERIFY(QTest::qWaitForWindowExposed(hstest::splash()));
    tickSlides(ticks);
    // Closing the QWindow rather than calling the widget's close() takes the path of a close
    // request from the window system.
    const int code = runLoop([] { hstest::splash()->windowHandle()->close(); }); // the close box
    QCOMPARE(code, 0);
    QVERIFY(!hstest::splash()->isVisible());
    QVERIFY(!hstest::menu()->isVisible());
}

void tst_Splash::closingTheMenuClosesTheSplash_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Выход") << true;
    QTest::newRow("close box") << false;
}

void tst_Splash::closingTheMenuClosesTheSplash()
{
    QFETCH(bool, byButton);
    hstest::splash()->show();
    QVERIFY(QTest::qWaitForWindowExposed(hstest::splash()));
    tickSlides(3);
    QTest::mouseClick(form2()->Button1, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(hstest::menu()));

    int splashCloses = 0;
    struct CloseCounter : QObject {
        int *count;
        explicit CloseCounter(int *c)
            : count(c)
        {
        }
        // Returning false lets every event go on to the splash, so counting the closes does not
        // change what they do.
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Close)
                ++*count;
            return false;
        }
    } counter(&splashCloses);
    // The filter goes in only after the splash has been left for the menu, so only closes caused
    // by ending the program from the menu are counted.
    hstest::splash()->installEventFilter(&counter);
    const int code = runLoop([byButton] {
        if (byButton)
            QTest::mouseClick(hstest::menu()->findChild<QPushButton *>(QStringLiteral("BitBtn_exit")), Qt::LeftButton);
        else
            hstest::menu()->windowHandle()->close();
    });
    hstest::splash()->removeEventFilter(&counter);
    QCOMPARE(code, 0);
    // The splash is already hidden by now and still has to receive its close, exactly once: none
    // would mean it was skipped, two that the windows close each other in turn.
    QCOMPARE(splashCloses, 1);
    QVERIFY(!hstest::menu()->isVisible());
    QVERIFY(!hstest::splash()->isVisible());
}

void tst_Splash::picturesDecode_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("header") << ":/pictures/splash_header.jpg" << QSize(399, 100);
    QTest::newRow("slide 1") << ":/pictures/splash_slide1.jpg" << QSize(399, 200);
    QTest::newRow("slide 2") << ":/pictures/splash_slide2.jpg" << QSize(399, 200);
    QTest::newRow("slide 3") << ":/pictures/splash_slide3.jpg" << QSize(399, 200);
}

void tst_Splash::picturesDecode()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString error;
    const QImage image = tk::decodeJpeg(file.readAll(), &error);
    QVERIFY2(!image.isNull(), qPrintable(error));
    QCOMPARE(image.size(), size);

    if (size.height() == 100) {
        // The labels lie on white: the header leaves their place blank.
        const QRect labels = form2()->Label1->geometry().united(form2()->Label2->geometry());
        // The labels' window coordinates serve as picture coordinates because the header picture
        // lies at (0, 0) in its own size. bottom() and right() name the last row and column inside
        // the rectangle, hence <=.
        for (int y = labels.top(); y <= labels.bottom(); ++y) {
            for (int x = labels.left(); x <= labels.right(); ++x)
                QVERIFY2(qGray(image.pixel(x, y)) >= 245, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    } else {
        // A blue ground, corner to corner.
        for (const QPoint corner : { QPoint(0, 0), QPoint(398, 0), QPoint(0, 199), QPoint(398, 199) }) {
            const QColor c = image.pixelColor(corner);
            // Limits are used instead of exact values because JPEG is lossy. A corner of red 40,
            // green 90, blue 160 would pass: 160 is above 100, above 2 times 40 and above 90.
            QVERIFY(c.blue() > 100 && c.blue() > 2 * c.red() && c.blue() > c.green());
        }
    }
}

QTEST_MAIN(tst_Splash)
#include "tst_splash.moc"
