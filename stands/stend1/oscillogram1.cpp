#include "stands/stend1/oscillogram1.h"

#include "signal/harmonics.h"
#include "signal/numbertext.h"

#include <algorithm>
#include <cmath>

namespace stend1 {

const QString kAmplitudeMessage1
    = QStringLiteral("Вы неправильно ввели количество вольт. Это значение должно быть в интервале от 0,001 до 10000");
const QString kFrequencyMessage1
    = QStringLiteral("Вы неправильно ввели количество герц. Это значение должно быть в интервале от 0,01 до 999");
const QString kPhaseMessage1
    = QStringLiteral("Вы неправильно ввели количество градусов. Это значение должно быть в интервале от -1000 до 1000");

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
        return static_cast<double>(static_cast<long double>(F) * 1000.0L);
    case 2:
        return static_cast<double>(static_cast<long double>(F) * 1000000.0L);
    default:
        return F;
    }
}

QString TimeUnitText1(int code)
{
    switch (code) {
    case -9:
        return QStringLiteral("t, нс");
    case -6:
        return QStringLiteral("t, мкс");
    case -3:
        return QStringLiteral("t, мс");
    case 0:
        return QStringLiteral("t, c"); // the Latin c, as on the original scales
    default:
        return {};
    }
}

Scales ChooseScales1(int unitIndex, double Um, double F, std::optional<std::pair<double, double>> examUmF)
{
    Scales s;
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

std::vector<AxisLabel> TimeLabels1(double timeStep)
{
    std::vector<AxisLabel> labels;
    for (int i = 1; i <= 11; ++i) {
        if (i == 4)
            continue;
        const long double value = static_cast<long double>(i - 4) * timeStep;
        labels.push_back({ 50 * i - 3, 140, sig::NumberToText(value) });
    }
    return labels;
}

std::vector<AxisLabel> VoltLabels1(double voltStep)
{
    std::vector<AxisLabel> labels;
    for (int i = 0; i <= 8; ++i) {
        if (i == 4)
            continue;
        const long double value = static_cast<long double>(4 - i) * voltStep;
        labels.push_back({ 177, 25 * i + 30, sig::NumberToText(value) });
    }
    return labels;
}

std::vector<Tick> TimeTicks1()
{
    std::vector<Tick> ticks;
    for (int i = 1; i <= 11; ++i) {
        if (i != 4)
            ticks.push_back({ 50 * i, 132, 50 * i, 138 });
    }
    return ticks;
}

std::vector<Tick> VoltTicks1()
{
    std::vector<Tick> ticks;
    for (int i = 0; i <= 8; ++i) {
        if (i != 4)
            ticks.push_back({ 197, 25 * i + 35, 203, 25 * i + 35 });
    }
    return ticks;
}

std::array<double, kCurvePoints> CurveTimes1(const Scales &scales)
{
    // Seconds per pixel; the curve starts three divisions left of the origin.
    const long double px = std::pow(10.0L, scales.unitCode) * (static_cast<long double>(scales.timeStep) / 50.0L);
    const long double t0 = -150.0L * px;
    std::array<double, kCurvePoints> ts {};
    for (int i = 0; i < kCurvePoints; ++i)
        ts[size_t(i)] = static_cast<double>(static_cast<long double>(i) * px + t0);
    return ts;
}

std::array<int, kCurvePoints> CurvePoints1(const Scales &scales, double Um, double hertz, double fi)
{
    const auto ts = CurveTimes1(scales);
    std::array<int, kCurvePoints> ys {};
    for (size_t i = 0; i < ts.size(); ++i) {
        const long double u = sig::HarmonicValue(ts[i], Um, hertz, fi);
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
    area.name = QStringLiteral("осциллограмма");
    area.timeUnitCode = scales.unitCode;
    area.valueAt = [scales](QPoint p) { return QPointF(TimeAt1(p.x(), scales), VoltAt1(p.y(), scales.voltStep)); };
    area.pixelOf = [scales](QPointF v) { return PixelOf1(v.x(), v.y(), scales); };
    return area;
}

QString CurveHeader1(const ShownCurve1 &curve)
{
    if (curve.hidden)
        return QStringLiteral("U(t) задания (параметры скрыты), В");
    const QString phase = curve.fi < 0 ? QStringLiteral(" − ") + sig::NumberToText(-curve.fi)
                                       : QStringLiteral(" + ") + sig::NumberToText(curve.fi);
    return QStringLiteral("U(t) = %1·sin(2·π·%2·t%3°), В")
        .arg(sig::NumberToText(curve.Um), sig::NumberToText(curve.hertz), phase);
}

tk::PlotData ShownData1(const std::vector<ShownCurve1> &curves, int surfaceWidth)
{
    tk::PlotData data;
    if (curves.empty())
        return data;
    const auto ts = CurveTimes1(curves.front().scales);
    const int columns = std::clamp(surfaceWidth - kCurveFirstX, 0, kCurvePoints);
    data.seconds.assign(ts.begin(), ts.begin() + columns);
    for (const ShownCurve1 &curve : curves) {
        tk::PlotColumn column { CurveHeader1(curve), {} };
        column.values.reserve(size_t(columns));
        for (int i = 0; i < columns; ++i)
            column.values.push_back(sig::HarmonicValue(ts[size_t(i)], curve.Um, curve.hertz, curve.fi));
        data.columns.push_back(std::move(column));
    }
    return data;
}

bool AmplitudeInRange1(double Um)
{
    return !(Um > 10000 || Um < 0.001);
}

bool FrequencyInRange1(double F)
{
    return !(F > 999 || F < 0.01);
}

bool PhaseInRange1(double fi)
{
    return !(fi > 1000 || fi < -1000);
}

std::optional<QString> CheckValues1(double Um, double F, double fi)
{
    if (!AmplitudeInRange1(Um))
        return kAmplitudeMessage1;
    if (!FrequencyInRange1(F))
        return kFrequencyMessage1;
    if (!PhaseInRange1(fi))
        return kPhaseMessage1;
    return std::nullopt;
}

const QString kHiddenCurveDescription1 = QStringLiteral("красный график с неизвестными параметрами");

QString CurveDescription1(double Um, double hertz, double fi)
{
    const QString sign = fi < 0 ? QStringLiteral(" \u2212 ") : QStringLiteral(" + ");
    return QStringLiteral("U(t) = %1·sin(2·π·%2·t%3%4°)")
        .arg(sig::NumberToText(Um), sig::NumberToText(hertz), sign, sig::NumberToText(std::fabs(fi)));
}

QString OscillogramDescription1(const QStringList &curves, const Scales &scales)
{
    // The time unit of the scale label, spoken in Cyrillic.
    QString unit;
    switch (scales.unitCode) {
    case -9:
        unit = QStringLiteral("нс");
        break;
    case -6:
        unit = QStringLiteral("мкс");
        break;
    case -3:
        unit = QStringLiteral("мс");
        break;
    default:
        unit = QStringLiteral("с");
        break;
    }
    return QStringLiteral("Осциллограмма: %1, шаг по напряжению %2 В, по времени %3 %4")
        .arg(curves.join(QStringLiteral("; ")), sig::NumberToText(scales.voltStep), sig::NumberToText(scales.timeStep),
            unit);
}

} // namespace stend1
