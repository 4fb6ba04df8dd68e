/*
 * Advances the end-game track by a win and animates the result. Count draws the current reward
 * through ShowReward, saves the raised count, and either schedules OfferLater or considers the
 * rate prompt before ShowProgress runs the bars and the percentage. Position and count live in the
 * player data, so separate displays share them, while the tween state belongs to each display.
 */
#include "screens/RewardTrackDisplay.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"
#include "framework/PlayerDataManager.h"
#include "gameplay/DataTextureSkin.h"
#include "screens/DataRewardEndGame.h"
#include "framework/Yielders.h"
#include "screens/RemoteValue.h"
#include "screens/PopupRewardEndGame.h"
#include "screens/UiController.h"
#include "screens/UiSwitch.h"

namespace game {
namespace {

// The default when no remote level is set; it holds the prompt back below display level 1000.
constexpr int kRateLevelNever = 1000;

void ShowSprite(const engine::Ref<engine::Image>& image, const engine::Sprite& sprite) {
    if (!image) return;
    image->sprite = sprite;
    image->SetNativeSize();
}

}  // namespace

void RewardTrackDisplay::Count(bool checkRate) {
    PlayerDataManager* data = PlayerDataManager::Instance;
    // Hidden before the early return, so an empty track shows no old amount.
    UiSwitch::SetShown(txtCoinReward, false);
    if (!data || !dataRewards || dataRewards->Datas.empty()) return;
    const int size = static_cast<int>(dataRewards->Datas.size());
    const int stored = data->GetCurrentIndexRewardEndGame();
    const int index = stored >= 0 && stored < size ? stored : 0;
    PlayerDataManager::Group group;
    data->SetCurrentIndexRewardEndGame(index);  // a position past the end starts the track again
    const RewardEndGame& reward = dataRewards->Datas[static_cast<std::size_t>(index)];
    ShowReward(reward);
    const int count = data->GetProcessReceiveRewardEndGame() + 1;
    data->SetProcessReceiveRewardEndGame(count);
    // Tests for at least, not equal: the count can grow past NumberWin while an offer is skipped.
    const bool reached = count >= reward.NumberWin;
    if (reached) {
        if (UiController* screens = GameManager::Screens()) screens->StartCoroutine(OfferLater(reward));
    } else if (checkRate && engine::PlayerPrefs::GetInt("showRate", 0) == 0 && GameManager::Instance &&
               GameManager::Instance->DataLevel().DisplayLevel() >=
                   remote_value::GetInt("config_show_rate_game", kRateLevelNever)) {
        engine::PlayerPrefs::SetInt("showRate", 1);
    }
    // NumberWin is at least 1 in a track read by FromJson, so the divisor isn't 0; 1 of 3 wins
    // gives 0.33.
    ShowProgress(std::min(static_cast<float>(count) / static_cast<float>(reward.NumberWin), 1.0f));
}

// Takes the reward by value, because the routine goes on after Count has returned and must not
// depend on its reference.
engine::Routine RewardTrackDisplay::OfferLater(RewardEndGame reward) {
    co_await Yielders::Get(kOfferDelay);
    UiController* screens = GameManager::Screens();
    if (!screens || !screens->PopupRewardEndGame || screens->PopupRewardEndGame->IsShow()) co_return;
    if (PlayerDataManager::Instance) PlayerDataManager::Instance->SetProcessReceiveRewardEndGame(0);
    screens->OpenPopupReward(reward, TypeDialogReward::END_GAME);
}

void RewardTrackDisplay::ShowReward(const RewardEndGame& reward) {
    // Requires the data manager, which Count has checked.
    PlayerDataManager& data = *PlayerDataManager::Instance;
    engine::Sprite sprite;
    if (PopupRewardEndGame::IsOwned(reward)) {
        if (data.DataTexture) sprite.name = data.DataTexture->IconCoin;
        if (txtCoinReward) txtCoinReward->text = fmt::format("+{}", reward.NumberCoinReplace);
        UiSwitch::SetShown(txtCoinReward, true);
    } else if (data.DataTextureSkin) {
        sprite = data.DataTextureSkin->GetIcon(reward.Type, reward.Id);
    }
    ShowSprite(iconReward, sprite);
    ShowSprite(iconRewardBg, sprite);
}

void RewardTrackDisplay::ShowProgress(float share) {
    for (const auto& bar : {imgProcessReward, iconReward}) {
        if (!bar) continue;
        engine::Image* image = bar.get();
        // Emptied on each call, so the bars replay the whole fill.
        image->SetFillAmount(0);
        engine::Tweens::To<float>([image] { return image->fillAmount(); }, [image](float v) { image->SetFillAmount(v); },
                                  share, kFillSeconds)
            .SetTarget(image);
    }
    // Truncated, not rounded: 2 of 3 wins show 66.
    percentReward = static_cast<int>(share * 100.0f);
    engine::Text* label = txtProcessReward.get();
    // Two running counters would both write tmpPercent, so the old one ends first.
    tweenCoin.Kill();
    if (!label) {
        tmpPercent = percentReward;
        return;
    }
    // Counts from the last number shown, even after an interrupted run, and downwards when a new
    // reward starts lower.
    tweenCoin = engine::Tweens::Counter<int>(tmpPercent, percentReward, kFillSeconds, [this, label](int value) {
                    tmpPercent = value;
                    label->text = fmt::format("{}%", value);
                });
    tweenCoin.SetTarget(label);
}

}  // namespace game
