#include "stands/stend2/unit_stend2.h"

#include "ui_form_stend2.h"

#include "toolkit/platform.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShowEvent>

TForm_stend2 *Form_stend2 = nullptr;

TForm_stend2::TForm_stend2(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::Form_stend2>())
{
    Form_stend2 = this;
    ui->setupUi(this);
    tk::setUpWindow(this, width(), height(), QApplication::palette().color(QPalette::Button));
}

TForm_stend2::~TForm_stend2()
{
    if (Form_stend2 == this)
        Form_stend2 = nullptr;
}

void TForm_stend2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        tk::centreOnDesktop(this);
}

void TForm_stend2::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
