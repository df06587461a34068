/*
 * Keeps the run's variant and counts the exercises started under it, separately for each check.
 */
#include "toolkit/labwork.h"

#include <QCoreApplication>

namespace tk {

QString exerciseText(const Exercise &exercise)
{
    if (!exercise.underVariant())
        return { };
    return QCoreApplication::translate("tk::LabWork", "вариант %1, задание %2")
        .arg(exercise.variant)
        .arg(exercise.number);
}

bool LabWork::setVariant(int variant)
{
    if (variant != 0 && (variant < kFirstVariant || variant > kLastVariant))
        return false;
    // Choosing the same variant again keeps the counts; a different one, 0 included, restarts
    // them, so the next exercise is number 1.
    if (variant != m_variant) {
        m_variant = variant;
        for (int &started : m_exercisesStarted)
            started = 0;
    }
    return true;
}

Exercise LabWork::nextExercise(Check check)
{
    if (m_variant == 0)
        return { };
    int &started = m_exercisesStarted[static_cast<int>(check)];
    ++started;
    return { m_variant, started };
}

} // namespace tk
