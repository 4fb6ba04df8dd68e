/*
 * Waits half a second, then loops the hand along its points until a joystick axis leaves zero, at
 * which point the move is stored through SetTutMove and the hint hides itself.
 */
#include "screens/TutHand.h"

#include "battles/MobManager.h"
#include "engine/input/Joystick.h"
#include "engine/tween/TransformTweens.h"
#include "framework/PlayerDataManager.h"
#include "framework/Yielders.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/PlayerController.h"
#include "screens/TutorialStep.h"

namespace game {

void TutHand::OnEnable() {
    isTut = false;
    routine = StartCoroutine(DelayMove());
}

engine::Routine TutHand::DelayMove() {
    co_await Yielders::Get(kStartDelay);
    // Filled on the first run only, so points that move later do not change the path. Empty
    // entries are skipped.
    if (paths.empty())
        for (const auto& point : listTransPoint)
            if (point) paths.push_back(point->position());
    if (!transHands || paths.empty()) co_return;
    // Enabling the hint again starts a new loop, and the old endless one must not keep driving the
    // same hand.
    tween.Kill();
    tween = engine::TransformTweens::DOPath(transHands.get(), paths, kLoopSeconds)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Restart);
}

void TutHand::Update() {
    const char* axis = PlayerController::kJoystickName;
    if (engine::Joystick::GetHorizontalAxis(axis) == 0 && engine::Joystick::GetVerticalAxis(axis) == 0) return;
    tween.Kill();
    isTut = true;
    const BalloonRacingController* controller = BalloonRacingController::Current();
    if (controller && controller->typeMap == TypeMap::MapAll && !tutorial_step::IsDone(tutorial_step::kWalkToGym))
        if (MobManager* mobs = MobManager::Instance.get()) mobs->StartTutMoveToLifting();
    if (PlayerDataManager::Instance) PlayerDataManager::Instance->SetTutMove(1);
    gameObject()->SetActive(false);
}

void TutHand::OnDisable() {
    tween.Rewind();
    // Without this, a hint disabled during its start delay could still begin the loop on a hidden
    // hand.
    StopCoroutine(routine);
}

}  // namespace game
