#pragma once

// The program's knowledge checks, one row each (toolkit/teaching/checks.h): the
// number, the name, the draw of one exercise as the check's model makes it,
// the window that runs it and the help's section on it. A stand starts its
// check's exercises by the number here and opens the help at its row's
// section; the teacher's answer key walks the table in its order.

#include "toolkit/teaching/checks.h"

namespace checks {

// The checks' numbers. They are part of the variants' keys
// (signal/exercisedraws.h): fixed for good.
inline constexpr tk::Check Stand1 { 0 };
inline constexpr tk::Check Stand2 { 1 };
inline constexpr tk::Check Stand3PartOne { 2 };
inline constexpr tk::Check Stand3PartTwo { 3 };

// Every check of the program, in the order of the answer key.
const tk::CheckTable &table();
// The row of one of them; an unknown number is a programming error
// (std::out_of_range).
const tk::CheckRow &row(tk::Check id);

} // namespace checks
