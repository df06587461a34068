/*
 * Draws the exercises of the knowledge checks for a range of variants and writes them out as a CSV
 * or PDF key. RunAnswerKey checks the output path, has AnswerKey draw the exercises and picks the
 * writer by the file's suffix. Both writers take their cells from KeyHeader and KeyRow, so the two
 * formats hold the same columns and texts. Each writer builds the whole document in memory, and
 * the file is written in one go at the end.
 */
#include "app/answerkey.h"

#include "app/commandline.h"
#include "signal/numbertext.h"
#include "toolkit/features/export.h"
#include "toolkit/platform/desktop.h"
#include "toolkit/teaching/exercises.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace app {

namespace {

// Lends its tr() to the free functions below; translations are looked up under the context named
// here, which commandline.cpp uses too.
struct Key {
    Q_DECLARE_TR_FUNCTIONS(app::AnswerKey)
};

// The table of the PDF: column widths from the texts, scaled to the page.
struct Table {
    QStringList header;
    // Runs parallel to variants: rows[r] belongs to variants[r], so both must grow together.
    std::vector<QStringList> rows;
    std::vector<int> variants; // of each row, for the lines between variants
    // In the writer's dots, with the padding included.
    std::vector<qreal> widths;
};

} // namespace

// Gives variants × checks × exercises entries, in loop order: 1 to 30 with 3 exercises makes 90
// entries for each check of the table. Nothing comes back when first is above last or exercises is
// 0.
std::vector<KeyExercise> AnswerKey(int first, int last, int exercises, const tk::CheckTable &table)
{
    std::vector<KeyExercise> key;
    for (int variant = first; variant <= last; ++variant) {
        // Each variant in exercises of its own, as a fresh run of the program
        // with that variant numbers every check's exercises from 1.
        tk::Exercises run;
        // Set before the first start(), so that each exercise of this run falls under the variant.
        run.lab().setVariant(variant);
        for (const tk::CheckRow &check : table) {
            for (int n = 0; n < exercises; ++n) {
                // The variant and the number shown in the key are those start() reports, not the
                // loop counters.
                const tk::Exercise exercise = run.start(check.id);
                key.push_back(
                    { exercise.variant, check.id, check.shownName(), exercise.number, check.draw(run.draw()) });
            }
        }
    }
    return key;
}

QStringList KeyHeader()
{
    // The order must match KeyRow cell for cell. The PDF also relies on it: it left-aligns column
    // 1, the check's name, and reads as many cells from each row as there are headings here.
    return { Key::tr("Вариант"), Key::tr("Проверка"), Key::tr("Задание"), Key::tr("Um, В"), Key::tr("F, Гц"),
        Key::tr("φ, град"), Key::tr("T, с"), Key::tr("ΔT, с"), Key::tr("Uma, В"), Key::tr("Ump, В") };
}

QStringList KeyRow(const KeyExercise &e)
{
    const tk::CheckValues &v = e.values;
    // Um, F and fi are numbers and are formatted here; T, dT, Uma and Ump go in as the check gives
    // them.
    return { QString::number(e.variant), e.checkName, QString::number(e.number), sig::NumberToText(v.Um),
        sig::NumberToText(v.F), sig::NumberToText(v.fi), v.T, v.dT, v.Uma, v.Ump };
}

QByteArray AnswerKeyCsv(const std::vector<KeyExercise> &key)
{
    // The UTF-8 byte-order mark, by which spreadsheet programs recognise the encoding of the
    // Cyrillic and Greek headings. It must stay the first thing in the output.
    QByteArray out("\xEF\xBB\xBF");
    out += tk::csvRow(KeyHeader());
    for (const KeyExercise &e : key)
        out += tk::csvRow(KeyRow(e));
    return out;
}

