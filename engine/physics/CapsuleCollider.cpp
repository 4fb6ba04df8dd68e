/*
 * Places a capsule in the world as a segment between two cap centres plus a radius. The instance
 * method and outside callers share the static one.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

PhysicsShape CapsuleCollider::WorldShape() const { return WorldCapsule(*transform(), center, radius, height, direction); }

PhysicsShape CapsuleCollider::WorldCapsule(const Transform& transform, const Vector3& center, float radius, float height, int direction) {
    const int axis = std::clamp(direction, 0, 2);
    Vector3 s = transform.lossyScale();
    const float scales[3] = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    const float worldRadius = std::max(radius, 0.0f) * std::max(scales[(axis + 1) % 3], scales[(axis + 2) % 3]);
    // Half the segment, without the caps: height 2 and radius 0.5 leave 0.5. A height below the
    // diameter gives 0, a sphere.
    const float half = std::max(height * scales[axis] * 0.5f - worldRadius, 0.0f);
    const Vector3 local = axis == 0 ? Vector3::right() : axis == 1 ? Vector3::up() : Vector3::forward();
    const Vector3 along = transform.rotation() * local * half;
    const Vector3 c = transform.TransformPoint(center);
    return PhysicsShape::Capsule(c - along, c + along, worldRadius);
}

}  // namespace engine
