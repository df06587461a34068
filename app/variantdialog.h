#pragma once

// The lab work of this run, set from the menu: the variant whose exercises
// the knowledge checks set (1..99, or none) and the student's name and
// group for the report. OK keeps what is typed for the running program only;
// a variant that is not a whole number from 1 to 99 is refused with a
// message, and nothing changes.

#include <QDialog>

#include <memory>

namespace Ui {
class Form_variant;
}
namespace tk {
class Services;
}

class TForm_variant : public QDialog {
    Q_OBJECT

public:
    explicit TForm_variant(tk::Services &services, QWidget *parent = nullptr);
    ~TForm_variant() override;

    void BitBtn_OKClick();
    void BitBtn_CancelClick();

    Ui::Form_variant *form() const { return ui.get(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::Form_variant> ui;
    tk::Services &m_services;
};

// The menu button's caption: «Вариант…» without a variant, «Вариант: 7» with one.
QString variantButtonText(int variant);
