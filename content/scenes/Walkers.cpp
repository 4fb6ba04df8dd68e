/*
 * Fills two maps with computer-driven walkers. For the open world it lays the ground and props,
 * hands the bot manager its areas, gates and guides, then creates the walkers and adds each AiMove
 * to both the manager's and the racing controller's lists. For the matching map the walkers
 * already stand in the controller's list and get an agent and, if missing, an animator. Both
 * builders borrow the animator controller from the player's first model, so the player has to be
 * set up before they run.
 */
#include "content/scenes/Walkers.h"

#include <iterator>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "battles/AiMove.h"
#include "battles/BotGirlController.h"
#include "battles/DrawCircle.h"
#include "battles/MobManager.h"
#include "content/scenes/PlayScene.h"
#include "content/scenes/TutBattleStart.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/ButtonHandler.h"
#include "gameplay/Player.h"
#include "gameplay/UiLookAtCamera.h"

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr int kWorldWalkers = 6;
constexpr int kPropLayer = 8;
constexpr float kWalkerSpeed = 3.5f;
constexpr float kTriggerRadius = 2.5f;
constexpr float kTagSize = 1.2f;
// Centred on the origin, this reaches 35 each way. The walkers' areas have to stay inside it; the
// farthest reaches z 30, from a centre at 24 and a radius of 6.
const Vector3 kWorldGround{70, 0, 70};
const Vector3 kMatchingGround{60, 0, 60};
const Vector3 kMatchingCentre{2.17f, 0, -6.33f};
const Vector3 kLabels{0, 2.6f, 0};
const Vector3 kTag{0, 3.6f, 0};
// Centre of the manager's random standing area, whose radius is 1.5. The guide's walker at x 2, z
// 9 is about 3.6 away, so it stands outside that circle.
const Vector3 kStandingPoint{0, 0, 6};
const Vector3 kTutWalker{2, 0, 9};
const Vector3 kBotGirl{-10, 0, 18};
constexpr float kBotGirlSpeed = 2.0f;

struct Area {
    Vector3 at;
    float radius;
};
const Area kWalkerAreas[] = {{{12, 0, 10}, 8}, {{-12, 0, 12}, 7}, {{14, 0, -10}, 6}, {{-6, 0, 24}, 6}};
struct Prop {
    Vector3 at, size;
};
// Centres sit at half the height, so each box rests on the ground: y 1 with height 2 spans 0 to 2.
const Prop kProps[] = {{{8, 1, 4}, {3, 2, 3}}, {{-8, 1, 6}, {2, 2, 5}}, {{18, 1, 18}, {4, 2, 4}}};
// The same x and z as the open world's Gym and Pump zones in Zones.cpp; move them together.
const Vector3 kGates[] = {{0, 0, -12}, {-12, 0, 0}};

GameObject* Ground(const Vector3& centre, const Vector3& size) {
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition(centre);
    ground->AddComponent<engine::NavMeshSurface>()->size = size;
    return ground;
}

// A solid prop cut out of the mesh, on the layer random points keep clear of.
void BuildProp(Transform* parent, const Prop& prop, int index) {
    GameObject* object = GameObject::Create(fmt::format("prop{}", index), parent);
    object->layer = kPropLayer;
    object->transform()->SetPosition(prop.at);
    // The collider gives layer queries something to hit, and the obstacle keeps agents' paths off
    // the same box, so the two sizes must match.
    object->AddComponent<engine::BoxCollider>()->size = prop.size;
    object->AddComponent<engine::NavMeshObstacle>()->size = prop.size;
}

DrawCircle* BuildArea(const std::string& name, Transform* parent, const Area& area) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetPosition(area.at);
    auto* circle = object->AddComponent<DrawCircle>();
    circle->radius = area.radius;
    return circle;
}

// A world-space canvas of `size` world units over a figure.
engine::Canvas* WorldCanvas(const std::string& name, Transform* figure, const Vector3& at, engine::Vector2 size) {
    GameObject* object = GameObject::Create(name, figure);
    object->transform()->SetLocalPosition(at);
    auto* canvas = object->AddComponent<engine::Canvas>();
    // In world space the rect's size counts in world units rather than pixels, so a label canvas
    // of 3 by 1 is three units wide.
    canvas->renderMode = engine::RenderMode::WorldSpace;
    engine::RectTransform::Of(*object)->SetSizeDelta(size);
    return canvas;
}

