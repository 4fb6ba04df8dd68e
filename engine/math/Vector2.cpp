/*
 * Computes 2D length, direction and interpolation.
 */
#include "engine/math/Vector2.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vector2::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector2 Vector2::normalized() const {
    float m = magnitude();
    // Vectors no longer than 1e-5 give zero instead of a division by almost nothing.
    return m > 1e-5f ? *this / m : zero();
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    // Clamping keeps the result between the endpoints.
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}

}  // namespace engine
