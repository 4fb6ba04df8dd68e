/*
 * Builds the race under one root object: a track of distance gates, a camera rig, a wind effect,
 * and a figure, balloon and lane guide for each start spot. The controller's posRacing list drives
 * it: its length sets the number of racers, and its first entry is the player's spot and gives the
 * z where the track begins. Figures and balloons of the other racers are appended in the same
 * step, so the two lists stay in line. The camera, blur and wind are linked last because they need
 * the player's balloon, which slot 0 stores on the controller.
 */
#include "content/scenes/RaceTrack.h"

#include <string>

#include <fmt/format.h>

#include "battles/AiPlayer.h"
#include "battles/Balloon.h"
#include "battles/BoxPointTarget.h"
#include "battles/CharacterRacing.h"
#include "battles/CheckPoint.h"
#include "battles/MapMove.h"
#include "content/scenes/PlayScene.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Text.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/Human.h"
#include "gameplay/ObjectBlur.h"
#include "gameplay/Player.h"

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr int kBoxes = 101;         // distances 0 to 5000
constexpr float kBoxStep = 50.0f;   // distance per box
constexpr float kBoxSpacing = 1.0f;  // metres between boxes
constexpr int kBoxesOn = 10;        // on at the start; each box switches on the one this far ahead
const Vector3 kGate{40.0f, 40.0f, 0.1f};
constexpr float kLaneHeight = 8.0f;
constexpr float kSpeed = 5.0f;
constexpr float kSlowSeconds = 1.0f;
constexpr float kTurnRate = 1.5f;
constexpr float kRaceCameraHeight = 12.0f;
const Vector3 kRaceCameraBehind{0, 0, -8.0f};
constexpr float kTrackSpeed = 6.0f;
const Vector3 kBalloonOffset{1.05f, 0.75f, 0.38f};  // the balloon from its figure, as the race seats it

Transform* Child(const std::string& name, Transform* parent, const Vector3& at = Vector3::zero()) {
    Transform* child = GameObject::Create(name, parent)->transform();
    child->SetLocalPosition(at);
    return child;
}

// Effects do not start at load; a caller that wants one running from the start sets playOnAwake
// again, as the wind does.
engine::ParticleSystem* Effect(const std::string& name, Transform* parent, bool loop = false) {
    auto* effect = GameObject::Create(name, parent)->AddComponent<engine::ParticleSystem>();
    effect->loop = loop;
    effect->playOnAwake = false;
    effect->duration = 1.0f;
    return effect;
}

engine::SkinnedMeshRenderer* Mesh(const std::string& name, Transform* parent, const std::string& mesh) {
    auto* renderer = GameObject::Create(name, parent)->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->mesh = mesh;
    return renderer;
}

MapMove* BuildTrack(Transform* root, float startZ) {
    auto* track = GameObject::Create("MapMove", root)->AddComponent<MapMove>();
    track->speedMoveSetting = kTrackSpeed;
    for (int i = 0; i < kBoxes; ++i) {
        GameObject* object = GameObject::Create(fmt::format("box{}", i), track->transform());
        object->tag = BoxPointTarget::kTag;
        // The position is local to the track, so the boxes move along with it. Box 0 sits at the
        // start line and box 100 lies 100 metres beyond it.
        object->transform()->SetLocalPosition({0, 0, startZ + kBoxSpacing * static_cast<float>(i)});
        auto* gate = object->AddComponent<engine::BoxCollider>();
        gate->isTrigger = true;
        gate->size = kGate;
        // Raising the centre by half the height puts the gate's lower edge at the box's origin, so
        // it reaches from 0 to 40 upwards and from -20 to 20 across.
        gate->center = {0, kGate.y / 2, 0};
        auto* box = object->AddComponent<BoxPointTarget>();
        // The distance shown is not the spacing in the scene: each metre between boxes counts as
        // 50, so box 3 reads "150m".
        box->dis = kBoxStep * static_cast<float>(i);
        box->index = i;
        // The flag goes to the last box but one, index 99 at distance 4950, not to box 100 at
        // 5000.
        box->isBaseEnd = i == kBoxes - 2;
        box->txtDistance = GameObject::Create("txtDistance", object->transform())->AddComponent<engine::Text>();
        box->txtDistance->text = fmt::format("{}m", static_cast<int>(box->dis));
        box->imgPoint = GameObject::Create("imgPoint", object->transform());
        box->imgPoint->SetActive(false);
        track->boxPointTargets.emplace_back(box);
    }
    // This needs a second pass, since a box links to one that does not exist yet while the first
    // pass runs. Box 0 gets box 10 and box 90 gets box 100, while boxes 91 to 100 have nothing
    // that far ahead and keep boxNew unset. Only boxes 0 to 9 start on, so a break in the links
    // would leave later boxes off.
    for (int i = 0; i < kBoxes; ++i) {
        BoxPointTarget* box = track->boxPointTargets[static_cast<std::size_t>(i)].get();
        if (i + kBoxesOn < kBoxes) box->boxNew = track->boxPointTargets[static_cast<std::size_t>(i + kBoxesOn)];
        box->gameObject()->SetActive(i < kBoxesOn);
    }
    return track;
}

