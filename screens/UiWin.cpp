/*
 * Runs the win screen from opening to leaving. Init works out the payout, keeps it in moneyy and
 * starts the timed reveals, while Update keeps the multiplied preview in step with the force bar.
 * Both ways of being paid go through TakePayout first and then start IEGoLobby, which closes the
 * screen and loads the next scene after a short wait. Init has to run for each opening, because it
 * sets moneyy and lowers isPaid again.
 */
#include "screens/UiWin.h"

#include <fmt/format.h>

#include "battles/Balloon.h"
#include "battles/CharacterRacing.h"
#include "economy/DataGacha.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Calculation.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/SoundManager.h"
#include "framework/Yielders.h"
#include "gameplay/BalloonRacingController.h"
#include "screens/ForceBar.h"
#include "screens/RemoteValue.h"
#include "screens/TutorialStep.h"
#include "screens/UiController.h"
#include "screens/UiSwitch.h"
#include "services/Analytics.h"
#include "services/PopupRateGame.h"
#include "services/ZephyrAdManager.h"

namespace game {
namespace {

constexpr float kCoinBonusPerLevel = 1.5f;

// Calculation takes its factors as text. The plain {} format gives the shortest decimal that reads
// back as the same float, so 0.1f becomes "0.1" and not a long binary expansion.
std::string FloatText(float value) { return fmt::format("{}", value); }

// The button must not be null. An index past the last child is ignored, so a button that lacks one
// of the looks still works.
void ShowChild(engine::Button* button, int index, bool value) {
    engine::Transform* parent = button->transform();
    if (index < parent->childCount()) parent->GetChild(index)->gameObject()->SetActive(value);
}

}  // namespace

// With base "100", distance 12.5 and bonus 3.75 the products are 1250 and 375, so the result is
// 1625. The base is not added by itself: if both factors are 0, so is the payout.
std::string UiWin::Payout(const std::string& base, float distance, float incomeBonus) {
    return Calculation::Addition(Calculation::MultiplyDecimal(base, FloatText(distance)),
                                 Calculation::MultiplyDecimal(base, FloatText(incomeBonus)));
}

float UiWin::IncomeBonus() {
    PlayerDataManager* data = PlayerDataManager::Instance;
    GameManager* manager = GameManager::Instance;
    if (!data) return 0;
    // Both stay 0 without gacha data, so the upgrade level still counts: level 2 alone gives 3,
    // and with wing 0.5 and pet 0.25 it gives 3.75.
    float pet = 0, wing = 0;
    if (manager && manager->DataGacha) {
        const DataGacha& gacha = *manager->DataGacha;
        pet = gacha.GetParamItem(TypeEquipment::Pet, data->GetIdItemGachaUse(TypeEquipment::Pet), TypeOption::INCOME);
        wing = gacha.GetParamItem(TypeEquipment::Wing, data->GetIdItemGachaUse(TypeEquipment::Wing), TypeOption::INCOME);
    }
    return wing + (pet + kCoinBonusPerLevel * static_cast<float>(data->GetLvCoin()));
}

float UiWin::DistanceFlown() {
    LevelManager* level = LevelManager::Instance();
    BalloonRacingController* mode = level ? level->balloonRacing.get() : nullptr;
    Balloon* balloon = mode ? mode->balloonCharacter.get() : nullptr;
    CharacterRacing* racer = balloon ? balloon->characterRacing.get() : nullptr;
    if (!racer) {
        engine::Debug::LogWarning("UiWin: no race balloon, the payout counts no distance");
        return 0;
    }
    // A raw distance of 125 counts as 12.5 in the payout.
    return racer->distance / 10.0f;
}

void UiWin::Init(int /*gold*/) {
    isPaid = false;
    UiSwitch::SetActive(objFx, false);
    const std::string base = GameManager::Instance ? GameManager::Instance->moneyEndGame : "0";
    moneyy = Payout(base, DistanceFlown(), IncomeBonus());
    CalculateMoney(moneyy);
    if (txtCoin) txtCoin->text = "COLLECT " + Calculation::FormatValue(moneyy);
    UiSwitch::SetShown(btnX3Coin, true);
    if (btnCollectGold) btnCollectGold->interactable = false;
    const int level = GameManager::Instance ? GameManager::Instance->DataLevel().DisplayLevel() : 1;
    // The flag is saved as soon as the routine starts, so later openings skip the rating prompt.
    if (engine::PlayerPrefs::GetInt("showRate", 0) == 0 && level >= remote_value::GetInt("config_show_rate_game", kRateLevel)) {
        StartCoroutine(ShowRate());
        engine::PlayerPrefs::SetInt("showRate", 1);
    }
    StartCoroutine(ShowFx());
    // At level 1 the free look shows, no video is asked for and the collect button stays hidden,
    // which leaves the multiplied payout as the way on. From level 2 both choices are offered.
    isShowAd = level > 1;
    if (btnX3Coin) {
        ShowChild(btnX3Coin.get(), 0, level > 1);
        ShowChild(btnX3Coin.get(), 1, level < 2);
    }
    UiSwitch::SetShown(btnCollectGold, level > 1);
    if (level > 1) StartCoroutine(RevealCollect());
    SetupRewardEndGame();
}

void UiWin::CalculateGold(int gold) { _gold = gold; }
void UiWin::CalculateMoney(const std::string& money) { _money = money; }

// Each won level counts once on the track, when its win screen opens.
void UiWin::SetupRewardEndGame() { track.Count(false); }

void UiWin::Start() {
    isTutWin = !tutorial_step::IsDone(tutorial_step::kFirstWin);
    // Listeners are added here and not in Init, which would add another pair on every opening.
    if (btnCollectGold) btnCollectGold->onClick.AddListener([this] { OnClickBtnNoThank(); });
    if (btnX3Coin) btnX3Coin->onClick.AddListener([this] { OnClickBtnX3Coin(); });
}

void UiWin::Update() {
    // Without a bar the multiplier is 1. OnRewardVideo uses the same rule and product, so preview
    // and payment agree: "1625" at 3 pays 4875.
    const int value = forceBar ? forceBar->GetValue() : 1;
    const std::string bonus = "+" + Calculation::FormatValue(Calculation::Multiply(moneyy, std::to_string(value)));
    if (txtCoinBonus) txtCoinBonus->text = bonus;
    if (txtCoinBonusFree) txtCoinBonusFree->text = bonus;
}

bool UiWin::TakePayout() {
    if (isPaid) return false;
    isPaid = true;
    return true;
}

void UiWin::OnClickBtnNoThank() {
    if (!TakePayout()) return;
    SoundManager* sound = SoundManager::Instance();
    if (sound) sound->PlayFxSound(SoundManager::GameSound::RewardClick);
    if (btnCollectGold) btnCollectGold->interactable = false;
    if (GameManager* manager = GameManager::Instance) {
        // Lives to the end of the block, so it spans both the money and the gem change.
        PlayerDataManager::Group group;
        // AddMoney is handed the current money plus the payout, not the payout alone.
        manager->Profile.AddMoney(Calculation::Addition(manager->Profile.GetMoney(), moneyy), "end_game");
        manager->Profile.AddGem(kCollectGems, "end_game");
    }
    StartCoroutine(IEGoLobby(true));
}

void UiWin::OnClickBtnX3Coin() {
    // Only tests the flag. The payout is claimed in OnRewardVideo, so a video that brings no
    // reward leaves the opening unpaid and the collect button usable.
    if (isPaid) return;
    if (!isShowAd) {
        OnRewardVideo();
        return;
    }
    // The callback may run after this call has returned, so it tests a Ref to the screen and does
    // not rely on a bare this.
    engine::Ref<UiWin> self(this);
    ZephyrAdManager::ShowAdsReward(
        [self] {
            if (self) self->OnRewardVideo();
        },
        kPlacement, true);
}

void UiWin::OnRewardVideo() {
    if (!IsShow() || !gameObject()->activeInHierarchy()) {
        engine::Debug::LogWarning("UiWin: a payment after the win screen closed gives nothing");
        return;
    }
    if (!TakePayout()) return;
    UiSwitch::SetShown(btnX3Coin, false);
    if (btnCollectGold) btnCollectGold->interactable = false;
    // Stop the bar before reading it, so that the multiplier paid is the one it rests on.
    if (forceBar) forceBar->StopRunning();
    const int value = forceBar ? forceBar->GetValue() : 1;
    if (GameManager* manager = GameManager::Instance) {
        PlayerDataManager::Group group;
        const std::string multiplied = Calculation::Multiply(moneyy, std::to_string(value));
        manager->Profile.AddMoney(Calculation::Addition(manager->Profile.GetMoney(), multiplied), "video_reward_end_game");
        manager->Profile.AddGem(kMultipliedGems, "video_reward_end_game");
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundReward();
    StartCoroutine(IEGoLobby(false));
}

engine::Routine UiWin::IEGoLobby(bool afterCollect) {
    co_await Yielders::Get(kLobbyDelay);
    // Recorded only here, after a payment, so leaving the screen unpaid does not use up the first
    // win.
    if (isTutWin) {
        tutorial_step::Record(tutorial_step::kFirstWin);
        isTutWin = false;
    }
    OnBackPressed();
    if (afterCollect) Analytics::LogEventByName("inter_win_racing");
    GameManager* manager = GameManager::Instance;
    if (UiController* screens = GameManager::Screens()) screens->OpenBxhEndGame(false);
    if (!manager) co_return;
    // Both flags are set before the load starts, so they are in place for whatever it triggers.
    manager->isChangeToMapLifting = true;
    manager->isScaleMin = true;
    manager->LoadSceneLifting();
}

engine::Routine UiWin::ShowFx() {
    co_await Yielders::Get(kFxDelay);
    UiSwitch::SetActive(objFx, true);
}

engine::Routine UiWin::ShowRate() {
    co_await Yielders::Get(kRateDelay);
    if (PopupRateGame* rate = PopupRateGame::Instance()) rate->Show();
}

engine::Routine UiWin::RevealCollect() {
    co_await Yielders::Get(kCollectReveal);
    // A video payment can land during the wait, and the button must then stay disabled.
    if (btnCollectGold && !isPaid) btnCollectGold->interactable = true;
}

}  // namespace game
