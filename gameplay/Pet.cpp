/*
 * Gives figures their pets and lets each pet roam around its owner. Wear swaps the worn pet and
 * Spawn builds the new one, ties it to its owner and plans its first walk. From then on Update
 * alternates between resting and walking: FindTarget sets both a point and the time the rest ends,
 * Rest idles until nextMoveTime, and MoveStep walks until the point is reached. Distances and
 * speeds follow the owner's size through Rescale.
 */
#include "gameplay/Pet.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/ControllerColliderHit.h"
#include "framework/LevelManager.h"
#include "framework/SimplePool.h"
#include "economy/DataGacha.h"
#include "framework/GameManager.h"

namespace game {
namespace {

const int kRun = engine::Animator::StringToHash("Run");
const int kAction = engine::Animator::StringToHash("Action");

constexpr float kControllerHeight = 1.5f;
constexpr float kActionRecheck = 0.3f;  // seconds to the next check after no action
constexpr float kActionPause = 4.0f;    // seconds to the next check after an action
constexpr float kRestAfterAction = 1.0f;

engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0;
    return v;
}

// A horizontal unit direction, uniform over the disc and flipped with chance one half.
engine::Vector3 RandomDirection() {
    const engine::Vector2 point = engine::Random::insideUnitCircle();
    engine::Vector3 direction{point.x, 0, point.y};
    // A point within 0.0001 of the centre has no usable direction, so forward replaces it.
    direction = direction.sqrMagnitude() > 1e-8f ? direction.normalized() : engine::Vector3::forward();
    return engine::Random::value() > 0.5f ? direction * -1.0f : direction;
}

const DataGacha* Catalogue() { return GameManager::Instance ? GameManager::Instance->DataGacha.get() : nullptr; }

// The template of gacha pet `id`; null outside the catalogue, which is what the figures' ids are
// checked against elsewhere (the dresser checks the skin table's pet list).
const engine::Prefab* PetTemplate(int id) {
    const DataGacha* gacha = Catalogue();
    // Rejects -1 as well, so a random draw must be resolved before coming here.
    if (!gacha || id < 0 || id >= gacha->CountPets()) return nullptr;
    return engine::Resources::Load(gacha->itemGachaPets[static_cast<std::size_t>(id)].obj);
}

}  // namespace

int Pet::CatalogueCount() {
    const DataGacha* gacha = Catalogue();
    return gacha ? gacha->CountPets() : 0;
}

// The old pet goes first, even when the new id turns out invalid or equal to the old one. A figure
// that may not have a pet keeps its petId unchanged.
Pet* Pet::Wear(engine::Ref<Pet>& pet, int& petId, engine::Transform& figure, bool canHavePet,
               const engine::Vector3& petOffset, int id) {
    if (Pet* worn = pet.get()) SimplePool::Despawn(worn->gameObject());
    pet = nullptr;
    if (!canHavePet) return nullptr;
    if (id >= CatalogueCount()) {
        engine::Debug::LogError(fmt::format("{} has invalid pet id {}", figure.gameObject()->name, id));
        petId = -1;
        return nullptr;
    }
    // Recorded before spawning, so petId holds the requested id even if Spawn returns null.
    petId = id;
    if (id == -1) return nullptr;
    pet = Spawn(&figure, petOffset, figure.localScale().x, id);
    return pet.get();
}

// The argument maxDistanceFromOwner works as a size factor: Rescale multiplies the pet's own field
// by it, so a field of 4 and an argument of 1.5 allow 6. Here -1 means a random pet, whereas Wear
// stops at -1 before calling.
Pet* Pet::Spawn(engine::Transform* character, const engine::Vector3& ownerOffset, float maxDistanceFromOwner, int petId) {
    if (!character) return nullptr;
    const int count = CatalogueCount();
    if (petId == -1 && count > 0) petId = engine::Random::Range(0, count);
    const engine::Prefab* prefab = PetTemplate(petId);
    if (!prefab) {
        engine::Debug::LogError(fmt::format("No pet {} in the catalogue of {}", petId, count));
        return nullptr;
    }
    engine::GameObject* object = engine::Object::Instantiate(prefab);
    Pet* pet = object ? object->GetComponent<Pet>() : nullptr;
    if (!pet) {
        engine::Debug::LogError(fmt::format("Pet template {} carries no Pet", prefab->path));
        if (object) engine::Object::Destroy(object);
        return nullptr;
    }
    object->transform()->SetPosition(character->position() + ownerOffset);
    object->transform()->SetRotation(engine::Quaternion::identity());
    if (const LevelManager* level = LevelManager::Instance())
        engine::SceneManager::MoveGameObjectToScene(object, level->gameObject()->scene());
    pet->owner = character;
    pet->ownerOffset = ownerOffset;
    pet->Rescale(maxDistanceFromOwner);
    object->transform()->SetLocalScale(character->lossyScale());
    // Needs the owner, the offset and the scaled distances set above; it also replaces the target
    // Awake took from the position at creation.
    pet->FindTarget();
    pet->MoveStep(engine::Time::deltaTime());
    return pet;
}

// Fills in only the references that were not already assigned.
void Pet::Awake() {
    if (!animator) animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    if (!controller) controller = gameObject()->GetComponent<engine::CharacterController>();
    target = transform()->position();
}

