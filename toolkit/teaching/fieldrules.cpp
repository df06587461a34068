#include "toolkit/teaching/fieldrules.h"

#include "signal/numbertext.h"

namespace tk {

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
    // The range test sees only numbers, so text has to pass through readValue first.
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
        checked.values.push_back(value);
        // Only the first refusal sets the message. The loop still runs on, so values keeps one
        // entry per field, in the same order.
        if (!checked.message && !rule.range.contains(value))
            checked.message = rule.message;
    }
    return checked;
}

} // namespace tk
