#pragma once

// The knowledge checks as one table: a row per check, with all the program
// knows of it. The program's rows are the stands' (stands/checks.h): each
// stand starts its exercises by its row's number, the lab work counts the
// exercises of each check apart (toolkit/teaching/labwork.h), the teacher's answer
// key draws every row's exercises as the windows do (app/answerkey.h), and a
// stand's window opens the help at its check's section.
//
// A new check is a row and the window that runs it (docs/architecture.md).

#include "signal/exercisedraws.h"
#include "toolkit/teaching/helptopic.h"

#include <QString>

#include <functional>
#include <vector>

namespace tk {

// A check's number. It is part of the variants' keys
// (signal/exercisedraws.h): a check keeps its number for good, and a new
// check takes the next free one.
enum class Check : int {};

// What one exercise of a check sets, as the check uses it.
struct CheckValues {
    // The hidden values: volts, hertz, degrees.
    double Um = 0;
    double F = 0;
    double fi = 0;
    // The period and the time shift as the check's fields show them; empty
    // where it shows none.
    QString T;
    QString dT;
    // What the student must find, Um·cos φ and Um·sin φ, as the check
    // writes them; empty where it asks for no such thing.
    QString Uma;
    QString Ump;
};

struct CheckRow {
    Check id;
    // The name, as a Russian source text («Стенд 3, часть 1») marked for
    // translation under the context "tk::Checks" (QT_TRANSLATE_NOOP).
    const char *name;
    // One exercise from the draws given, drawn exactly as the window does.
    std::function<CheckValues(const sig::Draw &draw)> draw;
    // The object name of the window that runs the check.
    const char *window;
    // The help's section on it.
    HelpTopic topic;

    // The name in the program's language.
    QString shownName() const;
};

using CheckTable = std::vector<CheckRow>;

// The row of the check numbered id; null when table has none.
const CheckRow *findCheck(const CheckTable &table, Check id);

} // namespace tk
