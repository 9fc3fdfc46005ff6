/*
 * Turns a seed into a repeatable stream of 32-bit numbers: each draw reads the four state words
 * and advances them, and the float and ranged forms are built on that draw.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}
}  // namespace

void Random::Seed(std::uint32_t seed) {
    // splitmix32 spreads the seed over the state, so that no seed leaves it all zero.
    std::uint32_t z = seed;
    for (auto& word : s) {
        z += 0x9E3779B9u;
        std::uint32_t x = z;
        x = (x ^ (x >> 16)) * 0x85EBCA6Bu;
        x = (x ^ (x >> 13)) * 0xC2B2AE35u;
        word = x ^ (x >> 16);
    }
    // An all-zero state would yield 0 forever.
    if ((s[0] | s[1] | s[2] | s[3]) == 0)
        s[0] = 1;
}

std::uint32_t Random::NextUInt() {
    const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

float Random::Value() {
    // The top 24 bits fit a float exactly, so both 0 and 1 can come out.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1);
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // Taken in 64 bits, as max - min can overflow an int. Range(-2, 3) has span 5, so remainders 0
    // to 4 give -2 to 2.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextUInt() % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

Random& Random::Looks() {
    static Random looks;
    return looks;
}

}  // namespace engine
