/*
 * Converts amplitudes, phases and a volt step into pixels for a vector diagram and an oscillogram,
 * and pixels back into values for the measuring cursors. Nothing here keeps state or draws. The
 * caller works out the step and must pass the same one to the curve, projection and cursor
 * functions of a plot, or they disagree. ShownData3 computes its table from amplitude and phase
 * again, so the rounding of drawn points does not enter the exported values.
 */
#include "stands/stend3/plots3.h"

#include "signal/harmonics.h"
#include "signal/numbertext.h"
#include "toolkit/teaching/texts.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace stend3 {

twoplots::TimeScale TimeScale3()
{
    // A Latin c, as on the other scales.
    return { 5, QCoreApplication::translate("stend3", "t, мc"), QPoint(790, 140) };
}

double ReferenceAmplitude3(int signalCount, double Um1, double Um2)
{
    // Um2 counts only when two signals are drawn, so a leftover second amplitude cannot change the
    // scale of one alone: 3 and 8 give 8 for two signals, 3 for one.
    return signalCount == 2 && Um2 > Um1 ? Um2 : Um1;
}

QPoint VectorEnd3(double Um, double fi, double step)
{
    // A sine advanced by 90° is the cosine, which gives the horizontal component at time 0. For Um
    // = 8 and fi = 90, x is 0 and y is 8; y is negated below because pixel rows grow downwards, so
    // the vector points straight up.
    const double x = sig::HarmonicValue(0, Um, kFrequency, fi + 90);
    const double y = sig::HarmonicValue(0, Um, kFrequency, fi);
    return twoplots::kVectorOrigin + QPoint(twoplots::VoltPixels(x, step), -twoplots::VoltPixels(y, step));
}

double CurveTime3(int i)
{
    // i tenths of a millisecond after -5 ms.
    return static_cast<double>((static_cast<long double>(i) * 0.1L - 5) / 1000);
}

int CurveStartY3(double Um, double fi, double step)
{
    // The same instant as point 0 of CurvePoints3, so the pen starts where the first point lies.
    return twoplots::kTimeOrigin.y() - twoplots::VoltPixels(sig::HarmonicValue(-0.005, Um, kFrequency, fi), step);
}

std::array<int, kCurvePoints> CurvePoints3(double Um, double fi, double step)
{
    std::array<int, kCurvePoints> ys {};
    for (int i = 0; i < kCurvePoints; ++i)
        ys[size_t(i)] = twoplots::kTimeOrigin.y()
            - twoplots::VoltPixels(sig::HarmonicValue(CurveTime3(i), Um, kFrequency, fi), step);
    return ys;
}

namespace {

int ProjectionOffset3(long double component, double step)
{
    return sig::PixelRound(component * twoplots::kPixelsPerStep / step);
}
} // namespace

double TimeAt3(int x)
{
    // Tenths of a millisecond from the origin.
    return static_cast<double>(static_cast<long double>(x - twoplots::kTimeOrigin.x()) * 0.1L / 1000);
}

QPointF TimePlotPixelOf3(double t, double u, double step)
{
    // 10000 pixels a second is the inverse of the 0.1 ms a pixel in TimeAt3; the two must change
    // together.
    return QPointF(static_cast<double>(twoplots::kTimeOrigin.x() + static_cast<long double>(t) * 10000),
        static_cast<double>(twoplots::kTimeOrigin.y() - static_cast<long double>(u) * twoplots::kPixelsPerStep / step));
}

tk::PlotArea VectorCursorArea3(double step)
{
    tk::PlotArea area;
    area.kind = tk::PlotArea::Kind::Vector;
    area.rect = kVectorArea;
    area.name = QCoreApplication::translate("stend3", "векторная диаграмма");
    // The functions copy step, so an area keeps the scale it was made with and has to be replaced
    // when the scale changes.
    area.valueAt = [step](QPoint p) { return twoplots::VectorAt(p, step); };
    area.pixelOf = [step](QPointF v) { return twoplots::VectorPixelOf(v.x(), v.y(), step); };
    return area;
}

tk::PlotArea TimeCursorArea3(double step)
{
    tk::PlotArea area;
    area.kind = tk::PlotArea::Kind::Time;
    area.rect = kTimeArea;
    area.name = QCoreApplication::translate("stend3", "осциллограмма");
    area.timeUnitCode = -3;
    area.valueAt = [step](QPoint p) { return QPointF(TimeAt3(p.x()), twoplots::VoltAt(p.y(), step)); };
    area.pixelOf = [step](QPointF v) { return TimePlotPixelOf3(v.x(), v.y(), step); };
    return area;
}

Projection ProjectionUmp3(double Um, double fi, double step)
{
    const int py = ProjectionOffset3(Um * std::sin(fi * kPi / 180), step);
    // A positive Ump lifts the line above row 135, hence the minus; the label sits 15 pixels
    // higher than the line.
    return { { { 10, 135 - py }, { 210, 135 - py } }, { { 80, 120 - py }, QStringLiteral("Ump") } };
}

Projection ProjectionUma3(double Um, double fi, double step)
{
    const int px = ProjectionOffset3(Um * std::cos(fi * kPi / 180), step);
    return { { { 110 + px, 10 }, { 110 + px, 260 } }, { { 112 + px, 120 }, QStringLiteral("Uma") } };
}

QString CurveHeader3(const ShownCurve3 &curve)
{
    // Tested first, so that the exercise's amplitude and phase do not reach the header.
    if (curve.hidden)
        return tk::hiddenCurveHeader();
    const QString name = curve.complexAmplitude ? QStringLiteral("U") : QStringLiteral("U%1").arg(curve.signal);
    return tk::curveHeader(name, curve.Um, kFrequency, curve.fi);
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
        // For Um = 10 and fi = 30 this is about 8.66, and Ump below is 5.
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
