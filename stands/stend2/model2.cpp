#include "stands/stend2/model2.h"

#include "signal/harmonics.h"

namespace stend2 {

void Model2::reset()
{
    DemoActive2 = false;
    ExamActive2 = false;
    BuildStep = 1;
}

void Model2::storeFirst(const Signal2 &s)
{
    Um1 = s.Um;
    F1 = s.F;
    fi1 = s.fi;
}

void Model2::storeSecond(const Signal2 &s)
{
    Um2 = s.Um;
    F2 = s.F;
    fi2 = s.fi;
}

void Model2::recordRun()
{
    ShownRun = { PlotMode, first(), second(), ExamActive2 };
}

std::optional<QString> Model2::CheckInputs2(const Signal2 &read1, const Signal2 &read2)
{
    storeFirst(read1);
    if (auto message = CheckSignal2(1, read1))
        return message;
    VoltStep = sig::AxisStep(Um1);
    if (PlotMode == 1)
        return std::nullopt;

    storeSecond(read2);
    if (auto message = CheckSignal2(2, read2))
        return message;
    if (sig::AxisStep(Um2) > sig::AxisStep(Um1))
        VoltStep = sig::AxisStep(Um2);
    return std::nullopt;
}

std::optional<QString> Model2::buildFirst(const Signal2 &read1)
{
    PlotMode = 1;
    if (auto message = CheckInputs2(read1, {}))
        return message;
    if (ExamActive2) {
        // The hidden signal, kept as the second one, is traced beside the
        // student's answer on the scale of the larger of the two.
        PlotMode = 2;
        VoltStep = VoltStepFor2(Um1, Um2);
    }
    return std::nullopt;
}

std::optional<QString> Model2::buildBoth(const Signal2 &read1, const Signal2 &read2)
{
    PlotMode = 2;
    return CheckInputs2(read1, read2);
}

void Model2::startRun()
{
    BuildStep = 1;
    recordRun();
}

TickDrawing2 Model2::tickDrawing() const
{
    const int n = BuildStep;
    TickDrawing2 d;
    d.firstRed = PlotMode == 0;
    d.firstFrom = CurvePoint2(first(), VoltStep, n - 1);
    d.firstTo = CurvePoint2(first(), VoltStep, n);
    d.firstTip = VectorTip2(first(), VoltStep, n);
    if (PlotMode == 2) {
        d.second = true;
        d.secondFrom = CurvePoint2(second(), VoltStep, n - 1);
        d.secondTo = CurvePoint2(second(), VoltStep, n);
        d.secondTip = VectorTip2(second(), VoltStep, n);
    }
    return d;
}

AfterTick2 Model2::advance()
{
    ++BuildStep;
    if (BuildStep <= kTicksPerRun)
        return AfterTick2::Running;
    if (DemoActive2)
        return AfterTick2::DemonstrationStep;
    if (ExamActive2 && PlotMode != 0)
        return AfterTick2::AskSatisfied;
    return AfterTick2::Ended;
}

void Model2::startDemonstration()
{
    DemoActive2 = true;
}

std::optional<QString> Model2::demonstrationGo(bool firstOnly, const Signal2 &read1, const Signal2 &read2)
{
    PlotMode = firstOnly ? 1 : 2;
    return CheckInputs2(read1, read2);
}

bool Model2::demonstrationStep(bool firstOnly, const Steps2 &steps1, const Steps2 &steps2)
{
    if (firstOnly) {
        PlotMode = 1;
    } else {
        PlotMode = 2;
        storeSecond(Stepped2(second(), steps2.dUm, steps2.dF, steps2.dfi));
    }
    storeFirst(Stepped2(first(), steps1.dUm, steps1.dF, steps1.dfi));
    if (!InRange2(first()) || (PlotMode == 2 && !InRange2(second())))
        return false;
    VoltStep = VoltStepFor2(Um1, PlotMode == 2 ? std::optional<double>(Um2) : std::nullopt);
    return true;
}

void Model2::startCheck(int drawUm, int drawF, int drawFi)
{
    ExamActive2 = true;
    PlotMode = 0;
    storeSecond(HiddenSignal2(drawUm, drawF, drawFi));
    VoltStep = sig::AxisStep(Um2);
    storeFirst(second());
    recordRun();
}

QString Model2::periodText() const
{
    return PeriodText2(F2);
}

QString Model2::shiftText() const
{
    return ShiftText2(fi2, F2);
}

bool Model2::answerSatisfied(bool yes)
{
    if (yes)
        reset();
    return yes;
}

} // namespace stend2
