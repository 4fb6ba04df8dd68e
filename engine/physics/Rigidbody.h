#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

// How AddForce reads its vector: a force (N, over the step), an acceleration (over the step),
// an impulse (N s, at once) or a change of velocity (at once).
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

// A body the engine moves in fixed steps under gravity, forces and drag; its own colliders and
// those of its children belong to it. A kinematic body stays where the game puts it, ignores
// forces and has no velocity, but its colliders still raise trigger events. Solid colliders of
// a falling body rest on the ground plane and on solid colliders without a body.
class Rigidbody : public Component {
public:
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    Vector3 velocity;
    Vector3 angularVelocity;  // radians per second about world axes
    Vector3 centerOfMass;     // in the object's space; not derived from the colliders
    Vector3 inertiaTensor = Vector3::one();  // diagonal, taken on world axes
    float maxAngularVelocity = 7.0f;

    Vector3 worldCenterOfMass() const;
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // A force at a world point: the force, and the torque it makes about the centre of mass.
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    // One fixed step of `dt` seconds.
    void Integrate(float dt, const Vector3& gravity);
    void ClearPending();

    Vector3 linearRate, linearKick;    // pending acceleration and velocity change
    Vector3 angularRate, angularKick;  // the same, angular
    bool registered = false;
};

}  // namespace engine
