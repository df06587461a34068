#include "stands/stend2/vectors2.h"

#include "signal/fperror.h"
#include "signal/harmonics.h"
#include "signal/numbertext.h"
#include "toolkit/texts.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace stend2 {

namespace {

// The texts of this stand, under one translation context.
struct Texts2 {
    Q_DECLARE_TR_FUNCTIONS(stend2)
};

} // namespace

QString RangeMessage2(int k)
{
    // The whole sentences, since a translation names the quantity and puts
    // the unit after the bounds.
    static const char *const texts[6] = {
        QT_TRANSLATE_NOOP("stend2",
            "Вы неправильно ввели количество вольт в функции U1. Это значение должно быть в интервале от %1 до %2"),
        QT_TRANSLATE_NOOP("stend2",
            "Вы неправильно ввели количество герц в функции U1. Это значение должно быть в интервале от %1 до %2"),
        QT_TRANSLATE_NOOP("stend2",
            "Вы неправильно ввели количество градусов в функции U1. Это значение должно быть в интервале от %1 до %2"),
        QT_TRANSLATE_NOOP("stend2",
            "Вы неправильно ввели количество вольт в функции U2. Это значение должно быть в интервале от %1 до %2"),
        QT_TRANSLATE_NOOP("stend2",
            "Вы неправильно ввели количество герц в функции U2. Это значение должно быть в интервале от %1 до %2"),
        QT_TRANSLATE_NOOP("stend2",
            "Вы неправильно ввели количество градусов в функции U2. Это значение должно быть в интервале от %1 до %2"),
    };
    const sig::Range ranges[3] = { sig::kAmplitudeRange, kFrequencyRange2, sig::kPhaseRange };
    return tk::rangeMessage(Texts2::tr(texts[k]), ranges[k % 3]);
}

QString ExamStartMessage2()
{
    return Texts2::tr("Проверьте себя, по готовому графику определите его параметры, и постройте свой график. "
                      "Посмотрите насколько Ваш график отличается от исходного.");
}

double TickTime2(int n)
{
    return static_cast<double>(static_cast<long double>(n) * 0.04L);
}

int VoltPixels2(double u, double voltStep)
{
    return sig::PixelRound(static_cast<long double>(u) * kPixelsPerVoltStep / voltStep);
}

QPoint CurvePoint2(const Signal2 &s, double voltStep, int n)
{
    const double u = sig::HarmonicValue(TickTime2(n), s.Um, s.F, s.fi);
    return QPoint(kOriginX + n, kOriginY - VoltPixels2(u, voltStep));
}

QPoint VectorTip2(const Signal2 &s, double voltStep, int n)
{
    const double t = TickTime2(n);
    const double u = sig::HarmonicValue(t, s.Um, s.F, s.fi);
    // The horizontal component is the same harmonic a quarter period ahead.
    const double h = sig::HarmonicValue(t, s.Um, s.F, s.fi + 90);
    return QPoint(kCentreX + VoltPixels2(h, voltStep), kCentreY - VoltPixels2(u, voltStep));
}

double TimeAt2(int x)
{
    return static_cast<double>(static_cast<long double>(x - kOriginX) * 0.04L);
}

double VoltAt2(int y, double voltStep)
{
    return static_cast<double>(static_cast<long double>(kOriginY - y) * voltStep / kPixelsPerVoltStep);
}

QPointF TimePlotPixelOf2(double t, double u, double voltStep)
{
    return QPointF(static_cast<double>(kOriginX + t / 0.04L),
        static_cast<double>(kOriginY - static_cast<long double>(u) * kPixelsPerVoltStep / voltStep));
}

QPointF VectorAt2(QPoint tip, double voltStep)
{
    const sig::Polar p = sig::PolarOf(static_cast<long double>(tip.x() - kCentreX) * voltStep / kPixelsPerVoltStep,
        static_cast<long double>(kCentreY - tip.y()) * voltStep / kPixelsPerVoltStep);
    return QPointF(static_cast<double>(p.degrees), static_cast<double>(p.length));
}

