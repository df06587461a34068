#pragma once

// The main menu: opens the three stands modally and ends the program.

#include "app/language.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace Ui {
class Form1;
}
namespace tk {
class Services;
}
class TForm_stend1;
class TForm_stend2;
class TForm_stend3;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // mainWindow: the splash window, which the menu closes when it closes
    // itself, so ending the program. The stands get the services.
    TForm1(tk::Services &services, QWidget *mainWindow, QWidget *parent = nullptr);
    ~TForm1() override;

    void BitBtn_stend1Click();
    void BitBtn_stend2Click();
    void BitBtn_stend3Click();
    void BitBtn_exitClick();
    void BitBtn_helpClick();
    // The variant, the student's name and group, in a dialog.
    void BitBtn_variantClick();
    void FormClose();
    void ComboBox_LanguageChange();

    // The language control shows the language of this run; a choice made
    // in it is remembered in settings (none: not remembered, as in tests)
    // and takes effect at the next start.
    void setLanguageChoice(app::Language current, app::LanguageSettings *settings);

    Ui::Form1 *form() const { return ui.get(); }
    // The stand windows the menu owns, each created at its first use: the
    // program creates a stand when it is first opened.
    TForm_stend1 *stand1();
    TForm_stend2 *stand2();
    TForm_stend3 *stand3();

    // The variant button's caption and description from the lab work.
    void showVariant();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::Form1> ui;
    tk::Services &m_services;
    QPointer<QWidget> m_mainWindow;
    std::unique_ptr<TForm_stend1> m_stand1;
    std::unique_ptr<TForm_stend2> m_stand2;
    std::unique_ptr<TForm_stend3> m_stand3;
    app::Language m_language = app::Language::Russian;
    app::LanguageSettings *m_languageSettings = nullptr;
};
