/*
 * Collects forces between steps and turns them into motion. AddForce and AddTorque sum into
 * pending rates, which are scaled by the step's length, and kicks, which apply whole. Integrate
 * adds both to the velocities, applies drag and the spin limit, clears what was pending and moves
 * the transform with the velocities just computed.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
constexpr float kMinimumMass = 1e-7f;

// Keeps the divisor above zero, so a mass of 0 or less gives a huge but finite acceleration for
// ordinary forces.
float SafeMass(float mass) { return std::max(mass, kMinimumMass); }

// Per axis; a zero moment locks the axis.
Vector3 DivideByInertia(const Vector3& v, const Vector3& inertia) {
    auto divide = [](float value, float moment) { return moment > 0 ? value / moment : 0.0f; };
    return {divide(v.x, inertia.x), divide(v.y, inertia.y), divide(v.z, inertia.z)};
}
}  // namespace

Vector3 Rigidbody::worldCenterOfMass() const { return transform()->TransformPoint(centerOfMass); }

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force: linearRate += force / SafeMass(mass); break;
        case ForceMode::Acceleration: linearRate += force; break;
        case ForceMode::Impulse: linearKick += force / SafeMass(mass); break;
        case ForceMode::VelocityChange: linearKick += force; break;
    }
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    AddForce(force, mode);
    AddTorque(Vector3::Cross(position - worldCenterOfMass(), force), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force: angularRate += DivideByInertia(torque, inertiaTensor); break;
        case ForceMode::Acceleration: angularRate += torque; break;
        case ForceMode::Impulse: angularKick += DivideByInertia(torque, inertiaTensor); break;
        case ForceMode::VelocityChange: angularKick += torque; break;
    }
}

void Rigidbody::OnEnable() { Runtime::Get().Module<PhysicsWorld>().Add(*this); }

void Rigidbody::OnDisable() {
    // Current() may be null, and then there is no world to leave.
    if (Runtime* runtime = Runtime::Current(); runtime && registered) runtime->Module<PhysicsWorld>().Remove(*this);
}

void Rigidbody::Integrate(float dt, const Vector3& gravity) {
    if (isKinematic) {
        velocity = angularVelocity = Vector3::zero();
        ClearPending();
        return;
    }
    // With mass 2 and dt 0.02, a Force of 10 adds 0.1 to the velocity, while an Impulse of 10 adds
    // 5.
    velocity += ((useGravity ? gravity : Vector3::zero()) + linearRate) * dt + linearKick;
    // The factor stays above 0 and at most 1, so even a huge drag slows the body without reversing
    // it; drag 1 at dt 0.02 gives about 0.98.
    velocity *= 1.0f / (1.0f + std::max(drag, 0.0f) * dt);
    angularVelocity += angularRate * dt + angularKick;
    angularVelocity *= 1.0f / (1.0f + std::max(angularDrag, 0.0f) * dt);
    if (float spin = angularVelocity.magnitude(); spin > maxAngularVelocity) angularVelocity *= maxAngularVelocity / spin;
    ClearPending();

    Transform& t = *transform();
    t.SetPosition(t.position() + velocity * dt);
    // The axis is the velocity divided by its length, so a body at rest must skip this.
    if (float spin = angularVelocity.magnitude(); spin > 0)
        t.SetRotation(Quaternion::AngleAxis(spin * dt * Mathf::Rad2Deg, angularVelocity / spin) * t.rotation());
}

void Rigidbody::ClearPending() { linearRate = linearKick = angularRate = angularKick = Vector3::zero(); }

}  // namespace engine
