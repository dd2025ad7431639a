#pragma once

#include <cstdint>
#include <random>

namespace kaede {

// The random numbers of the random play mode: uniform in [0, 1), from the same fixed seed at every
// start, so that two runs choose the same sequence of songs.
class RandomSource {
public:
    static constexpr std::uint64_t kSeed = 20040229;

    RandomSource() : m_engine(kSeed) {}
    double next();

private:
    std::mt19937_64 m_engine;
};

} // namespace kaede
