#pragma once

// The formula engine: fonts, formulas set as runs of text, fractions, and the
// layout of formula pictures around the places of the stands' edit fields.
//
// A formula is a row of runs: upright text, italic letters for the
// quantities, and lowered small text for indices. Quantities are set in
// italics and names of functions and numbers upright, as in a textbook.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QString>

#include <functional>

namespace mp {

inline const QString kSerif = QStringLiteral("Liberation Serif");
inline const QString kSans = QStringLiteral("Liberation Sans");

inline const QString kDot = QStringLiteral("\u00B7");
inline const QString kPiLetter = QStringLiteral("\u03C0");
inline const QString kPhi = QStringLiteral("\u03C6");
inline const QString kDelta = QStringLiteral("\u0394");

inline const QColor kWhite(255, 255, 255);

// The font as asked for; fails unless it is installed with that style.
QFont makeFont(const QString &family, int pixelSize, bool italic, bool bold = false);
// Fails unless the font has a glyph for every character of text.
void requireGlyphs(const QFont &font, const QString &text);

class Formula {
public:
    explicit Formula(int pixelSize, const QString &family = kSerif);

    Formula &up(const QString &text) { return add(text, Kind::Upright); }
    Formula &it(const QString &text) { return add(text, Kind::Italic); }
    Formula &sub(const QString &text) { return add(text, Kind::Index); }

    qreal width() const;
    // Half the height of a capital: the baseline that lies this far below a
    // line's middle centres the formula on it.
    qreal halfCap() const;
    // Height of the middle of the equals sign above the baseline: a fraction
    // bar or a minus lies on this line.
    qreal axis() const;

    void draw(QPainter &p, qreal x, qreal baseline) const;
    // Draws the formula between left and right, centred vertically on middle;
    // returns where it starts on its baseline.
    QPointF drawIn(QPainter &p, qreal left, qreal right, Qt::Alignment align, qreal middle) const;

private:
    enum class Kind { Upright, Italic, Index };
    struct Run {
        QString text;
        Kind kind;
    };

    Formula &add(const QString &text, Kind kind);
    const QFont &fontOf(Kind kind) const;

    QFont m_upright;
    QFont m_italic;
    QFont m_index;
    qreal m_indexDrop;
    QList<Run> m_runs;
};

// A fraction whose bar starts at left and lies on the row barY; returns the
// width of the bar.
qreal drawFraction(QPainter &p, const Formula &top, const Formula &bottom, qreal left, int barY, int gap);

// A formula picture and the places of its edit fields ("blanks").
struct FormulaPicture {
    QString path;
    QImage image;
    QList<QRect> blanks;
};

QImage whitePicture(int width, int height);
// Fails where the picture has anything but white in area.
void requireWhite(const QImage &image, const QRect &area, const QString &what);
// Fails where text runs into a blank or its one-pixel margin.
void requireBlanksClear(const FormulaPicture &picture);
// The text is checked against the blanks first; only then is each blank
// marked with a light box, which the edit field covers when shown.
void markBlanks(FormulaPicture &picture);
// Black text, antialiased, on sharp rules.
void setupFormulaPainter(QPainter &p);

inline qreal middleOf(const QRect &r)
{
    return r.top() + r.height() / 2.0;
}

// One formula of a row, made at a given size and set in the gap from left to
// right, centred vertically on middle.
struct Piece {
    std::function<Formula(int)> make;
    qreal left;
    qreal right;
    Qt::Alignment align;
    qreal middle;
    // The leading U is a complex amplitude: underlined.
    bool complexAmplitude = false;
};

// Sets the pieces on the picture at one size for all: the largest from
// largest down to smallest at which every piece fits its gap. Fails if none
// does.
void setPieces(FormulaPicture &picture, const QList<Piece> &pieces, int largest, int smallest);

// PNG copies of the picture into folder: as written, and with the blanks
// tinted, to check the layout by eye.
void writePreviews(const QString &folder, const FormulaPicture &picture);

} // namespace mp
