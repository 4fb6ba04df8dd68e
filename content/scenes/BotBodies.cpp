/*
 * Builds bot bodies and the pump rig that can be hung under any figure, player or bot. BuildBot
 * makes a hidden body with its model variants, and BuildPump then adds pumps, labels and balloon
 * anchors to a figure whose variants already exist. BuildWorldBots combines the two for lifting
 * and pumping bots, places them and switches them on. Lists filled per variant run in parallel, so
 * one variant index should fit them all.
 */
#include "content/scenes/BotBodies.h"

#include <fmt/format.h>

#include "battles/AiPlayer.h"
#include "battles/AnimAction.h"
#include "battles/BalloonCord.h"
#include "battles/PumpBalloon.h"
#include "content/scenes/PlayScene.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/Player.h"
#include "gameplay/UiLookAtCameraBattle.h"

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// These paths are the keys under which the balloon templates are looked up and registered.
constexpr const char* kBattleBalloon = "Balloon/BattleBalloon";
constexpr const char* kWalkBalloon = "Balloon/WalkBalloon";
constexpr float kShowYouAbove = 4.0f;  // balloon size above which the labels give way to "You"
const Vector3 kLabels{0, 2.8f, 0};
const Vector3 kHandAnchor{0.45f, 1.1f, 0.3f};
constexpr float kBotSpacing = 3.0f;
constexpr float kLifterRow = 4.0f;
constexpr float kPumperRow = 14.0f;

// The position is local to the parent, so parts keep their place when the figure moves.
Transform* Child(const std::string& name, Transform* parent, const Vector3& at = Vector3::zero()) {
    Transform* child = GameObject::Create(name, parent)->transform();
    child->SetLocalPosition(at);
    return child;
}

// A balloon's visible part under `root`: the first child, with the mesh that takes its texture.
void AddSkin(GameObject* root) {
    GameObject* look = GameObject::Create("Balloon", root->transform());
    look->AddComponent<engine::SkinnedMeshRenderer>()->mesh = "balloon";
}

// Without gravity the balloon does not fall, and the drag values damp its movement and spin. The
// cord component sits on the same object as the rigidbody.
GameObject* BuildBattleBalloon() {
    GameObject* root = GameObject::Create("BattleBalloon");
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    body->drag = 4.0f;
    body->angularDrag = 5.0f;
    root->AddComponent<BalloonCord>();
    AddSkin(root);
    return root;
}

// The carried balloon is only a look: it gets neither a rigidbody nor a cord component.
GameObject* BuildWalkBalloon() {
    GameObject* root = GameObject::Create("WalkBalloon");
    AddSkin(root);
    return root;
}

// Registers the template only if the path does not load, so later pumps reuse the one that is
// already there instead of building it again.
const engine::Prefab* BalloonTemplate(const char* path, GameObject* (*build)()) {
    const engine::Prefab* found = engine::Resources::Load(path);
    return found ? found : engine::Resources::Register(path, build);
}

// One pump kind: its shown parent, the model that moves, the balloon anchor and the camera target.
void BuildPumpKind(PumpBalloon& pump, Transform* rig, TypePump type) {
    const bool hand = type == TypePump::Pump_Hand;
    Transform* kind = Child(hand ? "PumpHand" : "PumpLeg", rig);
    Transform* model = Child(hand ? "modelPumpHand" : "modelPumpLeg", kind, {0, 0, 1});
    (hand ? pump.modelPumpHand : pump.modelPumpLeg) = model;
    // The enum value is the index into posInitBalloon and cameraObj, so each pump kind fills its
    // own entry.
    const auto at = static_cast<std::size_t>(type);
    pump.posInitBalloon[at] = Child(fmt::format("posInitBalloon{}", at), kind, hand ? Vector3{0, 1.6f, 0.7f} : Vector3{0, 1.2f, 1.1f});
    pump.cameraObj[at] = Child(fmt::format("cameraObj{}", at), kind, {0, 2.0f, 0});
    // Both kinds start hidden, so a new rig shows no pump until one is switched on.
    kind->gameObject()->SetActive(false);
}

