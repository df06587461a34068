#pragma once

// The lab work of one run of the program: the student's name and group for
// the report, and the variant (1..99) whose exercises the knowledge checks
// set. Nothing of it is stored: the next student on a shared lab machine
// starts with none.
//
// Without a variant each knowledge check draws its exercise from the clock.
// Under a variant the draws of a check come from a generator seeded by the
// variant, the check and the number of the exercise within the run (1, 2, 3
// ... for each new start of that check), so the teacher's answer key can
// name them in advance (toolkit/teaching/exercises.h).

#include <QString>

#include <map>

namespace tk {

// A knowledge check's number (toolkit/teaching/checks.h).
enum class Check : int;

// Which exercise a knowledge check runs: the variant and the exercise's
// number within the run, or none (both 0) without a variant.
struct Exercise {
    int variant = 0;
    int number = 0;

    bool underVariant() const { return variant > 0; }
    friend bool operator==(const Exercise &, const Exercise &) = default;
};

// «вариант 7, задание 2» in the program's language; empty without a variant.
QString exerciseText(const Exercise &exercise);

class LabWork {
public:
    static constexpr int kFirstVariant = 1;
    static constexpr int kLastVariant = 99;

    // 0: none.
    int variant() const { return m_variant; }
    // 0 (none) or kFirstVariant..kLastVariant; anything else is refused
    // (false) and changes nothing. A new variant numbers its exercises
    // from 1 again.
    bool setVariant(int variant);

    QString student() const { return m_student; }
    void setStudent(const QString &student) { m_student = student; }
    QString group() const { return m_group; }
    void setGroup(const QString &group) { m_group = group; }

    // Counts a new start of check: under a variant the next exercise
    // (1, 2, ...); without one, none. Every check is counted apart, under
    // its number, whatever checks the table holds.
    Exercise nextExercise(Check check);

private:
    int m_variant = 0;
    // The exercises started under the variant, by check.
    std::map<Check, int> m_exercisesStarted;
    QString m_student;
    QString m_group;
};

} // namespace tk
