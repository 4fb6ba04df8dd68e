#pragma once
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/ControllerColliderHit.h"

namespace engine {

// Which sides of a character controller touched something during its last move.
enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }

// An upright capsule that the game walks with Move and SimpleMove. It is not moved by forces;
// it slides along solid colliders and rests on the ground plane or a collider's top, keeping
// `skinWidth` away from them. It counts as a body for trigger events.
class CharacterController : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    float slopeLimit = 45.0f;  // degrees; steeper contacts are sides, not ground
    float stepOffset = 0.3f;   // kept for the game; moves do not climb steps
    float skinWidth = 0.08f;
    float minMoveDistance = 0.001f;

    // Touched ground during the last move.
    bool isGrounded() const { return (flags & CollisionFlags::Below) != CollisionFlags::None; }
    CollisionFlags collisionFlags() const { return flags; }
    // How far the last move went, per second of frame time.
    Vector3 velocity() const { return lastVelocity; }

    // Moves by `motion` (world units), stopped and deflected by what it runs into; each collider
    // touched gets one OnControllerColliderHit to the controller's object.
    CollisionFlags Move(const Vector3& motion);
    // Moves at `speed` (units per second, its y ignored) for this frame's time, with gravity
    // building up while off the ground. Returns whether it is grounded.
    bool SimpleMove(const Vector3& speed);

    PhysicsShape WorldShape() const override;

private:
    friend class PhysicsWorld;
    void SendHits();

    CollisionFlags flags = CollisionFlags::None;
    Vector3 lastVelocity;
    float fallSpeed = 0.0f;
    std::vector<ControllerColliderHit> hits;  // of the move in progress; reused
};

}  // namespace engine
