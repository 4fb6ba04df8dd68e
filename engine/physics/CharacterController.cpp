/*
 * Moves a capsule by asking the physics world to slide it, then reports what it touched. Move
 * resets the flags and hits, slides, derives the velocity and sends the hits; SimpleMove adds
 * gravity on top and relies on the flags of the move before.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

PhysicsShape CharacterController::WorldShape() const {
    return CapsuleCollider::WorldCapsule(*transform(), center, radius, height, 1);
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (!isActiveAndEnabled()) {
        Debug::LogError("CharacterController.Move called on inactive controller");
        return CollisionFlags::None;
    }
    Transform& t = *transform();
    const Vector3 from = t.position();
    // A move below minMoveDistance keeps these empty, so the controller is not grounded after it.
    flags = CollisionFlags::None;
    hits.clear();
    if (motion.magnitude() >= minMoveDistance) {
        PhysicsWorld& world = Runtime::Get().Module<PhysicsWorld>();
        t.SetPosition(world.SlideController(*this, from, motion));
    }
    const float dt = Time::deltaTime();
    // Taken from the distance really covered, not the one asked for.
    lastVelocity = dt > 0 ? (t.position() - from) / dt : Vector3::zero();
    SendHits();
    return flags;
}

void CharacterController::SendHits() {
    // By index: a hook may move the controller again, which refills the list.
    for (std::size_t i = 0; i < hits.size(); ++i) {
        // A copy, since a nested move clears the list while the hook still uses the hit.
        ControllerColliderHit hit = hits[i];
        if (!hit.collider || !gameObject()) continue;
        PhysicsWorld::Send(*gameObject(), "OnControllerColliderHit", [&](Component& c) { c.OnControllerColliderHit(hit); });
    }
    hits.clear();
}

bool CharacterController::SimpleMove(const Vector3& speed) {
    const float dt = Time::deltaTime();
    // Gravity is added even on the ground, to press the capsule down and find the floor again: at
    // -10 and 0.02 s, the speed is -0.2 and the step -0.004.
    if (isGrounded()) fallSpeed = 0.0f;
    fallSpeed += Runtime::Get().Module<PhysicsWorld>().gravity.y * dt;
    Move(Vector3(speed.x, fallSpeed, speed.z) * dt);
    return isGrounded();
}

}  // namespace engine
