#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, scaled with the object.
class BoxCollider : public Collider {
public:
    Vector3 size = Vector3::one();

    PhysicsShape WorldShape() const override;
};

}  // namespace engine