engine::Text* LabelIn(Transform* canvas, const char* name) {
    Transform* holder = GameObject::Create(fmt::format("{}Holder", name), canvas)->transform();
    engine::RectTransform::Of(*holder->gameObject())->SetSizeDelta({3, 0.5f});
    GameObject* label = GameObject::Create(name, holder);
    engine::RectTransform::Of(*label)->SetSizeDelta({3, 0.5f});
    return label->AddComponent<engine::Text>();
}

// The labels face the way the camera looks.
void BuildLabels(AiMove& walker) {
    Transform* canvas = WorldCanvas("objCanvas", walker.transform(), kLabels, {3, 1})->transform();
    canvas->gameObject()->AddComponent<UiLookAtCamera>();
    // One label fills both the current field and slot 0 of the array, so code reading either finds
    // the same text.
    walker.txtName = walker.txtNames[0] = LabelIn(canvas, "txtName");
    walker.txtCp = walker.txtCps[0] = LabelIn(canvas, "txtCp");
}

// The PK tag: a "UiPk" image read by its tap reader, which opens the walker's info popup.
void BuildPkTag(AiMove& walker) {
    engine::Canvas* canvas = WorldCanvas("objPk", walker.transform(), kTag, {kTagSize, kTagSize});
    GameObject* tag = GameObject::Create("tagPk", canvas->transform());
    tag->tag = ButtonHandler::kTagPk;
    engine::RectTransform::Of(*tag)->SetSizeDelta({kTagSize, kTagSize});
    auto* image = tag->AddComponent<engine::Image>();
    image->sprite.name = "icon_pk";
    auto* reader = canvas->gameObject()->AddComponent<ButtonHandler>();
    reader->imgFade.emplace_back(image);
    engine::Ref<AiMove> self(&walker);
    reader->OnClick.AddListener([self] {
        if (AiMove* target = self.get()) target->OnClickInfo();
    });
    walker.objPk = canvas->gameObject();
    canvas->gameObject()->SetActive(false);
}

// The agent and the one model variant a walker needs to run.
void AddLegs(AiMove& walker, std::shared_ptr<const engine::AnimatorController> controller) {
    auto* agent = walker.gameObject()->AddComponent<engine::NavMeshAgent>();
    agent->speed = kWalkerSpeed;
    walker.navMeshAgent = agent;
    // World walkers arrive with the variant's animator already set and keep it. A matching walker
    // without one gets it on its own object. Calling this before the variant's animator is set
    // would leave a world walker with two.
    if (walker.animator) return;
    auto* animator = walker.gameObject()->AddComponent<engine::Animator>(std::move(controller));
    walker.animator = animator;
}

AiMove* BuildWorldWalker(const std::string& name, Transform* parent, const Vector3& at,
                         std::shared_ptr<const engine::AnimatorController> controller) {
    GameObject* object = GameObject::Create(name, parent);
    object->tag = "Human";
    object->transform()->SetPosition(at);
    auto* trigger = object->AddComponent<engine::SphereCollider>();
    // A trigger reports overlaps but blocks nothing, so figures can pass through the walker's 2.5
    // unit sphere.
    trigger->isTrigger = true;
    trigger->radius = kTriggerRadius;
    auto* walker = object->AddComponent<AiMove>();
    walker->typeMap = TypeMap::MapAll;
    GameObject* variant = GameObject::Create("RobBig0", object->transform());
    walker->animator = walker->animRobBigs[0] = variant->AddComponent<engine::Animator>(controller);
    auto* body = GameObject::Create("Body", variant->transform())->AddComponent<engine::SkinnedMeshRenderer>();
    body->mesh = "body_robbig_0";
    walker->skinnedMesh = walker->skinnedMeshRenderers[0] = body;
    walker->posItemWing = GameObject::Create("Wing", variant->transform())->transform();
    BuildLabels(*walker);
    BuildPkTag(*walker);
    AddLegs(*walker, controller);
    return walker;
}

// Gives null when the player, its models or the first animator is missing. Callers pass that on,
// so the animators they add are then created with a null controller.
std::shared_ptr<const engine::AnimatorController> FigureAnimator(const BalloonRacingController& controller) {
    const Player* player = controller.player.get();
    const engine::Animator* animator = player && !player->animtorRobBigs.empty() ? player->animtorRobBigs.front().get() : nullptr;
    return animator ? animator->runtimeAnimatorController() : nullptr;
}

