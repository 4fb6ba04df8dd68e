#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Ref.h"
#include "engine/core/RuntimeModule.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class CharacterController;
class Collider;
class Rigidbody;

// The physics of the running engine (Runtime::Module<PhysicsWorld>()): the colliders and
// bodies now in play. After each fixed step's FixedUpdate calls it moves the bodies, then
// sends the trigger events of that step:
// - a pair raises events when at least one side is a trigger and at least one side belongs to
//   a rigid body (kinematic too) or is a character controller; never two colliders of one
//   object or of one body;
// - OnTriggerEnter on the first step they overlap, OnTriggerStay on each later one,
//   OnTriggerExit on the first step they no longer do (or no longer qualify);
// - as in the original engine, a collider that leaves the world (disabled, deactivated,
//   destroyed) drops its pairs without any exit, and enters afresh when it comes back;
// - each side's object gets the call with the other collider, and so does the object of its
//   rigid body when that is another one; pairs go in the order their colliders joined.
class PhysicsWorld : public RuntimeModule {
public:
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    // A solid plane under everything, for controllers and falling bodies (not for queries).
    bool hasGround = true;
    float groundHeight = 0.0f;

    void OnAfterFixedStep() override;

    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction query) const;
    // Whether a collider touches the sphere; with `found`, appends all that do, in joining order.
    bool OverlapSphere(const Vector3& position, float radius, int layerMask, QueryTriggerInteraction query,
                       std::vector<Collider*>* found = nullptr) const;
    // Where a controller now at `from` ends after asking for `motion`; sets its flags and hits.
    Vector3 SlideController(CharacterController& controller, const Vector3& from, const Vector3& motion) const;

    // Calls `call` on each component of `object` (disabled ones too); a call that throws is
    // logged and the others still run.
    template <class F>
    static void Send(GameObject& object, const char* hook, F&& call);

private:
    friend class Collider;
    friend class Rigidbody;

    // A collider as seen during one step.
    struct Entry {
        Collider* collider;
        std::uint64_t serial;
        PhysicsShape shape;
        Bounds bounds;
        Rigidbody* rigidbody;  // the body it belongs to, or null
        bool hasBody;          // belongs to a rigid body or is a controller
    };
    enum class Phase { Enter, Stay, Exit };
    struct Pair {
        std::uint64_t first, second;  // serials, first < second
        Ref<Collider> a, b;
        Phase phase = Phase::Stay;
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    void Compact();
    void CollectEntries();
    void RestBodies();
    void FindPairs();
    void DiffPairs();
    void SendEvents();
    void Deliver(const Pair& pair, bool firstSide) const;
    bool Sees(const Collider& collider, int layerMask, QueryTriggerInteraction query) const;
    static bool StillIn(const Pair& pair);

    std::vector<Ref<Collider>> colliders;  // in the order they joined; null slots until compacted
    std::vector<Ref<Rigidbody>> bodies;
    std::vector<Entry> entries;
    std::vector<Pair> touching, found, events;  // reused from step to step
    std::uint64_t nextSerial = 1;
};

template <class F>
void PhysicsWorld::Send(GameObject& object, const char* hook, F&& call) {
    Ref<GameObject> alive(&object);
    for (std::size_t i = 0; alive && i < object.components().size(); ++i) {
        Component* component = object.components()[i].get();
        if (component && !component->IsDestroyPending()) Guard(hook, [&] { call(*component); });
    }
}

}  // namespace engine
