/*
 * Turns one finger's movement on the right half of the screen into delta, a speed that does not
 * depend on the resolution. Each frame Update refreshes the list of left-hand fingers, clears
 * delta, and then either follows the current driver or looks for one. The results are static, so
 * readers need no pointer to the pad.
 */
#include "gameplay/RotationJoystick.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace game {
namespace {

bool Over(engine::TouchPhase phase) { return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled; }

float HalfWidth() { return static_cast<float>(engine::Screen::width()) / 2; }

}  // namespace

void RotationJoystick::Awake() {
    engine::RectTransform::Of(*gameObject())
        ->SetSizeDelta({HalfWidth(), static_cast<float>(engine::Screen::height())});
    Instance = this;
    gameObject()->SetActive(true);
    lockRoutine = StartCoroutine(StartLock());
}

engine::Routine RotationJoystick::StartLock() {
    isLock = true;
    co_await engine::Wait(kStartLockSeconds);
    isLock = false;
}

void RotationJoystick::OnEnable() { isPointerDown = false; }

// A pad switched off while a finger drives it gives no more movement: the world camera would
// otherwise keep turning by its last frame's.
void RotationJoystick::OnDisable() {
    // A stopped routine can no longer lower isLock, so it is lowered by hand. Awake alone starts
    // the routine, so enabling the pad again does not bring the lock back.
    StopCoroutine(lockRoutine);
    isLock = false;
    delta = {0, 0};
}

void RotationJoystick::Update() {
    // Runs before the lock check, so that a finger put down on the left during a lock is still
    // known afterwards.
    ForgetLiftedFingers();
    delta = {0, 0};
    if (isLockRotate || isLock) return;
    if (isPointerDown)
        FollowDriver();
    else
        FindDriver();
}

void RotationJoystick::ForgetLiftedFingers() {
    const auto& touches = engine::Input::touches();
    // Ids can be reused, so one that is lifted or gone must leave the list, or a later finger with
    // the same id could not drive.
    std::erase_if(leftFingers, [&](int id) {
        return std::none_of(touches.begin(), touches.end(),
                            [&](const engine::Touch& t) { return t.fingerId == id && !Over(t.phase); });
    });
    for (const engine::Touch& touch : touches)
        if (touch.phase == engine::TouchPhase::Began && touch.position.x <= HalfWidth()) leftFingers.push_back(touch.fingerId);
}

void RotationJoystick::FindDriver() {
    for (const engine::Touch& touch : engine::Input::touches()) {
        const bool startedLeft = std::find(leftFingers.begin(), leftFingers.end(), touch.fingerId) != leftFingers.end();
        // A resting finger does not claim the pad. The claiming frame itself gives no movement;
        // delta starts with the next one.
        if (touch.position.x > HalfWidth() && touch.phase == engine::TouchPhase::Moved && !startedLeft) {
            isPointerDown = true;
            fingerId = touch.fingerId;
            return;
        }
    }
}

// A driver that is lifted, cancelled or gone without an end (it ended while the pad was locked)
// gives the pad up.
void RotationJoystick::FollowDriver() {
    const auto& touches = engine::Input::touches();
    auto driver = std::find_if(touches.begin(), touches.end(), [&](const engine::Touch& t) { return t.fingerId == fingerId; });
    if (driver == touches.end() || Over(driver->phase)) {
        isPointerDown = false;
        return;
    }
    // Also keeps the division below away from a zero time step.
    if (driver->phase != engine::TouchPhase::Moved || driver->deltaTime <= 0) return;
    engine::Vector2 move = driver->deltaPosition / driver->deltaTime;
    // On a screen 1080 wide, 54 pixels in 0.02 s are 2700 pixels per second, or 2.5 widths per
    // second.
    move.x /= static_cast<float>(engine::Screen::width());
    move.y /= static_cast<float>(engine::Screen::height());
    if (move.magnitude() >= kDeadZone) delta = move;
}

}  // namespace game