// Measures all texts first, then draws page by page. The range serves the title alone; the rows
// come from key.
QByteArray AnswerKeyPdf(const std::vector<KeyExercise> &key, int first, int last)
{
    QByteArray bytes;
    // Declared before the writer and the painter, so it outlives both: they write into it until
    // they are finished.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    const QString title = first == last
        ? Key::tr("Ключ ответов к проверкам знаний: вариант %1").arg(first)
        : Key::tr("Ключ ответов к проверкам знаний: варианты %1–%2").arg(first).arg(last);
    writer.setTitle(title);
    writer.setCreator(Key::tr("Гармонические колебания"));
    // Sets the unit of all sizes below. Between the margins 267 × 180 mm remain, at 300 dots per
    // inch about 3150 × 2130 dots.
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));

    QPainter painter(&writer);
    const QRectF page(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
    const QString family = QStringLiteral("Liberation Sans");
    QFont titleFont(family);
    titleFont.setPointSizeF(14);
    titleFont.setBold(true);
    QFont noteFont(family);
    noteFont.setPointSizeF(9);
    QFont cellFont(family);
    cellFont.setPointSizeF(9);
    QFont headFont = cellFont;
    headFont.setBold(true);

    Table table;
    table.header = KeyHeader();
    for (const KeyExercise &e : key) {
        table.rows.push_back(KeyRow(e));
        table.variants.push_back(e.variant);
    }
    // Widths from the widest text of each column; a font too wide for the
    // page shrinks until the table fits.
    const qsizetype columns = table.header.size();
    qreal padding = 0;
    // Tries 9 points, then half a point less each time, and stops at 5 at the latest, so the loop
    // ends whatever the texts.
    for (;;) {
        // Measured against the writer, so the widths come in its dots and not in the screen's
        // pixels.
        const QFontMetricsF cell(cellFont, &writer);
        const QFontMetricsF head(headFont, &writer);
        padding = cell.horizontalAdvance(QStringLiteral("00"));
        table.widths.assign(columns, 0);
        for (qsizetype c = 0; c < columns; ++c) {
            qreal w = head.horizontalAdvance(table.header[c]);
            for (const QStringList &row : table.rows)
                w = std::max(w, cell.horizontalAdvance(row[c]));
            table.widths[c] = w + padding;
        }
        qreal total = 0;
        for (qreal w : table.widths)
            total += w;
        if (total <= page.width() || cellFont.pointSizeF() <= 5) {
            // The room left spreads over the columns alike.
            const qreal extra = std::max<qreal>(0, page.width() - total) / columns;
            // With 600 dots left and ten columns each gains 60. At the smallest font the table may
            // be wider than the page; extra is then 0.
            for (qreal &w : table.widths)
                w += extra;
            break;
        }
        cellFont.setPointSizeF(cellFont.pointSizeF() - 0.5);
        headFont.setPointSizeF(cellFont.pointSizeF());
    }

    // Taken after the loop, since the cell font may have shrunk there.
    const qreal rowHeight = QFontMetricsF(cellFont, &writer).height() * 1.35;
    const QPen thin(Qt::gray, 1);
    const QPen thick(Qt::black, 3);
    // Draws with the painter's current font and pen, which the caller sets. Half the padding stays
    // free on each side of a text.
    auto drawRow = [&](qreal y, const QStringList &texts) {
        qreal x = 0;
        for (qsizetype c = 0; c < columns; ++c) {
            const QRectF box(x + padding / 2, y, table.widths[c] - padding, rowHeight);
            // Numbers and numbering right-aligned, the check's name left.
            const Qt::Alignment align = c == 1 ? Qt::AlignLeft : Qt::AlignRight;
            painter.drawText(box, align | Qt::AlignVCenter, texts[c]);
            x += table.widths[c];
        }
    };

    // Returns the y at which the first row starts, and leaves the black pen and the cell font set
    // for the rows that follow.
    auto drawHead = [&](int pageNumber, int pages) -> qreal {
        painter.setPen(Qt::black);
        painter.setFont(titleFont);
        const qreal titleHeight = QFontMetricsF(titleFont, &writer).height();
        painter.drawText(QRectF(0, 0, page.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter, title);
        painter.setFont(noteFont);
        const qreal noteHeight = QFontMetricsF(noteFont, &writer).height();
        // Counts the entries of the first variant and first check; AnswerKey gives every such pair
        // the same number.
        const auto exercises = key.empty() ? 0 : std::count_if(key.begin(), key.end(), [&](const KeyExercise &e) {
            return e.variant == key.front().variant && e.check == key.front().check;
        });
        const QString note = Key::tr("Гармонические колебания. Заданий каждой проверки: %1, в порядке их начала; "
                                     "T и ΔT — как в полях стенда. Страница %2 из %3.")
                                 .arg(exercises)
                                 .arg(pageNumber)
                                 .arg(pages);
        painter.drawText(
            QRectF(0, titleHeight, page.width(), noteHeight * 1.5), Qt::AlignLeft | Qt::AlignVCenter, note);
        // Title, two note heights and one row: headHeight below adds up the same parts, so a
        // change here must be made there too.
        qreal y = titleHeight + noteHeight * 2;
        painter.setFont(headFont);
        drawRow(y, table.header);
        y += rowHeight;
        painter.setPen(thick);
        painter.drawLine(QPointF(0, y), QPointF(page.width(), y));
        painter.setPen(Qt::black);
        painter.setFont(cellFont);
        return y;
    };

    // Rows per page, with the title block and header on each.
    const qreal headHeight
        = QFontMetricsF(titleFont, &writer).height() + QFontMetricsF(noteFont, &writer).height() * 2 + rowHeight;
    // One row less than fits, which leaves room at the foot: 1800 dots with rows of 60 give 29,
    // not 30. At least 1, as the page count divides by it.
    const int perPage = std::max(1, static_cast<int>((page.height() - headHeight) / rowHeight) - 1);
    const int rows = static_cast<int>(table.rows.size());
    // Rounded up: 90 rows at 29 a page make (90 + 28) / 29 = 4 pages. An empty key still gets one
    // page with the headings.
    const int pages = std::max(1, (rows + perPage - 1) / perPage);
    for (int p = 0; p < pages; ++p) {
        // The writer starts on its first page, so a new one is needed just between pages.
        if (p > 0)
            writer.newPage();
        qreal y = drawHead(p + 1, pages);
        for (int r = p * perPage; r < std::min(rows, (p + 1) * perPage); ++r) {
            // The first row of a page has the thick line of the header above it already.
            if (r > p * perPage) {
                const bool newVariant = table.variants[r] != table.variants[r - 1];
                painter.setPen(newVariant ? thick : thin);
                painter.drawLine(QPointF(0, y), QPointF(page.width(), y));
                painter.setPen(Qt::black);
            }
            drawRow(y, table.rows[r]);
            y += rowHeight;
        }
        painter.setPen(thin);
        painter.drawLine(QPointF(0, y), QPointF(page.width(), y));
        painter.setPen(Qt::black);
    }
    // Completes the PDF in bytes. The painter is still alive at the return, so without this the
    // document would be returned unfinished.
    painter.end();
    return bytes;
}

int RunAnswerKey(const KeyRequest &request)
{
    auto complain = [](const QString &message) {
        writeToConsole(Console::Errors, QStringLiteral("harmonic-stands: %1\n").arg(message));
    };
    const QFileInfo output(request.output);
    // Asked before exists(), which is true of a folder as well: --force would be the wrong advice
    // there.
    if (output.isDir()) {
        complain(Key::tr("«%1» — это папка, а не файл").arg(request.output));
        return 1;
    }
    if (output.exists() && !request.force) {
        complain(Key::tr("файл «%1» уже есть; чтобы заменить его, добавьте --force").arg(request.output));
        return 1;
    }

    const std::vector<KeyExercise> key = AnswerKey(request.first, request.last, request.exercises);
    // Key.PDF counts as pdf too. Any other suffix gives CSV here; readCommandLine refuses all but
    // the two beforehand.
    const bool pdf = output.suffix().toLower() == QLatin1String("pdf");
    const QByteArray bytes = pdf ? AnswerKeyPdf(key, request.first, request.last) : AnswerKeyCsv(key);
    QString reason;
    if (!tk::writeWholeFile(request.output, bytes, &reason)) {
        // Both texts go into one arg() call, so a %2 in the file name is not taken for a
        // placeholder.
        complain(Key::tr("не удалось записать «%1»: %2").arg(request.output, reason));
        return 1;
    }
    return 0;
}

} // namespace app
