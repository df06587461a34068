/*
 * Supplies the random numbers of the exercises: start() picks a keyed generator or a clock-seeded
 * one, and random() draws from it unless a replacement source is set.
 */
#include "toolkit/teaching/exercises.h"

#include <chrono>
#include <utility>

namespace tk {

void Exercises::randomize()
{
    // Otherwise random() would go on preferring the previous variant's generator to the one seeded
    // here.
    m_exerciseGenerator.reset();
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    m_generator.seed(static_cast<std::uint64_t>(now));
}

Exercise Exercises::start(Check check)
{
    const Exercise exercise = m_lab.nextExercise(check);
    if (exercise.underVariant())
        m_exerciseGenerator.emplace(exercise.variant, static_cast<int>(check), exercise.number);
    else
        randomize();
    return exercise;
}

int Exercises::random(int n)
{
    if (n <= 0)
        return 0;
    if (m_randomSource) {
        const int v = m_randomSource(n);
        return (v >= 0 && v < n) ? v : 0;
    }
    if (m_exerciseGenerator)
        return m_exerciseGenerator->below(n);
    std::uniform_int_distribution<int> dist(0, n - 1);
    return dist(m_generator);
}

sig::Draw Exercises::draw()
{
    // Captures this, so the object must outlive the returned function.
    return [this](int n) { return random(n); };
}

void Exercises::setRandomSource(RandomSource source)
{
    m_randomSource = std::move(source);
}

} // namespace tk
