/*
 * Sets formulas as rows of text runs and places them in pictures that keep room for edit fields.
 * Text is checked against the font's glyphs as it is added, and measuring and drawing use the same
 * font metrics, so a width that fits is the width drawn. Rows of pieces are measured at falling
 * sizes first and painted only at the size found. Blanks are checked for ink before they are
 * marked, because the marks would count as ink.
 */
#include "formula.h"

#include "output.h"

#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRawFont>

#include <algorithm>
#include <cmath>

namespace mp {

QFont makeFont(const QString &family, int pixelSize, bool italic, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    // Qt silently substitutes another font when the family or style is missing, so the font really
    // matched is compared with the request.
    const QFontInfo info(font);
    if (info.family() != family || info.italic() != italic || info.bold() != bold)
        fail(QStringLiteral("font \"%1\" is not installed (got \"%2\")").arg(family, info.family()));
    return font;
}

void requireGlyphs(const QFont &font, const QString &text)
{
    // The raw font knows only its own glyphs, without the fallback fonts that text drawing would
    // borrow from. UCS-4 makes a surrogate pair count as one character.
    const QRawFont raw = QRawFont::fromFont(font);
    for (const char32_t ch : text.toUcs4()) {
        if (!raw.supportsCharacter(ch))
            fail(QStringLiteral("font \"%1\" has no glyph for U+%2")
                     .arg(font.family())
                     .arg(uint(ch), 4, 16, QLatin1Char('0')));
    }
}

// ---------------------------------------------------------------------------
// Formula

Formula::Formula(int pixelSize, const QString &family)
    : m_upright(makeFont(family, pixelSize, false))
    , m_italic(makeFont(family, pixelSize, true))
    , m_index(makeFont(family, std::max(7, int(std::lround(pixelSize * 0.68))), false))
    , m_indexDrop(pixelSize * 0.22)
{
}

qreal Formula::width() const
{
    qreal w = 0;
    for (const Run &run : m_runs)
        w += QFontMetricsF(fontOf(run.kind)).horizontalAdvance(run.text);
    return w;
}

qreal Formula::halfCap() const
{
    return QFontMetricsF(m_upright).capHeight() / 2;
}

qreal Formula::axis() const
{
    // Rows grow downwards from the baseline at 0, so the sign's centre has a negative y; the minus
    // turns it into a height.
    return -QFontMetricsF(m_upright).tightBoundingRect(QStringLiteral("=")).center().y();
}

void Formula::draw(QPainter &p, qreal x, qreal baseline) const
{
    for (const Run &run : m_runs) {
        const QFont &font = fontOf(run.kind);
        p.setFont(font);
        p.drawText(QPointF(x, baseline + (run.kind == Kind::Index ? m_indexDrop : 0)), run.text);
        x += QFontMetricsF(font).horizontalAdvance(run.text);
    }
}

QPointF Formula::drawIn(QPainter &p, qreal left, qreal right, Qt::Alignment align, qreal middle) const
{
    qreal x = left;
    if (align & Qt::AlignRight)
        x = right - width();
    else if (align & Qt::AlignHCenter)
        x = (left + right - width()) / 2;
    // Start and baseline fall on whole pixels. Between 10 and 50 a centred formula 25 wide starts
    // at 17.5, rounded to 18; one wider than the gap sticks out of it.
    const QPointF origin(std::round(x), std::round(middle + halfCap()));
    draw(p, origin.x(), origin.y());
    return origin;
}

Formula &Formula::add(const QString &text, Kind kind)
{
    requireGlyphs(fontOf(kind), text);
    m_runs.append({ text, kind });
    return *this;
}

const QFont &Formula::fontOf(Kind kind) const
{
    switch (kind) {
    case Kind::Italic:
        return m_italic;
    // A 20-pixel formula gets indices of lround(13.6) = 14 pixels; the constructor lets them go no
    // smaller than 7.
    case Kind::Index:
        return m_index;
    case Kind::Upright:
        break;
    }
    return m_upright;
}

qreal drawFraction(QPainter &p, const Formula &top, const Formula &bottom, qreal left, int barY, int gap)
{
    const int barWidth = int(std::ceil(std::max(top.width(), bottom.width()))) + 4;
    const qreal centre = left + barWidth / 2.0;
    p.fillRect(QRect(int(left), barY, barWidth, 1), Qt::black);
    top.draw(p, std::round(centre - top.width() / 2), barY - gap);
    // The tops of capitals start gap rows under the bar: with barY 40, gap 3 and a cap height of
    // 13 the baseline is 40 + 1 + 3 + 13 = 57.
    bottom.draw(p, std::round(centre - bottom.width() / 2), std::round(barY + 1 + gap + 2 * top.halfCap()));
    return barWidth;
}

// ---------------------------------------------------------------------------
// Formula pictures

QImage whitePicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels until it is filled.
    image.fill(kWhite);
    return image;
}

