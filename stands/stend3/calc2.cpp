#include "stands/stend3/calc2.h"

#include "stands/stend3/plots3.h"

#include "signal/harmonics.h"
#include "signal/numbertext.h"
#include "signal/range.h"
#include "toolkit/teaching/fieldrules.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include <QCoreApplication>

namespace stend3 {

namespace {

using F = Field2;

// The table is written in the blocks the student sees: a carry of one text
// from a source field into a blank (source blue, blank blue and filled,
// source white, blank white), and a result worked out from two operands
// (operands blue, result blue and written, operands white, result white).
class TableBuilder {
public:
    explicit TableBuilder(std::uint32_t first)
        : m_number(first)
    {
    }

    TableBuilder &state(State2 s)
    {
        s.number = m_number++;
        m_states.push_back(s);
        return *this;
    }
    TableBuilder &carry(Field2 from, Field2 to, Flow2 last = Flow2::Next)
    {
        state({ .blue = { from } });
        state({ .blue = { to }, .carryFrom = from });
        state({ .white = { from } });
        return state({ .white = { to }, .flow = last });
    }
    TableBuilder &compute(Field2 a, Field2 b, Field2 to, Result2 result, Flow2 last)
    {
        state({ .blue = { a, b } });
        state({ .blue = { to }, .result = result });
        state({ .white = { a, b } });
        return state({ .white = { to }, .flow = last });
    }
    std::vector<State2> take() { return std::move(m_states); }

private:
    std::uint32_t m_number;
    std::vector<State2> m_states;
};

std::vector<State2> BuildTable2()
{
    TableBuilder t(kFirstState2);
    // 10: the inputs of a calculation from Um and φ lose their mark.
    t.state({ .white = { F::fi4, F::Um4 }, .flow = Flow2::HandOver });
    // 11-22: line 5, Uma = Um·cos φ.
    t.carry(F::Um4, F::Um5).carry(F::fi4, F::fi5).compute(F::fi5, F::Um5, F::Uma5, Result2::UmCos, Flow2::NextInDemo);
    // 23-34: line 6, Ump = Um·sin φ.
    t.carry(F::Um4, F::Um6).carry(F::fi4, F::fi6).compute(F::fi6, F::Um6, F::Ump6, Result2::UmSin, Flow2::EndOfLine6);
    // 35-37: the projections and the vector.
    t.state({ .plot = Plot2::ProjectionUmp });
    t.state({ .plot = Plot2::ProjectionUma });
    t.state({ .plot = Plot2::Vector, .flow = Flow2::NextInDemo });
    // 38-45: line 1, the algebraic form.
    t.carry(F::Uma5, F::Uma1).carry(F::Ump6, F::Ump1, Flow2::NextInDemo);
    // 46-57: line 2, Um.
    t.carry(F::Uma1, F::Uma2).carry(F::Ump1, F::Ump2).compute(F::Uma2, F::Ump2, F::Um2, Result2::Um, Flow2::NextInDemo);
    // 58-69: line 3, φ.
    t.carry(F::Uma1, F::Uma3).carry(F::Ump1, F::Ump3).compute(F::Uma3, F::Ump3, F::fi3, Result2::Fi, Flow2::EndOfLine3);
    // 70: the inputs of a calculation from Uma and Ump lose their mark.
    t.state({ .white = { F::Uma1, F::Ump1 }, .flow = Flow2::HandOver });
    // 71: the time curve.
    t.state({ .plot = Plot2::Curve, .flow = Flow2::NextInDemo });
    // 72-79: line 4, the exponential form.
    t.carry(F::Um2, F::Um4).carry(F::fi3, F::fi4, Flow2::EndOfLine4);
    return t.take();
}

const std::vector<State2> &Table2()
{
    static const std::vector<State2> table = BuildTable2();
    return table;
}

bool AmplitudeOutOfRange(double Um)
{
    return !sig::kAmplitudeRange.contains(Um);
}

bool PhaseOutOfRange(double fi)
{
    return !sig::kPhaseRange.contains(fi);
}

double StoredDouble(long double value)
{
    return static_cast<double>(
        std::clamp(value, -static_cast<long double>(DBL_MAX), static_cast<long double>(DBL_MAX)));
}

} // namespace

const State2 *FindState2(std::uint32_t number)
{
    const std::vector<State2> &table = Table2();
    if (number < kFirstState2 || number > kLastState2)
        return nullptr;
    return &table[number - kFirstState2];
}

Successor2 SuccessorOf2(const State2 &state, bool demo, CalcMode2 direction)
{
    const Successor2 next { Action2::Continue, state.number + 1 };
    switch (state.flow) {
    case Flow2::Next:
        return next;
    case Flow2::NextInDemo:
        return demo ? next : Successor2 { Action2::Stop };
    case Flow2::HandOver:
        return { demo ? Action2::HandOver : Action2::Halt };
    case Flow2::EndOfLine6:
        if (direction == CalcMode2::FromAlgebraic)
            return { demo ? Action2::HandOver : Action2::Finish };
        return demo ? next : Successor2 { Action2::Stop };
    case Flow2::EndOfLine3:
        if (direction == CalcMode2::FromExponential)
            return { demo ? Action2::HandOver : Action2::Finish };
        return demo ? Successor2 { Action2::Continue, 71 } : Successor2 { Action2::Stop };
    case Flow2::EndOfLine4:
        return demo ? Successor2 { Action2::Continue, 11 } : Successor2 { Action2::Stop };
    }
    return { Action2::Halt };
}

StepRow2 StepRowOf2(std::uint32_t calcStep)
{
    struct Row {
        Read2 read;
        std::uint32_t after;
        std::uint32_t first;
    };
    static constexpr Row rows[] = {
        { Read2::Direction1, 2, 11 },
        { Read2::None, 3, 23 },
        { Read2::None, 4, 35 },
        { Read2::None, 5, 38 },
        { Read2::None, 6, 46 },
        { Read2::None, 6, 58 },
        { Read2::Direction2, 8, 46 },
        { Read2::None, 9, 58 },
        { Read2::None, 10, 71 },
        { Read2::None, 11, 72 },
        { Read2::None, 12, 11 },
        { Read2::None, 12, 23 },
    };
    if (calcStep < 1 || calcStep > std::size(rows))
        return {};
    const Row &r = rows[calcStep - 1];
    return { true, r.read, r.after, r.first };
}

namespace {

// The texts of this stand, under one translation context.
struct Tr3 {
    Q_DECLARE_TR_FUNCTIONS(stend3)
};

} // namespace

QString PromptMessage2()
{
    return Tr3::tr(
        "Введите исходные значения параметров в поля, помеченые цветом, и нажмите \"Следующий шаг рассчетов.\"");
}

QString BadParametersMessage2()
{
    return Tr3::tr("Вы ввели некорректные параметры.");
}

QString CalcDoneMessage2()
{
    return Tr3::tr("Расчет закончен.");
}

QString DemoDoneMessage2()
{
    return Tr3::tr("Демонстрация завершена.");
}

Reading2 ReadDirection1(const QString &UmText, const QString &fiText)
{
    const tk::CheckedFields read = tk::checkFields({ { UmText, tk::amplitudeRule() }, { fiText, tk::phaseRule() } });
    return { read.values[0], read.values[1], read.message.value_or(QString()) };
}

Reading2 ReadDirection2(const QString &UmaText, const QString &UmpText)
{
    const long double Uma = sig::TextToNumberDef(UmaText, 10000000);
    const long double Ump = sig::TextToNumberDef(UmpText, 10000000);
    // The extended format holds the squares of any double, so nothing
    // overflows on the way; the argument needs no division at all.
    Reading2 r;
    r.Um = StoredDouble(std::sqrt(Uma * Uma + Ump * Ump));
    r.fi = static_cast<double>(std::atan2(Ump, Uma) * 180 / kPi);
    if (AmplitudeOutOfRange(r.Um) || PhaseOutOfRange(r.fi))
        r.message = BadParametersMessage2();
    return r;
}

QString ResultText2(Result2 result, double Um1, double fi1)
{
    const long double angle = static_cast<long double>(fi1) * kPi / 180;
    switch (result) {
    case Result2::Um:
        return sig::NumberToText(Um1);
    case Result2::Fi:
        return sig::NumberToText(fi1);
    case Result2::UmCos:
        return sig::NumberToText(Um1 * std::cos(angle));
    case Result2::UmSin:
        return sig::NumberToText(Um1 * std::sin(angle));
    case Result2::None:
        break;
    }
    return {};
}

const std::array<Example2, 3> &DemoExamples2()
{
    // 4 + j·6.9282 is 8·exp(j·60°) to the digits shown; the demonstration
    // gives the values just below, which the fields show as 8 and 60.
    static const std::array<Example2, 3> examples { {
        { CalcMode2::FromExponential, F::Um4, F::fi4, QStringLiteral("5"), QStringLiteral("30"), 5, 30 },
        { CalcMode2::FromExponential, F::Um4, F::fi4, QStringLiteral("9"), QStringLiteral("45"), 9, 45 },
        { CalcMode2::FromAlgebraic, F::Uma1, F::Ump1, QStringLiteral("4"), QStringLiteral("6.9282"),
            std::nextafter(8.0, 0.0), std::nextafter(60.0, 0.0) },
    } };
    return examples;
}

const Phase2 *FindPhase2(std::uint32_t number)
{
    static constexpr Phase2 phases[] = {
        { .example = 1, .firstState = 10 },
        { .firstState = 11 },
        { .wait = true, .clearFields = true, .example = 2, .firstState = 10 },
        { .firstState = 11 },
        { .wait = true, .redrawAxes = true, .clearFields = true, .example = 3, .firstState = 70 },
        { .firstState = 46 },
        { .finish = true },
    };
    if (number < 1 || number > std::size(phases))
        return nullptr;
    return &phases[number - 1];
}

QPoint AnswerEnd2(double Uma, double Ump, double step)
{
    constexpr long double kFar = 1 << 20; // far beyond the surface, far below the int range
    long double dx = static_cast<long double>(Uma) * 25 / step;
    long double dy = static_cast<long double>(Ump) * 25 / step;
    const long double reach = std::max(std::fabs(dx), std::fabs(dy));
    if (reach > kFar) {
        dx = dx / reach * kFar;
        dy = dy / reach * kFar;
    }
    return { sig::PixelRound(110 + dx), sig::PixelRound(135 - dy) };
}

} // namespace stend3
