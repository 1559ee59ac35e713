#pragma once
// The filler's only source of chance: SplitMix64, spelled out here so that a seed gives the same
// game on every compiler and library (the standard distributions differ between libraries).
#include <cstddef>
#include <cstdint>

namespace orv::samplegame {

class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 … n-1; the slight bias of the modulo does not matter for filler.
    size_t Below(size_t n) { return n ? static_cast<size_t>(Next() % n) : 0; }
    // lo … hi, both included.
    int Between(int lo, int hi) { return lo + static_cast<int>(Below(static_cast<size_t>(hi - lo + 1))); }
    bool Percent(int chance) { return Below(100) < static_cast<size_t>(chance); }
    template <typename T, size_t N>
    const T& Pick(const T (&items)[N]) {
        return items[Below(N)];
    }

private:
    uint64_t state_;
};

// A seed of its own for one part of the game, so that parts do not shift when another changes.
inline uint64_t MixSeed(uint64_t seed, uint64_t part) { return Random(seed ^ (part * 0xD1B54A32D192ED03ull)).Next(); }

}  // namespace orv::samplegame