void requireWhite(const QImage &image, const QRect &area, const QString &what)
{
    // Clipping keeps pixelColor() within the image; an area wholly outside gives an empty
    // rectangle and passes.
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (image.pixelColor(x, y) != kWhite)
                fail(QStringLiteral("%1: ink at (%2, %3)").arg(what).arg(x).arg(y));
        }
    }
}

void requireBlanksClear(const FormulaPicture &picture)
{
    for (const QRect &blank : picture.blanks)
        requireWhite(picture.image, blank.adjusted(-1, -1, 1, 1), picture.path);
}

void markBlanks(FormulaPicture &picture)
{
    requireBlanksClear(picture);
    QPainter p(&picture.image);
    p.setPen(QColor(200, 200, 200));
    // A one-pixel pen draws one column and one row beyond the rectangle's size, so the box is
    // shrunk to stay within the blank.
    for (const QRect &blank : std::as_const(picture.blanks))
        p.drawRect(blank.adjusted(0, 0, -1, -1));
}

void setupFormulaPainter(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(Qt::black);
}

// ---------------------------------------------------------------------------
// Rows of pieces

namespace {

int fittingSize(const QString &what, const QList<Piece> &pieces, int largest, int smallest)
{
    for (int size = largest; size >= smallest; --size) {
        bool fits = true;
        for (const Piece &piece : pieces)
            fits = fits && piece.make(size).width() <= piece.right - piece.left;
        if (fits)
            return size;
    }
    fail(QStringLiteral("%1: the formulas do not fit their gaps even at %2 pixels").arg(what).arg(smallest));
}

void drawPieces(QPainter &p, const QList<Piece> &pieces, int size)
{
    for (const Piece &piece : pieces) {
        const QPointF origin = piece.make(size).drawIn(p, piece.left, piece.right, piece.align, piece.middle);
        if (piece.complexAmplitude) {
            // Measures the U alone, so the line covers the first letter and not its index; the
            // formula must therefore begin with an italic U.
            const qreal w = Formula(size).it(QStringLiteral("U")).width();
            p.fillRect(QRectF(origin.x(), origin.y() + 2, std::ceil(w), 1), Qt::black);
        }
    }
}

} // namespace

void setPieces(FormulaPicture &picture, const QList<Piece> &pieces, int largest, int smallest)
{
    const int size = fittingSize(picture.path, pieces, largest, smallest);
    QPainter p(&picture.image);
    setupFormulaPainter(p);
    drawPieces(p, pieces, size);
}

void writePreviews(const QString &folder, const FormulaPicture &picture)
{
    const QString base = QDir(folder).filePath(QFileInfo(picture.path).completeBaseName());
    writePng(base + QStringLiteral(".png"), picture.image);
    // Painting on the copy detaches it, so the caller's picture stays untinted.
    QImage tinted = picture.image;
    QPainter p(&tinted);
    for (const QRect &blank : picture.blanks)
        p.fillRect(blank, QColor(255, 120, 120, 110));
    p.end();
    writePng(base + QStringLiteral(".blanks.png"), tinted);
}

} // namespace mp
