#pragma once

// Stand 2 window. Its controls and activities are still to come; the window
// opens modally from the menu with its caption, size and look.

#include <QDialog>

#include <memory>

namespace Ui {
class Form_stend2;
}

class TForm_stend2 : public QDialog {
    Q_OBJECT

public:
    explicit TForm_stend2(QWidget *parent = nullptr);
    ~TForm_stend2() override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::unique_ptr<Ui::Form_stend2> ui;
};

extern TForm_stend2 *Form_stend2;
