/*
 * Looks up a check's row by number with a linear search; the returned pointer lasts only while the
 * table stays unchanged.
 */
#include "toolkit/teaching/checks.h"

#include <QCoreApplication>

#include <algorithm>

namespace tk {

QString CheckRow::shownName() const
{
    return QCoreApplication::translate("tk::Checks", name);
}

const CheckRow *findCheck(const CheckTable &table, Check id)
{
    const auto row = std::find_if(table.begin(), table.end(), [id](const CheckRow &r) { return r.id == id; });
    return row == table.end() ? nullptr : &*row;
}

} // namespace tk
