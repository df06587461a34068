// The figures of the help pages: the rotating vector beside the curve it
// traces, and the time shift of a curve with a positive initial phase. They
// hold only symbols (Um, φ, T, ΔT, t), so one picture serves both languages;
// the pages give each a text alternative.

#include "help.h"

#include "formula.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace mp {

namespace {

constexpr double kPi = std::numbers::pi;
const QColor kBlue(0, 0, 255);
const QColor kRed(200, 0, 0);
const QColor kGrey(150, 150, 150);

QImage whiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kWhite);
    return image;
}

void arrow(QPainter &p, QPointF from, QPointF to, const QColor &colour, qreal width = 2)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const qreal length = std::hypot(d.x(), d.y());
    if (length < 1)
        return;
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    QPolygonF head;
    head << to << to - u * 11 + n * 4.5 << to - u * 11 - n * 4.5;
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
}

void axes(QPainter &p, QPointF origin, qreal left, qreal right, qreal top, qreal bottom)
{
    arrow(p, QPointF(left, origin.y()), QPointF(right, origin.y()), Qt::black, 1);
    arrow(p, QPointF(origin.x(), bottom), QPointF(origin.x(), top), Qt::black, 1);
}

// The vector Um at the angle 2·π·F·t + φ and its vertical projection, which
// is the value of the curve at that moment.
QImage vectorFigure()
{
    QImage image = whiteImage(620, 260);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const QPointF centre(130, 130);
    const qreal radius = 95;
    const qreal phi = 30.0 * kPi / 180; // the initial phase
    const qreal angle = 80.0 * kPi / 180; // the vector at the moment shown

    axes(p, centre, 20, 245, 18, 245);
    p.setPen(QPen(kGrey, 1, Qt::DashLine));
    p.drawEllipse(centre, radius, radius);

    // The initial position, at t = 0.
    const QPointF start = centre + QPointF(std::cos(phi), -std::sin(phi)) * radius;
    arrow(p, centre, start, kGrey, 1.5);
    // The arc of φ.
    p.setPen(QPen(Qt::black, 1));
    p.drawArc(QRectF(centre - QPointF(34, 34), QSizeF(68, 68)), 0, int(30 * 16));
    p.setPen(Qt::black);
    Formula(20).it(QStringLiteral("\u03C6")).draw(p, centre.x() + 40, centre.y() - 4);

    // The vector now, with the angle 2·π·F·t + φ.
    const QPointF tip = centre + QPointF(std::cos(angle), -std::sin(angle)) * radius;
    p.setPen(QPen(Qt::black, 1));
    p.drawArc(QRectF(centre - QPointF(20, 20), QSizeF(40, 40)), 0, int(80 * 16));
    arrow(p, centre, tip, kBlue, 2.5);
    p.setPen(Qt::black);
    Formula(20).it(QStringLiteral("U")).sub(QStringLiteral("m")).draw(p, tip.x() - 40, tip.y() + 30);
    // The rotation.
    p.setPen(QPen(Qt::black, 1));
    p.drawArc(QRectF(centre - QPointF(radius + 12, radius + 12), QSizeF(2 * radius + 24, 2 * radius + 24)),
        int(100 * 16), int(30 * 16));
    const qreal a = 130.0 * kPi / 180;
    const QPointF arcEnd = centre + QPointF(std::cos(a), -std::sin(a)) * (radius + 12);
    arrow(p, arcEnd + QPointF(3, 3), arcEnd, Qt::black, 1);
    p.setPen(Qt::black);
    Formula(17)
        .up(QStringLiteral("2\u00B7\u03C0\u00B7"))
        .it(QStringLiteral("F"))
        .up(QStringLiteral("\u00B7"))
        .it(QStringLiteral("t"))
        .up(QStringLiteral(" + "))
        .it(QStringLiteral("\u03C6"))
        .draw(p, centre.x() - 118, centre.y() - radius - 8);

    // The time plot: t = 0 at the vertical axis, one period over 300 pixels.
    const QPointF origin(290, centre.y());
    const qreal period = 300;
    axes(p, origin, 280, 610, 18, 245);
    QPainterPath curve;
    for (int x = 0; x <= period; ++x) {
        const qreal y = origin.y() - radius * std::sin(2 * kPi * x / period + phi);
        x == 0 ? curve.moveTo(origin.x() + x, y) : curve.lineTo(origin.x() + x, y);
    }
    p.setPen(QPen(kBlue, 2));
    p.drawPath(curve);

    // The moment shown and the projection carried across.
    const qreal tNow = (angle - phi) / (2 * kPi) * period;
    const QPointF onCurve(origin.x() + tNow, tip.y());
    p.setPen(QPen(kRed, 1.5, Qt::DashLine));
    p.drawLine(tip, onCurve);
    p.drawLine(QPointF(tip.x(), tip.y()), QPointF(tip.x(), centre.y()));
    p.drawLine(onCurve, QPointF(onCurve.x(), origin.y()));
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(onCurve, 4, 4);
    p.drawEllipse(tip, 3.5, 3.5);
    p.setBrush(Qt::NoBrush);

    p.setPen(Qt::black);

    Formula(18)
        .it(QStringLiteral("U"))
        .up(QStringLiteral("("))
        .it(QStringLiteral("t"))
        .up(QStringLiteral(")"))
        .draw(p, onCurve.x() + 8, onCurve.y() - 6);
    p.setPen(Qt::black);
    Formula(18).it(QStringLiteral("t")).draw(p, 598, origin.y() + 20);
    p.setPen(Qt::black);
    Formula(18).it(QStringLiteral("t")).draw(p, onCurve.x() - 3, origin.y() + 20);
    p.setPen(Qt::black);
    Formula(18).up(QStringLiteral("0")).draw(p, origin.x() - 14, origin.y() + 18);
    p.setPen(Qt::black);
    Formula(18).it(QStringLiteral("U")).draw(p, origin.x() + 8, 30);
    return image;
}

