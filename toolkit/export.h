#pragma once

// Plots for lab reports: the data a drawing surface shows, written as a CSV
// file that spreadsheets of the program's language open as they are (Russian:
// semicolons and comma decimals; English: commas and point decimals; UTF-8
// with a byte-order mark) and the surface image as PNG. The save dialog and
// the commands that use it are services (toolkit/services.h), so that tests
// can answer the dialog.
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

#include "toolkit/plotdata.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

namespace tk {

class Timer;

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

enum class SaveKind { Png, Csv, Pdf };

// Holds the timers of widget's window while it lives (a save or print
// dialog is open): no tick runs under the dialog, as under a box.
class HeldTimers {
public:
    explicit HeldTimers(QWidget *widget);
    ~HeldTimers();
    HeldTimers(const HeldTimers &) = delete;
    HeldTimers &operator=(const HeldTimers &) = delete;

private:
    QList<QPointer<Timer>> m_held;
};

// Asks where to save; an empty path means the student cancelled.
using SavePathAsker = std::function<QString(QWidget *parent, SaveKind kind)>;

// Writes the whole file or nothing: an existing file at the path stays as it
// was when writing fails. On failure returns false and the reason.
bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *reason);
QByteArray pngBytes(const QImage &image);

void copyImageToClipboard(const QImage &image);

} // namespace tk
