#pragma once

// The data a drawing surface shows, as its export writes it
// (toolkit/features/export.h): the time of each row and one column per curve.

#include <QString>

#include <functional>
#include <vector>

namespace tk {

struct PlotColumn {
    // The column's heading: the signal, its formula with the parameters, the unit.
    QString header;
    // One value per row of PlotData::seconds; NaN where there is none.
    std::vector<double> values;
};

struct PlotData {
    std::vector<double> seconds;
    std::vector<PlotColumn> columns;

    bool empty() const { return seconds.empty() || columns.empty(); }
};

using PlotDataSource = std::function<PlotData()>;

} // namespace tk
