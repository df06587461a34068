#pragma once

// The draws of a knowledge check under a variant: the same numbers on every
// machine, build and standard library, so a teacher's answer key printed
// today names the exercise a student meets next year.
//
// The generator is PCG32 (O'Neill's XSH-RR output on a 64-bit linear
// congruential state) with its state and stream taken from SplitMix64 over
// the exercise's key; whole numbers 0..n-1 come from Lemire's
// multiply-and-shift with rejection, never from the standard distributions,
// whose algorithms differ between libraries. Every constant here is part of
// the published keys: changing one changes every variant's exercises.

#include <cstdint>
#include <functional>

namespace sig {

// Gets n and returns a whole number 0..n-1: the draws of one exercise, in
// the order its check takes them.
using Draw = std::function<int(int n)>;

// One step of SplitMix64 (Steele, Lea, Flood): advances state, returns the
// mixed value.
std::uint64_t SplitMix64(std::uint64_t &state);

class ExerciseGenerator {
public:
    // check: the knowledge check's number in the table of checks (0 stand 1,
    // 1 stand 2, 2 stand 3 part one, 3 stand 3 part two, and so on for the
    // checks to come); number: the exercise within the run, from 1.
    ExerciseGenerator(int variant, int check, int number);
    // PCG32 as its reference seeds it (pcg32_srandom_r), for checking the
    // generator against the published sequence.
    static ExerciseGenerator seeded(std::uint64_t initState, std::uint64_t sequence);

    // The next raw 32 bits.
    std::uint32_t next();
    // Uniform 0..n-1, without bias; 0 for n <= 0.
    int below(int n);

private:
    ExerciseGenerator() = default;
    void seed(std::uint64_t initState, std::uint64_t sequence);

    std::uint64_t m_state = 0;
    std::uint64_t m_increment = 1;
};

} // namespace sig