void Pet::Start() {
    engine::CharacterController* body = controller.get();
    if (!body) return;
    // Centring at half the height puts the bottom of the controller at the pet's origin.
    body->center = {0, kControllerHeight / 2, 0};
    body->height = kControllerHeight;
    if (body->stepOffset > body->height) body->stepOffset = kControllerHeight * transform()->lossyScale().magnitude();
}

// Multiplies the unscaled fields each time, so repeated calls do not compound: factor 2 applied
// twice still gives double.
void Pet::Rescale(float factor) {
    maxDistanceScale = maxDistanceFromOwner * factor;
    radiusScale = randomRadius * factor;
    speedScale = speed * factor;
    speedScaleFollow = speedFollow * factor;
    speedScaleFollowMax = speedFollowMax * factor;
}

void Pet::Update() {
    if (!CanMove) return;
    const float now = engine::Time::time();
    const float dt = engine::Time::deltaTime();
    if (owner && (target - owner->position()).magnitude() >= maxDistanceScale) {
        FindTarget();
        // FindTarget has just scheduled a rest; overwriting it afterwards makes a pet left behind
        // set off in this same frame.
        nextMoveTime = now;
    }
    UpdateSize(dt);
    UpdateSpeed();
    if (nextMoveTime > now) {
        Rest(now);
        return;
    }
    engine::Vector3 ground = transform()->position();
    // Taking the target's height leaves only the horizontal gap, so a slope or step cannot keep
    // the pet from arriving.
    ground.y = target.y;
    if ((ground - target).sqrMagnitude() < squaredStoppingDistance) FindTarget();
    else MoveStep(dt);
}

// The visible scale follows the owner every frame, the distances once a second. Rescale also
// resets speedScale, which is why Update calls UpdateSpeed after this.
void Pet::UpdateSize(float dt) {
    const engine::Transform* followed = owner.get();
    if (!followed) return;
    timeUpdateScale -= dt;
    if (timeUpdateScale <= 0) {
        timeUpdateScale = 1.0f;
        size = followed->lossyScale().x;
        Rescale(size);
    }
    transform()->SetLocalScale(followed->lossyScale());
}

void Pet::UpdateSpeed() {
    if (!owner) {
        speedScale = speedFollow;
        return;
    }
    // Speed grows with the square of the distance, up to the scaled maximum, so a pet far behind
    // catches up quickly.
    const float squared = (transform()->position() - owner->position()).sqrMagnitude();
    speedScale = std::min(squared / kFollowDivisor + kFollowBase, speedScaleFollowMax);
}

// May play an action while waiting. An action stretches the rest to at least one more second: at
// time 10 with the rest ending at 10.2, the walk waits until 11 and the next check until 14.
void Pet::Rest(float now) {
    SetRun(false);
    if (now < actionFinishTime) return;
    if (engine::Random::value() > actionRatio) {
        actionFinishTime = now + kActionRecheck;
        return;
    }
    if (animator) animator->SetTrigger(kAction);
    actionFinishTime = now + kActionPause;
    nextMoveTime = std::max(nextMoveTime, now + kRestAfterAction);
}

void Pet::FindTarget() {
    SetRun(false);
    nextMoveTime = engine::Time::time() + engine::Random::Range(minRestTime, maxRestTime);
    const engine::Vector3 direction = RandomDirection();
    if (const engine::Transform* followed = owner.get())
        target = followed->position() + direction * engine::Random::Range(kMinRoam, maxDistanceScale) + ownerOffset;
    else
        target = transform()->position() + direction * engine::Random::Range(kMinRoam, radiusScale);
    const engine::Vector3 look = Flat(target - transform()->position());
    // A target straight above or below gives no heading, so the previous rotation is kept.
    if (look.sqrMagnitude() > 1e-8f) targetRotation = engine::Quaternion::LookRotation(look);
}

void Pet::MoveStep(float dt) {
    // The velocity below divides by dt, so a frame with no elapsed time must not get there.
    if (dt <= 0) return;
    SetRun(true);
    engine::Transform* self = transform();
    const engine::Vector3 toTarget = Flat(target - self->position());
    const float distance = toTarget.magnitude();
    // Limits the step to the distance left, so the pet cannot overshoot: at speed 3, dt 0.1 and
    // 0.2 to go, the step is 0.2 and the velocity 2.
    const float step = std::min(speedScale * dt, distance);
    if (distance > 0) {
        const engine::Vector3 velocity = toTarget * (step / distance / dt);
        if (engine::CharacterController* body = controller.get()) body->SimpleMove(velocity);
        else self->SetPosition(self->position() + velocity * dt);
    }
    self->SetRotation(engine::Quaternion::RotateTowards(self->rotation(), targetRotation, rotationSpeed * dt));
}

void Pet::SetRun(bool value) {
    if (animator) animator->SetBool(kRun, value);
}

// A wall (a hit at or above the pet's feet) ends the walk where it is; other pets are passed by.
void Pet::OnControllerColliderHit(const engine::ControllerColliderHit& hit) {
    const engine::GameObject* other = hit.gameObject();
    if (other && other->CompareTag("Pet")) return;
    // With the target at its own position the pet counts as arrived, so the next walking Update
    // plans a new point and a rest.
    if (hit.point.y >= transform()->position().y) target = transform()->position();
}

}  // namespace game
