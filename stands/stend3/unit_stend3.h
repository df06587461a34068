#pragma once

// Stand 3 window. Its controls and activities are still to come; the window
// opens modally from the menu with its caption, size and look.

#include <QDialog>

#include <memory>

namespace Ui {
class Form_stend3;
}

class TForm_stend3 : public QDialog {
    Q_OBJECT

public:
    explicit TForm_stend3(QWidget *parent = nullptr);
    ~TForm_stend3() override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::unique_ptr<Ui::Form_stend3> ui;
};

extern TForm_stend3 *Form_stend3;
