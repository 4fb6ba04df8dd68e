/*
 * Builds the world-space ball as a capsule whose two ends coincide; radius 0.5 under scale (1, -3,
 * 2) gives a radius of 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

PhysicsShape SphereCollider::WorldShape() const {
    const Transform& t = *transform();
    Vector3 s = t.lossyScale();
    float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    Vector3 c = t.TransformPoint(center);
    return PhysicsShape::Capsule(c, c, radius * scale);
}

}  // namespace engine
