#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"

namespace game {

// The small companion that follows a figure: it wanders around its owner, rests, now and then
// plays an action, runs after the owner when left behind (faster the farther it is), and keeps
// the owner's size. Spawned from the gacha's pet catalogue into the play scene, so it goes away
// with the scene.
class Pet : public engine::Component {
public:
    // The follow speed grows with the squared distance to the owner: d² / kFollowDivisor + kFollowBase.
    static constexpr float kFollowDivisor = 5.0f;
    static constexpr float kFollowBase = 2.0f;
    static constexpr float kMinRoam = 2.0f;  // the nearest a new target lies to its centre

    float minRestTime = 1.0f, maxRestTime = 3.0f;
    float actionRatio = 0.3f;  // chance of an action when a rest check comes up
    float speed = 10.0f;       // wandering speed
    float speedFollow = 4.0f, speedFollowMax = 20.0f;
    float speedScale = 0.0f, speedScaleFollow = 0.0f, speedScaleFollowMax = 0.0f;  // scaled by the owner's size
    float rotationSpeed = 360.0f;  // degrees a second
    float squaredStoppingDistance = 0.3f;
    float randomRadius = 25.0f, radiusScale = 25.0f;  // wander radius without an owner
    float maxDistanceFromOwner = 5.0f, maxDistanceScale = 5.0f;  // how far from its owner it roams
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::CharacterController> controller;
    engine::Vector3 target;
    engine::Quaternion targetRotation;
    float nextMoveTime = 0.0f;      // game time the rest ends
    float actionFinishTime = 0.0f;  // game time the next action check may come
    engine::Ref<engine::Transform> owner;
    engine::Vector3 ownerOffset;    // of the wander centre from the owner
    bool CanMove = true;
    float timeUpdateScale = 1.0f;  // counts down to the next rescale
    float size = 1.0f;             // the owner's x scale at the last rescale

    // A new pet of catalogue entry `petId` (-1: a uniform pick) beside `character`, with the
    // template's distances and speeds scaled by `maxDistanceFromOwner`. Null, logged, for an id
    // outside the catalogue or an entry whose template has no pet.
    static Pet* Spawn(engine::Transform* character, const engine::Vector3& ownerOffset, float maxDistanceFromOwner,
                      int petId);
    // A figure's change of pet: the pet it wears goes back to its pool; then, if the figure may
    // have a pet, `id` is checked against the gacha's catalogue (one past it is logged as
    // "{figure} has invalid pet id {id}" and read as -1) and becomes `petId`, and a pet other
    // than -1 is spawned at `petOffset` with the figure's local x scale. Returns the new pet.
    static Pet* Wear(engine::Ref<Pet>& pet, int& petId, engine::Transform& figure, bool canHavePet,
                     const engine::Vector3& petOffset, int id);
    // The number of pets in the gacha's catalogue.
    static int CatalogueCount();
    // The follow speed and its cap (the race sets its pets' speed through the figures).
    void SetSpeedFollow(float value) { speedFollow = speedFollowMax = value; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;

private:
    // The distances and speeds for an owner of x scale `factor`.
    void Rescale(float factor);
    void UpdateSize(float dt);
    void UpdateSpeed();
    void Rest(float now);
    void FindTarget();
    void MoveStep(float dt);
    void SetRun(bool value);
};

}  // namespace game
