#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {
namespace {
std::mt19937& Generator() {
    static std::mt19937 generator(0);
    return generator;
}

// Uniform in [0, 1), from 24 random bits so that every value is exact in a float.
double Unit() { return (Generator()() >> 8) * (1.0 / 16777216.0); }
}  // namespace

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (minInclusive == maxExclusive) return minInclusive;
    // The span is taken in 64 bits so that extreme bounds do not overflow.
    std::int64_t span = static_cast<std::int64_t>(maxExclusive) - minInclusive;
    std::uint64_t magnitude = static_cast<std::uint64_t>(span < 0 ? -span : span);
    std::uint64_t draw = static_cast<std::uint64_t>(Unit() * static_cast<double>(magnitude));
    if (draw >= magnitude) draw = magnitude - 1;
    return static_cast<int>(span > 0 ? minInclusive + static_cast<std::int64_t>(draw)
                                     : minInclusive - static_cast<std::int64_t>(draw));
}

float Random::Range(float minInclusive, float maxInclusive) {
    // Both ends reachable: 2^24 + 1 evenly spaced values between them.
    double t = (Generator()() % 16777217u) / 16777216.0;
    return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * t);
}

float Random::value() { return Range(0.0f, 1.0f); }

Vector2 Random::insideUnitCircle() {
    float angle = Range(0.0f, 6.2831853f);
    float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::onUnitSphere() {
    float z = Range(-1.0f, 1.0f);
    float angle = Range(0.0f, 6.2831853f);
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

}  // namespace engine
