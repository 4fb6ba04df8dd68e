#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class Transform;

// A capsule of total `height` along local axis `direction` (0 x, 1 y, 2 z) around `center`.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    PhysicsShape WorldShape() const override;

    // The capsule placed by `transform`: the height scales with the axis's scale, the radius
    // with the largest of the other two.
    static PhysicsShape WorldCapsule(const Transform& transform, const Vector3& center, float radius, float height, int direction);
};

}  // namespace engine
