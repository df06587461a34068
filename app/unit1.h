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
class LinkLabel;
}
class TForm_stend1;
class TForm_stend2;
class TForm_stend3;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // mainWindow: the splash window, which the menu closes when it closes
    // itself, so ending the program.
    explicit TForm1(QWidget *mainWindow, QWidget *parent = nullptr);
    ~TForm1() override;

    void BitBtn_stend1Click();
    void BitBtn_stend2Click();
    void BitBtn_stend3Click();
    void BitBtn_exitClick();
    void BitBtn_helpClick();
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
    // The stand windows the menu owns; null until createStands.
    TForm_stend1 *stand1() const { return m_stand1.get(); }
    TForm_stend2 *stand2() const { return m_stand2.get(); }
    TForm_stend3 *stand3() const { return m_stand3.get(); }
    // Those not created yet, in the order of the menu's buttons.
    void createStands();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void destroyStands();

    std::unique_ptr<Ui::Form1> ui;
    QPointer<QWidget> m_mainWindow;
    tk::LinkLabel *m_link = nullptr;
    std::unique_ptr<TForm_stend1> m_stand1;
    std::unique_ptr<TForm_stend2> m_stand2;
    std::unique_ptr<TForm_stend3> m_stand3;
    app::Language m_language = app::Language::Russian;
    app::LanguageSettings *m_languageSettings = nullptr;
};
