#pragma once

// The values a stand reads from its fields, checked against their ranges
// with the warning each range has. Plain rules without a widget: the models
// check with them, and toolkit/widgets/fields.h shows the fields and the warning.

#include "signal/range.h"
#include "toolkit/teaching/texts.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace tk {

// One value a stand reads from a field: its allowed range, what a text that
// is not a number counts as (a value outside the range, so that the student
// sees the range warning, never a conversion error), and that warning.
struct FieldRule {
    sig::Range range;
    double unreadable = 0;
    QString message;
};

// What a text that is not a number counts as, for each quantity.
inline constexpr double kUnreadableAmplitude = 0;
inline constexpr double kUnreadableFrequency = 0;
inline constexpr double kUnreadablePhase = -1001;

// The rules of the quantities every stand shares (signal/range.h), and of a
// frequency in a stand's own range; signal 1 or 2 names U1 or U2 in the
// warning, 0 names none.
FieldRule amplitudeRule(int signal = 0);
FieldRule frequencyRule(sig::Range range, int signal = 0);
FieldRule phaseRule(int signal = 0);

// A text read leniently (signal/numbertext.h) under its rule.
double readValue(const QString &text, const FieldRule &rule);

// The warning of the first value, in the order given, outside its range.
std::optional<QString> firstRefusal(std::initializer_list<std::pair<double, FieldRule>> values);

// Texts read under their rules, then checked in order: every value as read
// (a refused one too: some stands keep it) and the warning of the first
// refused value.
struct CheckedFields {
    std::vector<double> values;
    std::optional<QString> message;
};
CheckedFields checkFields(std::initializer_list<std::pair<QString, FieldRule>> fields);

} // namespace tk
