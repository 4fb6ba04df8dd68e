/*
 * Moves the player's walker straight to its start spot and keeps the dolly camera in proportion
 * with it. DelayMove prepares the walk once, with its distances, speed, cameras and pumps, and
 * after a pause turns on the walk animations and isUpdate. Update then advances frame by frame
 * until no distance is left, clears isUpdate and opens the race screen. The rivals are only
 * flagged to move here; their steps are not taken in this code.
 */
#include "battles/StartLineWalk.h"

#include <limits>

#include <fmt/format.h>

#include "battles/AiPlayer.h"
#include "battles/PumpBalloon.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "framework/GameManager.h"
#include "framework/Yielders.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/Player.h"
#include "gameplay/SetCameraBattle.h"
#include "screens/UiController.h"
#include "screens/UiSwitch.h"

namespace game {
namespace {

constexpr int kWalkLayer = 3;
constexpr float kWalkStartDelay = 1.5f;
constexpr float kTurnRate = 20.0f;

void SetWalk(const Human* figure, bool value) {
    if (engine::Animator* animator = figure ? figure->GetAnimator() : nullptr) animator->SetBool("Walk", value);
}

// The pump is put away for a carried balloon and the walk layer takes over from the pump's.
void HandOverPump(Human* figure) {
    if (!figure) return;
    PumpBalloon* pump = PumpBalloon::Of(*figure);
    if (engine::Animator* animator = figure->GetAnimator()) {
        // The pump's layer drops to zero so that it does not blend with the walk; a figure without
        // a pump still gets the walk layer.
        if (pump) animator->SetLayerWeight(pump->GetLayer(), 0.0f);
        animator->SetLayerWeight(kWalkLayer, 1.0f);
    }
    if (pump) pump->SetBeforeWalk();
}

}  // namespace

engine::Routine StartLineWalk::DelayMove() {
    const int slot = scene.indexPath;
    // The slot indexes both lists, so it must fit each. On failure the routine ends before
    // isUpdate is turned on.
    if (slot < 0 || slot >= static_cast<int>(scene.posRacing.size()) || slot >= static_cast<int>(scene.path.size())) {
        engine::Debug::LogError(fmt::format("StartLineWalk: no start spot or walk path for slot {}", slot));
        co_return;
    }
    engine::DollyPath* track = scene.path[static_cast<std::size_t>(slot)].get();
    cameraFollow = scene.cameraWalk ? scene.cameraWalk->GetComponent<engine::TrackedDolly>() : nullptr;
    if (cameraFollow) {
        cameraFollow->path = track;
        // In distance units pathPosition counts length along the path, which is what the ratio
        // below produces.
        cameraFollow->positionUnits = engine::PathPositionUnits::Distance;
    }
    disFollow = track ? track->PathLength() : 0.0f;
    const engine::Vector3 target = scene.posRacing[static_cast<std::size_t>(slot)].pos;
    disMove = scene.characterLookat ? engine::Vector3::Distance(scene.characterLookat->position(), target) : 0.0f;
    // A walker already on its spot, or a walk of no time, arrives at once with the camera at the
    // path's end rather than dividing by zero.
    ratio = disMove > 0 ? disFollow / disMove : 0.0f;
    // With a path of 12, a walk of 8 and a timeMove of 4, the ratio is 1.5 and the speed 2.
    speedMove = scene.timeMove > 0 ? disMove / scene.timeMove : std::numeric_limits<float>::max();
    UiSwitch::SetShown(scene.cameraBattle, false);
    UiSwitch::SetShown(scene.cameraWalk, true);
    for (const auto& bot : scene.aiPlayerBattles) HandOverPump(bot.get());
    HandOverPump(scene.playerBattle.get());
    if (scene.gameManager) UiSwitch::SetActive(scene.gameManager->objFx, false);

    co_await Yielders::Get(kWalkStartDelay);
    for (const auto& bot : scene.aiPlayerBattles) {
        if (!bot) continue;
        SetWalk(bot.get(), true);
        bot->isMoveRacing = true;
    }
    SetWalk(scene.playerBattle.get(), true);
    // Turned on only after the pause, so that the walker does not slide forward before its
    // animation starts.
    isUpdate = true;
}

void StartLineWalk::Update() {
    if (!isUpdate) return;
    // The slot is read again without a range check, so indexPath and posRacing must stay as
    // DelayMove found them while the walk runs.
    const engine::Vector3 target = scene.posRacing[static_cast<std::size_t>(scene.indexPath)].pos;
    float remaining = 0;
    if (engine::Transform* walker = scene.characterLookat.get()) {
        const float dt = engine::Time::deltaTime();
        walker->SetPosition(engine::Vector3::MoveTowards(walker->position(), target, speedMove * dt));
        const engine::Vector3 heading = target - walker->position();
        // A zero heading gives no direction to look along, so on arrival the walker keeps its last
        // rotation.
        if (heading.sqrMagnitude() > 0)
            walker->SetRotation(
                engine::Quaternion::Slerp(walker->rotation(), engine::Quaternion::LookRotation(heading), dt * kTurnRate));
        remaining = heading.magnitude();
    }
    // The distance covered, scaled to the path: for a walk of 8 at ratio 1.5, 2 left puts the
    // camera at 9, and 0 left at the full 12.
    if (cameraFollow) cameraFollow->pathPosition = disMove > 0 ? (disMove - remaining) * ratio : disFollow;
    if (remaining > 0) return;
    // Cleared first so that arrival is handled once per walk. Without a walker remaining stays 0,
    // and the walk ends in its first frame.
    isUpdate = false;
    SetWalk(scene.playerBattle.get(), false);
    if (UiController* ui = GameManager::Screens()) ui->OpenUiRacing(true);
}

}  // namespace game
