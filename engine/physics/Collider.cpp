/*
 * Ties a collider's stay in the physics world to its enabled state, and looks up its body and tag
 * through its object.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const { return gameObject()->GetComponentInParent<Rigidbody>(); }

bool Collider::CompareTag(std::string_view tag) const { return gameObject()->CompareTag(tag); }

void Collider::OnEnable() { Runtime::Get().Module<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
    // A zero serial means the collider is not in the world, so there is nothing to remove.
    if (Runtime* runtime = Runtime::Current(); runtime && serial != 0) runtime->Module<PhysicsWorld>().Remove(*this);
}

}  // namespace engine
