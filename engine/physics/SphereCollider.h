#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A ball of `radius` around `center`; the radius grows with the object's largest scale.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    PhysicsShape WorldShape() const override;
};

}  // namespace engine
