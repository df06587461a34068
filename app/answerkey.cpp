#include "app/answerkey.h"

#include "app/commandline.h"
#include "signal/numbertext.h"
#include "stands/stend1/model1.h"
#include "stands/stend2/model2.h"
#include "stands/stend3/calc2.h"
#include "stands/stend3/part1model.h"
#include "stands/stend3/part2model.h"
#include "toolkit/export.h"
#include "toolkit/services.h"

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

struct Key {
    Q_DECLARE_TR_FUNCTIONS(app::AnswerKey)
};

constexpr tk::Check kChecks[] = {
    tk::Check::Stand1,
    tk::Check::Stand2,
    tk::Check::Stand3PartOne,
    tk::Check::Stand3PartTwo,
};

// The stand 3 voltage is always the 50 Hz of the mains.
constexpr double kStand3Frequency = 50;

KeyExercise drawExercise(tk::Services &services, tk::Check check)
{
    const tk::Exercise exercise = services.startExercise(check);
    KeyExercise e;
    e.variant = exercise.variant;
    e.check = check;
    e.number = exercise.number;
    switch (check) {
    case tk::Check::Stand1: {
        stend1::Model1 model;
        model.startCheck(services.draw());
        e.Um = model.ExamUm1();
        e.F = model.ExamF1();
        e.fi = model.ExamFi1();
        e.T = model.periodText();
        e.dT = model.shiftText();
        break;
    }
    case tk::Check::Stand2: {
        stend2::Model2 model;
        model.startCheck(services.draw());
        e.Um = model.Um2();
        e.F = model.F2();
        e.fi = model.fi2();
        e.T = model.periodText();
        e.dT = model.shiftText();
        break;
    }
    case tk::Check::Stand3PartOne: {
        stend3::PartOne part;
        part.startCheck(services.draw());
        e.Um = part.Um1();
        e.F = kStand3Frequency;
        e.fi = part.fi1();
        e.T = part.periodText();
        e.dT = part.shiftText();
        break;
    }
    case tk::Check::Stand3PartTwo: {
        stend3::PartTwo part;
        part.startCheck(services.draw());
        e.Um = part.Um1();
        e.F = kStand3Frequency;
        e.fi = part.fi1();
        e.Uma = stend3::ResultText2(stend3::Result2::UmCos, part.Um1(), part.fi1());
        e.Ump = stend3::ResultText2(stend3::Result2::UmSin, part.Um1(), part.fi1());
        break;
    }
    }
    return e;
}

// The table of the PDF: column widths from the texts, scaled to the page.
struct Table {
    QStringList header;
    std::vector<QStringList> rows;
    std::vector<int> variants; // of each row, for the lines between variants
    std::vector<qreal> widths;
};

} // namespace

std::vector<KeyExercise> AnswerKey(int first, int last, int exercises)
{
    std::vector<KeyExercise> key;
    for (int variant = first; variant <= last; ++variant) {
        // Each variant in services of its own, as a fresh run of the program
        // with that variant numbers every check's exercises from 1.
        tk::Services services;
        services.lab().setVariant(variant);
        for (tk::Check check : kChecks)
            for (int n = 0; n < exercises; ++n)
                key.push_back(drawExercise(services, check));
    }
    return key;
}

QString CheckName(tk::Check check)
{
    switch (check) {
    case tk::Check::Stand1:
        return Key::tr("Стенд 1");
    case tk::Check::Stand2:
        return Key::tr("Стенд 2");
    case tk::Check::Stand3PartOne:
        return Key::tr("Стенд 3, часть 1");
    case tk::Check::Stand3PartTwo:
        return Key::tr("Стенд 3, часть 2");
    }
    return {};
}

QStringList KeyHeader()
{
    return { Key::tr("Вариант"), Key::tr("Проверка"), Key::tr("Задание"), Key::tr("Um, В"), Key::tr("F, Гц"),
        Key::tr("φ, град"), Key::tr("T, с"), Key::tr("ΔT, с"), Key::tr("Uma, В"), Key::tr("Ump, В") };
}

QStringList KeyRow(const KeyExercise &e)
{
    return { QString::number(e.variant), CheckName(e.check), QString::number(e.number), sig::NumberToText(e.Um),
        sig::NumberToText(e.F), sig::NumberToText(e.fi), e.T, e.dT, e.Uma, e.Ump };
}

QByteArray AnswerKeyCsv(const std::vector<KeyExercise> &key)
{
    QByteArray out("\xEF\xBB\xBF");
    out += tk::csvRow(KeyHeader());
    for (const KeyExercise &e : key)
        out += tk::csvRow(KeyRow(e));
    return out;
}

QByteArray AnswerKeyPdf(const std::vector<KeyExercise> &key, int first, int last)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    const QString title = first == last
        ? Key::tr("Ключ ответов к проверкам знаний: вариант %1").arg(first)
        : Key::tr("Ключ ответов к проверкам знаний: варианты %1–%2").arg(first).arg(last);
    writer.setTitle(title);
    writer.setCreator(Key::tr("Гармонические колебания"));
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
    for (;;) {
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
            for (qreal &w : table.widths)
                w += extra;
            break;
        }
        cellFont.setPointSizeF(cellFont.pointSizeF() - 0.5);
        headFont.setPointSizeF(cellFont.pointSizeF());
    }

    const qreal rowHeight = QFontMetricsF(cellFont, &writer).height() * 1.35;
    const QPen thin(Qt::gray, 1);
    const QPen thick(Qt::black, 3);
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

    auto drawHead = [&](int pageNumber, int pages) -> qreal {
        painter.setPen(Qt::black);
        painter.setFont(titleFont);
        const qreal titleHeight = QFontMetricsF(titleFont, &writer).height();
        painter.drawText(QRectF(0, 0, page.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter, title);
        painter.setFont(noteFont);
        const qreal noteHeight = QFontMetricsF(noteFont, &writer).height();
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
    const int perPage = std::max(1, static_cast<int>((page.height() - headHeight) / rowHeight) - 1);
    const int rows = static_cast<int>(table.rows.size());
    const int pages = std::max(1, (rows + perPage - 1) / perPage);
    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            writer.newPage();
        qreal y = drawHead(p + 1, pages);
        for (int r = p * perPage; r < std::min(rows, (p + 1) * perPage); ++r) {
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
    painter.end();
    return bytes;
}

int RunAnswerKey(const KeyRequest &request)
{
    auto complain = [](const QString &message) {
        writeToConsole(Console::Errors, QStringLiteral("harmonic-stands: %1\n").arg(message));
    };
    const QFileInfo output(request.output);
    if (output.isDir()) {
        complain(Key::tr("«%1» — это папка, а не файл").arg(request.output));
        return 1;
    }
    if (output.exists() && !request.force) {
        complain(Key::tr("файл «%1» уже есть; чтобы заменить его, добавьте --force").arg(request.output));
        return 1;
    }

    const std::vector<KeyExercise> key = AnswerKey(request.first, request.last, request.exercises);
    const bool pdf = output.suffix().toLower() == QLatin1String("pdf");
    const QByteArray bytes = pdf ? AnswerKeyPdf(key, request.first, request.last) : AnswerKeyCsv(key);
    QString reason;
    if (!tk::writeWholeFile(request.output, bytes, &reason)) {
        complain(Key::tr("не удалось записать «%1»: %2").arg(request.output, reason));
        return 1;
    }
    return 0;
}

} // namespace app
