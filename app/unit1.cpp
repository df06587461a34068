#include "app/unit1.h"

#include "ui_form1.h"

#include "app/banner.h"
#include "stands/stend1/unit_stend1.h"
#include "stands/stend2/unit_stend2.h"
#include "stands/stend3/unit_stend3.h"
#include "toolkit/handler.h"
#include "toolkit/platform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QShowEvent>

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::Form1>())
{
    Form1 = this;
    ui->setupUi(this);
    tk::setUpWindow(this, 357, 244, tk::kWindowColor);

    QFont title(QStringLiteral("Liberation Sans Narrow"));
    title.setPixelSize(27);
    ui->Label1->setFont(title);
    QPalette navy = ui->Label1->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    ui->Label1->setPalette(navy);

    ui->Label2->setText(QString::fromUtf16(tk::kMakerAddress));
    ui->Label2->setPalette(navy);
    QFont link = ui->Label2->font();
    link.setUnderline(true);
    ui->Label2->setFont(link);
    ui->Label2->setCursor(Qt::PointingHandCursor);
    ui->Label2->setMouseTracking(true);
    ui->Label2->installEventFilter(this);
    // A label is as wide as its caption, whatever the address.
    ui->Label2->adjustSize();

    connect(ui->BitBtn_stend1, &QPushButton::clicked, this, tk::handler(this, &TForm1::BitBtn_stend1Click));
    connect(ui->BitBtn_stend2, &QPushButton::clicked, this, tk::handler(this, &TForm1::BitBtn_stend2Click));
    connect(ui->BitBtn_stend3, &QPushButton::clicked, this, tk::handler(this, &TForm1::BitBtn_stend3Click));
    connect(ui->BitBtn_exit, &QPushButton::clicked, this, tk::handler(this, &TForm1::BitBtn_exitClick));
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::BitBtn_stend1Click()
{
    CreateStandForms();
    Form_stend1->exec();
}

void TForm1::BitBtn_stend2Click()
{
    CreateStandForms();
    Form_stend2->exec();
}

void TForm1::BitBtn_stend3Click()
{
    CreateStandForms();
    Form_stend3->exec();
}

void TForm1::BitBtn_exitClick()
{
    close();
}

void TForm1::FormClose()
{
    // The splash window is the main window, hidden by now: its close ends
    // the program.
    if (Form2)
        Form2->close();
}

void TForm1::Label2Click()
{
    tk::openWebAddress(QString::fromUtf16(tk::kMakerAddress));
}

void TForm1::Label2MouseMove()
{
    QFont f = ui->Label2->font();
    f.setUnderline(false);
    ui->Label2->setFont(f);
}

void TForm1::Label2MouseLeave()
{
    QFont f = ui->Label2->font();
    f.setUnderline(true);
    ui->Label2->setFont(f);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    tk::runHandler(this, [this] { FormClose(); });
    QWidget::closeEvent(event);
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        tk::centreOnDesktop(this);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->Label2) {
        switch (event->type()) {
        case QEvent::MouseMove:
            tk::runHandler(this, [this] { Label2MouseMove(); });
            break;
        case QEvent::Leave:
            tk::runHandler(this, [this] { Label2MouseLeave(); });
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton
                && ui->Label2->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
                tk::runHandler(this, [this] { Label2Click(); });
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CreateMainForms()
{
    if (!Form2)
        new TForm2;
    if (!Form1)
        new TForm1;
}

void CreateStandForms()
{
    if (!Form_stend1)
        new TForm_stend1;
    if (!Form_stend2)
        new TForm_stend2;
    if (!Form_stend3)
        new TForm_stend3;
}

void CreateForms()
{
    CreateMainForms();
    CreateStandForms();
}

void DestroyForms()
{
    delete Form_stend3;
    delete Form_stend2;
    delete Form_stend1;
    delete Form1;
    delete Form2;
}
