/*
 * Computes where the oscillogram's axes, labels and curves go, and how a pixel reads back as time
 * and voltage. A Scales value is chosen first and handed to the rest, so that labels, curves and
 * cursors agree. CurveTimes1 supplies the sample times for both the pixel rows and the exported
 * numbers. Nothing here keeps state between calls.
 */
#include "stands/stend1/oscillogram1.h"

#include "signal/fperror.h"
#include "signal/harmonics.h"
#include "signal/numbertext.h"
#include "signal/readout.h"
#include "toolkit/teaching/texts.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace stend1 {

// F is the number in its chosen unit. 0.5 gets a step of 2, one division per period; 50 gets 5 in
// the next finer unit, four divisions per period of 20. TimeUnitCode1 and ChooseScales1 switch
// units at the same 15, so the three must change together.
double TimeStep1(double F)
{
    if (F < 1)
        return 2;
    if (F <= 15)
        return 0.1;
    if (F <= 255)
        return 5;
    return 0.25;
}

int TimeUnitCode1(int unitIndex, double F)
{
    // Above 15 the axis moves to the next finer unit: 50 kHz gives -6, and with the step of 5 a
    // division is 5 microseconds.
    const int fine = F > 15 ? -3 : 0;
    switch (unitIndex) {
    case 1:
        return -3 + fine;
    case 2:
        return -6 + fine;
    default:
        return fine;
    }
}

double FrequencyInHertz1(int unitIndex, double F)
{
    switch (unitIndex) {
    case 1:
        return static_cast<double>(sig::Extended(F) * 1000);
    case 2:
        return static_cast<double>(sig::Extended(F) * 1000000);
    default:
        return F;
    }
}

QString TimeUnitText1(int code)
{
    switch (code) {
    case -9:
    case -6:
    case -3:
        return QStringLiteral("t, ") + sig::TimeUnitName(code);
    case 0:
        return QCoreApplication::translate("stend1", "t, c"); // the Latin c, as on the original scales
    default:
        return {};
    }
}

Scales ChooseScales1(int unitIndex, double Um, double F, std::optional<std::pair<double, double>> examUmF)
{
    Scales s;
    // The hidden frequency is already in hertz, so unitIndex plays no part here. A student's 0.05
    // kHz thus lands on the scale of a hidden 50 Hz and can cover it.
    if (examUmF) {
        const auto [examUm, examF] = *examUmF;
        s.voltStep = sig::AxisStep(examUm);
        s.timeStep = TimeStep1(examF);
        s.unitCode = examF > 15 ? -3 : 0;
    } else {
        s.voltStep = sig::AxisStep(Um);
        s.timeStep = TimeStep1(F);
        s.unitCode = TimeUnitCode1(unitIndex, F);
    }
    return s;
}

std::vector<tk::Segment> AxisLines1()
{
    return {
        { QPoint(kOriginX, 5), QPoint(kOriginX, 265) },
        { QPoint(195, 15), QPoint(kOriginX, 5) },
        { QPoint(205, 15), QPoint(kOriginX, 5) },
        { QPoint(5, kOriginY), QPoint(604, kOriginY) },
        { QPoint(594, 130), QPoint(604, kOriginY) },
        { QPoint(594, 140), QPoint(604, kOriginY) },
    };
}

std::vector<tk::Segment> TimeTicks1()
{
    std::vector<tk::Segment> ticks;
    for (int i = 1; i <= 11; ++i) {
        if (i != 4)
            ticks.push_back({ QPoint(50 * i, 132), QPoint(50 * i, 138) });
    }
    return ticks;
}

std::vector<tk::Label> TimeLabels1(double timeStep)
{
    std::vector<tk::Label> labels;
    for (int i = 1; i <= 11; ++i) {
        // Position 4 is the origin at x = 200. With a step of 5, i = 1 gives "-15" at x = 47,
        // three pixels left of its tick.
        if (i != 4)
            labels.push_back({ QPoint(50 * i - 3, 140), sig::NumberToText(sig::Extended(i - 4) * timeStep) });
    }
    return labels;
}

std::vector<tk::Segment> VoltTicks1()
{
    std::vector<tk::Segment> ticks;
    for (int i = 0; i <= 8; ++i) {
        // Rows grow downwards: i = 0 is y = 35, four steps above the axis, and i = 4 is the axis
        // itself at 135.
        if (i != 4)
            ticks.push_back({ QPoint(197, 25 * i + 35), QPoint(203, 25 * i + 35) });
    }
    return ticks;
}

std::vector<tk::Label> VoltLabels1(double voltStep)
{
    std::vector<tk::Label> labels;
    for (int i = 0; i <= 8; ++i) {
        if (i != 4)
            labels.push_back({ QPoint(177, 25 * i + 30), sig::NumberToText(sig::Extended(4 - i) * voltStep) });
    }
    return labels;
}

