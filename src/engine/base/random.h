#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace luminars {

// A small generator (PCG) that gives the same values on every machine. Copy it to save its state; assign to restore.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0);

    uint32_t Next();
    // From 0 up to, not including, 1.
    float Value();
    // The upper bound is left out; an empty range gives `min`. With reversed bounds it is `max` that is left out.
    int Range(int min, int max);
    float Range(float min, float max);

    // The list must not be empty.
    template <class List>
    decltype(auto) Pick(List&& list)
    {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    void Shuffle(List& list)
    {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
            std::swap(list[last], list[Range(0, last + 1)]);
    }

    bool operator==(const RandomGenerator&) const = default;

private:
    uint64_t state = 0;
};

// The game's generators. They start from the system's entropy unless seeded.
class Random {
public:
    static void Seed(uint64_t seed);

    // Decides everything that matters to the game.
    static RandomGenerator& Shared();
    // For what is only seen or heard, so that effects never change how a match goes.
    static RandomGenerator& Cosmetic();

    static float Value() { return Shared().Value(); }
    static int Range(int min, int max) { return Shared().Range(min, max); }
    static float Range(float min, float max) { return Shared().Range(min, max); }

    template <class List>
    static decltype(auto) Pick(List&& list)
    {
        return Shared().Pick(list);
    }

    template <class List>
    static void Shuffle(List& list)
    {
        Shared().Shuffle(list);
    }
};

} // namespace luminars