// A hidden race figure on the spot: four model variants with a wing anchor each, and the trigger
// body that meets the distance boxes.
CharacterRacing* BuildFigure(const std::string& name, Transform* root, const Vector3& spot, bool isPlayer) {
    GameObject* object = GameObject::Create(name, root);
    object->transform()->SetPosition(spot);
    if (isPlayer) object->tag = CheckPoint::kPlayerTag;
    auto* figure = object->AddComponent<CharacterRacing>();
    for (int i = 0; i < Human::kVariants; ++i) {
        // All variants are built together and only variant 0 starts on. Renderers and wing anchors
        // are appended in the same turn, so one index picks the matching pair.
        engine::SkinnedMeshRenderer* body = Mesh(fmt::format("Rob{}", i), object->transform(), fmt::format("body_robbig_{}", i));
        // Variant 1 is the only one given a blend shape here, so code that sets its weight cannot
        // count on it for the others.
        if (i == 1) body->blendShapeNames = {"Bulk"};
        figure->skinnedMeshRobs.emplace_back(body);
        figure->posCreateWings.emplace_back(Child("Wing", body->transform(), {0, 1.5f, -0.3f}));
        body->gameObject()->SetActive(i == 0);
    }
    // This matches variant 0, the one that starts on; code that switches the variant has to pick
    // the anchor with the same index.
    figure->posCreateWing = figure->posCreateWings.front();
    auto* trigger = object->AddComponent<engine::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 0.3f;
    trigger->center = {0, 0.5f, 0};
    // Trigger contacts need a rigidbody on one side, and the gates have only colliders. Kinematic
    // keeps physics forces from moving the figure.
    object->AddComponent<engine::Rigidbody>()->isKinematic = true;
    object->AddComponent<CheckPoint>()->character = figure;
    object->SetActive(false);
    return figure;
}

Balloon* BuildBalloon(const std::string& name, Transform* root, const Vector3& spot, bool isPlayer) {
    GameObject* object = GameObject::Create(name, root);
    object->transform()->SetPosition(spot + kBalloonOffset);
    auto* balloon = object->AddComponent<Balloon>();
    balloon->typeHuman = isPlayer ? TypeHuman::character : TypeHuman::ai;
    balloon->speedSetting = kSpeed;
    balloon->timeSlowSetting = kSlowSeconds;
    balloon->rotionSpeed = kTurnRate;
    balloon->obj = Child("obj", object->transform());
    balloon->skinnedMesh = Mesh("skinnedMesh", balloon->obj.get(), "balloon");
    Transform* doubled = Child("objDouble", object->transform());
    // The pair sits half a unit to either side and starts off, while the single mesh under "obj"
    // is left on.
    for (int i = 0; i < 2; ++i) {
        engine::SkinnedMeshRenderer* mesh = Mesh(fmt::format("doubleSkinBalloon{}", i), doubled, "balloon");
        mesh->transform()->SetLocalPosition({i == 0 ? -0.5f : 0.5f, 0, 0});
        mesh->gameObject()->SetActive(false);
        balloon->doubleSkinBalloon.emplace_back(mesh);
    }
    balloon->colors = {engine::Color{1, 0.85f, 0.2f}, engine::Color{0.3f, 0.8f, 1}, engine::Color{1, 1, 1}};
    balloon->fxIce = Effect("fxIce", object->transform());
    balloon->fxSet = Effect("fxSet", object->transform());
    balloon->fxMeteorite = Effect("fxMeteorite", object->transform());
    balloon->particleExplosion = Effect("particleExplosion", object->transform());
    auto* body = object->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    balloon->rb = body;
    object->AddComponent<engine::SphereCollider>()->radius = 0.5f;
    object->SetActive(false);
    return balloon;
}

