/*
 * Turns the box into the axis-aligned box that encloses it in world space.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

namespace engine {

PhysicsShape BoxCollider::WorldShape() const {
    const Transform& t = *transform();
    Vector3 scaled = Vector3::Scale(size, t.lossyScale());
    glm::vec3 half = glm::abs(scaled.glm()) * 0.5f;
    glm::mat3 turn = glm::mat3_cast(t.rotation().glm());
    // Each world axis spans the rotated box's extent along it.
    glm::vec3 extents(0.0f);
    // Column by column, each local axis adds its reach: a unit cube turned 45 degrees gets 0.71
    // instead of 0.5 on two axes.
    for (int column = 0; column < 3; ++column) extents += glm::abs(turn[column]) * half[column];
    return PhysicsShape::Box(t.TransformPoint(center), Vector3(extents));
}

}  // namespace engine
