#include "signal/exercisedraws.h"

namespace sig {

std::uint64_t SplitMix64(std::uint64_t &state)
{
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

ExerciseGenerator::ExerciseGenerator(int variant, int check, int number)
{
    // Each field in its own bits, so no two exercises share a key.
    std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(variant)) << 32)
        | (static_cast<std::uint64_t>(static_cast<std::uint32_t>(check) & 0xFFFFu) << 16)
        | (static_cast<std::uint64_t>(static_cast<std::uint32_t>(number)) & 0xFFFFu);
    // Numbers beyond 65535 fold into the variant's bits rather than wrap
    // onto an earlier exercise of the same check.
    key ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(number) >> 16) << 48;
    std::uint64_t mix = key;
    const std::uint64_t initState = SplitMix64(mix);
    const std::uint64_t sequence = SplitMix64(mix);
    seed(initState, sequence);
}

ExerciseGenerator ExerciseGenerator::seeded(std::uint64_t initState, std::uint64_t sequence)
{
    ExerciseGenerator g;
    g.seed(initState, sequence);
    return g;
}

void ExerciseGenerator::seed(std::uint64_t initState, std::uint64_t sequence)
{
    // pcg32_srandom_r.
    m_state = 0;
    m_increment = (sequence << 1) | 1;
    next();
    m_state += initState;
    next();
}

std::uint32_t ExerciseGenerator::next()
{
    const std::uint64_t old = m_state;
    m_state = old * 6364136223846793005ULL + m_increment;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
    const auto rotation = static_cast<std::uint32_t>(old >> 59);
    return (xorShifted >> rotation) | (xorShifted << ((32 - rotation) & 31));
}

int ExerciseGenerator::below(int n)
{
    if (n <= 0)
        return 0;
    const auto range = static_cast<std::uint32_t>(n);
    std::uint64_t product = static_cast<std::uint64_t>(next()) * range;
    auto low = static_cast<std::uint32_t>(product);
    if (low < range) {
        // 2^32 mod range: the low products below it would favour small results.
        const std::uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(next()) * range;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(product >> 32);
}

} // namespace sig
