// The pictures of the splash window.
//
// The header carries the maker's name and what it offers on a white ground;
// its lower right corner stays white for the two labels the window lays over
// it. The three slides are large white words on a blue ground, kept clear of
// the corner where the window's "далее" button appears.

#include "pictures.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <numbers>

namespace mp {

namespace {

const QRect kSplashLabels(250, 82, 149, 18); // "Наш сайт:" and the address, with a margin
const QRect kSplashButton(318, 169, 81, 31); // "далее" over the slides, with a margin

// Draws one line of text centred on centreX with its baseline at baseline,
// refusing any that would run into `keepClear` or out of the picture.
QRect drawSplashLine(QPainter &p, const QString &text, const QFont &font, qreal centreX, qreal baseline,
    const QColor &colour, const QRect &keepClear, const QString &what)
{
    requireGlyphs(font, text);
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text);
    const QPointF origin(std::round(centreX - width / 2), std::round(baseline));
    const QRect box = metrics.tightBoundingRect(text).translated(origin).toAlignedRect();
    if (!QRect(0, 0, p.device()->width(), p.device()->height()).contains(box.adjusted(-2, -2, 2, 2)))
        fail(QStringLiteral("%1: \"%2\" does not fit").arg(what, text));
    if (box.adjusted(-2, -2, 2, 2).intersects(keepClear))
        fail(QStringLiteral("%1: \"%2\" runs into the place kept clear").arg(what, text));
    p.setFont(font);
    p.setPen(colour);
    p.drawText(origin, text);
    return box;
}

// The path through point(i) for i = first, first + step, ... up to last.
QPainterPath pathThrough(int first, int last, int step, const std::function<QPointF(int)> &point)
{
    QPainterPath path;
    path.moveTo(point(first));
    for (int i = first + step; i <= last; i += step)
        path.lineTo(point(i));
    return path;
}

// A rounded blue tile with a white sine wave: the maker's mark.
void drawSplashMark(QPainter &p, const QRectF &tile)
{
    QLinearGradient ground(tile.topLeft(), tile.bottomLeft());
    ground.setColorAt(0, QColor(45, 110, 215));
    ground.setColorAt(1, QColor(15, 55, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawRoundedRect(tile, 12, 12);

    const qreal middle = tile.center().y();
    const QPainterPath wave = pathThrough(0, 100, 1, [&](int i) {
        return QPointF(tile.left() + 8 + (tile.width() - 16) * i / 100.0,
            middle - tile.height() * 0.27 * std::sin(2 * std::numbers::pi * i / 100.0));
    });
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.drawLine(QPointF(tile.left() + 8, middle), QPointF(tile.right() - 8, middle));
    p.setPen(QPen(Qt::white, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(wave);
}

QImage splashHeader(bool english)
{
    QImage image = whitePicture(399, 100);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    QLinearGradient band(0, 0, 399, 0);
    band.setColorAt(0, QColor(15, 55, 150));
    band.setColorAt(1, QColor(60, 135, 230));
    p.fillRect(QRect(0, 0, 399, 6), band);

    drawSplashMark(p, QRectF(14.5, 18.5, 62, 62));

    const QString what = english ? QStringLiteral("English splash header") : QStringLiteral("splash header");
    const QFont name = makeFont(kSans, 38, false, true);
    const qreal nameLeft = 92;
    const qreal nameWidth = QFontMetricsF(name).horizontalAdvance(QStringLiteral("Kortiwan"));
    drawSplashLine(
        p, QStringLiteral("Kortiwan"), name, nameLeft + nameWidth / 2, 52, QColor(20, 50, 130), kSplashLabels, what);

    const QFont offer = makeFont(kSans, 13, false);
    const QString line1 = english ? QStringLiteral("Teaching software, websites and advertising")
                                  : QStringLiteral("Учебные программы, сайты и реклама");
    const qreal line1Width = QFontMetricsF(offer).horizontalAdvance(line1);
    drawSplashLine(p, line1, offer, nameLeft + 2 + line1Width / 2, 71, QColor(70, 80, 100), kSplashLabels, what);

    const QFont small = makeFont(kSans, 11, false);
    const QString line2 = english ? QStringLiteral("Development \u00B7 design \u00B7 support")
                                  : QStringLiteral("Разработка \u00B7 дизайн \u00B7 поддержка");
    const qreal line2Width = QFontMetricsF(small).horizontalAdvance(line2);
    drawSplashLine(p, line2, small, 14 + line2Width / 2, 94, QColor(45, 110, 215), kSplashLabels, what);
    p.end();

    requireWhite(image, kSplashLabels.adjusted(0, 0, 0, -2), what);
    return image;
}

// The blue ground of a slide with faint waves running across it.
QImage splashGround()
{
    QImage image(399, 200, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient ground(0, 0, 399, 200);
    ground.setColorAt(0, QColor(30, 85, 190));
    ground.setColorAt(1, QColor(10, 35, 115));
    p.fillRect(image.rect(), ground);

    const struct {
        qreal middle, amplitude, periods, phase;
        int alpha;
    } waves[] = { { 150, 22, 1.5, 0.0, 34 }, { 160, 14, 2.5, 1.2, 26 }, { 40, 12, 1.0, 2.5, 20 } };
    p.setBrush(Qt::NoBrush);
    for (const auto &w : waves) {
        const QPainterPath path = pathThrough(-4, 403, 2, [&](int x) {
            return QPointF(
                x, w.middle - w.amplitude * std::sin(2 * std::numbers::pi * w.periods * x / 399.0 + w.phase));
        });
        p.setPen(QPen(QColor(255, 255, 255, w.alpha), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
    }
    return image;
}

struct SplashLine {
    QString text;
    int pixelSize;
    bool bold;
    QColor colour;
    qreal baseline;
};

QImage splashSlide(const QString &what, const QList<SplashLine> &lines)
{
    QImage image = splashGround();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const SplashLine &line : lines) {
        const QFont font = makeFont(kSans, line.pixelSize, false, line.bold);
        // A soft shadow keeps the letters clear of the waves behind them.
        drawSplashLine(p, line.text, font, 199.5 + 2, line.baseline + 2, QColor(0, 10, 40, 120), kSplashButton, what);
        drawSplashLine(p, line.text, font, 199.5, line.baseline, line.colour, kSplashButton, what);
    }
    return image;
}

const QColor kSlideWhite(255, 255, 255);
const QColor kSlideGold(255, 214, 80);

} // namespace

QList<Picture> splashPictures()
{
    return {
        { QStringLiteral("pictures/splash_header.jpg"), splashHeader(false) },
        // "Here is room ..."
        { QStringLiteral("pictures/splash_slide1.jpg"),
            splashSlide(QStringLiteral("splash slide 1"),
                { { QStringLiteral("Здесь есть"), 44, true, kSlideWhite, 88 },
                    { QStringLiteral("место"), 56, true, kSlideGold, 148 } }) },
        // "... for your banner"
        { QStringLiteral("pictures/splash_slide2.jpg"),
            splashSlide(QStringLiteral("splash slide 2"),
                { { QStringLiteral("для вашего"), 44, true, kSlideWhite, 88 },
                    { QStringLiteral("баннера"), 56, true, kSlideGold, 148 } }) },
        // An invitation to send proposals, with the contact address.
        { QStringLiteral("pictures/splash_slide3.jpg"),
            splashSlide(QStringLiteral("splash slide 3"),
                { { QStringLiteral("Присылайте"), 36, true, kSlideWhite, 62 },
                    { QStringLiteral("ваши предложения:"), 30, true, kSlideWhite, 102 },
                    { QStringLiteral("reklama@kortiwan.example"), 22, true, kSlideGold, 146 } }) },

        { QStringLiteral("pictures/en/splash_header.jpg"), splashHeader(true) },
        { QStringLiteral("pictures/en/splash_slide1.jpg"),
            splashSlide(QStringLiteral("English splash slide 1"),
                { { QStringLiteral("This space"), 44, true, kSlideWhite, 88 },
                    { QStringLiteral("is free"), 56, true, kSlideGold, 148 } }) },
        { QStringLiteral("pictures/en/splash_slide2.jpg"),
            splashSlide(QStringLiteral("English splash slide 2"),
                { { QStringLiteral("for your"), 44, true, kSlideWhite, 88 },
                    { QStringLiteral("banner"), 56, true, kSlideGold, 148 } }) },
        { QStringLiteral("pictures/en/splash_slide3.jpg"),
            splashSlide(QStringLiteral("English splash slide 3"),
                { { QStringLiteral("Send us"), 36, true, kSlideWhite, 62 },
                    { QStringLiteral("your proposals:"), 30, true, kSlideWhite, 102 },
                    { QStringLiteral("reklama@kortiwan.example"), 22, true, kSlideGold, 146 } }) },
    };
}

} // namespace mp
