#include "economy/ChestReward.h"

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/Calculation.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/SoundManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/DataMuscleUp.h"
#include "gameplay/Player.h"

namespace game {
namespace {

constexpr engine::Vector3 kLidOpen{60, 0, -180};
constexpr engine::Vector3 kLidClosed{180, 0, -180};
constexpr float kLidSeconds = 0.5f;
constexpr const char* kBurstTicks = "5";

}  // namespace

void ChestReward::OnEnable() {
    PlayerDataManager* data = PlayerDataManager::Instance;
    if (!data) return;
    timeClaim = static_cast<float>(data->GetTimeChest());
    money = data->GetChestReward();
    SetMoney(data->GetDataIdItemWeight());
    ShowFill();
}

void ChestReward::OnDisable() { Save(); }

void ChestReward::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void ChestReward::OnApplicationQuit() { Save(); }

void ChestReward::Save() {
    PlayerDataManager* data = PlayerDataManager::Instance;
    if (!data) return;
    if (timeClaim < 0) timeClaim = 0;
    PlayerDataManager::Group group;
    data->SetChestReward(money);
    data->SetTimeChest(static_cast<int>(timeClaim));
}

void ChestReward::SetMoney(int idItem) {
    const GameManager* manager = GameManager::Instance;
    if (!manager || !manager->DataMuscleUp || manager->DataMuscleUp->Count() == 0) return;
    moneyUp = manager->DataMuscleUp->GetItemWeight(idItem).numberMuscleUp;
}

void ChestReward::Update() {
    const float frame = engine::Time::deltaTime();
    timeAddMoney -= frame;
    timeClaim -= frame;
    if (timeAddMoney < 0) {
        timeAddMoney = kTickSeconds;
        money = Calculation::Addition(money, moneyUp);
    }
    ShowFill();
}

float ChestReward::Fill() const { return timeClaim < 0 ? 1.0f : (kFillSeconds - timeClaim) / kFillSeconds; }

void ChestReward::ShowFill() {
    if (imgCooldown) imgCooldown->SetFillAmount(Fill());
}

void ChestReward::OnTriggerEnter(engine::Collider* other) {
    if (other && other->CompareTag(kClaimTag)) Claim();
}

void ChestReward::OnTriggerExit(engine::Collider* other) {
    if (other && other->CompareTag(kClaimTag)) SetLid(false);
}

// The chest's money, the wallet's and the emptied chest are stored in one step, so that a kill
// can neither lose the money nor pay it twice.
void ChestReward::Claim() {
    PlayerDataManager* data = PlayerDataManager::Instance;
    GameManager* manager = GameManager::Instance;
    if (!data || !manager) return;
    const std::string total = Calculation::Addition(money, data->GetMoney());
    const bool burst = Calculation::IsCompareNumber(money, Calculation::Multiply(moneyUp, kBurstTicks)) > 0;
    money = "0";
    timeClaim = kFillSeconds;
    {
        PlayerDataManager::Group group;
        manager->Profile.AddMoney(total, "chest_reward");
        data->SetChestReward(money);
        data->SetTimeChest(static_cast<int>(timeClaim));
    }
    const LevelManager* level = LevelManager::Instance();
    if (level && level->balloonRacing && level->balloonRacing->player) level->balloonRacing->player->SetMoney(total);
    if (burst) {
        if (fxClaim) fxClaim->Play();
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayFxSound(SoundManager::GameSound::Sell);
    }
    ShowFill();
    SetLid(true);
}

void ChestReward::SetLid(bool open) {
    lidOpen = open;
    if (!obj) return;
    engine::Tweens::Kill(obj->transform());
    engine::TransformTweens::DOLocalRotate(obj->transform(), open ? kLidOpen : kLidClosed, kLidSeconds);
}

}  // namespace game
