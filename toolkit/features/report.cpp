#include "toolkit/features/report.h"

#include "toolkit/platform/dialogs.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#ifndef HS_NO_PRINTING
#include <QPrinter>
#endif
#include <QTextLayout>

#include <algorithm>
#include <utility>

namespace tk {

namespace {

constexpr double kSideMarginMm = 15;
constexpr double kTopMarginMm = 12;
constexpr double kBottomMarginMm = 12;
// The widest canvas (820 pixels) spans the width between the margins; every
// plot has the same size per pixel.
constexpr double kWidestCanvas = 820;
// Field values are drawn at the first of these sizes at which they all fit.
constexpr double kValueSizes[] = { 9, 8.5, 8, 7.5, 7, 6.5, 6 };
// Lines a value, a name or a readout may take before it ends in «…».
constexpr int kNameLines = 3;
constexpr int kValueLines = 3;
constexpr int kReadoutLines = 3;
const QString kBlank = QStringLiteral("______________________________");

// Draws on one page; y runs down as the blocks are placed.
class Page {
public:
    explicit Page(QPainter &painter)
        : m_painter(painter)
        , m_device(painter.device())
        , m_left(mm(kSideMarginMm))
        , m_width(m_device->width() - 2 * mm(kSideMarginMm))
        , m_y(mm(kTopMarginMm))
        , m_bottom(m_device->height() - mm(kBottomMarginMm))
    {
    }

    double mm(double millimetres) const { return millimetres * m_device->logicalDpiX() / 25.4; }
    double left() const { return m_left; }
    double width() const { return m_width; }
    double y() const { return m_y; }
    void setY(double y) { m_y = y; }
    void skip(double millimetres) { m_y += mm(millimetres); }
    double bottom() const { return m_bottom; }
    QPainter &painter() { return m_painter; }

    double lineHeight(const QFont &font) const { return QFontMetricsF(font, m_device).lineSpacing(); }

    // The text in lines of at most width, broken between words where it can
    // and anywhere where it must; after maxLines lines the rest is elided
    // into the last one.
    QStringList wrap(const QString &text, const QFont &font, double width, int maxLines) const
    {
        QStringList lines;
        if (text.isEmpty())
            return { QString() };
        QTextLayout layout(text, font, m_device);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
            if (lines.size() == maxLines - 1) {
                const QString rest = text.mid(line.textStart());
                lines << QFontMetricsF(font, m_device).elidedText(rest, Qt::ElideRight, width);
                break;
            }
            const QString part = text.mid(line.textStart(), line.textLength());
            lines << part.trimmed();
        }
        layout.endLayout();
        return lines;
    }

    // Draws lines from top at x; returns the height taken.
    double drawLines(double x, double top, const QStringList &lines, const QFont &font, bool draw = true)
    {
        const QFontMetricsF metrics(font, m_device);
        if (draw) {
            m_painter.setFont(font);
            for (qsizetype i = 0; i < lines.size(); ++i)
                m_painter.drawText(QPointF(x, top + metrics.ascent() + double(i) * metrics.lineSpacing()), lines[i]);
        }
        return double(lines.size()) * metrics.lineSpacing();
    }

    // Draws lines from top, each ending at right.
    void drawLinesEndingAt(double right, double top, const QStringList &lines, const QFont &font)
    {
        const QFontMetricsF metrics(font, m_device);
        m_painter.setFont(font);
        for (qsizetype i = 0; i < lines.size(); ++i)
            m_painter.drawText(QPointF(right - metrics.horizontalAdvance(lines[i]),
                                   top + metrics.ascent() + double(i) * metrics.lineSpacing()),
                lines[i]);
    }

