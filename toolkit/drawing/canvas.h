#pragma once

// A bitmap canvas with the drawing rules the stands are written for: pixel
// coordinates from the top-left corner, one-pixel lines that leave out their
// end point, rectangles that leave out their right and bottom edges, text
// placed by its top-left corner on an opaque background, flood fill.
// Nothing is antialiased.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

namespace tk {

enum class PenStyle { Solid, Dot };

// A line from one point to another (the second point excluded, as lineTo).
struct Segment {
    QPoint from;
    QPoint to;
    friend bool operator==(const Segment &, const Segment &) = default;
};
// A text placed by the top-left corner of its box.
struct Label {
    QPoint at;
    QString text;
    friend bool operator==(const Label &, const Label &) = default;
};

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, QColor background = Qt::white);

    // Called with the rectangle of every change, so a widget can repaint it.
    void setChangeNotifier(std::function<void(const QRect &)> notifier);

    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    const QImage &image() const { return m_image; }
    QRgb pixel(int x, int y) const;

    void setPenColor(QColor color) { m_pen = color.rgb(); }
    QColor penColor() const { return QColor::fromRgb(m_pen); }
    void setPenStyle(PenStyle style) { m_style = style; }
    PenStyle penStyle() const { return m_style; }
    void setBrushColor(QColor color) { m_brush = color.rgb(); }
    QColor brushColor() const { return QColor::fromRgb(m_brush); }
    void setFont(const QFont &font);
    const QFont &font() const { return m_font; }

    // Lines colour only pixels inside this rectangle (and the image); a null
    // rectangle, the default, means the whole image. A stand sets it to the
    // area its erase clears, so no curve can leave pixels the erase misses.
    void setLineClip(const QRect &rect) { m_lineClip = rect; }
    QRect lineClip() const { return m_lineClip; }

    QPoint penPos() const { return m_penPos; }
    void moveTo(int x, int y);
    // From the pen position to (x, y), (x, y) itself excluded; the pen moves there.
    void lineTo(int x, int y);
    // Outline in the pen colour, inside in the brush colour; covers x1..x2-1, y1..y2-1.
    void rectangle(int x1, int y1, int x2, int y2);
    // Whitens area, all of it, as a white rectangle over it does; pen and
    // brush are white afterwards.
    void erase(const QRect &area);
    // Opaque text: its box in the brush colour, the glyphs in black.
    void textOut(int x, int y, const QString &text);
    QSize textExtent(const QString &text) const;
    // Fills the 4-connected area that has the colour of (x, y) with the brush colour.
    void floodFill(int x, int y);

    // Each in turn, in the current pen and brush.
    void drawSegments(const std::vector<Segment> &segments);
    void drawLabels(const std::vector<Label> &labels);

private:
    void plot(int x, int y, QRgb color);
    void changed(const QRect &rect);

    QImage m_image;
    QRgb m_pen = qRgb(0, 0, 0);
    QRgb m_brush = qRgb(255, 255, 255);
    PenStyle m_style = PenStyle::Solid;
    QFont m_font;
    QPoint m_penPos;
    QRect m_lineClip;
    std::function<void(const QRect &)> m_notify;
    static constexpr qsizetype kTextCacheSize = 256;
    QHash<QString, QImage> m_textCache;
};

// The font every drawing surface writes with, into its unscaled picture.
QFont surfaceFont();
// The windows' default font: the surface font, drawn at the screen's scale.
// Hinting fits each glyph and its advance to whole pixels of the size it is
// hinted at; under a scale factor (QT_SCALE_FACTOR) Qt lays the text out at
// the unscaled size but draws the glyphs at the scaled one, where they no
// longer fill the advances hinted for 11 pixels, and words fall apart
// («Знакомств о»). So at any scale but 1 the advances are the outline's own.
QFont windowFont();

} // namespace tk
