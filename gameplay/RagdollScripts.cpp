/*
 * Flips two lists of body parts between physics and animation; each collider's isTrigger and each
 * body's isKinematic are the opposite of falling.
 */
#include "gameplay/RagdollScripts.h"

#include "engine/core/GameObject.h"

namespace game {

void RagdollScripts::OnRagdoll() { Switch(true); }

void RagdollScripts::OffRagdoll() { Switch(false); }

void RagdollScripts::Switch(bool falling) {
    for (const auto& collider : colliders)
        if (collider) collider->isTrigger = !falling;
    for (const auto& body : rigidbodies)
        if (body) body->isKinematic = !falling;
}

void RagdollScripts::FindRagdoll() {
    // Emptied first, so that a second call does not list the same parts twice.
    colliders.clear();
    rigidbodies.clear();
    for (engine::Collider* collider : gameObject()->GetComponentsInChildren<engine::Collider>(true)) colliders.emplace_back(collider);
    for (engine::Rigidbody* body : gameObject()->GetComponentsInChildren<engine::Rigidbody>(true)) rigidbodies.emplace_back(body);
    OffRagdoll();
}

}  // namespace game
