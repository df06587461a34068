#pragma once

// The T and ΔT fields of the knowledge checks are narrower than their
// figures: the whole text has to reach the tooltip and the screen reader.

#include <QAccessible>
#include <QLineEdit>
#include <QString>
#include <QStringList>

namespace hstest {

// Empty when the field's tooltip, its accessible description and the
// description its accessible interface reports are all `text`; otherwise
// the ones that differ.
inline QString wholeTextMismatch(QLineEdit *field, const QString &text)
{
    QStringList bad;
    if (field->toolTip() != text)
        bad << QStringLiteral("tooltip \"%1\"").arg(field->toolTip());
    if (field->accessibleDescription() != text)
        bad << QStringLiteral("description \"%1\"").arg(field->accessibleDescription());
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(field);
    if (!iface || iface->text(QAccessible::Description) != text)
        bad << QStringLiteral("accessible interface");
    return bad.join(QStringLiteral(", "));
}

} // namespace hstest
