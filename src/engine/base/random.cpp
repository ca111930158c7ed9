/*
 * Implements a generator with 64 bits of state and two shared instances of it. Every kind of draw
 * takes exactly one Next, so equal seeds and equal calls give equal sequences.
 */
#include "engine/base/random.h"

#include <bit>
#include <random>

namespace luminars {

namespace {

uint64_t Entropy()
{
    std::random_device device;
    return static_cast<uint64_t>(device()) << 32 | device();
}

} // namespace

RandomGenerator::RandomGenerator(uint64_t seed)
{
    Next();
    state += seed;
    Next();
}

uint32_t RandomGenerator::Next()
{
    const uint64_t old = state;
    state = old * 6364136223846793005ULL + 1442695040888963407ULL;
    // The top five bits of the old state choose the rotation, 0 to 31.
    return std::rotr(static_cast<uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

float RandomGenerator::Value()
{
    // A float holds 24 bits exactly, so the result cannot round up to 1.
    return static_cast<float>(Next() >> 8) * 0x1p-24f;
}

int RandomGenerator::Range(int min, int max)
{
    const int64_t width = static_cast<int64_t>(max) - min;
    // Scales the draw to 0 up to |width| - 1: Range(5, 2) has width -3 and gives 5, 4 or 3.
    const auto offset = static_cast<int64_t>(Next() * static_cast<uint64_t>(std::abs(width)) >> 32);
    return static_cast<int>(width < 0 ? min - offset : min + offset);
}

float RandomGenerator::Range(float min, float max)
{
    return min + (max - min) * Value();
}

void Random::Seed(uint64_t seed)
{
    Shared() = RandomGenerator(seed);
    Cosmetic() = RandomGenerator(~seed);
}

RandomGenerator& Random::Shared()
{
    static RandomGenerator generator(Entropy());
    return generator;
}

RandomGenerator& Random::Cosmetic()
{
    static RandomGenerator generator(Entropy());
    return generator;
}

} // namespace luminars
