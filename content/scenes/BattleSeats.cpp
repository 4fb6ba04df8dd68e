/*
 * Puts the player's battle figure and the bots into the scene, then the slots and the cameras, and
 * hands them all to the scene's controller. The figure comes first because the bots borrow its
 * animator content. The cameras come last because the walk paths are drawn from the slots and the
 * walk camera looks at the figure. Without a controller nothing is built.
 */
#include "content/scenes/BattleSeats.h"

#include <string>

#include <fmt/format.h>

#include "battles/AiPlayer.h"
#include "content/scenes/BotBodies.h"
#include "content/scenes/PlayScene.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/DollyPath.h"
#include "engine/render/TrackedDolly.h"
#include "engine/render/VirtualCamera.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/Player.h"
#include "gameplay/SetCameraBattle.h"

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr int kBots = 5;
constexpr int kSlots = kBots + 1;
constexpr float kSeatSpacing = 4.0f;
constexpr float kStartLineZ = 12.0f;
const Vector3 kCameraBehind{0, 3.0f, -6.0f};
const Vector3 kCameraBattleView{0, 1.5f, 8.0f};  // in front of the trailed point on the pump, facing it

// The battle camera, which trails the player's pump and looks at the point it trails, and the
// walk's camera on a dolly path per slot from the seat to the start line, looking at the walker:
// the player's battle figure.
void BuildWalkCameras(BalloonRacingController& controller, Transform* root) {
    auto* battle = GameObject::Create("cameraBattle", root)->AddComponent<SetCameraBattle>();
    battle->obj = battle->transform();
    GameObject* view = GameObject::Create("camBattle", battle->transform());
    view->transform()->SetLocalPosition(kCameraBattleView);
    view->AddComponent<engine::VirtualCamera>()->lookAt = battle->transform();
    controller.cameraBattle = battle;
    GameObject* walk = GameObject::Create("cameraWalk", root);
    controller.cameraWalk = walk->AddComponent<engine::VirtualCamera>();
    walk->AddComponent<engine::TrackedDolly>();
    // The walk camera starts switched off; objCam keeps its object so that it can be switched on
    // as a whole.
    walk->SetActive(false);
    controller.objCam = walk;
    // Paths are stored by slot index. The bound comes from posHumanBattle alone, so posRacing must
    // already hold as many entries. Slot 0, for example, runs from (-10, 3, -6) to (-10, 3, 6).
    for (std::size_t slot = 0; slot < controller.posHumanBattle.size(); ++slot) {
        auto* track = GameObject::Create(fmt::format("path{}", slot), root)->AddComponent<engine::DollyPath>();
        const Vector3 seat = controller.posHumanBattle[slot];
        track->waypoints = {seat + kCameraBehind, controller.posRacing[slot].pos + kCameraBehind};
        controller.path.emplace_back(track);
    }
    // Without a battle figure characterLookat keeps what it held, and the walk camera takes that.
    if (controller.playerBattle) controller.characterLookat = controller.playerBattle->transform();
    controller.cameraWalk->lookAt = controller.characterLookat;
}

}  // namespace

void BuildBattleSeats(const PlayScene& scene) {
    BalloonRacingController* controller = scene.controller;
    if (!controller) return;
    Transform* root = GameObject::Create("Battle")->transform();
    GameObject* figure = engine::Object::Instantiate(engine::Resources::Load("Characters/Player"), root);
    // If the figure or its Player component is missing, no pump is built and playerBattle stays as
    // it was.
    if (Player* player = figure ? figure->GetComponent<Player>() : nullptr) {
        figure->name = "playerBattle";
        BuildPump(*player, true);
        controller->playerBattle = player;
    }
    // The bots play the figure's animator content.
    const Player* player = controller->playerBattle.get();
    // Only the first model variant is asked. A missing player, an empty list or a null entry gives
    // the bots a null animator controller, but they are still built.
    const engine::Animator* animator = player && !player->animtorRobBigs.empty() ? player->animtorRobBigs.front().get() : nullptr;
    const auto figureAnimator = animator ? animator->runtimeAnimatorController() : nullptr;
    for (int i = 0; i < kBots; ++i) {
        AiPlayer* bot = BuildBot(fmt::format("aiPlayerBattle{}", i), root, figureAnimator);
        BuildPump(*bot, false);
        controller->aiPlayerBattles.emplace_back(bot);
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        // Centres the row on x = 0: the middle of slots 0 to 5 is 2.5, so the seats fall at -10,
        // -6, -2, 2, 6 and 10.
        const float x = (static_cast<float>(slot) - (kSlots - 1) / 2.0f) * kSeatSpacing;
        controller->posHumanBattle.push_back({x, 0, 0});
        controller->posRacing.push_back({{x, 0, kStartLineZ}, false});
    }
    // Needs the two slot lists and playerBattle filled above.
    BuildWalkCameras(*controller, root);
    GameObject* crowd = GameObject::Create("peopleBattle", root);
    crowd->SetActive(false);
    controller->peopleBattle = crowd;
}

}  // namespace game
