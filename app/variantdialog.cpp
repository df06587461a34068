/*
 * Edits a copy of the lab work held by the services: the constructor fills the fields from it, and
 * only OK writes them back. OK checks the variant before it stores anything, so the three values
 * change together or not at all.
 */
#include "app/variantdialog.h"

#include "ui_form_variant.h"

#include "toolkit/features/help.h"
#include "toolkit/features/services.h"
#include "toolkit/platform/handler.h"
#include "toolkit/platform/look.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QShowEvent>

TForm_variant::TForm_variant(tk::Services &services, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::Form_variant>())
    , m_services(services)
{
    services.serve(this);
    ui->setupUi(this);
    tk::setUpWindow(this, 1, 1, tk::kWindowColor);
    tk::declareHelpTopic(this, tk::HelpTopic::LabWork);
    // The layout sizes the window to its texts, in either language.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    const tk::LabWork &lab = services.lab();
    // No variant (0) is shown as an empty field, which OK reads back as 0, so confirming an
    // untouched dialog changes nothing.
    ui->Edit_variant->setText(lab.variant() > 0 ? QString::number(lab.variant()) : QString());
    ui->Edit_student->setText(lab.student());
    ui->Edit_group->setText(lab.group());

    connect(ui->BitBtn_OK, &QPushButton::clicked, this, tk::handler(this, &TForm_variant::BitBtn_OKClick));
    connect(ui->BitBtn_Cancel, &QPushButton::clicked, this, tk::handler(this, &TForm_variant::BitBtn_CancelClick));
}

TForm_variant::~TForm_variant() = default;

void TForm_variant::BitBtn_OKClick()
{
    const QString text = ui->Edit_variant->text().trimmed();
    int variant = 0;
    if (!text.isEmpty()) {
        // Digits only, since toInt() alone would also take a sign, as in "+7". It still has to
        // catch overflow: "99999999999" passes the pattern but clears ok. "007" is accepted as 7.
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        bool ok = digits.match(text).hasMatch();
        variant = ok ? text.toInt(&ok) : 0;
        if (!ok || variant < tk::LabWork::kFirstVariant || variant > tk::LabWork::kLastVariant) {
            m_services.warningYes(this,
                tr("Вариант — целое число от %1 до %2; оставьте поле пустым, чтобы работать без варианта.")
                    .arg(tk::LabWork::kFirstVariant)
                    .arg(tk::LabWork::kLastVariant));
            ui->Edit_variant->setFocus(Qt::OtherFocusReason);
            ui->Edit_variant->selectAll();
            // Leaves without accept(), so the dialog stays open with the refused text selected for
            // retyping.
            return;
        }
    }
    tk::LabWork &lab = m_services.lab();
    lab.setVariant(variant);
    lab.setStudent(ui->Edit_student->text());
    lab.setGroup(ui->Edit_group->text());
    accept();
}

void TForm_variant::BitBtn_CancelClick()
{
    reject();
}

void TForm_variant::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        tk::centreOnDesktop(this);
}

QString variantButtonText(int variant)
{
    // A free function has no tr() of its own; the class's tr() puts these texts in the dialog's
    // translation context.
    return variant > 0 ? TForm_variant::tr("Вариант: %1").arg(variant) : TForm_variant::tr("Вариант…");
}
