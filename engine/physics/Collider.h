#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/PhysicsShape.h"

namespace engine {

class Rigidbody;

// Base of the colliders. An enabled collider on an active object is in the physics world:
// it answers queries, raises trigger events, and (unless `isTrigger`) is solid to character
// controllers and falling bodies. It joins when enabled and leaves when disabled, deactivated
// or destroyed.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vector3 center;  // offset of the shape in the object's space

    // World-space box around the shape.
    Bounds bounds() const { return WorldShape().bounds(); }
    // The nearest rigid body on this object or above it, or null.
    Rigidbody* attachedRigidbody() const;
    bool CompareTag(std::string_view tag) const;
    // The shape placed by the object's transform; rotated boxes become their axis-aligned bounds.
    virtual PhysicsShape WorldShape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    std::uint64_t serial = 0;  // this stay in the world; 0 while out of it
};

}  // namespace engine
