/*
 * Pays out one reward kind per call: a boost started on the scene's figure, gems, or a roll of a
 * pet or wing. Give handles each kind and passes the luck kind on to RollX2Luck. A missing scene,
 * figure, manager or screen just skips the step that needs it. The closing sound and gems come
 * after the switch, so they follow even when no boost could start.
 */
#include "gameplay/BuffReward.h"

#include "economy/DataGacha.h"
#include "economy/ItemGacha.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "framework/GameManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/SoundManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/Player.h"
#include "screens/UiController.h"

namespace game {
namespace {

constexpr int kGemsMin = 50;
constexpr int kGemsEnd = 100;  // exclusive

void AddGems(int amount) {
    if (GameManager* manager = GameManager::Instance) manager->Profile.AddGem(amount, "video");
}

}  // namespace

void BuffReward::Give(TypeBuff kind, std::optional<bool> luckIsPet) {
    BalloonRacingController* scene = BalloonRacingController::Current();
    Player* figure = scene ? scene->player.get() : nullptr;
    // Declared before the switch so that both AddGems calls of a gem reward fall within its
    // lifetime.
    PlayerDataManager::Group group;  // the reward's gems commit together
    switch (kind) {
        case TypeBuff::buff_5lvl_speed:
            if (figure) figure->StartAdd5Lvl(true);
            break;
        case TypeBuff::buff_5click:
            if (figure) figure->StartFiveClick();
            break;
        case TypeBuff::buff_5item_weight:
            if (figure) figure->StartAdd5Lvl(false);
            break;
        case TypeBuff::doubleHand:
            if (figure) figure->StartDoubleHand();
            break;
        case TypeBuff::x2Muscle:
            if (figure) figure->StartAutoX3Click();
            break;
        case TypeBuff::autoClick:
            if (figure) figure->StartAutoClick(kAutoClickSeconds);
            break;
        case TypeBuff::gem:
            // The draw is 50 to 99, and the closing AddGems puts 5 more on top, so this kind adds
            // 55 to 104 in all.
            AddGems(engine::Random::Range(kGemsMin, kGemsEnd));
            if (scene) scene->isShow_Icon_Gem = false;
            break;
        case TypeBuff::x2luck:
            // The test is whether a value was passed, not what it is: a passed false means a wing
            // and draws nothing. Range(0, 2) yields 0 or 1.
            RollX2Luck(luckIsPet ? *luckIsPet : engine::Random::Range(0, 2) == 1);
            break;
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayFxSound(SoundManager::GameSound::PickBuff);
    AddGems(kVideoGems);
}

void BuffReward::RollX2Luck(bool isPet) {
    const GameManager* manager = GameManager::Instance;
    const DataGacha* catalogue = manager ? manager->DataGacha.get() : nullptr;
    const ItemGacha* item = !catalogue ? nullptr
                            : isPet    ? catalogue->GetGachaPet(TypeGacha::VIP)
                                       : catalogue->GetGachaWing(TypeGacha::VIP);
    if (!item) {
        engine::Debug::Log("Null roi");
        return;
    }
    if (UiController* ui = GameManager::Screens()) ui->OpenGacha(isPet ? TypeEquipment::Pet : TypeEquipment::Wing, true, *item);
}

}  // namespace game
