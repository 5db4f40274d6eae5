// Random: the engine's one seedable random source.
#pragma once

#include <cstdint>
#include <random>

namespace wa {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed) : gen_(seed) {}
    void seed(std::uint64_t s) { gen_.seed(s); }

    // Uniform integer in [lo, hi], both bounds included. lo > hi returns lo.
    int rangeInclusive(int lo, int hi) {
        if (hi <= lo) return lo;
        return std::uniform_int_distribution<int>(lo, hi)(gen_);
    }
    // Uniform integer in [lo, hi); an empty range returns lo.
    int rangeExclusive(int lo, int hi) {
        if (hi - 1 <= lo) return lo;
        return std::uniform_int_distribution<int>(lo, hi - 1)(gen_);
    }
    // Uniform real in the closed range [lo, hi].
    float rangeClosed(float lo, float hi) {
        if (hi <= lo) return lo;
        // Map 0..max of the generator onto [lo, hi] so both ends are reachable.
        auto u = static_cast<double>(gen_() - std::mt19937_64::min()) /
                 static_cast<double>(std::mt19937_64::max() - std::mt19937_64::min());
        return static_cast<float>(lo + (hi - lo) * u);
    }
    // Uniform real in [0, 1].
    float value() { return rangeClosed(0.f, 1.f); }

private:
    std::mt19937_64 gen_;
};

} // namespace wa