QPointF VectorPixelOf2(double degrees, double length, double voltStep)
{
    const sig::Offset o = sig::OffsetOf(degrees, static_cast<long double>(length) * kPixelsPerVoltStep / voltStep);
    return QPointF(static_cast<double>(kCentreX + o.right), static_cast<double>(kCentreY - o.up));
}

std::vector<tk::PlotArea> CursorAreas2(double voltStep)
{
    tk::PlotArea vectors;
    vectors.kind = tk::PlotArea::Kind::Vector;
    vectors.rect = kVectorArea;
    vectors.name = QStringLiteral("векторная диаграмма");
    vectors.valueAt = [voltStep](QPoint p) { return VectorAt2(p, voltStep); };
    vectors.pixelOf = [voltStep](QPointF v) { return VectorPixelOf2(v.x(), v.y(), voltStep); };

    tk::PlotArea time;
    time.kind = tk::PlotArea::Kind::Time;
    time.rect = kTimeArea;
    time.name = QStringLiteral("график напряжений");
    time.timeUnitCode = 0;
    time.valueAt = [voltStep](QPoint p) { return QPointF(TimeAt2(p.x()), VoltAt2(p.y(), voltStep)); };
    time.pixelOf = [voltStep](QPointF v) { return TimePlotPixelOf2(v.x(), v.y(), voltStep); };
    return { vectors, time };
}

std::vector<tk::Segment> TimeTicks2()
{
    std::vector<tk::Segment> ticks;
    for (int i = 1; i <= 11; ++i) {
        if (i == 2)
            continue; // the origin carries the "0" of both axes
        const int x = 50 * i + 220;
        ticks.push_back({ QPoint(x, 132), QPoint(x, 138) });
    }
    return ticks;
}

std::vector<tk::Label> TimeLabels2()
{
    std::vector<tk::Label> labels;
    for (int i = 1; i <= 11; ++i) {
        if (i == 2)
            continue;
        labels.push_back({ QPoint(50 * i + 217, 140), sig::NumberToText(2 * (i - 2)) });
    }
    return labels;
}

std::vector<tk::Segment> VoltTicks2()
{
    std::vector<tk::Segment> ticks;
    for (int i = 0; i <= 8; ++i) {
        if (i == 4)
            continue;
        const int y = 25 * i + 35;
        ticks.push_back({ QPoint(317, y), QPoint(323, y) });
    }
    return ticks;
}

std::vector<tk::Label> VoltLabels2(double voltStep)
{
    std::vector<tk::Label> labels;
    for (int i = 0; i <= 8; ++i) {
        if (i == 4)
            continue;
        const long double value = static_cast<long double>(4 - i) * voltStep;
        labels.push_back({ QPoint(297, 25 * i + 30), sig::NumberToText(value) });
    }
    return labels;
}

std::vector<tk::Label> AngleLabels2()
{
    return {
        { QPoint(120, 5), QStringLiteral("90°") },
        { QPoint(200, 140), QStringLiteral("0°") },
        { QPoint(5, 140), QStringLiteral("180°") },
        { QPoint(120, 250), QStringLiteral("270°") },
    };
}

bool AmplitudeInRange2(double Um)
{
    return sig::kAmplitudeRange.contains(Um);
}

bool FrequencyInRange2(double F)
{
    return kFrequencyRange2.contains(F);
}

bool PhaseInRange2(double fi)
{
    return sig::kPhaseRange.contains(fi);
}

bool InRange2(const Signal2 &s)
{
    return AmplitudeInRange2(s.Um) && FrequencyInRange2(s.F) && PhaseInRange2(s.fi);
}

std::optional<QString> CheckSignal2(int signal, const Signal2 &s)
{
    const int first = signal == 2 ? 3 : 0;
    if (!AmplitudeInRange2(s.Um))
        return RangeMessage2(first);
    if (!FrequencyInRange2(s.F))
        return RangeMessage2(first + 1);
    if (!PhaseInRange2(s.fi))
        return RangeMessage2(first + 2);
    return std::nullopt;
}

