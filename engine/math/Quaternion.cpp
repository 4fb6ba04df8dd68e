/*
 * Builds, combines and compares rotations, taking and returning angles in degrees while glm does
 * the quaternion arithmetic in radians. Euler is composed from AngleAxis turns and eulerAngles
 * reads the same axis order back, so the two must change together. RotateTowards measures the gap
 * with Angle and covers a share of it with Slerp.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {
constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;

// The fmod result keeps the sign of its input, so -90 becomes 270. A tiny negative such as -1e-9
// rounds to exactly 360 after the addition, hence the last test, which returns 0.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // The rightmost factor acts on a vector first, so swapping factors changes the rotation.
    return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) * AngleAxis(zDeg, Vector3::forward());
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    Vector3 unit = axis.normalized();
    // An axis no longer than 1e-5 normalizes to zero and has no direction to turn about.
    if (unit.sqrMagnitude() == 0.0f) return identity();
    return Quaternion(glm::angleAxis(degrees * kDegToRad, unit.glm()));
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 z = forward.normalized();
    if (z.sqrMagnitude() == 0.0f) return identity();
    Vector3 x = Vector3::Cross(up, z).normalized();
    // When `up` is parallel to the view direction the first cross product vanishes. Looking along
    // +y with the default up gives x = (-1, 0, 0) here, so the result's up is +z.
    if (x.sqrMagnitude() == 0.0f) x = Vector3::Cross(Vector3::forward(), z).normalized();
    if (x.sqrMagnitude() == 0.0f) x = Vector3::right();
    Vector3 y = Vector3::Cross(z, x);
    glm::mat3 basis(x.glm(), y.glm(), z.glm());
    return Quaternion(glm::normalize(glm::quat_cast(basis)));
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    // Since `t` is clamped, the result stays between `a` and `b`; glm takes the shorter arc.
    return Quaternion(glm::slerp(a.glm(), b.glm(), std::clamp(t, 0.0f, 1.0f)));
}

Quaternion Quaternion::Inverse(const Quaternion& q) { return Quaternion(glm::inverse(q.glm())); }

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped; the cap keeps
    // acos within its domain.
    float dot = std::min(std::fabs(glm::dot(a.glm(), b.glm())), 1.0f);
    // Gaps below about 0.16 degrees count as 0, the same threshold as operator==.
    return dot > 0.999999f ? 0.0f : std::acos(dot) * 2.0f * kRadToDeg;
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3; a negative limit is clamped by Slerp and
    // stays at `from`.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler's z-x-y order: read the rotation matrix of q = qy * qx * qz. Worked in
    // double, so that y and z stay right up to a hair from x = +-90, where they are ill-conditioned.
    glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    double cosX = std::hypot(m[0][1], m[1][1]);
    // cosX is never negative, so x falls in [-90, 90] before wrapping. Euler(100, 0, 0) therefore
    // reads back as (80, 180, 180), the same rotation in other angles.
    double ex = std::atan2(-m[2][1], cosX), ey, ez;
    if (cosX > 1e-9) {
        ey = std::atan2(m[2][0], m[2][2]);
        ez = std::atan2(m[0][1], m[1][1]);
    } else {  // gimbal lock: only y and z together are known; z is taken as 0
        ey = std::atan2(-m[0][2], m[0][0]);
        ez = 0.0;
    }
    return {Wrap360(static_cast<float>(ex * kRadToDeg)), Wrap360(static_cast<float>(ey * kRadToDeg)),
            Wrap360(static_cast<float>(ez * kRadToDeg))};
}

Quaternion Quaternion::operator*(const Quaternion& o) const { return Quaternion(glm() * o.glm()); }
Vector3 Quaternion::operator*(const Vector3& v) const { return Vector3(glm() * v.glm()); }
bool Quaternion::operator==(const Quaternion& o) const { return std::fabs(glm::dot(glm(), o.glm())) > 0.999999f; }

}  // namespace engine
