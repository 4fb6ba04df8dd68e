#include "battles/AiPlayer.h"

#include "battles/PumpBalloon.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

namespace game {

void AiPlayer::Init() { Human::Init(); }

void AiPlayer::UpdateLifting() {}

void AiPlayer::UpdatePump() {
    if (isDie) return;
    _timeAutoClick -= engine::Time::deltaTime();
    if (_timeAutoClick > 0) return;
    _timeAutoClick = _timeAutoClickSetting;
    if (PumpBalloon* pump = PumpBalloon::Of(*this)) pump->SetPump();
}

void AiPlayer::SetPumpBattle(float seconds) {
    _timeAutoClick = seconds;
    _timeAutoClickSetting = seconds;
    timePump = seconds;
}

void AiPlayer::Update() {
    if (!isMoveRacing) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform* body = transform();
    const engine::Vector3 target = PosRacing.pos;
    body->SetPosition(engine::Vector3::MoveTowards(body->position(), target, kWalkSpeed * dt));
    const engine::Vector3 heading = target - body->position();
    if (heading.magnitude() > 0)
        body->SetRotation(engine::Quaternion::Slerp(body->rotation(), engine::Quaternion::LookRotation(heading), dt * 10));
    if (body->position() != target) return;
    if (engine::Animator* animator = GetAnimator()) animator->SetBool("Walk", false);
    isMoveRacing = false;
}

}  // namespace game
