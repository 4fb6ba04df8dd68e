/*
 * Runs the fixed physics step and answers queries and controller moves. A step works through
 * shared lists: bodies move, entries take a snapshot of the colliders, bodies are pushed out of
 * solids, and the overlapping pairs are compared with those of the step before to make events. A
 * serial marks one stay of a collider in the world, with 0 meaning outside it; pairs remember
 * serials, so a collider that left and came back is not taken for the old one. Queries and
 * controller moves read the live colliders, not the snapshot.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
constexpr int kSlidePasses = 4;
constexpr float kContactTolerance = 1e-4f;

// The smallest move of `box` out of `solid`, or zero when they do not overlap.
Vector3 PushOutOf(const Bounds& box, const Bounds& solid) {
    Vector3 lo = box.min(), hi = box.max(), slo = solid.min(), shi = solid.max();
    const float overlap[3] = {std::min(hi.x, shi.x) - std::max(lo.x, slo.x), std::min(hi.y, shi.y) - std::max(lo.y, slo.y),
                              std::min(hi.z, shi.z) - std::max(lo.z, slo.z)};
    // Picks the axis with the least overlap and pushes toward the side where the box's centre
    // lies. Overlaps of 0.5, 0.1 and 2 choose y: +0.1 when the box's centre is level or higher,
    // otherwise -0.1.
    int axis = 0;
    for (int i = 0; i < 3; ++i) {
        if (overlap[i] <= 0) return Vector3::zero();
        if (overlap[i] < overlap[axis]) axis = i;
    }
    const float gap[3] = {box.center.x - solid.center.x, box.center.y - solid.center.y, box.center.z - solid.center.z};
    const float amount = gap[axis] >= 0 ? overlap[axis] : -overlap[axis];
    return {axis == 0 ? amount : 0.0f, axis == 1 ? amount : 0.0f, axis == 2 ? amount : 0.0f};
}

// A push stops the velocity that went against it.
void StopAgainst(Vector3& velocity, const Vector3& push) {
    // Axes are handled apart, so sliding goes on: an upward push turns velocity (2,-5,0) into
    // (2,0,0).
    if (push.x * velocity.x < 0) velocity.x = 0;
    if (push.y * velocity.y < 0) velocity.y = 0;
    if (push.z * velocity.z < 0) velocity.z = 0;
}

CollisionFlags SideOf(const Vector3& normal, float groundCosine) {
    // The cosine comes from the slope limit: at 45 degrees it is about 0.707, so a normal with y =
    // 0.8 is ground and one with y = 0.5 is a side.
    if (normal.y >= groundCosine) return CollisionFlags::Below;
    if (normal.y <= -groundCosine) return CollisionFlags::Above;
    return CollisionFlags::Sides;
}
}  // namespace

// ---------------------------------------------------------------- membership

void PhysicsWorld::Add(Collider& collider) {
    // A serial other than 0 means the collider is already in. Serials only grow and new slots go
    // to the end, so the list stays sorted by serial, which the merge in DiffPairs relies on.
    if (collider.serial != 0) return;
    collider.serial = nextSerial++;
    colliders.emplace_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    collider.serial = 0;  // its pairs no longer match: dropped without exit
    // The slot is emptied rather than erased, so the other slots keep their positions; Compact
    // drops it at the next step.
    for (auto& slot : colliders)
        if (slot.get() == &collider) slot = nullptr;
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body.registered) return;
    body.registered = true;
    bodies.emplace_back(&body);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    body.registered = false;
    for (auto& slot : bodies)
        if (slot.get() == &body) slot = nullptr;
}

void PhysicsWorld::Compact() {
    std::erase_if(colliders, [](const Ref<Collider>& c) { return !c; });
    std::erase_if(bodies, [](const Ref<Rigidbody>& b) { return !b; });
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::OnAfterFixedStep() {
    // The order matters: entries must be collected after the bodies have moved, resting corrects
    // both bodies and entries before pairs are sought, and events go out last, when the pair lists
    // are complete and user code may add or remove colliders.
    Compact();
    const float dt = Time::fixedDeltaTime();
    for (auto& ref : bodies)
        if (Rigidbody* body = ref.get(); body && body->registered) body->Integrate(dt, gravity);
    CollectEntries();
    RestBodies();
    FindPairs();
    DiffPairs();
    SendEvents();
}

void PhysicsWorld::CollectEntries() {
    entries.clear();
    for (const auto& ref : colliders) {
        Collider* collider = ref.get();
        if (!collider || collider->serial == 0) continue;
        Entry entry{collider, collider->serial, collider->WorldShape(), {}, collider->attachedRigidbody(), false};
        entry.bounds = entry.shape.bounds();
        // A controller counts as having a body even when its rigidbody is null, so the two fields
        // are not interchangeable.
        entry.hasBody = entry.rigidbody || dynamic_cast<CharacterController*>(collider);
        entries.push_back(entry);
    }
}

void PhysicsWorld::RestBodies() {
    for (const auto& ref : bodies) {
        Rigidbody* body = ref.get();
        if (!body || !body->registered || body->isKinematic) continue;
        bool solid = false;
        Bounds box;
        for (const Entry& e : entries)
            if (e.rigidbody == body && !e.collider->isTrigger) {
                // The first solid collider sets the box and later ones widen it; a default box
                // must not be part of the union.
                if (solid) {
                    box.Encapsulate(e.bounds);
                } else {
                    box = e.bounds;
                }
                solid = true;
            }
        if (!solid) continue;
        const Bounds start = box;
        // Only solids without a body push here, so bodies do not push one another and controllers
        // do not push them. Each push starts from the box as earlier ones left it, so joining
        // order can affect the result.
        for (const Entry& e : entries)
            if (!e.hasBody && !e.collider->isTrigger) box.center += PushOutOf(box, e.bounds);
        if (hasGround && box.min().y < groundHeight) box.center.y += groundHeight - box.min().y;
        const Vector3 push = box.center - start.center;
        if (push.sqrMagnitude() == 0) continue;
        body->transform()->SetPosition(body->transform()->position() + push);
        StopAgainst(body->velocity, push);
        // The snapshot has to follow the push, triggers included, or FindPairs would test the
        // positions from before it.
        for (Entry& e : entries)
            if (e.rigidbody == body) {
                e.shape = e.shape.Translated(push);
                e.bounds = e.shape.bounds();
            }
    }
}

void PhysicsWorld::FindPairs() {
    // Entries are in joining order, so pairs come out sorted by their serials.
    found.clear();
    for (std::size_t i = 0; i < entries.size(); ++i)
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            const Entry &a = entries[i], &b = entries[j];
            if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
            if (!a.hasBody && !b.hasBody) continue;
            // The null test matters: two controllers without a rigid body would otherwise pass for
            // parts of the same body.
            if (a.rigidbody && a.rigidbody == b.rigidbody) continue;
            if (a.collider->gameObject() == b.collider->gameObject()) continue;
            // The cheap bounds test spares most distant pairs the exact shape test.
            if (!a.bounds.Intersects(b.bounds) || !a.shape.Overlaps(b.shape)) continue;
            found.push_back({a.serial, b.serial, Ref<Collider>(a.collider), Ref<Collider>(b.collider), Phase::Stay});
        }
}

void PhysicsWorld::DiffPairs() {
    events.clear();
    auto key = [](const Pair& p) { return std::pair(p.first, p.second); };
    std::size_t i = 0, j = 0;
    // Merges two lists sorted by serials. With touching (1,3), (2,4) and found (1,3), (2,5), the
    // events are Stay for (1,3), Exit for (2,4) and Enter for (2,5). Were either list unsorted, a
    // lasting pair could show up as an exit and a new entry.
    while (i < touching.size() || j < found.size()) {
        if (j == found.size() || (i < touching.size() && key(touching[i]) < key(found[j]))) {
            if (StillIn(touching[i])) {
                events.push_back(touching[i]);
                events.back().phase = Phase::Exit;
            }
            ++i;
        } else {
            const bool known = i < touching.size() && key(touching[i]) == key(found[j]);
            events.push_back(found[j]);
            events.back().phase = known ? Phase::Stay : Phase::Enter;
            if (known) ++i;
            ++j;
        }
    }
    // The new pairs become the baseline for the next step, and the old list's storage is left for
    // FindPairs to clear and refill.
    touching.swap(found);
}

void PhysicsWorld::SendEvents() {
    for (std::size_t k = 0; k < events.size(); ++k) {
        // Copied, so both deliveries work from their own pair and not from a reference into the
        // list.
        const Pair pair = events[k];
        Deliver(pair, true);
        Deliver(pair, false);
    }
    events.clear();
}

void PhysicsWorld::Deliver(const Pair& pair, bool firstSide) const {
    if (!StillIn(pair)) return;  // an earlier call took one side out
    Collider* self = firstSide ? pair.a.get() : pair.b.get();
    Collider* other = firstSide ? pair.b.get() : pair.a.get();
    void (Component::*hook)(Collider*) = pair.phase == Phase::Enter  ? &Component::OnTriggerEnter
                                         : pair.phase == Phase::Stay ? &Component::OnTriggerStay
                                                                     : &Component::OnTriggerExit;
    const char* name = pair.phase == Phase::Enter ? "OnTriggerEnter" : pair.phase == Phase::Stay ? "OnTriggerStay" : "OnTriggerExit";
    auto call = [&](Component& component) {
        // Tested before each component, since the previous call may have disabled or destroyed
        // either side.
        if (StillIn(pair)) (component.*hook)(other);
    };
    GameObject* object = self->gameObject();
    Rigidbody* body = self->attachedRigidbody();
    GameObject* bodyObject = body ? body->gameObject() : nullptr;
    // Taken before the first Send, whose calls may destroy the body's object; the raw pointer
    // could not show that.
    Ref<GameObject> bodyRef(bodyObject);
    Send(*object, name, call);
    if (bodyObject && bodyObject != object && bodyRef && StillIn(pair)) Send(*bodyObject, name, call);
}

bool PhysicsWorld::StillIn(const Pair& pair) {
    const Collider *a = pair.a.get(), *b = pair.b.get();
    return a && b && a->serial == pair.first && b->serial == pair.second;
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::Sees(const Collider& collider, int layerMask, QueryTriggerInteraction query) const {
    if (collider.serial == 0) return false;
    // Collide overrides the world's setting, UseGlobal follows it, and any other value leaves
    // triggers out.
    const bool triggers = query == QueryTriggerInteraction::Collide || (query == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    if (collider.isTrigger && !triggers) return false;
    return LayerMask::Includes(layerMask, collider.gameObject()->layer);
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction query) const {
    // The distance test is negated so that NaN is refused as well as negative values.
    if (ray.direction.sqrMagnitude() == 0 || !(maxDistance >= 0)) return false;
    bool any = false;
    float nearest = maxDistance;
    for (const auto& ref : colliders) {
        Collider* collider = ref.get();
        if (!collider || !Sees(*collider, layerMask, query)) continue;
        float distance = 0;
        Vector3 normal;
        // The nearest distance so far is the limit for the next shape, so farther colliders drop
        // out here. Equal distances still pass, which is why the tie test follows; it needs `any`
        // so that a first hit at exactly maxDistance counts.
        if (!collider->WorldShape().Raycast(ray.origin, ray.direction, nearest, distance, normal)) continue;
        if (any && distance >= nearest) continue;  // the first joined wins a tie
        any = true;
        nearest = distance;
        hit = {collider, ray.GetPoint(distance), normal, distance};
    }
    return any;
}

bool PhysicsWorld::OverlapSphere(const Vector3& position, float radius, int layerMask, QueryTriggerInteraction query,
                                 std::vector<Collider*>* found) const {
    // A capsule with both ends at one point is a sphere, so the ordinary shape tests serve here.
    const PhysicsShape probe = PhysicsShape::Capsule(position, position, radius);
    const Bounds reach = probe.bounds();
    bool any = false;
    for (const auto& ref : colliders) {
        Collider* collider = ref.get();
        if (!collider || !Sees(*collider, layerMask, query)) continue;
        const PhysicsShape shape = collider->WorldShape();
        if (!reach.Intersects(shape.bounds()) || !shape.Overlaps(probe)) continue;
        any = true;
        // Without a list only the answer matters, so the first match ends the search.
        if (!found) break;
        found->push_back(collider);
    }
    return any;
}

// ---------------------------------------------------------------- controllers

Vector3 PhysicsWorld::SlideController(CharacterController& controller, const Vector3& from, const Vector3& motion) const {
    const float skin = std::max(controller.skinWidth, 0.0f);
    const float groundCosine = std::cos(std::clamp(controller.slopeLimit, 0.0f, 90.0f) * Mathf::Deg2Rad);
    const Transform* own = controller.transform();
    const Vector3 direction = motion.normalized();
    const float length = motion.magnitude();
    // The whole motion is applied first, and the passes below then push the shape out of what it
    // meets. `from` is only the base of the result, so the controller's world shape must still
    // match it here.
    PhysicsShape shape = controller.WorldShape().Translated(motion);
    Vector3 offset = motion;
    auto push = [&](const Vector3& by) {
        shape = shape.Translated(by);
        offset += by;
    };
    // A push out of one collider may lead into another, so all are tried again, up to four times,
    // until a pass makes no push above the tolerance.
    for (int pass = 0; pass < kSlidePasses; ++pass) {
        bool moved = false;
        for (const auto& ref : colliders) {
            Collider* other = ref.get();
            if (!other || other->serial == 0 || other->isTrigger || other->transform()->IsChildOf(own)) continue;
            const PhysicsShape solid = other->WorldShape();
            Bounds reach = shape.bounds();
            reach.Expand(2 * (skin + kContactTolerance));
            if (!reach.Intersects(solid.bounds())) continue;
            const PhysicsShape::Contact contact = solid.ContactWith(shape);
            // Separation is measured from the axis, so radius and skin are both taken into
            // account. With radius 0.5 and skin 0.08, a separation of 0.5 gives a push of 0.08; at
            // 0.58 the depth is about 0, which still sets the flags, so resting contact is noticed
            // without a push.
            const float depth = shape.radius + skin - contact.separation;
            if (depth < -kContactTolerance) continue;
            controller.flags |= SideOf(contact.normal, groundCosine);
            if (depth > 0) push(contact.normal * depth);
            moved = moved || depth > kContactTolerance;
            // Each collider is listed once, with its first contact, however many passes touch it.
            // Flags and hits are only added to here, so whatever they held before the call
            // remains.
            auto& hits = controller.hits;
            if (std::none_of(hits.begin(), hits.end(), [&](const ControllerColliderHit& h) { return h.collider.get() == other; }))
                hits.push_back({Ref<CharacterController>(&controller), Ref<Collider>(other), contact.point, contact.normal, direction, length});
        }
        if (hasGround) {
            // The ground plane is no collider, so it sets a flag but leaves no hit. It is tested
            // after the colliders in each pass, against the lowest point of the shape.
            const float depth = groundHeight + skin - shape.bounds().min().y;
            if (depth >= -kContactTolerance) controller.flags |= CollisionFlags::Below;
            if (depth > 0) push(Vector3::up() * depth);
            moved = moved || depth > kContactTolerance;
        }
        if (!moved) break;
    }
    return from + offset;
}

}  // namespace engine
