#pragma once

// Where a control shows its text, for the tests that measure texts against
// their controls.

#include <QComboBox>
#include <QRect>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace hstest {

// Where the closed list draws its current text: the style's edit field, less
// the pixel on each side that the label keeps off its edges.
inline QRect listTextArea(const QComboBox *list)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    option.subControls = QStyle::SC_All;
    return list->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
        .adjusted(1, 0, -1, 0);
}

} // namespace hstest
