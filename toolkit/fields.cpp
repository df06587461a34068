#include "toolkit/fields.h"

#include "signal/numbertext.h"
#include "toolkit/services.h"

#include <QComboBox>
#include <QLineEdit>

namespace tk {

void setFieldText(QLineEdit *field, const QString &text)
{
    field->setText(text);
    // setText leaves the cursor at the end, which would scroll a long text to its tail.
    field->setCursorPosition(0);
}

FieldRule amplitudeRule(int signal)
{
    return { sig::kAmplitudeRange, kUnreadableAmplitude,
        rangeMessage(Quantity::Amplitude, sig::kAmplitudeRange, signal) };
}

FieldRule frequencyRule(sig::Range range, int signal)
{
    return { range, kUnreadableFrequency, rangeMessage(Quantity::Frequency, range, signal) };
}

FieldRule phaseRule(int signal)
{
    return { sig::kPhaseRange, kUnreadablePhase, rangeMessage(Quantity::Phase, sig::kPhaseRange, signal) };
}

double readValue(const QString &text, const FieldRule &rule)
{
    return sig::TextToNumberDef(text, rule.unreadable);
}

std::optional<QString> firstRefusal(std::initializer_list<std::pair<double, FieldRule>> values)
{
    for (const auto &[value, rule] : values) {
        if (!rule.range.contains(value))
            return rule.message;
    }
    return std::nullopt;
}

CheckedFields checkFields(std::initializer_list<std::pair<QString, FieldRule>> fields)
{
    CheckedFields checked;
    checked.values.reserve(fields.size());
    for (const auto &[text, rule] : fields) {
        const double value = readValue(text, rule);
        // Refused values are stored too, so values[i] always belongs to field i; only the first
        // refusal sets the message.
        checked.values.push_back(value);
        if (!checked.message && !rule.range.contains(value))
            checked.message = rule.message;
    }
    return checked;
}

bool warnRefused(QWidget *window, const std::optional<QString> &message)
{
    if (!message)
        return false;
    // The window must have been served before, as the result of of() is used without a null test.
    Services::of(window)->warningYes(window, *message);
    return true;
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
