#pragma once

// Typing and clicking as the student does, for the tests of every window.

#include <QAbstractButton>
#include <QLineEdit>
#include <QString>
#include <QTest>

namespace hstest {

// Clears the field, then types the text key by key.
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
