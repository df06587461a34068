#include "stands/stend3/part1model.h"

#include "signal/fperror.h"
#include "signal/numbertext.h"
#include "signal/range.h"
#include "toolkit/texts.h"
#include "toolkit/timer.h"

#include <QCoreApplication>

#include <array>

namespace stend3 {

namespace {

// The texts of this stand, under one translation context.
struct Tr3 {
    Q_DECLARE_TR_FUNCTIONS(stend3)
};

} // namespace

QString RangeMessage1(int k)
{
    // The whole sentences, since a translation names the quantity and puts
    // the unit after the bounds.
    static const char *const texts[4] = {
        QT_TRANSLATE_NOOP("stend3",
            "Вы неправильно ввели количество вольт в функции U1. Это значение должно быть в интервале от %1 до %2"),
        QT_TRANSLATE_NOOP("stend3",
            "Вы неправильно ввели количество градусов в функции U1. Это значение должно быть в интервале от %1 до %2"),
        QT_TRANSLATE_NOOP("stend3",
            "Вы неправильно ввели количество вольт в функции U2. Это значение должно быть в интервале от %1 до %2"),
        QT_TRANSLATE_NOOP("stend3",
            "Вы неправильно ввели количество градусов в функции U2. Это значение должно быть в интервале от %1 до %2"),
    };
    const sig::Range ranges[2] = { sig::kAmplitudeRange, sig::kPhaseRange };
    return tk::rangeMessage(Tr3::tr(texts[k]), ranges[k % 2]);
}

namespace {

bool InRange1(double Um, double fi)
{
    return sig::kAmplitudeRange.contains(Um) && sig::kPhaseRange.contains(fi);
}

// The first message of a signal (0 or 2 for U1 or U2), if any.
std::optional<QString> CheckSignal1(int first, double Um, double fi)
{
    if (!sig::kAmplitudeRange.contains(Um))
        return RangeMessage1(first);
    if (!sig::kPhaseRange.contains(fi))
        return RangeMessage1(first + 1);
    return std::nullopt;
}

} // namespace

PartOne::PartOne(QObject *owner)
    : Timer_Mig(new tk::Timer(250, owner))
    , Timer_D1(new tk::Timer(1000, owner))
{
    Timer_Mig->setObjectName(QStringLiteral("Timer_Mig"));
    Timer_D1->setObjectName(QStringLiteral("Timer_D1"));
}

void PartOne::reset()
{
    Part1ExamActive = false;
    DemoActive1 = false;
    ExamShown1 = false;
    Timer_D1->setEnabled(false);
    Timer_Mig->setEnabled(false);
}

std::optional<QString> PartOne::CheckPartOneInput(int signalCount, const PartOneInput &input)
{
    if (signalCount == 1 || signalCount == 2) {
        Um1 = sig::TextToNumberDef(input.Um1, kUnreadAmplitude1);
        fi1 = sig::TextToNumberDef(input.fi1, kUnreadPhase1);
    }
    if (auto message = CheckSignal1(0, Um1, fi1))
        return message;
    if (signalCount == 2) {
        Um2 = sig::TextToNumberDef(input.Um2, kUnreadAmplitude1);
        fi2 = sig::TextToNumberDef(input.fi2, kUnreadPhase1);
        if (auto message = CheckSignal1(2, Um2, fi2))
            return message;
    }
    return std::nullopt;
}

std::optional<QString> PartOne::build1(const PartOneInput &input)
{
    if (auto message = CheckPartOneInput(1, input))
        return message;
    HighlightStep = 1;
    Timer_Mig->setEnabled(true);
    return std::nullopt;
}

std::optional<QString> PartOne::build2(const PartOneInput &input)
{
    if (auto message = CheckPartOneInput(2, input))
        return message;
    startTransferOfBoth();
    return std::nullopt;
}

void PartOne::startTransferOfBoth()
{
    HighlightStep = 4;
    Timer_Mig->setEnabled(true);
}

Highlight1 PartOne::highlightTick()
{
    switch (HighlightStep) {
    case 1:
        HighlightStep = 2;
        return { .copyRows = 1 };
    case 2:
        HighlightStep = 3;
        return { .rightWhiteRows = 1 };
    case 3:
        Timer_Mig->setEnabled(false);
        return { .leftWhiteRows = 1, .ask = Part1ExamActive };
    case 4:
        HighlightStep = 5;
        return { .copyRows = 2 };
    case 5:
        HighlightStep = 6;
        return { .rightWhiteRows = 2 };
    case 6:
        Timer_Mig->setEnabled(false);
        return { .leftWhiteRows = 2 };
    default:
        return {};
    }
}

void PartOne::endHighlight()
{
    Timer_Mig->setEnabled(false);
}

std::optional<QString> PartOne::startDemonstration(const PartOneInput &input)
{
    if (auto message = CheckPartOneInput(2, input))
        return message;
    DemoActive1 = true;
    startTransferOfBoth();
    Timer_D1->setEnabled(true);
    return std::nullopt;
}

bool PartOne::demonstrationStep(const PartOneSteps &steps)
{
    Um1 = sig::Stepped(Um1, steps.dUm1);
    fi1 = sig::Stepped(fi1, steps.dfi1);
    Um2 = sig::Stepped(Um2, steps.dUm2);
    fi2 = sig::Stepped(fi2, steps.dfi2);
    if (!InRange1(Um1, fi1) || !InRange1(Um2, fi2)) {
        Timer_D1->setEnabled(false);
        return false;
    }
    startTransferOfBoth();
    return true;
}

void PartOne::pause(bool down)
{
    Timer_D1->setEnabled(!down);
}

void PartOne::startCheck(int drawUm, int drawFi)
{
    Part1ExamActive = true;
    ExamShown1 = true;
    Um2 = drawUm + 1;
    fi2 = drawFi;
    Um1 = Um2;
    fi1 = fi2;
}

QString PartOne::periodText() const
{
    return sig::NumberToText(0.02);
}

QString PartOne::shiftText() const
{
    // fi2/360 of the period 0.02 s.
    return sig::NumberToText(static_cast<sig::Extended>(fi2) / 18000);
}

} // namespace stend3
