#pragma once

// Part two of stand 3 in the tests: its sixteen fields as one text or colour
// string, a step run to its end tick by tick, and the demonstration's wait.

#include "stands/stend3/calc2.h"
#include "tests/support/stend3_fixture.h"

namespace hstest {

// The part two fields in the order of partTwoFields(), by name.
inline QStringList partTwoNames()
{
    QStringList names;
    for (QLineEdit *e : partTwoFields())
        names << e->objectName();
    return names;
}

// The texts of the part two fields that are not empty, as "name=text" pairs.
inline QStringList partTwoTexts()
{
    QStringList out;
    for (QLineEdit *e : partTwoFields()) {
        if (!e->text().isEmpty())
            out << e->objectName() + u'=' + e->text();
    }
    return out;
}

// The part two fields that are blue.
inline QStringList partTwoBlue()
{
    QStringList out;
    for (QLineEdit *e : partTwoFields()) {
        if (colour(e) == stend3::kBlue)
            out << e->objectName();
    }
    return out;
}

// The part two fields that are neither white nor blue.
inline QStringList partTwoOddColours()
{
    QStringList out;
    for (QLineEdit *e : partTwoFields()) {
        if (colour(e) != stend3::kBlue && colour(e) != stend3::kWhite)
            out << e->objectName();
    }
    return out;
}

// Ticks the highlight timer until it stops; the number of ticks, or -1 when
// it does not stop.
inline int runHighlight(int limit = 200)
{
    int ticks = 0;
    while (tickMig()) {
        if (++ticks > limit)
            return -1;
    }
    return ticks;
}

// The end of the demonstration's wait, as the event loop delivers it.
inline bool tickWait()
{
    if (!window3()->Timer_Wait2->isActive())
        return false;
    window3()->Timer_Wait2Timer();
    return true;
}

inline bool anyStandTimerRuns()
{
    return window3()->Timer_Mig->isActive() || window3()->Timer_D1->isActive() || window3()->Timer_Mig2->isActive()
        || window3()->Timer_Wait2->isActive();
}

// The eight start buttons of both parts.
inline QList<QAbstractButton *> startButtons()
{
    const Controls3 *f = stand3();
    return { f->BitBtn1_Build1, f->BitBtn1_Build2, f->BitBtn1_Demonstration, f->BitBtn1_examination, f->BitBtn2_Build1,
        f->BitBtn2_Build2, f->BitBtn2_Demonstration, f->BitBtn2_Examination };
}

inline QStringList enabledStartButtons()
{
    QStringList out;
    for (QAbstractButton *b : startButtons()) {
        if (b->isEnabled())
            out << b->objectName();
    }
    return out;
}

} // namespace hstest