// A curve with a positive φ beside the same curve with φ = 0: it rises
// through zero ΔT earlier, at t = −ΔT.
QImage shiftFigure()
{
    QImage image = whiteImage(620, 230);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const QPointF origin(150, 115);
    const qreal amplitude = 80;
    const qreal period = 320;
    const qreal phi = 60.0 * kPi / 180;
    const qreal shift = period * phi / (2 * kPi);
    axes(p, origin, 20, 610, 12, 220);

    auto curve = [&](qreal phase) {
        QPainterPath path;
        for (int x = 30; x <= 600; ++x) {
            const qreal t = x - origin.x();
            const qreal y = origin.y() - amplitude * std::sin(2 * kPi * t / period + phase);
            x == 30 ? path.moveTo(x, y) : path.lineTo(x, y);
        }
        return path;
    };
    p.setPen(QPen(kGrey, 1.5, Qt::DashLine));
    p.drawPath(curve(0));
    p.setPen(QPen(kBlue, 2));
    p.drawPath(curve(phi));

    // ΔT between the rising zero of the shifted curve and the origin.
    const qreal level = origin.y() + 38;
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(origin.x() - shift, origin.y()), QPointF(origin.x() - shift, level + 6));
    arrow(p, QPointF(origin.x() - shift / 2, level), QPointF(origin.x() - shift, level), Qt::black, 1);
    arrow(p, QPointF(origin.x() - shift / 2, level), QPointF(origin.x(), level), Qt::black, 1);
    p.setPen(Qt::black);
    Formula(18).up(QStringLiteral("\u0394")).it(QStringLiteral("T")).draw(p, origin.x() - shift / 2 - 14, level + 22);
    p.setPen(Qt::black);
    Formula(18)
        .up(QStringLiteral("\u2212\u0394"))
        .it(QStringLiteral("T"))
        .draw(p, origin.x() - shift - 40, origin.y() - 8);

    // T between two rising zeros of the shifted curve.
    const qreal top = origin.y() - amplitude - 12;
    const qreal from = origin.x() - shift;
    const qreal to = from + period;
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(to, origin.y()), QPointF(to, top - 6));
    p.drawLine(QPointF(from, origin.y() - 4), QPointF(from, top - 6));
    arrow(p, QPointF((from + to) / 2, top), QPointF(from, top), Qt::black, 1);
    arrow(p, QPointF((from + to) / 2, top), QPointF(to, top), Qt::black, 1);
    p.setPen(Qt::black);
    Formula(18).it(QStringLiteral("T")).draw(p, (from + to) / 2 + 6, top - 5);

    p.setPen(Qt::black);

    Formula(18).it(QStringLiteral("t")).draw(p, 598, origin.y() + 20);
    p.setPen(Qt::black);
    Formula(18).up(QStringLiteral("0")).draw(p, origin.x() + 4, origin.y() + 18);
    p.setPen(Qt::black);
    Formula(18).it(QStringLiteral("U")).draw(p, origin.x() + 8, 26);
    return image;
}

} // namespace

QList<Picture> helpFigures()
{
    return {
        { QStringLiteral("help/pictures/vector.png"), vectorFigure() },
        { QStringLiteral("help/pictures/phase.png"), shiftFigure() },
    };
}

} // namespace mp
