/*
 * Small stateless helpers for the stands' edit fields, refused values and combo box lists.
 */
#include "toolkit/widgets/fields.h"

#include "signal/numbertext.h"
#include "toolkit/features/services.h"

#include <QComboBox>
#include <QLineEdit>

namespace tk {

void setFieldText(QLineEdit *field, const QString &text)
{
    field->setText(text);
    // setText leaves the cursor at the end, which would scroll a long text to its tail.
    field->setCursorPosition(0);
}

bool warnRefused(QWidget *window, const std::optional<QString> &message)
{
    if (!message)
        return false;
    Services::of(window)->warningYes(window, *message);
    return true;
}

void localiseNumberItems(QComboBox *list)
{
    // Otherwise "-0,1" becomes, say, "-0.1"; without a comma it is skipped by a second pass.
    if (sig::DecimalSeparator() == sig::kDecimalSeparator)
        return;
    for (int i = 0; i < list->count(); ++i) {
        const QString text = list->itemText(i);
        // Read with the comma, as the form wrote it: only a number changes.
        if (text.contains(sig::kDecimalSeparator) && sig::ParseNumber(text, sig::kDecimalSeparator))
            list->setItemText(i, sig::LocalNumberText(text));
    }
}

} // namespace tk
