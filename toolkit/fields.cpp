#include "toolkit/fields.h"

#include "signal/numbertext.h"

#include <QComboBox>
#include <QLineEdit>

#include <limits>

namespace tk {

void setFieldText(QLineEdit *field, const QString &text)
{
    field->setText(text);
    field->setCursorPosition(0);
}

std::optional<double> readNumber(const QString &text, sig::Range range)
{
    // A text that is not a number reads as NaN, which no range contains.
    const double value = sig::TextToNumberDef(text, std::numeric_limits<double>::quiet_NaN());
    if (!range.contains(value))
        return std::nullopt;
    return value;
}

void localiseNumberItems(QComboBox *list)
{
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
