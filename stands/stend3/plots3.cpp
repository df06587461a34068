#include "stands/stend3/plots3.h"

#include "signal/harmonics.h"
#include "signal/numbertext.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace stend3 {

std::vector<tk::Segment> VectorAxisLines3()
{
    return {
        { { 110, 5 }, { 110, 265 } },
        { { 105, 15 }, { 110, 5 } },
        { { 115, 15 }, { 110, 5 } },
        { { 5, 135 }, { 220, 135 } },
        { { 210, 130 }, { 220, 135 } },
        { { 210, 140 }, { 220, 135 } },
    };
}

std::vector<tk::Label> VectorAxisLabels3()
{
    return {
        { { 120, 5 }, QStringLiteral("90°") },
        { { 200, 140 }, QStringLiteral("0°") },
        { { 5, 140 }, QStringLiteral("180°") },
        { { 120, 250 }, QStringLiteral("270°") },
    };
}

std::vector<tk::Segment> TimeAxisLines3()
{
    std::vector<tk::Segment> lines {
        { { 320, 5 }, { 320, 265 } },
        { { 315, 15 }, { 320, 5 } },
        { { 325, 15 }, { 320, 5 } },
        { { 240, 135 }, { 815, 135 } },
        { { 805, 130 }, { 815, 135 } },
        { { 805, 140 }, { 815, 135 } },
    };
    for (int i = 1; i <= 11; ++i) {
        if (i != 2)
            lines.push_back({ { 220 + 50 * i, 132 }, { 220 + 50 * i, 138 } });
    }
    for (int i = 0; i <= 8; ++i) {
        if (i != 4)
            lines.push_back({ { 317, 35 + 25 * i }, { 323, 35 + 25 * i } });
    }
    return lines;
}

std::vector<tk::Label> TimeAxisLabels3(double amplitude)
{
    const double step = sig::AxisStep(amplitude);
    std::vector<tk::Label> labels {
        { { 330, 5 }, QCoreApplication::translate("stend3", "U(t),вольт") },
        { { 790, 140 }, QCoreApplication::translate("stend3", "t, мc") }, // a Latin c, as on the other scales
    };
    for (int i = 1; i <= 11; ++i) {
        if (i != 2)
            labels.push_back({ { 217 + 50 * i, 140 }, sig::NumberToText(5 * (i - 2)) });
    }
    for (int i = 0; i <= 8; ++i) {
        if (i != 4) {
            const long double value = static_cast<long double>(4 - i) * step;
            labels.push_back({ { 297, 30 + 25 * i }, sig::NumberToText(value) });
        }
    }
    labels.push_back({ { 323, 140 }, QStringLiteral("0") });
    return labels;
}

double ReferenceAmplitude3(int signalCount, double Um1, double Um2)
{
    return signalCount == 2 && Um2 > Um1 ? Um2 : Um1;
}

int VoltOffset3(double volts, double step)
{
    return sig::PixelRound(static_cast<long double>(volts) * kPixelsPerStep / step);
}

QPoint VectorEnd3(double Um, double fi, double step)
{
    const double x = sig::HarmonicValue(0, Um, kFrequency, fi + 90);
    const double y = sig::HarmonicValue(0, Um, kFrequency, fi);
    return { kVectorOrigin.x() + VoltOffset3(x, step), kVectorOrigin.y() - VoltOffset3(y, step) };
}

double CurveTime3(int i)
{
    // i tenths of a millisecond after -5 ms.
    return static_cast<double>((static_cast<long double>(i) * 0.1L - 5) / 1000);
}

int CurveStartY3(double Um, double fi, double step)
{
    return kTimeOrigin.y() - VoltOffset3(sig::HarmonicValue(-0.005, Um, kFrequency, fi), step);
}

std::array<int, kCurvePoints> CurvePoints3(double Um, double fi, double step)
{
    std::array<int, kCurvePoints> ys {};
    for (int i = 0; i < kCurvePoints; ++i)
        ys[size_t(i)] = kTimeOrigin.y() - VoltOffset3(sig::HarmonicValue(CurveTime3(i), Um, kFrequency, fi), step);
    return ys;
}

namespace {

int ProjectionOffset3(long double component, double step)
{
    return sig::PixelRound(component * kPixelsPerStep / step);
}
} // namespace

double TimeAt3(int x)
{
    // Tenths of a millisecond from the origin.
    return static_cast<double>(static_cast<long double>(x - kTimeOrigin.x()) * 0.1L / 1000);
}

double VoltAt3(int y, double step)
{
    return static_cast<double>(static_cast<long double>(kTimeOrigin.y() - y) * step / kPixelsPerStep);
}

QPointF TimePlotPixelOf3(double t, double u, double step)
{
    return QPointF(static_cast<double>(kTimeOrigin.x() + static_cast<long double>(t) * 10000),
        static_cast<double>(kTimeOrigin.y() - static_cast<long double>(u) * kPixelsPerStep / step));
}

