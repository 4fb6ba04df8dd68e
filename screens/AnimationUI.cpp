/*
 * Plays a repeating hop on a UI element: squash, jump, wiggle, landing. Update counts down and
 * restarts the Animate coroutine, which starts tweens and waits between them. StopAnimation ends
 * both and returns the element to the height and rotation of rest, before each new run and on
 * disable.
 */
#include "screens/AnimationUI.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/Yielders.h"

namespace game {
namespace {

constexpr float kRise = 15.0f;
constexpr float kTilt = 7.0f;

}  // namespace

// The rest height is read here, so the element must be at rest when enabled; OnDisable puts it
// back there.
void AnimationUI::OnEnable() { posY = transform()->localPosition().y; }

void AnimationUI::OnDisable() { StopAnimation(); }

void AnimationUI::Update() {
    // Only holds back the next run; one already playing goes on to its end.
    if (isStop) return;
    timer -= engine::Time::deltaTime();
    if (timer < 0) {
        RestartAnimation();
        timer = kPeriod;
    }
}

void AnimationUI::RestartAnimation() {
    StopAnimation();
    routine = StartCoroutine(Animate());
}

void AnimationUI::StopAnimation() {
    if (routine.valid()) StopCoroutine(routine);
    routine = {};
    // Stopping the coroutine leaves its tweens running, so they are killed too, before the
    // position is reset, or they would go on moving it.
    engine::Tweens::Kill(transform());
    engine::Vector3 rest = transform()->localPosition();
    rest.y = posY;
    transform()->SetLocalPosition(rest);
    transform()->SetLocalRotation(engine::Quaternion::identity());
}

engine::Routine AnimationUI::Animate() {
    SetScale(1.075f, 0.925f);
    co_await Yielders::Get(0.05f);
    SetScale(1.15f, 0.85f);
    co_await Yielders::Get(0.25f);
    SetScale(1.0f, 1.0f);
    // The rise takes 0.5 s but the wait is 0.4 s, so the wiggle starts just before the top.
    MoveToHeight(posY + kRise, 0.5f);
    co_await Yielders::Get(0.4f);
    engine::Transform* element = transform();
    // Targeting the element lets StopAnimation's Kill reach the whole sequence. The three turns
    // take 0.13 s, within the 0.2 s wait that follows.
    engine::Tweens::NewSequence()
        .Append(engine::TransformTweens::DOLocalRotate(element, {0, 0, kTilt}, 0.05f))
        .Append(engine::TransformTweens::DOLocalRotate(element, {0, 0, -kTilt}, 0.05f))
        .Append(engine::TransformTweens::DOLocalRotate(element, {0, 0, 0}, 0.03f))
        .SetTarget(element);
    co_await Yielders::Get(0.2f);
    MoveToHeight(posY, 0.1f);
    // Matches the length of the fall, so the squash comes on landing.
    co_await Yielders::Get(0.1f);
    SetScale(1.075f, 0.925f);
    co_await Yielders::Get(0.05f);
    SetScale(1.15f, 0.85f);
    co_await Yielders::Get(0.1f);
    engine::TransformTweens::DOScale(element, 1.0f, 0.1f);
}

void AnimationUI::SetScale(float width, float height) {
    transform()->SetLocalScale({width, height, transform()->localScale().z});
}

void AnimationUI::MoveToHeight(float y, float duration) {
    // Starts from the current position, so only the height changes.
    engine::Vector3 end = transform()->localPosition();
    end.y = y;
    engine::TransformTweens::DOLocalMove(transform(), end, duration);
}

}  // namespace game
