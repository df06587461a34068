#pragma once

// Typing and clicking as the student does: a field cleared and typed into
// key by key, a button pressed with the mouse.

#include <QAbstractButton>
#include <QLineEdit>
#include <QString>
#include <QTest>

namespace hstest {

inline void typeInto(QLineEdit *edit, const QString &text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
}

inline void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace hstest
