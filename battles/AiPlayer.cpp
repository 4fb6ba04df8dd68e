/*
 * Sets up and moves computer-run figures. Init picks a body by map: in the gym or open world a
 * random look and, for a figure without a pump, lifting; on other maps a battle body that may be
 * larger. After that UpdateLifting lifts and grows, UpdatePump pumps, and Update walks the figure
 * to its racing place. Lifting and pumping count down the same _timeAutoClick, so running both on
 * one figure would upset the pace of each.
 */
#include "battles/AiPlayer.h"

#include "battles/PumpBalloon.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "framework/NameGenerator.h"
#include "framework/PlayerDataManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/DataMuscleUp.h"

namespace game {
namespace {

constexpr int kPercent = 100;
constexpr int kExtraChance = 50;  // in a hundred: a pet, and separately a wing
constexpr int kBigChance = 9;     // R(0, 100) at most this: a bot as big as a random size up to the player's

TypeMap MapOf(const Human& figure) {
    const BalloonRacingController* mode = figure.balloonRacing.get();
    return mode ? mode->typeMap : TypeMap::Lobby;
}

}  // namespace

void AiPlayer::Init() {
    if (engine::GameObject* held = itemWeights[static_cast<std::size_t>(VariantIndex(indexRobBig))].get())
        engine::Object::Destroy(held);
    Human::Init();
    const TypeMap map = MapOf(*this);
    if (map == TypeMap::Lifting || map == TypeMap::MapAll)
        InitWorldBody();
    else
        InitBattleBody();
    // On the battle map the name is left alone here; elsewhere a new one is drawn on each Init.
    if (map != TypeMap::BalloonRacing) SetName(NameGenerator::GetName());
}

// The gym's and the open world's bots: a random skin, maybe a pet and a wing; a lifter also its
// weight, pace and growth room.
void AiPlayer::InitWorldBody() {
    ChangeSkin({});
    if (isCreateSkin) {
        // The two draws are separate and 0 to 49 passes each, so about a quarter of the figures
        // get both.
        if (engine::Random::Range(0, kPercent) < kExtraChance) ChangePet(-1, true);
        if (engine::Random::Range(0, kPercent) < kExtraChance) ChangeItemWing(-1, true);
    }
    if (!PumpBalloon::Of(*this)) InitLifter();
}

void AiPlayer::InitLifter() {
    timeChangSpeedLifting = engine::Random::Range(10.0f, 40.0f);
    timeSettingLifting = _timeAutoClick = engine::Random::Range(0.1f, 0.3f);
    scaleAiStart = transform()->localScale().x;
    scaleAiMax = scaleAiStart + kGrowthRoom;
    if (!listItems.empty() && data) {
        const int item = listItems[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(listItems.size())))];
        InitItemWeight(*data, item);
        _numberMuscleUp = data->GetItemWeight(item).numberMuscleUp;
    }
    if (PlayerDataManager* gateway = PlayerDataManager::Instance) _muscle = gateway->GetDataMuscle();
    ChangeSpeedLifting(timeSettingLifting);
    if (engine::Animator* animator = GetAnimator()) animator->speed = 1;
}

void AiPlayer::InitBattleBody() {
    // Draws of 0 to 9 pass, ten in a hundred. Without player data the largest scale is 1, so the
    // figure is set to scale 1.
    if (engine::Random::Range(0, kPercent) <= kBigChance) {
        const float largest = PlayerDataManager::Instance ? PlayerDataManager::Instance->GetDataSizeMuscle() : 1.0f;
        transform()->SetLocalScale(engine::Vector3::one() * engine::Random::Range(1.0f, largest));
    }
    _timeAutoClick = timePump;
}

// ---- Every frame ----

void AiPlayer::UpdateLifting() {
    const float dt = engine::Time::deltaTime();
    engine::Transform* body = transform();
    body->SetLocalScale(engine::Vector3::MoveTowards(body->localScale(), scaleTarget, kGrowthRate * dt));
    // At the upper limit the target goes back to the starting scale, and the body then shrinks at
    // the same rate it grew.
    if (body->localScale().x >= scaleAiMax) scaleTarget = engine::Vector3::one() * scaleAiStart;
    _timeAutoClick -= dt;
    if (_timeAutoClick <= 0) {
        // The interval is set anew rather than added, so a long frame gives one lift and not
        // several.
        _timeAutoClick = timeSettingLifting;
        if (engine::Animator* animator = GetAnimator()) animator->SetTrigger("Lifting");
        ScaleLifting();
    }
    timeChangSpeedLifting -= dt;
    if (timeChangSpeedLifting < 0) FlipLiftingPace();
}

// A fast lifter turns slow and a slow one fast, for a whole 20 to 39 seconds.
void AiPlayer::FlipLiftingPace() {
    timeChangSpeedLifting = static_cast<float>(engine::Random::Range(20, 40));
    engine::Animator* animator = GetAnimator();
    if (timeSettingLifting < kFastLifter) {
        timeSettingLifting = engine::Random::Range(1.0f, 3.0f);
        ChangeSpeedLifting(engine::Random::Range(0.8f, 1.0f));
        const float pace = engine::Random::Range(0.3f, 0.7f);
        if (animator) animator->speed = pace;
        return;
    }
    timeSettingLifting = engine::Random::Range(0.15f, 0.3f);
    ChangeSpeedLifting(timeSettingLifting);
    if (animator) animator->speed = 1;
}

void AiPlayer::UpdatePump() {
    if (isDie) return;
    _timeAutoClick -= engine::Time::deltaTime();
    if (_timeAutoClick > 0) return;
    _timeAutoClick = _timeAutoClickSetting;
    if (PumpBalloon* pump = PumpBalloon::Of(*this)) pump->SetPump();
}

// All three are set: the running countdown, the value UpdatePump reloads it with, and timePump,
// which InitBattleBody copies back so that a later Init keeps the interval. With 0.4 the first
// pump comes after 0.4 s and the next ones 0.4 s apart.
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
    // Taken after the step, so it is zero on arrival; a zero vector has no direction to look in,
    // hence the test below. At 50 frames a second each frame closes a fifth of the remaining turn.
    const engine::Vector3 heading = target - body->position();
    if (heading.magnitude() > 0)
        body->SetRotation(engine::Quaternion::Slerp(body->rotation(), engine::Quaternion::LookRotation(heading), dt * 10));
    // MoveTowards lands on the target without passing it, so the walk does end here.
    if (body->position() != target) return;
    if (engine::Animator* animator = GetAnimator()) animator->SetBool("Walk", false);
    isMoveRacing = false;
}

}  // namespace game
