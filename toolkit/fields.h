#pragma once

// Edit fields as the stands use them: a number text shown from its
// beginning, and a field read as a number within its allowed range.

#include "signal/range.h"

#include <QString>

#include <optional>

class QComboBox;
class QLineEdit;

namespace tk {

// Like an edit control of the desktop, a field shows the beginning of a text
// that is longer than the field.
void setFieldText(QLineEdit *field, const QString &text);

// The number a text holds, read leniently (signal/numbertext.h); nullopt
// when the text is not a number or the number lies outside range.
std::optional<double> readNumber(const QString &text, sig::Range range);

// The fixed items of a list that are number texts, written in the forms with
// the comma ("-0,1", "+0,05"), take the current language's separator; other
// items stay as they are. Every stand window does this to its lists before
// its first opening (toolkit/standwindow.h).
void localiseNumberItems(QComboBox *list);

} // namespace tk
