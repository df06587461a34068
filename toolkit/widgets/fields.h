#pragma once

// Edit fields as the stands use them: a number text shown from its
// beginning, the warning of a refused value (the rules themselves are
// toolkit/teaching/fieldrules.h), and the number items of the lists in the program's
// language.

#include "toolkit/teaching/fieldrules.h"

#include <QString>

#include <optional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace tk {

// Like an edit control of the desktop, a field shows the beginning of a text
// that is longer than the field.
void setFieldText(QLineEdit *field, const QString &text);

// Shows the warning, if there is one, in the warning box over window; true
// when it did, and the handler then stops.
bool warnRefused(QWidget *window, const std::optional<QString> &message);

// The fixed items of a list that are number texts, written in the forms with
// the comma ("-0,1", "+0,05"), take the current language's separator; other
// items stay as they are. Every stand window does this to its lists before
// its first opening (toolkit/widgets/standwindow.h).
void localiseNumberItems(QComboBox *list);

} // namespace tk
