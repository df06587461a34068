#pragma once

// The exercises of the knowledge checks in one run: which exercise a new
// start of a check is (the lab work's variant and its count of that check's
// starts, toolkit/teaching/labwork.h) and the draws of that exercise. Under a variant
// the draws come from the exercise's own generator (signal/exercisedraws.h),
// so the teacher's answer key can name them in advance; without one, from a
// generator seeded from the clock.
//
// The services hand it to the windows (toolkit/features/services.h); the answer key
// makes one of its own for each variant, without a window or a box.

#include "signal/exercisedraws.h"
#include "toolkit/teaching/labwork.h"

#include <functional>
#include <optional>
#include <random>

namespace tk {

// Gets n and returns the draw, 0..n-1.
using RandomSource = std::function<int(int n)>;

class Exercises {
public:
    // The student, group and variant of this run.
    LabWork &lab() { return m_lab; }
    const LabWork &lab() const { return m_lab; }

    // Starts the draws of a new exercise of check: seeds the generator (from
    // the clock, or under a variant from the variant, the check and the
    // exercise's number) and says which exercise it is.
    Exercise start(Check check);

    // Uniform whole numbers 0..n-1: from the exercise's generator under a
    // variant, otherwise from a generator seeded by randomize().
    void randomize();
    int random(int n);
    // random() as a function for the models' draws.
    sig::Draw draw();
    // Replaces the generator, under a variant too (nullptr restores it).
    void setRandomSource(RandomSource source);

private:
    LabWork m_lab;
    RandomSource m_randomSource;
    std::mt19937_64 m_generator { 1 };
    // The draws of the exercise under way when it belongs to a variant.
    std::optional<sig::ExerciseGenerator> m_exerciseGenerator;
};

} // namespace tk
