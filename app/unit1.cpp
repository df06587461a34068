/*
 * Routes each menu button to a handler that opens a stand, the variant dialog or help, or closes
 * the menu. The stands are made on demand, kept for later openings, and share one services object
 * with the menu and the dialog, so the variant caption is read back from there. Closing by button
 * or by window frame takes the same path: closeEvent() calls FormClose(), which closes the main
 * window too.
 */
#include "app/unit1.h"

#include "ui_form1.h"

#include "app/variantdialog.h"
#include "stands/stend1/unit_stend1.h"
#include "stands/stend2/unit_stend2.h"
#include "stands/stend3/unit_stend3.h"
#include "toolkit/features/help.h"
#include "toolkit/features/services.h"
#include "toolkit/platform/handler.h"
#include "toolkit/platform/look.h"
#include "toolkit/widgets/linklabel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QShowEvent>

TForm1::TForm1(tk::Services &services, QWidget *mainWindow, QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::Form1>())
    , m_services(services)
    , m_mainWindow(mainWindow)
{
    services.serve(this);
    ui->setupUi(this);
    tk::setUpWindow(this, 357, 244, tk::kWindowColor);
    tk::declareHelpTopic(this, tk::HelpTopic::Menu);

    QFont title(QStringLiteral("Liberation Sans Narrow"));
    title.setPixelSize(27);
    ui->Label1->setFont(title);
    QPalette navy = ui->Label1->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    ui->Label1->setPalette(navy);

    new tk::LinkLabel(ui->Label2, services);

    connect(ui->BitBtn_stend1, &QPushButton::clicked, this, tk::handler(this, &TForm1::BitBtn_stend1Click));
    connect(ui->BitBtn_stend2, &QPushButton::clicked, this, tk::handler(this, &TForm1::BitBtn_stend2Click));
    connect(ui->BitBtn_stend3, &QPushButton::clicked, this, tk::handler(this, &TForm1::BitBtn_stend3Click));
    connect(ui->BitBtn_exit, &QPushButton::clicked, this, tk::handler(this, &TForm1::BitBtn_exitClick));
    connect(ui->BitBtn_help, &QPushButton::clicked, this, tk::handler(this, &TForm1::BitBtn_helpClick));
    connect(ui->BitBtn_variant, &QPushButton::clicked, this, tk::handler(this, &TForm1::BitBtn_variantClick));
    showVariant();
    // activated comes only from the user's own choice, not from setCurrentIndex(), so
    // setLanguageChoice() can set the list without writing settings or showing the message.
    connect(ui->ComboBox_Language, &QComboBox::activated, this, tk::handler(this, &TForm1::ComboBox_LanguageChange));
}

TForm1::~TForm1()
{
    // The stands go before the form and the other members, in the reverse of their numbering.
    m_stand3.reset();
    m_stand2.reset();
    m_stand1.reset();
}

void TForm1::BitBtn_stend1Click()
{
    stand1()->openModal();
}

void TForm1::BitBtn_stend2Click()
{
    stand2()->openModal();
}

void TForm1::BitBtn_stend3Click()
{
    stand3()->openModal();
}

TForm_stend1 *TForm1::stand1()
{
    if (!m_stand1)
        m_stand1 = std::make_unique<TForm_stend1>(m_services);
    return m_stand1.get();
}

TForm_stend2 *TForm1::stand2()
{
    if (!m_stand2)
        m_stand2 = std::make_unique<TForm_stend2>(m_services);
    return m_stand2.get();
}

TForm_stend3 *TForm1::stand3()
{
    if (!m_stand3)
        m_stand3 = std::make_unique<TForm_stend3>(m_services);
    return m_stand3.get();
}

void TForm1::BitBtn_exitClick()
{
    close();
}

void TForm1::BitBtn_helpClick()
{
    tk::showHelpFor(this);
}

void TForm1::BitBtn_variantClick()
{
    TForm_variant dialog(m_services, this);
    dialog.exec();
    // Runs after Cancel too, which is harmless: the caption is rebuilt from the lab work, and
    // Cancel leaves that as it was.
    showVariant();
}

void TForm1::showVariant()
{
    const int variant = m_services.lab().variant();
    ui->BitBtn_variant->setText(variantButtonText(variant));
    ui->BitBtn_variant->setAccessibleDescription(
        variant > 0 ? tr("Задан вариант %1").arg(variant) : tr("Вариант не задан"));
}

// m_mainWindow is a QPointer, so it turns null if the splash window is destroyed first, and there
// is then nothing to close.
void TForm1::FormClose()
{
    // The splash window is the main window, hidden by now: its close ends
    // the program.
    if (m_mainWindow)
        m_mainWindow->close();
}

void TForm1::setLanguageChoice(app::Language current, app::LanguageSettings *settings)
{
    m_language = current;
    m_languageSettings = settings;
    // The list's order is fixed by these indexes: 0 is Russian, 1 is English.
    // ComboBox_LanguageChange() reads them back the same way.
    ui->ComboBox_Language->setCurrentIndex(current == app::Language::English ? 1 : 0);
}

void TForm1::ComboBox_LanguageChange()
{
    const app::Language chosen
        = ui->ComboBox_Language->currentIndex() == 1 ? app::Language::English : app::Language::Russian;
    // A choice that cannot be written only lasts this run; the program
    // speaks on as before.
    if (m_languageSettings)
        m_languageSettings->remember(chosen);
    // Compared with the language of this run, not with the last choice: in a Russian run, picking
    // English shows the message, and going back to Russian is remembered silently.
    if (chosen != m_language)
        m_services.informationOk(this, tr("Язык программы сменится при следующем запуске."));
}

void TForm1::closeEvent(QCloseEvent *event)
{
    tk::runHandler(this, [this] { FormClose(); });
    QWidget::closeEvent(event);
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore from minimised; centring
    // then would move a window the user had placed.
    if (!event->spontaneous())
        tk::centreOnDesktop(this);
}
