/*
 * Turns plot data into CSV text and an image into PNG bytes or a clipboard picture, without
 * writing any file itself. The separator is worked out from the current decimal separator on each
 * call, so rows from csvRow match a table from plotCsv only while that setting stays the same.
 */
#include "toolkit/features/export.h"

#include "signal/numbertext.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageWriter>

#include <cmath>

namespace tk {

namespace {

// Russian spreadsheets read semicolons between the fields, since the comma is
// their decimal separator; with the point, the comma separates the fields.
char fieldSeparator()
{
    return sig::DecimalSeparator() == sig::kDecimalSeparator ? ';' : ',';
}

// With the comma as separator the heading "t, с" contains one and is written in quotes; with the
// semicolon it goes out bare.
void appendField(QByteArray &line, const QString &text, char separator)
{
    if (!line.isEmpty())
        line += separator;
    if (text.contains(QLatin1Char(separator)) || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r')) {
        QString quoted = text;
        quoted.replace(u'"', QStringLiteral("\"\""));
        line += '"' + quoted.toUtf8() + '"';
    } else {
        line += text.toUtf8();
    }
}

} // namespace

QString timeColumnHeader()
{
    return QCoreApplication::translate("tk::Export", "t, с");
}

QByteArray csvRow(const QStringList &fields)
{
    const char separator = fieldSeparator();
    QByteArray line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // appendField separates only after something: empty fields count too.
        QByteArray field;
        appendField(field, fields[i], separator);
        if (i > 0)
            line += separator;
        line += field;
    }
    return line + "\r\n";
}

QByteArray plotCsv(const PlotData &data)
{
    QByteArray out("\xEF\xBB\xBF");
    const char separator = fieldSeparator();
    QByteArray line;
    appendField(line, timeColumnHeader(), separator);
    for (const PlotColumn &column : data.columns)
        appendField(line, column.header, separator);
    out += line + "\r\n";

    for (size_t row = 0; row < data.seconds.size(); ++row) {
        line = sig::NumberToText(data.seconds[row]).toLatin1();
        for (const PlotColumn &column : data.columns) {
            line += separator;
            // A column may be shorter than seconds, so the index is tested before the value is
            // read. The cell then stays empty behind its separator, and later columns keep their
            // places.
            if (row < column.values.size() && std::isfinite(column.values[row]))
                line += sig::NumberToText(column.values[row]).toLatin1();
        }
        out += line + "\r\n";
    }
    return out;
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is given by name, since the buffer has no file name to derive it from.
    QImageWriter writer(&buffer, "png");
    writer.write(image);
    return bytes;
}

void copyImageToClipboard(const QImage &image)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setImage(image);
}

} // namespace tk
