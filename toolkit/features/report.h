#pragma once

// The lab report: one A4 page of what a stand shows at the moment it is
// asked for. A title block (the program, the stand, the student, the group,
// the variant and exercise, the date and time), each plot of the stand as
// drawn, with the measuring cursors' markers and their readout, the values
// in the stand's fields frame by frame (in a knowledge check the exercise's
// T and ΔT beside the student's values), and a line for the teacher's mark.
//
// The plots are the canvas pixels, each enlarged to a square block of
// kPlotBlock x kPlotBlock image pixels without smoothing, so that a viewer
// or a printer scaling the page still shows every pixel as a sharp square.
//
// A text too long for its place (a name of 500 characters) is wrapped over a
// few lines; what still does not fit ends in «…», never cut off silently.
// Saving and printing it, with their dialogs, are toolkit/features/saving.h; the
// window collects the report (toolkit/widgets/standwindow.h).

#include "toolkit/teaching/labwork.h"

#include <QByteArray>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;
class QPrinter;

namespace tk {

// One value of a field: what the field is (its accessible name) and its text.
struct ReportValue {
    QString name;
    QString value;
};

// The fields of one frame of the window, under the frame's title.
struct ReportFrame {
    QString title;
    std::vector<ReportValue> values;
};

struct ReportPlot {
    QString name;
    // The canvas with the markers painted over it, one image pixel per
    // canvas pixel.
    QImage image;
    // The markers' readout; empty without markers.
    QString markers;
};

struct Report {
    QString stand;
    QString student;
    QString group;
    // The variant of the run (0: none) and the exercise of the running
    // knowledge check, if it runs under a variant.
    int variant = 0;
    Exercise exercise;
    QDateTime made;
    std::vector<ReportPlot> plots;
    std::vector<ReportFrame> frames;
};

// The page's font (Liberation Sans) at points; a character it has no glyph
// for comes from the fallbacks of the program's font configuration
// (toolkit/platform/fonts.h).
QFont reportFont(double points, bool bold = false);

// Each canvas pixel becomes a square of this many image pixels on the page.
inline constexpr int kPlotBlock = 4;

// Where paintReport put each plot, in the painter's device units.
struct ReportLayout {
    std::vector<QRectF> plots;
    // Values left out because the page was full (0 when all fit).
    int valuesLeftOut = 0;
};

// Paints the page on painter, whose device is one A4 page without margins.
ReportLayout paintReport(QPainter &painter, const Report &report);

// The page as a PDF file.
QByteArray reportPdf(const Report &report, ReportLayout *layout = nullptr, int resolution = 1200);

// Prints the page on printer, set up as the print dialog left it. False when
// the printer cannot be used.
bool printReport(QPrinter &printer, const Report &report);

// The canvas pixels each enlarged to a kPlotBlock square.
QImage blockScaled(const QImage &image);

} // namespace tk