engine::ParticleSystem* PopEffect(const std::string& name, Transform* parent) {
    auto* effect = GameObject::Create(name, parent)->AddComponent<engine::ParticleSystem>();
    // A pop is a single burst that plays only when started, not when the figure appears.
    effect->loop = false;
    effect->playOnAwake = false;
    effect->duration = 1.0f;
    return effect;
}

void BuildLabels(PumpBalloon& pump, Transform* parent) {
    for (int i = 0; i < Human::kVariants; ++i) {
        Transform* canvas = Child(fmt::format("objCanvas{}", i), parent, kLabels);
        pump.objCanvasRobs.emplace_back(canvas);
        engine::Text* name = GameObject::Create(fmt::format("txtName{}", i), canvas)->AddComponent<engine::Text>();
        pump.txtNames.emplace_back(name);
        auto* tag = canvas->gameObject()->AddComponent<UiLookAtCameraBattle>();
        tag->txtName = name;
        // Copied from the pump, so BuildPump must set human and isPlayer before it calls this.
        tag->human = pump.human;
        tag->isPlayer = pump.isPlayer;
        pump.txtPowers.emplace_back(GameObject::Create(fmt::format("txtPower{}", i), canvas)->AddComponent<engine::Text>());
        // Only the first variant's labels start visible, matching the bodies from BuildBot, where
        // variant 0 is the one shown.
        canvas->gameObject()->SetActive(i == 0);
    }
    pump.objCanvas = pump.objCanvasRobs.front();
}

// Each model variant relays its pump strokes and holds the carried balloon and its cord.
void BuildVariantParts(PumpBalloon& pump, Human& figure) {
    for (const auto& animator : figure.animtorRobBigs) {
        // A null animator is skipped without a placeholder, so posHolds and posHolds1 then have
        // fewer entries than the figure has variants and later indexes shift down by one.
        if (!animator) continue;
        animator->gameObject()->AddComponent<AnimAction>()->human = &figure;
        Transform* holder = Child("BalloonHold", animator->transform(), kHandAnchor);
        pump.posHolds.emplace_back(Child("posHold", holder));
        Transform* cord = Child("posHold1", holder);
        cord->gameObject()->AddComponent<engine::SkinnedMeshRenderer>()->mesh = "balloon_cord";
        // The cord starts hidden, while its holder and posHold stay active.
        cord->gameObject()->SetActive(false);
        pump.posHolds1.emplace_back(cord);
    }
}

}  // namespace

// Needs a figure whose animtorRobBigs is already filled, since the hand anchors hang under those
// animators. With an empty list the pump is still built but has no holds.
PumpBalloon* BuildPump(Human& figure, bool isPlayer) {
    GameObject* object = GameObject::Create("PumpBalloon", figure.transform());
    auto* pump = object->AddComponent<PumpBalloon>();
    pump->human = &figure;
    pump->isPlayer = isPlayer;
    pump->balloonPreabs = BalloonTemplate(kBattleBalloon, BuildBattleBalloon);
    pump->balloonPreabsWalk = BalloonTemplate(kWalkBalloon, BuildWalkBalloon);
    pump->sizeShowYou = kShowYouAbove;
    Transform* rig = Child("Pumps", object->transform());
    BuildPumpKind(*pump, rig, TypePump::Pump_Hand);
    BuildPumpKind(*pump, rig, TypePump::Pump_Leg);
    // Starts on entry 0 for both the balloon anchor and the camera target, so the two belong to
    // the same pump kind.
    pump->pos = pump->posInitBalloon[0];
    pump->posTargetCam = pump->cameraObj[0];
    pump->particle = {PopEffect("particle0", object->transform()), PopEffect("particle1", object->transform())};
    auto* icon = GameObject::Create("icon", object->transform())->AddComponent<engine::Image>();
    icon->transform()->SetLocalPosition({0, 4.0f, 0});
    icon->gameObject()->SetActive(false);
    pump->icon = icon;
    BuildLabels(*pump, object->transform());
    // Only the player's pump gets objYou; on a bot's pump it stays unset.
    if (isPlayer) {
        pump->objYou = Child("objYou", object->transform(), kLabels);
        GameObject::Create("txtYou", pump->objYou.get())->AddComponent<engine::Text>()->text = "You";
        pump->objYou->gameObject()->SetActive(false);
    }
    BuildVariantParts(*pump, figure);
    return pump;
}