void BuildGuides(MobManager& mobs, Transform* root) {
    mobs.objTutPlay = GameObject::Create("objTutPlay", root);
    mobs.objTutLifting = GameObject::Create("objTutLifting", root);
    mobs.objTutBattle = GameObject::Create("objTutBattle", root);
    mobs.UiObjTutBattle = GameObject::Create("UiObjTutBattle", root);
    for (const auto& guide : {mobs.objTutPlay, mobs.objTutLifting, mobs.objTutBattle, mobs.UiObjTutBattle}) guide->SetActive(false);
    // Sits on the manager's own object; the guides above are in place before its first frame.
    mobs.gameObject()->AddComponent<TutBattleStart>();
}

// A simple walker: its agent and animator are taken on its first frame.
void BuildBotGirl(Transform* parent, const Vector3& at, std::shared_ptr<const engine::AnimatorController> controller) {
    GameObject* object = GameObject::Create("botGirl", parent);
    object->transform()->SetPosition(at);
    object->AddComponent<engine::NavMeshAgent>()->speed = kBotGirlSpeed;
    GameObject* model = GameObject::Create("Model", object->transform());
    model->AddComponent<engine::Animator>(std::move(controller));
    model->AddComponent<engine::SkinnedMeshRenderer>()->mesh = "body_girl";
    object->AddComponent<BotGirlController>();
}

}  // namespace

void BuildWorldWalkers(const PlayScene& scene) {
    BalloonRacingController* controller = scene.controller;
    MobManager* mobs = controller ? controller->mobManager.get() : nullptr;
    // Without a controller or a bot manager nothing is built, not even the ground.
    if (!mobs) return;
    Ground(Vector3::zero(), kWorldGround);
    Transform* props = GameObject::Create("Props")->transform();
    for (int i = 0; i < static_cast<int>(std::size(kProps)); ++i) BuildProp(props, kProps[i], i);
    // A bit mask, not a layer number: 1 << 8 is 256. Props can lie within an area, as the first
    // does at about 7.2 from the first area's centre with its radius of 8, so random points need
    // the mask.
    mobs->layer = 1 << kPropLayer;
    // MakeWalker in Zones.cpp sets this field, so the open world's zones have to be built first
    // for the manager to get the player's walker.
    mobs->character = controller->playerController;
    Transform* areas = GameObject::Create("Areas", mobs->transform())->transform();
    for (int i = 0; i < static_cast<int>(std::size(kWalkerAreas)); ++i)
        mobs->objPoints.emplace_back(BuildArea(fmt::format("objPoint{}", i), areas, kWalkerAreas[i]));
    mobs->objPointRandoms.emplace_back(BuildArea("objPointRandom0", areas, {kStandingPoint, 1.5f}));
    for (const Vector3& gate : kGates) {
        GameObject* object = GameObject::Create("posGate", mobs->transform());
        object->transform()->SetPosition(gate);
        mobs->posGates.emplace_back(object->transform());
    }
    BuildGuides(*mobs, mobs->transform());

    const auto animator = FigureAnimator(*controller);
    Transform* root = GameObject::Create("Walkers")->transform();
    for (int i = 0; i < kWorldWalkers; ++i) {
        // There are more walkers than areas, so the index wraps: walkers 0 to 5 start in areas 0,
        // 1, 2, 3, 0 and 1, and walkers 0 and 4 share a starting point.
        const Area& area = kWalkerAreas[i % std::size(kWalkerAreas)];
        AiMove* walker = BuildWorldWalker(fmt::format("aiMove{}", i), root, area.at, animator);
        mobs->aiMoves.emplace_back(walker);
        controller->aiMoves.emplace_back(walker);
    }
    // Built the same way as the six before it but flagged not to move, and added after them in
    // both lists.
    AiMove* tutorial = BuildWorldWalker("aiMoveTut", root, kTutWalker, animator);
    tutorial->isNotMove = true;
    mobs->aiMoves.emplace_back(tutorial);
    mobs->aiMoveTut = tutorial;
    controller->aiMoves.emplace_back(tutorial);
    // Not an AiMove, so it joins neither of the walker lists.
    BuildBotGirl(root, kBotGirl, animator);
}

void BuildMatchingWalkers(const PlayScene& scene) {
    BalloonRacingController* controller = scene.controller;
    if (!controller) return;
    // A 60 by 60 ground on this centre spans x from -27.83 to 32.17 and z from -36.33 to 23.67.
    Ground(kMatchingCentre, kMatchingGround);
    const auto animator = FigureAnimator(*controller);
    // Relies on the walkers already being in the controller's list; empty slots are skipped.
    for (const auto& walker : controller->aiMoves)
        if (walker) AddLegs(*walker, animator);
}

}  // namespace game
