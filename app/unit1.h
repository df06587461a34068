#pragma once

// The main menu: opens the three stands modally and ends the program.

#include "app/language.h"

#include <QWidget>

#include <memory>

namespace Ui {
class Form1;
}
namespace tk {
class LinkLabel;
}
class TForm_stend2;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    void BitBtn_stend1Click();
    void BitBtn_stend2Click();
    void BitBtn_stend3Click();
    void BitBtn_exitClick();
    void FormClose();
    void Label2Click();
    void Label2MouseMove();
    void Label2MouseLeave();
    void ComboBox_LanguageChange();

    // The language control shows the language of this run; a choice made
    // in it is remembered in settings (none: not remembered, as in tests)
    // and takes effect at the next start.
    void setLanguageChoice(app::Language current, app::LanguageSettings *settings);

    Ui::Form1 *form() const { return ui.get(); }
    // The stand windows the menu owns; null until CreateStandForms.
    TForm_stend2 *stand2() const { return m_stand2.get(); }
    void createStand2();
    void destroyStand2();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::Form1> ui;
    tk::LinkLabel *m_link = nullptr;
    std::unique_ptr<TForm_stend2> m_stand2;
    app::Language m_language = app::Language::Russian;
    app::LanguageSettings *m_languageSettings = nullptr;
};

extern TForm1 *Form1;

// Creates the windows once, in start-up order: the splash window, the menu,
// the stands. The first one created, the splash window, is the main window:
// closing it ends the program.
// The program creates the splash window and the menu, shows the splash, and
// creates the stands as soon as the message loop runs; CreateForms() does
// all at once.
void CreateMainForms();
void CreateStandForms(); // only those not created yet
void CreateForms();
// Destroys them again, in reverse order (the end of the program, and tests).
void DestroyForms();
