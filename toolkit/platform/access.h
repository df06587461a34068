#pragma once

// What keyboard users and screen readers need of every window beyond what
// Qt gives: setUpWindow applies the first, setUpApplicationLook the second.

class QLineEdit;
class QWidget;

namespace tk {

// Enter presses the focused button of the window, as Space does.
void pressButtonsWithEnter(QWidget *window);

// A list with an accessible name is read as "name: current item". Qt on
// Linux reads a list by its current item alone (it expects a label beside
// it), so two lists showing "герц" would sound the same. Installed once,
// before the first window: setting a name in a form already creates the
// interface. A list without an accessible name is read as Qt reads it.
void installAccessibleLists();

// A read-only field narrower than the figures it shows (the 47-pixel T and
// ΔT of the knowledge checks show about 8 of 15 digits): its tooltip and its
// accessible description carry the whole text and follow every change of it,
// an emptied field included. The field itself stays as it is.
void showWholeText(QLineEdit *field);

} // namespace tk
