#pragma once

// What the windows save for lab reports: a plot's picture (PNG) and data
// (CSV, toolkit/features/export.h) and the lab report (PDF, toolkit/features/report.h), each
// where the student says, and the report printed. Every save goes the one
// way: ask for a path, write the whole file, and show why in the error box
// when it could not be written; nothing else happens then.
//
// A plot is saved while its stand runs on: the picture and the data were
// taken at the right click, and the save dialog stops no timer. The report's
// save and print dialogs hold the window's timers while they are open, as a
// box does (toolkit/platform/timer.h), and a report replaces an existing file only
// after a Yes (the real save dialog asks itself; a scripted one is asked
// here). A cancelled dialog changes nothing. In the browser every file is a
// download instead (toolkit/platform/desktop.h): no dialog, no folder.

#include "toolkit/platform/desktop.h"

#include <QString>

#include <functional>

class QByteArray;
class QImage;
class QWidget;

namespace tk {

class Boxes;
struct PlotData;
struct Report;

class Saving {
public:
    Saving(Boxes &boxes, Desktop &desktop);

    void saveImageAs(QWidget *parent, const QImage &image);
    void saveDataAs(QWidget *parent, const PlotData &data);
    void saveReportAs(QWidget *parent, const Report &report);
    // Where there is no printer (the browser), the report's PDF is saved
    // instead, to be printed from the reader.
    void printReport(QWidget *parent, const Report &report);

    // The folder the save dialog opens in: that of the last file saved in
    // this session (PNG, CSV or PDF alike), so a series of plots for one
    // report lands together; the home folder before the first. A save that
    // failed leaves it as it was.
    QString saveFolder() const;

private:
    void save(QWidget *parent, SaveKind kind, const std::function<QByteArray()> &bytes);

    Boxes &m_boxes;
    Desktop &m_desktop;
    // The folder of the last save that succeeded; kept for the session only.
    QString m_lastFolder;
};

} // namespace tk
