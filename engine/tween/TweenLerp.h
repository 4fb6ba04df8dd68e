#pragma once
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Quaternion.h"

namespace engine {

// How a tweened value of type T lies between two ends: by + - and scaling by a float where T has
// them (floats, vectors), else by T::Lerp (colours). Specialise it for other types.
template <class T>
struct TweenLerp {
    static T Lerp(const T& a, const T& b, float t) {
        if constexpr (requires { T(a + (b - a) * t); }) {
            return a + (b - a) * t;
        } else {
            return T::Lerp(a, b, t);
        }
    }
};

// Counters round to the nearest integer, halves to even.
template <>
struct TweenLerp<int> {
    static int Lerp(int a, int b, float t) { return static_cast<int>(std::nearbyint(a + (double(b) - a) * t)); }
};

// Rotations take the shortest way.
template <>
struct TweenLerp<Quaternion> {
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) { return Quaternion(glm::slerp(a.glm(), b.glm(), t)); }
};

}  // namespace engine
