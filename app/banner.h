#pragma once

// The splash window: the maker's header, a slideshow of three pictures and a
// progress bar; "далее" leads to the main menu. It is the program's main
// window: closing it ends the program.

#include <QPointer>
#include <QWidget>

#include <memory>

namespace Ui {
class Form2;
}
namespace tk {
class Services;
class Timer;
} // namespace tk

class TForm2 : public QWidget {
    Q_OBJECT

public:
    explicit TForm2(tk::Services &services, QWidget *parent = nullptr);
    ~TForm2() override;

    // The window "далее" leads to: the main menu, created after the splash.
    void setMenu(QWidget *menu) { m_menu = menu; }

    void FormCreate();
    void Timer1Timer();
    void Timer2Timer();
    void Button1Click();

    Ui::Form2 *form() const { return ui.get(); }
    tk::Timer *Timer1 = nullptr; // the slideshow
    tk::Timer *Timer2 = nullptr; // the progress bar
    // What the next tick of Timer1 does: 1, 2 or 3.
    int SlideStep = 1;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void ShowSlide(int number);

    std::unique_ptr<Ui::Form2> ui;
    QPointer<QWidget> m_menu;
    bool m_slideLoaded[3] = {};
};