double VoltStepFor2(double UmFirst, std::optional<double> UmSecond)
{
    if (UmSecond && *UmSecond > UmFirst)
        return sig::AxisStep(*UmSecond);
    return sig::AxisStep(UmFirst);
}

Signal2 Stepped2(const Signal2 &s, double dUm, double dF, double dfi)
{
    return { sig::Stepped(s.Um, dUm), sig::Stepped(s.F, dF), sig::Stepped(s.fi, dfi) };
}

QString PeriodText2(double F)
{
    return sig::NumberToText(sig::CheckedResult(sig::CheckedDivide(1, F)));
}

QString ShiftText2(double fi, double F)
{
    return sig::NumberToText(sig::CheckedResult(sig::CheckedDivide(fi, 360 * static_cast<long double>(F))));
}

Signal2 HiddenSignal2(int drawUm, int drawF, int drawFi)
{
    return { 1.0 + drawUm, static_cast<double>((625 + drawF) / 10000.0L), static_cast<double>(drawFi) };
}

namespace {

QString SignalText(const char *name, const Signal2 &s)
{
    return QStringLiteral("%1(t) = %2 · sin(2π · %3 · t + %4°)")
        .arg(QLatin1String(name), sig::NumberToText(s.Um), sig::NumberToText(s.F), sig::NumberToText(s.fi));
}

} // namespace

QString PlotDescription2(int plotMode, const Signal2 &first, const Signal2 &second, double voltStep, bool secondHidden)
{
    const QString scale = Texts2::tr("; %1 В на деление").arg(sig::NumberToText(voltStep));
    if (plotMode == 0)
        return Texts2::tr("Кривая и вектор загаданного сигнала, красные") + scale;
    QString text = Texts2::tr("Кривая и вектор %1, синие").arg(SignalText("U1", first));
    if (plotMode == 2 && secondHidden)
        text += Texts2::tr("; кривая и вектор загаданного сигнала, красные");
    else if (plotMode == 2)
        text += Texts2::tr("; кривая и вектор %1, красные").arg(SignalText("U2", second));
    return text + scale;
}

QString EmptyPlotDescription2()
{
    return Texts2::tr("Пустые графики: слева векторная диаграмма, справа напряжение от времени, %1 В на деление")
        .arg(sig::NumberToText(kResetVoltStep));
}

QString HiddenSignalHeader2()
{
    return Texts2::tr("U(t) задания (параметры скрыты), В");
}

QString SignalHeader2(const QString &name, const Signal2 &s)
{
    const QString phase
        = s.fi < 0 ? QStringLiteral(" − ") + sig::NumberToText(-s.fi) : QStringLiteral(" + ") + sig::NumberToText(s.fi);
    return Texts2::tr("%1(t) = %2·sin(2·π·%3·t%4°), В")
        .arg(name, sig::NumberToText(s.Um), sig::NumberToText(s.F), phase);
}

tk::PlotData ShownData2(const ShownRun2 &run, int buildStep)
{
    tk::PlotData data;
    // Tick n draws the segment from column n - 1 to column n.
    const int rows = std::min(buildStep, kTicksPerRun + 1);
    if (rows < 2)
        return data;
    data.seconds.reserve(size_t(rows));
    for (int n = 0; n < rows; ++n)
        data.seconds.push_back(TickTime2(n));
    auto column = [&](const QString &header, const Signal2 &s) {
        tk::PlotColumn c { header, {} };
        c.values.reserve(size_t(rows));
        for (const double t : data.seconds)
            c.values.push_back(sig::HarmonicValue(t, s.Um, s.F, s.fi));
        data.columns.push_back(std::move(c));
    };
    if (run.plotMode == 0) {
        column(HiddenSignalHeader2(), run.first);
        return data;
    }
    column(SignalHeader2(QStringLiteral("U1"), run.first), run.first);
    if (run.plotMode == 2)
        column(run.exam ? HiddenSignalHeader2() : SignalHeader2(QStringLiteral("U2"), run.second), run.second);
    return data;
}

} // namespace stend2
