/*
 * Computes lengths, products, interpolation and angles for 3D vectors, with glm supplying the dot
 * and cross products.
 */
#include "engine/math/Vector3.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace engine {

float Vector3::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector3 Vector3::normalized() const {
    float m = magnitude();
    // Callers can test for a zero result to detect a vector without a usable direction, as
    // Quaternion::LookRotation does.
    return m > 1e-5f ? *this / m : zero();
}

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
float Vector3::Dot(const Vector3& a, const Vector3& b) { return glm::dot(a.glm(), b.glm()); }
Vector3 Vector3::Cross(const Vector3& a, const Vector3& b) { return Vector3(glm::cross(a.glm(), b.glm())); }

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    Vector3 delta = target - current;
    float distance = delta.magnitude();
    // Returning `target` itself ends a series of steps exactly there, without overshoot. The zero
    // test matters when `maxDelta` is negative, where the first test fails and the division below
    // would be by zero.
    if (distance <= maxDelta || distance == 0.0f) return target;
    return current + delta / distance * maxDelta;
}

Vector3 Vector3::Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, for which acos returns NaN.
    float cosine = std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * 57.29578f;
}

}  // namespace engine
