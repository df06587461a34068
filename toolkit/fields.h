#pragma once

// Edit fields as the stands use them: a number text shown from its
// beginning, and the values a stand reads from its fields, checked against
// their ranges with the warning each range has.

#include "signal/range.h"
#include "toolkit/texts.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QLineEdit;
class QWidget;

namespace tk {

// Like an edit control of the desktop, a field shows the beginning of a text
// that is longer than the field.
void setFieldText(QLineEdit *field, const QString &text);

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

// Shows the warning, if there is one, in the warning box over window; true
// when it did, and the handler then stops.
bool warnRefused(QWidget *window, const std::optional<QString> &message);

// The fixed items of a list that are number texts, written in the forms with
// the comma ("-0,1", "+0,05"), take the current language's separator; other
// items stay as they are. Every stand window does this to its lists before
// its first opening (toolkit/standwindow.h).
void localiseNumberItems(QComboBox *list);

} // namespace tk