    // A bold label, then the value wrapped in the width that is left.
    double drawLabelled(double x, double top, double width, const QString &label, const QString &value,
        const QFont &labelFont, const QFont &valueFont, int maxLines, bool draw = true)
    {
        const double labelWidth = QFontMetricsF(labelFont, m_device).horizontalAdvance(label + QLatin1Char(' '));
        if (draw) {
            m_painter.setFont(labelFont);
            m_painter.drawText(QPointF(x, top + QFontMetricsF(labelFont, m_device).ascent()), label);
        }
        const QStringList lines = wrap(value, valueFont, std::max(width - labelWidth, width / 3), maxLines);
        return std::max(lineHeight(labelFont), drawLines(x + labelWidth, top, lines, valueFont, draw));
    }

private:
    QPainter &m_painter;
    QPaintDevice *m_device;
    double m_left;
    double m_width;
    double m_y;
    double m_bottom;
};

QString variantText(const Report &report)
{
    if (report.exercise.underVariant())
        return QCoreApplication::translate("tk::Report", "%1, задание %2")
            .arg(report.exercise.variant)
            .arg(report.exercise.number);
    if (report.variant > 0)
        return QString::number(report.variant);
    return QCoreApplication::translate("tk::Report", "не задан");
}

QString orBlank(const QString &text)
{
    return text.trimmed().isEmpty() ? kBlank : text;
}

// The frames' values from top as a table over the page's width, one value a
// row: the names in a column at the left, each flush against its value, the
// values beside them. The value column is as wide as the widest value needs,
// so a number is never broken over lines; a name that does not fit its
// column is wrapped between words.
// Returns where the table ends and how many values did not fit above bottom
// (nothing is painted unless draw).
double placeFrames(Page &page, const std::vector<ReportFrame> &frames, double points, double top, double bottom,
    bool draw, int *leftOut)
{
    const QFont titleFont = reportFont(points + 1, true);
    const QFont nameFont = reportFont(points);
    const QFont valueFont = reportFont(points, true);
    const QFontMetricsF nameMetrics(nameFont, page.painter().device());
    const QFontMetricsF valueMetrics(valueFont, page.painter().device());
    // A space, as between words: a reader, and a program reading the PDF,
    // take name and value as one line (a wider gap reads as two columns).
    const double gap = nameMetrics.horizontalAdvance(QLatin1Char(' '));
    // The same columns in every frame.
    double names = 0;
    double values = 0;
    int total = 0;
    for (const ReportFrame &frame : frames) {
        for (const ReportValue &v : frame.values) {
            names = std::max(names, nameMetrics.horizontalAdvance(v.name + QLatin1Char(':')));
            values = std::max(values, valueMetrics.horizontalAdvance(v.value));
        }
        total += int(frame.values.size());
    }
    // The values take what they need (a little more, for rounding), but
    // leave the names a third of the page; only a value longer than a
    // number can be is wrapped then.
    const double valueNeed = values + page.mm(1);
    const double nameColumn = std::max(std::min(names, page.width() - gap - valueNeed), (page.width() - gap) / 3);
    const double valueLeft = page.left() + nameColumn + gap;
    const double valueColumn = page.left() + page.width() - valueLeft;

    double y = top;
    int placed = 0;
    bool full = false;
    for (const ReportFrame &frame : frames) {
        if (full)
            break;
        const double titleHeight = page.lineHeight(titleFont) + page.mm(0.8);
        if (y + titleHeight + page.lineHeight(nameFont) > bottom)
            break;
        if (draw)
            page.drawLines(page.left(), y, { frame.title }, titleFont);
        y += titleHeight;
        for (const ReportValue &v : frame.values) {
            const QStringList nameLines = page.wrap(v.name + QLatin1Char(':'), nameFont, nameColumn, kNameLines);
            const QStringList valueLines = page.wrap(v.value, valueFont, valueColumn, kValueLines);
            const double rowHeight = std::max(
                page.drawLines(0, 0, nameLines, nameFont, false), page.drawLines(0, 0, valueLines, valueFont, false));
            if (y + rowHeight > bottom) {
                full = true;
                break;
            }
            if (draw) {
                page.drawLinesEndingAt(page.left() + nameColumn, y, nameLines, nameFont);
                page.drawLines(valueLeft, y, valueLines, valueFont);
            }
            ++placed;
            y += rowHeight;
        }
        y += page.mm(2);
    }
    *leftOut = total - placed;
    return y;
}

} // namespace

