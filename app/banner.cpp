/*
 * Runs the splash window on two independent timers. Timer1 steps the slideshow through the states
 * of SlideStep and brings up the button at the end of a round; Timer2 fills the progress bar and
 * then stops itself. The button hides this window and shows the one given to setMenu, while
 * closing the window ends the program.
 */
#include "app/banner.h"

#include "ui_form2.h"

#include "toolkit/drawing/jpeg.h"
#include "toolkit/features/help.h"
#include "toolkit/features/services.h"
#include "toolkit/platform/handler.h"
#include "toolkit/platform/look.h"
#include "toolkit/platform/timer.h"
#include "toolkit/widgets/linklabel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QShowEvent>

#ifdef Q_OS_WASM
#include "toolkit/platform/browser.h"
#endif

namespace {

// Header and slide together take 300 of the window's 317 pixels of height, over its full width of
// 399.
const QSize kHeaderSize(399, 100);
const QSize kSlideSize(399, 200);

// The pictures have words in them: each language has its own.
const char *const kSlidePaths[] = {
    QT_TRANSLATE_NOOP("TForm2", ":/pictures/splash_slide1.jpg"),
    QT_TRANSLATE_NOOP("TForm2", ":/pictures/splash_slide2.jpg"),
    QT_TRANSLATE_NOOP("TForm2", ":/pictures/splash_slide3.jpg"),
};

} // namespace

TForm2::TForm2(tk::Services &services, QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::Form2>())
{
    services.serve(this);
    ui->setupUi(this);
    tk::setUpWindow(this, 399, 317, QApplication::palette().color(QPalette::Button));
    tk::declareHelpTopic(this, tk::HelpTopic::Splash);

    ui->Image4->setPixmap(QPixmap::fromImage(tk::loadPicture(tr(":/pictures/splash_header.jpg"), kHeaderSize)));
    // Only the first slide is on the screen at once; the others are decoded
    // when their turn comes.
    ShowSlide(1);

    // The labels are as wide as their captions, whatever the address.
    ui->Label1->adjustSize();
    QPalette white = ui->Label1->palette();
    white.setColor(QPalette::Window, Qt::white);
    ui->Label1->setPalette(white);
    // Without this a child widget does not paint its Window colour, and the white would not show.
    ui->Label1->setAutoFillBackground(true);

    ui->Label2->setPalette(white);
    ui->Label2->setAutoFillBackground(true);
    new tk::LinkLabel(ui->Label2, services);

    Timer1 = new tk::Timer(1000, this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // 100 steps of 46 ms take 4.6 s, a little less than the 5 s after which the button appears.
    Timer2 = new tk::Timer(46, this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    connect(Timer1, &QTimer::timeout, this, tk::handler(this, &TForm2::Timer1Timer));
    connect(Timer2, &QTimer::timeout, this, tk::handler(this, &TForm2::Timer2Timer));
    connect(ui->Button1, &QPushButton::clicked, this, tk::handler(this, &TForm2::Button1Click));

    // Sets the first step before either timer is started.
    tk::runHandler(this, [this] { FormCreate(); });
    Timer1->setEnabled(true);
    Timer2->setEnabled(true);
}

TForm2::~TForm2() = default;

void TForm2::FormCreate()
{
    SlideStep = 1;
}

// Takes 1 to 3. Decodes a picture the first time it is asked for and just shows it afterwards. The
// other slides stay as they are; hiding them is left to the caller.
void TForm2::ShowSlide(int number)
{
    QLabel *const slides[] = { ui->Image1, ui->Image2, ui->Image3 };
    const int i = number - 1;
    if (!m_slideLoaded[i]) {
        // Marked before loading, so a picture that fails to load is not tried again in each round.
        m_slideLoaded[i] = true;
        slides[i]->setPixmap(QPixmap::fromImage(tk::loadPicture(tr(kSlidePaths[i]), kSlideSize)));
    }
    slides[i]->show();
}

// Slide 2 comes after 1 s, slide 3 at 3 s, slide 1 with the button at 5 s. The round then repeats
// at 2 s a slide until Button1Click stops the timer.
void TForm2::Timer1Timer()
{
    switch (SlideStep) {
    case 1:
        ShowSlide(2);
        // Stopped and started again, so that the 2 s count from this tick.
        Timer1->setEnabled(false);
        Timer1->setInterval(2000);
        Timer1->setEnabled(true);
        SlideStep = 2;
        break;
    case 2:
        ShowSlide(3);
        SlideStep = 3;
        break;
    case 3:
        ShowSlide(1);
        ui->Image2->hide();
        ui->Image3->hide();
        ui->Button1->show();
        ui->Button1->setFocus();
        SlideStep = 1;
        break;
    default:
        break;
    }
}

void TForm2::Timer2Timer()
{
    ui->ProgressBar1->setValue(ui->ProgressBar1->value() + 1);
    if (ui->ProgressBar1->value() == 100)
        Timer2->setEnabled(false);
}

void TForm2::Button1Click()
{
    // The slideshow would otherwise go on behind the hidden window. Timer2 needs no stop here, as
    // it ends at 100.
    Timer1->setEnabled(false);
    hide();
    // Null when no menu was set or when it has been destroyed since; the QPointer notices the
    // latter.
    if (m_menu)
        m_menu->show();
}

void TForm2::closeEvent(QCloseEvent *event)
{
    // The main window: whether it is shown or, after "далее", hidden, its
    // close ends the program.
    QWidget::closeEvent(event);
#ifdef Q_OS_WASM
    // In a page the main loop never returns to exit() from.
    tk::endInBrowser();
#else
    // Ends the event loop even if other windows are still open.
    QCoreApplication::exit(0);
#endif
}

void TForm2::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored; the window then keeps the place the user gave it.
    if (!event->spontaneous())
        tk::centreOnDesktop(this);
}
