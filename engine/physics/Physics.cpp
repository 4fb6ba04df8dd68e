/*
 * Gives static access to the PhysicsWorld module of the running engine: settings are read from it
 * and written straight to it, and queries are passed on with their arguments. No state is kept
 * here, so a setting changed through this class is the world's own.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
// Looked up on each call, so no reference to the module is held between calls.
PhysicsWorld& World() { return Runtime::Get().Module<PhysicsWorld>(); }
}  // namespace

Vector3 Physics::gravity() { return World().gravity; }
void Physics::SetGravity(const Vector3& value) { World().gravity = value; }
bool Physics::queriesHitTriggers() { return World().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool value) { World().queriesHitTriggers = value; }

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction query) {
    return World().Raycast(ray, hit, maxDistance, layerMask, query);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction query) {
    return World().Raycast(Ray(origin, direction), hit, maxDistance, layerMask, query);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction query) {
    // The world's query needs somewhere to write its hit; this form reports only whether there was
    // one.
    RaycastHit ignored;
    return World().Raycast(ray, ignored, maxDistance, layerMask, query);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask, QueryTriggerInteraction query) {
    std::vector<Collider*> found;
    World().OverlapSphere(position, radius, layerMask, query, &found);
    return found;
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask, QueryTriggerInteraction query) {
    // With no list passed, the world stops at the first match instead of collecting them all.
    return World().OverlapSphere(position, radius, layerMask, query);
}

}  // namespace engine