QFont reportFont(double points, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QImage blockScaled(const QImage &image)
{
    if (image.isNull())
        return image;
    return image.scaled(image.size() * kPlotBlock, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

ReportLayout paintReport(QPainter &painter, const Report &report)
{
    ReportLayout layout;
    Page page(painter);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.setPen(Qt::black);

    // The title block.
    page.setY(page.y()
        + page.drawLines(page.left(), page.y(), page.wrap(applicationTitle(), reportFont(13, true), page.width(), 2),
            reportFont(13, true)));
    page.skip(1);
    page.setY(page.y()
        + page.drawLabelled(page.left(), page.y(), page.width(), QCoreApplication::translate("tk::Report", "Стенд:"),
            report.stand, reportFont(11, true), reportFont(11, true), 2));
    page.skip(1.5);
    const QFont label = reportFont(10);
    const QFont value = reportFont(10, true);
    const struct {
        QString label;
        QString value;
    } rows[] = {
        { QCoreApplication::translate("tk::Report", "Студент:"), orBlank(report.student) },
        { QCoreApplication::translate("tk::Report", "Группа:"), orBlank(report.group) },
        { QCoreApplication::translate("tk::Report", "Вариант:"), variantText(report) },
        { QCoreApplication::translate("tk::Report", "Дата и время:"),
            report.made.toString(QCoreApplication::translate("tk::Report", "dd.MM.yyyy HH:mm")) },
    };
    for (const auto &row : rows)
        page.setY(page.y()
            + page.drawLabelled(page.left(), page.y(), page.width(), row.label, row.value, label, value, kNameLines));
    page.skip(1.5);
    painter.drawLine(QPointF(page.left(), page.y()), QPointF(page.left() + page.width(), page.y()));
    page.skip(2.5);

    // The plots, each canvas pixel the same size on the page.
    const double pixel = page.width() / kWidestCanvas;
    const QFont plotFont = reportFont(10, true);
    const QFont readoutFont = reportFont(9);
    for (const ReportPlot &plot : report.plots) {
        page.setY(page.y() + page.drawLines(page.left(), page.y(), { plot.name }, plotFont));
        page.skip(1);
        const QRectF target(page.left(), page.y(), plot.image.width() * pixel, plot.image.height() * pixel);
        painter.drawImage(target, blockScaled(plot.image));
        QPen frame(Qt::gray);
        frame.setWidthF(page.mm(0.2));
        painter.setPen(frame);
        painter.drawRect(target.adjusted(-page.mm(0.3), -page.mm(0.3), page.mm(0.3), page.mm(0.3)));
        painter.setPen(Qt::black);
        layout.plots.push_back(target);
        page.setY(target.bottom() + page.mm(1.5));
        if (!plot.markers.isEmpty()) {
            page.setY(page.y()
                + page.drawLines(page.left(), page.y(),
                    page.wrap(plot.markers, readoutFont, page.width(), kReadoutLines), readoutFont));
        }
        page.skip(2.5);
    }

    // The teacher's mark, at the foot of the page.
    const QFont markFont = reportFont(11);
    const double markTop = page.bottom() - page.lineHeight(markFont);
    page.drawLines(page.left(), markTop,
        { QCoreApplication::translate("tk::Report", "Оценка преподавателя: %1").arg(kBlank) }, markFont);

    // The fields, at the largest size at which they all fit above the mark.
    const double framesBottom = markTop - page.mm(4);
    double points = kValueSizes[std::size(kValueSizes) - 1];
    bool fits = false;
    for (double size : kValueSizes) {
        int leftOut = 0;
        placeFrames(page, report.frames, size, page.y(), framesBottom, false, &leftOut);
        if (leftOut == 0) {
            points = size;
            fits = true;
            break;
        }
    }
    // Otherwise the smallest size, and a line that says what is missing.
    int leftOut = 0;
    const double end = placeFrames(page, report.frames, points, page.y(),
        fits ? framesBottom : framesBottom - page.lineHeight(reportFont(9)), true, &leftOut);
    if (leftOut > 0) {
        page.drawLines(page.left(), end,
            { QCoreApplication::translate("tk::Report", "… и ещё значений, не уместившихся на странице: %1")
                    .arg(leftOut) },
            reportFont(9));
    }
    layout.valuesLeftOut = leftOut;
    return layout;
}

QByteArray reportPdf(const Report &report, ReportLayout *layout, int resolution)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(resolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setCreator(applicationTitle());
        writer.setTitle(report.stand);
        QPainter painter(&writer);
        const ReportLayout painted = paintReport(painter, report);
        if (layout)
            *layout = painted;
    }
    buffer.close();
    return bytes;
}

#ifndef HS_NO_PRINTING
bool printReport(QPrinter &printer, const Report &report)
{
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    paintReport(painter, report);
    return painter.end();
}
#endif

} // namespace tk
