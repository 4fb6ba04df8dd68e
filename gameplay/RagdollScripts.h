#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// The figure's ragdoll switch: its body parts fall under physics, or follow the animation again.
class RagdollScripts : public engine::Component {
public:
    std::vector<engine::Ref<engine::Collider>> colliders;
    std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;

    // Solid colliders and moving bodies: the body falls.
    void OnRagdoll();
    // Trigger colliders and kinematic bodies: back under animation.
    void OffRagdoll();
    // Collects the colliders and bodies of the object and its children, then switches the ragdoll off.
    void FindRagdoll();

private:
    void Switch(bool falling);
};

}  // namespace game
