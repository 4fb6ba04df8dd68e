#include "battles/PumpBalloon.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/Calculation.h"
#include "framework/LevelManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/SoundManager.h"
#include "framework/Yielders.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/Human.h"
#include "screens/TutorialStep.h"

namespace game {
namespace {

constexpr float kHandOverShowYou = 9999.0f;
constexpr float kReviveDelay = 0.1f;

engine::Animator* AnimatorOf(const engine::Ref<Human>& figure) { return figure ? figure->GetAnimator() : nullptr; }

}  // namespace

PumpBalloon* PumpBalloon::Of(const Human& figure) { return figure.gameObject()->GetComponentInChildren<PumpBalloon>(true); }

void PumpBalloon::Init() {
    typePump = tutorial_step::IsDone(tutorial_step::kFirstWin) ? static_cast<TypePump>(engine::Random::Range(0, 2)) : TypePump::Pump_Hand;
    layer = static_cast<int>(typePump) + 1;
    timeClickDownAi = engine::Random::Range(0.1f, 0.3f);
    if (engine::Animator* animator = AnimatorOf(human)) animator->SetLayerWeight(layer, 1.0f);
    isPump = true;
    ShowName();
}

// The player's pump is labelled with the player's name, a bot's with its figure's.
void PumpBalloon::ShowName() {
    std::string name = human ? human->GetName() : "";
    if (isPlayer && PlayerDataManager::Instance) name = PlayerDataManager::Instance->GetDataNameYou();
    for (const auto& label : txtNames)
        if (label) label->text = name;
}

void PumpBalloon::SetPowerSize(const std::string& power) {
    const std::string text = "CP:" + Calculation::FormatValue(power);
    for (const auto& label : txtPowers)
        if (label) label->text = text;
}

void PumpBalloon::SetPump() {
    if (isPlayer || !isPump) return;
    isCooldown = true;
    if (engine::Animator* animator = AnimatorOf(human)) animator->SetTrigger("PumpDown");
    timeClickDownAi = engine::Random::Range(0.1f, 0.3f);
}

void PumpBalloon::Update() {
    if (!isCooldown) return;
    timeClickDownAi -= engine::Time::deltaTime();
    if (timeClickDownAi > 0) return;
    if (engine::Animator* animator = AnimatorOf(human)) animator->SetTrigger("PumpUp");
    isCooldown = false;
}

void PumpBalloon::SetSizeBalloon() {
    const float size = static_cast<float>(engine::Random::Range(3, 7));
    if (pos) pos->SetLocalScale(engine::Vector3::one() * size);
}

void PumpBalloon::Revive() {
    if (LevelManager* level = LevelManager::Instance()) {
        if (level->balloonRacing) level->balloonRacing->isInGame = true;
        level->Result = LevelResult::NotDecided;
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayFxSound(SoundManager::GameSound::PickBuff);
    StartCoroutine(Revive(kReviveDelay));
}

engine::Routine PumpBalloon::Revive(float time) {
    co_await Yielders::Get(time);
    if (human) human->isDie = false;
    if (engine::Animator* animator = AnimatorOf(human)) animator->SetBool("Lose", false);
    valueSize = 0;
    if (pos) pos->SetLocalScale(engine::Vector3::one());
    isPump = true;
}

void PumpBalloon::SetBeforeWalk() {
    sizeShowYou = kHandOverShowYou;
    OffPump();
}

void PumpBalloon::OffPump() {
    if (objPump) objPump->SetActive(false);
}

}  // namespace game
