/*
 * Holds the run's variant and numbers the starts of each check under it.
 */
#include "toolkit/teaching/labwork.h"

#include "toolkit/teaching/checks.h"

#include <QCoreApplication>

namespace tk {

QString exerciseText(const Exercise &exercise)
{
    if (!exercise.underVariant())
        return {};
    return QCoreApplication::translate("tk::LabWork", "вариант %1, задание %2")
        .arg(exercise.variant)
        .arg(exercise.number);
}

bool LabWork::setVariant(int variant)
{
    if (variant != 0 && (variant < kFirstVariant || variant > kLastVariant))
        return false;
    // Choosing the same variant again keeps the counts.
    if (variant != m_variant) {
        m_variant = variant;
        m_exercisesStarted.clear();
    }
    return true;
}

Exercise LabWork::nextExercise(Check check)
{
    if (m_variant == 0)
        return {};
    // A check missing from the map counts from 0, so under variant 7 its first start gives {7, 1}.
    return { m_variant, ++m_exercisesStarted[check] };
}

} // namespace tk
