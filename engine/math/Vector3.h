/*
 * Provides the 3D float value type that the rotation, navigation and physics-box code exchange.
 * Arithmetic is componentwise and returns new vectors, while conversion to and from glm happens at
 * the edges of the calls that need it. The named directions fix the axes: +x is right, +y is up
 * and +z is forward.
 */
#pragma once
#include <glm/vec3.hpp>

namespace engine {

// A 3D vector with the operations the game calls; glm does the arithmetic.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Explicit, so that a glm result becomes a Vector3 only where the code says so.
    explicit Vector3(const glm::vec3& v) : x(v.x), y(v.y), z(v.z) {}
    glm::vec3 glm() const { return {x, y, z}; }

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }

    float magnitude() const;
    // Cheaper than magnitude for comparisons, provided the limit is squared too: 1e-10 stands for
    // a length of 1e-5.
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Returns zero for a length of 1e-5 or less.
    Vector3 normalized() const;

    static float Distance(const Vector3& a, const Vector3& b);
    static float Dot(const Vector3& a, const Vector3& b);
    static Vector3 Cross(const Vector3& a, const Vector3& b);
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);  // t clamped to [0, 1]
    // `t` outside [0, 1] extrapolates: 2 lands as far beyond `b` as `b` is from `a`.
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
    // Moves at most `maxDelta` and stops at `target`; a negative `maxDelta` moves away from it.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
    static Vector3 Scale(const Vector3& a, const Vector3& b);
    static float Angle(const Vector3& from, const Vector3& to);  // degrees

    Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // `s` must not be zero; the callers that divide by a length test it first.
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    // Equal when closer than 1e-5, as the original engine compared vectors.
    bool operator==(const Vector3& o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
};

// Lets the scalar stand on the left, which a member operator cannot do.
inline Vector3 operator*(float s, const Vector3& v) { return v * s; }

}  // namespace engine