// Racer `slot` (0 the player's): its figure, balloon and lane guide on its start spot.
Balloon* BuildRacer(BalloonRacingController& controller, Transform* root, std::size_t slot) {
    const bool isPlayer = slot == 0;
    const Vector3 spot = controller.posRacing[slot].pos;
    // Slot 0 is the player, so the others count from 0 one slot later: slot 3 builds aiRacing2,
    // balloonAi2 and airline2.
    const std::string suffix = isPlayer ? "" : std::to_string(slot - 1);
    CharacterRacing* figure = BuildFigure(isPlayer ? "characterRacing" : "aiRacing" + suffix, root, spot, isPlayer);
    Balloon* balloon = BuildBalloon(isPlayer ? "balloonCharacter" : "balloonAi" + suffix, root, spot, isPlayer);
    balloon->characterRacing = figure;
    // The links run both ways: the balloon knows its figure, and the figure's CheckPoint knows the
    // balloon. BuildFigure has already added that component, so the lookup finds it.
    figure->GetComponent<CheckPoint>()->balloon = balloon;
    Transform* lane = Child("airline" + suffix, root);
    lane->SetPosition({spot.x, kLaneHeight, spot.z});
    balloon->airline = lane;
    if (isPlayer) {
        balloon->human = controller.playerBattle.get();
        controller.characterRacing = figure;
        controller.balloonCharacter = balloon;
    } else {
        // There can be more start spots than battle players. A racer past the end of that list is
        // still built, with human left unset.
        if (slot - 1 < controller.aiPlayerBattles.size()) balloon->human = controller.aiPlayerBattles[slot - 1].get();
        controller.aiRacing.emplace_back(figure);
        controller.balloonAi.emplace_back(balloon);
    }
    return balloon;
}

}  // namespace

void BuildRaceTrack(const PlayScene& scene) {
    BalloonRacingController* controller = scene.controller;
    // The code below reads the first start spot and later uses the player's balloon without a
    // check; at least one spot guarantees both.
    if (!controller || controller->posRacing.empty()) return;
    Transform* root = GameObject::Create("Race")->transform();
    controller->MapMove = BuildTrack(root, controller->posRacing.front().pos.z);
    // The player's balloon carries the rig over the track; the camera behind it shakes in the wind.
    GameObject* rig = GameObject::Create("cameraRacingRig", root);
    rig->transform()->SetPosition({0, kRaceCameraHeight, controller->posRacing.front().pos.z});
    GameObject* camera = GameObject::Create("cameraRacing", rig->transform());
    camera->transform()->SetLocalPosition(kRaceCameraBehind);
    controller->cameraRacing = camera->AddComponent<engine::VirtualCamera>();
    // With a gain of 0 the view is steady until something raises it.
    camera->AddComponent<engine::CameraNoise>()->amplitudeGain = 0;
    camera->SetActive(false);
    engine::ParticleSystem* wind = Effect("fxWind", root, true);
    wind->playOnAwake = true;
    for (std::size_t slot = 0; slot < controller->posRacing.size(); ++slot) BuildRacer(*controller, root, slot);
    Balloon* own = controller->balloonCharacter.get();
    // The balloon gets the rig and not the camera, so the camera keeps its offset of 8 behind the
    // rig wherever the rig is moved.
    own->cameraFollow = rig->transform();
    controller->cameraRacing->lookAt = own->transform();
    own->gameObject()->AddComponent<ObjectBlur>()->virtualCamera = controller->cameraRacing;
    own->fxWind = wind;
}

}  // namespace game
