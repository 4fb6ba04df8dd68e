#include "content/scenes/BattleSeats.h"

#include <string>

#include <fmt/format.h>

#include "battles/AiPlayer.h"
#include "battles/PumpBalloon.h"
#include "content/scenes/PlayScene.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Text.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/Player.h"

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr int kBots = 5;
constexpr int kSlots = kBots + 1;
constexpr float kSeatSpacing = 4.0f;
constexpr float kStartLineZ = 12.0f;
const Vector3 kLabels{0, 2.8f, 0};

// The pump under a figure, with one name and one CP label per model variant.
PumpBalloon* AddPump(Human& figure, bool isPlayer) {
    GameObject* object = GameObject::Create("PumpBalloon", figure.transform());
    auto* pump = object->AddComponent<PumpBalloon>();
    pump->human = &figure;
    pump->isPlayer = isPlayer;
    pump->pos = GameObject::Create("posInitBalloon", object->transform())->transform();
    pump->posTargetCam = GameObject::Create("cameraObj", object->transform())->transform();
    GameObject* labels = GameObject::Create("objCanvas", object->transform());
    labels->transform()->SetLocalPosition(kLabels);
    for (int i = 0; i < Human::kVariants; ++i) {
        pump->txtNames.emplace_back(GameObject::Create(fmt::format("txtName{}", i), labels->transform())->AddComponent<engine::Text>());
        pump->txtPowers.emplace_back(GameObject::Create(fmt::format("txtPower{}", i), labels->transform())->AddComponent<engine::Text>());
    }
    return pump;
}

// A bot body with its four model variants.
AiPlayer* BuildBot(int index, Transform* parent) {
    GameObject* root = GameObject::Create(fmt::format("aiPlayerBattle{}", index), parent);
    auto* bot = root->AddComponent<AiPlayer>();
    for (int i = 0; i < Human::kVariants; ++i) {
        GameObject* variant = GameObject::Create(fmt::format("RobBig{}", i), root->transform());
        bot->animtorRobBigs.emplace_back(variant->AddComponent<engine::Animator>());
        auto* body = GameObject::Create("Body", variant->transform())->AddComponent<engine::SkinnedMeshRenderer>();
        body->mesh = fmt::format("body_robbig_{}", i);
        if (i == 1) body->blendShapeNames = {"Bulk"};
        bot->skinnedMeshRobBig.emplace_back(body);
        bot->posCreateWings.emplace_back(GameObject::Create("Wing", variant->transform())->transform());
        variant->SetActive(i == 0);
    }
    bot->animatorUse = bot->animtorRobBigs.front();
    bot->skinnedMesh = bot->skinnedMeshRobBig.front();
    bot->isGymer = false;
    AddPump(*bot, false);
    root->SetActive(false);
    return bot;
}

}  // namespace

void BuildBattleSeats(const PlayScene& scene) {
    BalloonRacingController* controller = scene.controller;
    if (!controller) return;
    Transform* root = GameObject::Create("Battle")->transform();
    GameObject* figure = engine::Object::Instantiate(engine::Resources::Load("Characters/Player"), root);
    if (Player* player = figure ? figure->GetComponent<Player>() : nullptr) {
        figure->name = "playerBattle";
        AddPump(*player, true);
        controller->playerBattle = player;
    }
    for (int i = 0; i < kBots; ++i) controller->aiPlayerBattles.emplace_back(BuildBot(i, root));
    for (int slot = 0; slot < kSlots; ++slot) {
        const float x = (static_cast<float>(slot) - (kSlots - 1) / 2.0f) * kSeatSpacing;
        controller->posHumanBattle.push_back({x, 0, 0});
        controller->posRacing.push_back({{x, 0, kStartLineZ}, false});
    }
    GameObject* crowd = GameObject::Create("peopleBattle", root);
    crowd->SetActive(false);
    controller->peopleBattle = crowd;
}

}  // namespace game
