#include "stands/stend3/unit_stend3.h"

#include "ui_form_stend3.h"

#include "toolkit/platform.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShowEvent>

TForm_stend3 *Form_stend3 = nullptr;

TForm_stend3::TForm_stend3(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::Form_stend3>())
{
    Form_stend3 = this;
    ui->setupUi(this);
    tk::setUpWindow(this, width(), height(), QApplication::palette().color(QPalette::Button));
}

TForm_stend3::~TForm_stend3()
{
    if (Form_stend3 == this)
        Form_stend3 = nullptr;
}

void TForm_stend3::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        tk::centreOnDesktop(this);
}

void TForm_stend3::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