QPointF VectorAt3(QPoint tip, double step)
{
    const sig::Polar p = sig::PolarOf(static_cast<long double>(tip.x() - kVectorOrigin.x()) * step / kPixelsPerStep,
        static_cast<long double>(kVectorOrigin.y() - tip.y()) * step / kPixelsPerStep);
    return QPointF(static_cast<double>(p.degrees), static_cast<double>(p.length));
}

QPointF VectorPixelOf3(double degrees, double length, double step)
{
    const sig::Offset o = sig::OffsetOf(degrees, static_cast<long double>(length) * kPixelsPerStep / step);
    return QPointF(static_cast<double>(kVectorOrigin.x() + o.right), static_cast<double>(kVectorOrigin.y() - o.up));
}

tk::PlotArea VectorCursorArea3(double step)
{
    tk::PlotArea area;
    area.kind = tk::PlotArea::Kind::Vector;
    area.rect = kVectorArea;
    area.name = QCoreApplication::translate("stend3", "векторная диаграмма");
    area.valueAt = [step](QPoint p) { return VectorAt3(p, step); };
    area.pixelOf = [step](QPointF v) { return VectorPixelOf3(v.x(), v.y(), step); };
    return area;
}

tk::PlotArea TimeCursorArea3(double step)
{
    tk::PlotArea area;
    area.kind = tk::PlotArea::Kind::Time;
    area.rect = kTimeArea;
    area.name = QCoreApplication::translate("stend3", "осциллограмма");
    area.timeUnitCode = -3;
    area.valueAt = [step](QPoint p) { return QPointF(TimeAt3(p.x()), VoltAt3(p.y(), step)); };
    area.pixelOf = [step](QPointF v) { return TimePlotPixelOf3(v.x(), v.y(), step); };
    return area;
}

Projection ProjectionUmp3(double Um, double fi, double step)
{
    const int py = ProjectionOffset3(Um * std::sin(fi * kPi / 180), step);
    return { { { 10, 135 - py }, { 210, 135 - py } }, { { 80, 120 - py }, QStringLiteral("Ump") } };
}

Projection ProjectionUma3(double Um, double fi, double step)
{
    const int px = ProjectionOffset3(Um * std::cos(fi * kPi / 180), step);
    return { { { 110 + px, 10 }, { 110 + px, 260 } }, { { 112 + px, 120 }, QStringLiteral("Uma") } };
}

QString CurveHeader3(const ShownCurve3 &curve)
{
    if (curve.hidden)
        return QCoreApplication::translate("stend3", "U(t) задания (параметры скрыты), В");
    const QString name = curve.complexAmplitude ? QStringLiteral("U") : QStringLiteral("U%1").arg(curve.signal);
    const QString phase = curve.fi < 0 ? QStringLiteral(" − ") + sig::NumberToText(-curve.fi)
                                       : QStringLiteral(" + ") + sig::NumberToText(curve.fi);
    return QCoreApplication::translate("stend3", "%1(t) = %2·sin(2·π·%3·t%4°), В")
        .arg(name, sig::NumberToText(curve.Um), sig::NumberToText(kFrequency), phase);
}

tk::PlotData ShownData3(const std::vector<ShownCurve3> &curves, bool umaShown, bool umpShown)
{
    tk::PlotData data;
    if (curves.empty())
        return data;
    data.seconds.reserve(kCurvePoints);
    for (int i = 0; i < kCurvePoints; ++i)
        data.seconds.push_back(CurveTime3(i));
    for (const ShownCurve3 &curve : curves) {
        tk::PlotColumn column { CurveHeader3(curve), {} };
        column.values.reserve(kCurvePoints);
        for (const double t : data.seconds)
            column.values.push_back(sig::HarmonicValue(t, curve.Um, kFrequency, curve.fi));
        data.columns.push_back(std::move(column));
    }
    const auto complex
        = std::find_if(curves.begin(), curves.end(), [](const ShownCurve3 &c) { return c.complexAmplitude; });
    if (complex == curves.end())
        return data;
    // As the result fields compute them.
    const long double angle = static_cast<long double>(complex->fi) * kPi / 180;
    if (umaShown) {
        const double uma = static_cast<double>(complex->Um * std::cos(angle));
        data.columns.push_back(
            { QCoreApplication::translate("stend3", "Uma, В"), std::vector<double>(kCurvePoints, uma) });
    }
    if (umpShown) {
        const double ump = static_cast<double>(complex->Um * std::sin(angle));
        data.columns.push_back(
            { QCoreApplication::translate("stend3", "Ump, В"), std::vector<double>(kCurvePoints, ump) });
    }
    return data;
}

} // namespace stend3
