/*
 * Connects each knowledge check with the model that makes its exercises. A draw function builds a
 * fresh model, starts its check with the given draw and copies the results into the slots of
 * CheckValues, whose order is the same for all stands. The table stores these functions beside the
 * check's number, name, window and help topic, and row finds an entry by number.
 */
#include "stands/checks.h"

#include "stands/stend1/model1.h"
#include "stands/stend2/model2.h"
#include "stands/stend3/calc2.h"
#include "stands/stend3/part1model.h"
#include "stands/stend3/part2model.h"
#include "stands/stend3/plots3.h"

#include <QCoreApplication>

#include <stdexcept>

namespace checks {

namespace {

tk::CheckValues drawStand1(const sig::Draw &draw)
{
    stend1::Model1 model;
    model.startCheck(draw);
    // The values are read only after startCheck has run on this model. The last two slots stay
    // empty here.
    return { model.ExamUm1(), model.ExamF1(), model.ExamFi1(), model.periodText(), model.shiftText(), {}, {} };
}

tk::CheckValues drawStand2(const sig::Draw &draw)
{
    stend2::Model2 model;
    model.startCheck(draw);
    return { model.Um2(), model.F2(), model.fi2(), model.periodText(), model.shiftText(), {}, {} };
}

// Stand 3's voltage is always the 50 Hz of the mains.
tk::CheckValues drawStand3PartOne(const sig::Draw &draw)
{
    stend3::PartOne part;
    part.startCheck(draw);
    return { part.Um1(), stend3::kFrequency, part.fi1(), part.periodText(), part.shiftText(), {}, {} };
}

tk::CheckValues drawStand3PartTwo(const sig::Draw &draw)
{
    stend3::PartTwo part;
    part.startCheck(draw);
    // This part leaves period and shift empty and fills the last two slots instead, computed from
    // the same amplitude and phase that it returns.
    return { part.Um1(), stend3::kFrequency, part.fi1(), {}, {},
        stend3::ResultText2(stend3::Result2::UmCos, part.Um1(), part.fi1()),
        stend3::ResultText2(stend3::Result2::UmSin, part.Um1(), part.fi1()) };
}

} // namespace

const tk::CheckTable &table()
{
    // Built on the first call and kept until the program ends, so references to its rows stay
    // valid. The names are only marked for translation and remain source text here. Both parts of
    // stand 3 share one window name, so only the number identifies a check.
    static const tk::CheckTable rows = {
        { Stand1, QT_TRANSLATE_NOOP("tk::Checks", "Стенд 1"), drawStand1, "Form_stend1", tk::HelpTopic::Stand1 },
        { Stand2, QT_TRANSLATE_NOOP("tk::Checks", "Стенд 2"), drawStand2, "Form_stend2", tk::HelpTopic::Stand2 },
        { Stand3PartOne, QT_TRANSLATE_NOOP("tk::Checks", "Стенд 3, часть 1"), drawStand3PartOne, "Form_stend3",
            tk::HelpTopic::Stand3Part1 },
        { Stand3PartTwo, QT_TRANSLATE_NOOP("tk::Checks", "Стенд 3, часть 2"), drawStand3PartTwo, "Form_stend3",
            tk::HelpTopic::Stand3Part2 },
    };
    return rows;
}

const tk::CheckRow &row(tk::Check id)
{
    const tk::CheckRow *found = tk::findCheck(table(), id);
    if (!found)
        throw std::out_of_range("no knowledge check of that number");
    return *found;
}

} // namespace checks