AiPlayer* BuildBot(const std::string& name, Transform* parent,
                   const std::shared_ptr<const engine::AnimatorController>& controller) {
    GameObject* root = GameObject::Create(name, parent);
    auto* bot = root->AddComponent<AiPlayer>();
    // Each pass adds one entry to every list, so index i means the same variant in animators,
    // meshes, hand anchors and wing anchors.
    for (int i = 0; i < Human::kVariants; ++i) {
        GameObject* variant = GameObject::Create(fmt::format("RobBig{}", i), root->transform());
        bot->animtorRobBigs.emplace_back(variant->AddComponent<engine::Animator>(controller));
        auto* body = GameObject::Create("Body", variant->transform())->AddComponent<engine::SkinnedMeshRenderer>();
        body->mesh = fmt::format("body_robbig_{}", i);
        // Only variant 1 has a named blend shape; the other meshes list none.
        if (i == 1) body->blendShapeNames = {"Bulk"};
        bot->skinnedMeshRobBig.emplace_back(body);
        bot->posItemWeightRights.emplace_back(Child("HandR", variant->transform(), kHandAnchor));
        bot->posCreateWings.emplace_back(Child("Wing", variant->transform(), {0, 1.5f, -0.3f}));
        variant->SetActive(i == 0);
    }
    // The current animator and mesh are those of variant 0, the only variant left active above.
    bot->animatorUse = bot->animtorRobBigs.front();
    bot->skinnedMesh = bot->skinnedMeshRobBig.front();
    bot->isGymer = false;
    // Callers can finish setting up the bot before they switch it on.
    root->SetActive(false);
    return bot;
}

void BuildWorldBots(const PlayScene& scene, int lifters, int pumpers) {
    BalloonRacingController* controller = scene.controller;
    if (!controller) return;
    const Player* player = controller->player.get();
    // As in the battle scene, the bots share the content of the player's first variant, or get a
    // null controller if there is none.
    const engine::Animator* animator = player && !player->animtorRobBigs.empty() ? player->animtorRobBigs.front().get() : nullptr;
    const auto figureAnimator = animator ? animator->runtimeAnimatorController() : nullptr;
    Transform* root = GameObject::Create("Bots")->transform();
    for (int i = 0; i < lifters; ++i) {
        AiPlayer* bot = BuildBot(fmt::format("aiPlayer{}", i), root, figureAnimator);
        // Bots alternate sides and move outwards: i = 0, 1, 2, 3 gives x = 3, -6, 9, -12, all at z
        // = 4.
        bot->transform()->SetPosition({kBotSpacing * static_cast<float>(i + 1) * (i % 2 == 0 ? 1.0f : -1.0f), 0, kLifterRow});
        bot->listItems = {0, 1, 2};
        bot->isCreateSkin = true;
        // Switched on last, so the items and the skin flag are already set when the body becomes
        // active.
        bot->gameObject()->SetActive(true);
        controller->aiPlayers.emplace_back(bot);
    }
    for (int i = 0; i < pumpers; ++i) {
        AiPlayer* bot = BuildBot(fmt::format("aiPlayerPump{}", i), root, figureAnimator);
        // Pumping bots stand in one line to the right, at x = 0, 3, 6 and so on, behind the
        // lifters' row at z = 14.
        bot->transform()->SetPosition({kBotSpacing * static_cast<float>(i), 0, kPumperRow});
        // The rig is added while the bot is still hidden, so both appear together.
        BuildPump(*bot, false);
        bot->gameObject()->SetActive(true);
        controller->aiPlayerBattles.emplace_back(bot);
    }
}

}  // namespace game
