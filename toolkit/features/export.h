#pragma once

// Plots for lab reports: the data a drawing surface shows, written as a CSV
// file that spreadsheets of the program's language open as they are (Russian:
// semicolons and comma decimals; English: commas and point decimals; UTF-8
// with a byte-order mark) and the surface image as PNG. Saving them, where
// the student says, is toolkit/features/saving.h.
//
// How a window hands its signals to its surface: give the surface a
// PlotDataSource (SurfaceWidget::setPlotDataSource). It is called once, when
// the student right-clicks the surface, and returns what the surface shows
// at that moment:
//
//     PlotData data;
//     data.seconds = { ... };            // the time of each row, in seconds
//     data.columns.push_back({ QStringLiteral("U1(t) = 5·sin(2·π·50·t + 30°), В"),
//                              { ... } }); // volts, one per row
//     data.columns.push_back({ QStringLiteral("Uma, В"), { ... } });
//     return data;
//
// A curve is sampled at every pixel column where it is drawn, one row per
// column. A column without a value at some row's time holds NaN there and
// its cell stays empty. A source that returns no rows (a surface without a
// time axis, or nothing drawn yet) leaves "Сохранить данные (CSV)…" disabled.

#include "toolkit/drawing/plotdata.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace tk {

// The heading of the time column.
QString timeColumnHeader();

// The whole CSV file: the byte-order mark, a heading row ("t, с" and the
// columns' headers), then one row per time; fields separated by semicolons
// (commas where the decimal separator is the point), numbers as NumberToText
// writes them (15 significant digits), lines ended by CR LF. A header holding
// the field separator, a quote or a line break is quoted.
QByteArray plotCsv(const PlotData &data);
// One row of such a file, its fields separated and quoted by the same rule,
// ended by CR LF.
QByteArray csvRow(const QStringList &fields);

QByteArray pngBytes(const QImage &image);

void copyImageToClipboard(const QImage &image);

} // namespace tk