std::array<double, kCurvePoints> CurveTimes1(const Scales &scales)
{
    // Seconds per pixel; the curve starts three divisions left of the origin.
    const sig::Extended px = std::pow(10.0L, scales.unitCode) * (sig::Extended(scales.timeStep) / 50.0L);
    // The first curve column, 50, lies 150 pixels left of the origin. At 5 ms per division a pixel
    // is 0.1 ms, so the times run from -15 ms through 0 at i = 150 to 45 ms at i = 600.
    const sig::Extended t0 = -150.0L * px;
    std::array<double, kCurvePoints> ts {};
    for (int i = 0; i < kCurvePoints; ++i)
        ts[size_t(i)] = static_cast<double>(sig::Extended(i) * px + t0);
    return ts;
}

std::array<int, kCurvePoints> CurvePoints1(const Scales &scales, double Um, double hertz, double fi)
{
    const auto ts = CurveTimes1(scales);
    std::array<int, kCurvePoints> ys {};
    for (size_t i = 0; i < ts.size(); ++i) {
        const sig::Extended u = sig::HarmonicValue(ts[i], Um, hertz, fi);
        // 5 V at a step of 2.5 V is 50 pixels up from the axis, so y = 85. The step must not be 0.
        ys[i] = kOriginY - sig::PixelRound(u * kPixelsPerVoltStep / scales.voltStep);
    }
    return ys;
}

long double SecondsPerPixel1(const Scales &scales)
{
    return std::pow(10.0L, scales.unitCode) * (static_cast<long double>(scales.timeStep) / kPixelsPerTimeStep);
}

double TimeAt1(int x, const Scales &scales)
{
    return static_cast<double>(static_cast<long double>(x - kOriginX) * SecondsPerPixel1(scales));
}

double VoltAt1(int y, double voltStep)
{
    // Undoes CurvePoints1 up to its rounding: row 85 at a step of 2.5 V reads 5 V, and one row is
    // worth 0.1 V.
    return static_cast<double>(static_cast<long double>(kOriginY - y) * voltStep / kPixelsPerVoltStep);
}

QPointF PixelOf1(double t, double u, const Scales &scales)
{
    return QPointF(static_cast<double>(kOriginX + t / SecondsPerPixel1(scales)),
        static_cast<double>(kOriginY - static_cast<long double>(u) * kPixelsPerVoltStep / scales.voltStep));
}

tk::PlotArea CursorArea1(const Scales &scales)
{
    tk::PlotArea area;
    area.kind = tk::PlotArea::Kind::Time;
    area.rect = kEraseArea1;
    area.name = QCoreApplication::translate("stend1", "осциллограмма");
    area.timeUnitCode = scales.unitCode;
    // The scales are captured by value because the area outlives this call; after a change of
    // scales a new area has to be set.
    area.valueAt = [scales](QPoint p) { return QPointF(TimeAt1(p.x(), scales), VoltAt1(p.y(), scales.voltStep)); };
    area.pixelOf = [scales](QPointF v) { return PixelOf1(v.x(), v.y(), scales); };
    return area;
}

QString CurveHeader1(const ShownCurve1 &curve)
{
    if (curve.hidden)
        return tk::hiddenCurveHeader();
    return tk::curveHeader(QStringLiteral("U"), curve.Um, curve.hertz, curve.fi);
}

tk::PlotData ShownData1(const std::vector<ShownCurve1> &curves, int surfaceWidth)
{
    tk::PlotData data;
    if (curves.empty())
        return data;
    const auto ts = CurveTimes1(curves.front().scales);
    // A surface 609 wide shows columns 50 to 608, so 559 of the 601 points are exported; a width
    // of 50 or less gives none.
    const int columns = std::clamp(surfaceWidth - kCurveFirstX, 0, kCurvePoints);
    data.seconds.assign(ts.begin(), ts.begin() + columns);
    for (const ShownCurve1 &curve : curves) {
        tk::PlotColumn column { CurveHeader1(curve), {} };
        column.values.reserve(size_t(columns));
        // Computed from the formula, not read back from y, so the export is free of the pixel
        // rounding.
        for (int i = 0; i < columns; ++i)
            column.values.push_back(sig::HarmonicValue(ts[size_t(i)], curve.Um, curve.hertz, curve.fi));
        data.columns.push_back(std::move(column));
    }
    return data;
}

QString HiddenCurveDescription1()
{
    return QCoreApplication::translate("stend1", "красный график с неизвестными параметрами");
}

QString CurveDescription1(double Um, double hertz, double fi)
{
    return tk::formulaText(QStringLiteral("U"), Um, hertz, fi);
}

QString OscillogramDescription1(const QStringList &curves, const Scales &scales)
{
    // The unit in the readouts' words: the Cyrillic "с" where the label has the Latin c.
    return QCoreApplication::translate("stend1", "Осциллограмма: %1, шаг по напряжению %2 В, по времени %3 %4")
        .arg(curves.join(QStringLiteral("; ")), sig::NumberToText(scales.voltStep), sig::NumberToText(scales.timeStep),
            sig::TimeUnitName(scales.unitCode));
}

} // namespace stend1
