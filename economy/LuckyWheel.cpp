/*
 * Runs the wheel screen from the draw to the payout. StartRotateWheel draws the slot, saves it
 * with the spin's cost in one group and only then turns the wheel; when the turn ends,
 * OnCompleteRotate has PayStoredPrize pay the saved slot and Init redraw the screen. The turn is
 * thus show alone, and the saved slot, negative for none, decides the payment. isSpinning locks
 * both spin buttons during a turn, and an advert rewarded in that time waits in isVideoSpinQueued.
 * Update counts down the free-spin clock that Init sets from the stored time.
 */
#include "economy/LuckyWheel.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "economy/DataLuckyWheel.h"
#include "economy/RewardLuckyWheel.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"
#include "framework/Helper.h"
#include "framework/PlayerDataManager.h"
#include "framework/SoundManager.h"
#include "screens/ItemFreeReward.h"
#include "screens/UiController.h"
#include "screens/UiSwitch.h"
#include "services/AdManager.h"
#include "services/WaitingCanvas.h"

namespace game {
namespace {

constexpr float kSlotDegrees = 360.0f / LuckyWheel::NUMBER_PIECE_OF_WHEEL;
constexpr float kWaitingSeconds = 15.0f;
constexpr float kSpinsPerBar = 10.0f;
constexpr float kMarkerHeight = 55.0f;

PlayerDataManager* Data() { return PlayerDataManager::Instance; }

void PlaySound(void (SoundManager::*sound)()) {
    if (SoundManager* manager = SoundManager::Instance()) (manager->*sound)();
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool value) {
    if (button) button->interactable = value;
}

void AddGold(int amount) {
    if (GameManager* manager = GameManager::Instance) manager->Profile.AddGold(amount, "lucky_wheel");
    PlaySound(&SoundManager::PlaySoundReward);
}

// Gold, the replacement gold of a cosmetic already owned, or the cosmetic itself, announced by the
// reward popup and worn at once.
void Pay(const DataRewardLuckyWheel& prize, PlayerDataManager& data) {
    const std::optional<TypeEquipment> kind = DataLuckyWheel::CosmeticOf(prize.Type);
    if (prize.Type == TypeGift::GOLD) {
        AddGold(prize.Amount);
    } else if (kind && data.GetUnlockSkin(*kind, prize.IdType)) {
        AddGold(prize.NumberCoinReplace);
    } else if (kind) {
        RewardEndGame notice;
        notice.Type = *kind;
        notice.Id = prize.IdType;
        if (UiController* screens = GameManager::Screens()) screens->OpenPopupReward(notice, TypeDialogReward::LUCKY_WHEEL);
        data.SetUnlockSkin(*kind, prize.IdType);
    }
}

}  // namespace

// Slot 3 ends at 45 * 3 - 360 * 5 = -1665 degrees, which leaves the wheel standing as 135 degrees
// would.
float LuckyWheel::EndAngle(int slot) {
    return kSlotDegrees * static_cast<float>(slot) - 360.0f * NUMBER_ROTATE_AROUND;
}

int LuckyWheel::FreeSpinSecondsLeft() {
    PlayerDataManager* data = Data();
    if (!data) return 0;
    const std::optional<Helper::DateTime> last = Helper::ParseDateTime(data->GetTimeLoginSpinFreeWheel());
    if (!last) return 0;
    const Helper::DateTime now = Helper::Now();
    // A stored time ahead of the clock would make the wait longer than half an hour, so the wait
    // starts afresh. Otherwise 600 seconds gone leave 1200, and the floor of 0 covers longer
    // absences.
    if (*last > now) {
        data->SetTimeLoginSpinFreeWheel(Helper::FormatDateTime(now));
        return kFreeSpinSeconds;
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(now - *last).count();
    return static_cast<int>(std::max<long long>(0, kFreeSpinSeconds - elapsed));
}

int LuckyWheel::SlotUnderPointer() const {
    if (!wheel) return -1;
    int best = -1;
    float bestHeight = 0;
    for (std::size_t i = 0; i < listItemRewards.size(); ++i) {
        if (!listItemRewards[i]) continue;
        const engine::Vector3 offset = listItemRewards[i]->transform()->position() - wheel->position();
        // The height over the distance is the cosine of the angle from straight up, so the views
        // are compared by direction even at unequal distances; the floor on the divisor covers a
        // view at the wheel's centre.
        const float height = offset.y / std::max(offset.magnitude(), 1e-6f);
        if (best < 0 || height > bestHeight) {
            best = static_cast<int>(i);
            bestHeight = height;
        }
    }
    return best;
}

void LuckyWheel::PayStoredPrize() {
    PlayerDataManager* data = Data();
    if (!data || !data->DataLuckyWheel) return;
    const int slot = data->GetLuckyWheelPrize();
    if (slot < 0) return;
    PlayerDataManager::Group group;
    // Clearing the slot shares a group with the payment, so that neither is saved without the
    // other; a later call then finds -1 and returns.
    data->SetLuckyWheelPrize(-1);
    Pay(data->DataLuckyWheel->ListDataRewrds[static_cast<std::size_t>(slot)], *data);
}

void LuckyWheel::Start() {
    UiSwitch::Bind(btnFreeSpin, this, &LuckyWheel::OnClickBtnFreeSpin);
    UiSwitch::Bind(btnVideoSpin, this, &LuckyWheel::OnClickBtnVideoSpin);
    UiSwitch::Bind(btnClose, this, &LuckyWheel::OnBackPressed);
}

void LuckyWheel::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (isShow) Init();
}

void LuckyWheel::OnBackPressed() {
    UICanvas::OnBackPressed();
    PlaySound(&SoundManager::PlaySoundButton);
}

// ---- Refresh ----

void LuckyWheel::Init() {
    isCoutdown = false;
    PlayerDataManager* data = Data();
    if (!data) return;
    if (const DataLuckyWheel* table = data->DataLuckyWheel.get())
        for (std::size_t i = 0; i < listItemRewards.size() && i < table->ListDataRewrds.size(); ++i)
            if (listItemRewards[i]) listItemRewards[i]->Init(table->ListDataRewrds[i]);
    // While the saved flag is set the free spin needs no wait and the stored time is not
    // consulted. After that the button starts locked and opens only when no seconds are left.
    // RefreshBar and RefreshDailySpins use the data without a test, so they must stay behind the
    // check above.
    const bool firstFreeSpin = data->GetFreeSpin();
    SetFreeSpinUsable(firstFreeSpin);
    RefreshBar();
    if (!firstFreeSpin) {
        const int left = FreeSpinSecondsLeft();
        totalTimeReset = static_cast<float>(left);
        if (left <= 0) {
            SetFreeSpinUsable(true);
        } else {
            isCoutdown = true;
            ShowClock(left);
        }
    }
    RefreshDailySpins();
}

void LuckyWheel::SetFreeSpinUsable(bool usable) {
    // A wait that runs out during a turn hides the clock but leaves the button locked; Init opens
    // it after the turn.
    SetInteractable(btnFreeSpin, usable && !isSpinning);
    UiSwitch::SetActive(objClockFreeSpin, !usable);
}

void LuckyWheel::ShowClock(int seconds) {
    UiSwitch::SetText(txtClockFreeSpin, Helper::FormatTime(seconds / 60, seconds % 60, true));
    UiSwitch::SetActive(objClockFreeSpin, true);
}

void LuckyWheel::RefreshBar() {
    PlayerDataManager* data = Data();
    if (const DataLuckyWheel* table = data->DataLuckyWheel.get())
        for (std::size_t i = 0; i < listItemFreeSpin.size() && i < table->ListDataReceiveFrees.size(); ++i)
            if (listItemFreeSpin[i]) listItemFreeSpin[i]->Init(table->ListDataReceiveFrees[i]);
    const int spins = data->GetNumberWatchVideoSpin();
    UiSwitch::SetText(txtNumberWatchVideo, std::to_string(spins));
    // The bar is full at 10 spins and stays so while the text counts on: 7 spins fill 0.7 and put
    // the marker at 755 * 0.7 = 528.5 with the default width.
    const float filled = std::min(static_cast<float>(spins) / kSpinsPerBar, 1.0f);
    if (rectPointNumberWatchVideoSpin) rectPointNumberWatchVideoSpin->SetAnchoredPosition({WidthBar * filled, kMarkerHeight});
    if (imgBarProcessWatchVideo) imgBarProcessWatchVideo->SetFillAmount(filled);
}

// A new calendar day gives the day's advert spins afresh.
void LuckyWheel::RefreshDailySpins() {
    PlayerDataManager* data = Data();
    // The date is stored together with the refill; without it each later refresh would count as a
    // new day and refill again.
    if (Helper::CheckNewDay(data->GetTimeLoginSpinVideo(), false)) {
        PlayerDataManager::Group group;
        data->SetNumberWatchDailyVideo(data->DataLuckyWheel ? data->DataLuckyWheel->NumberSpinDaily : 0);
        data->SetTimeLoginSpinVideo(Helper::FormatDateTime(Helper::Now()));
    }
    const int left = data->GetNumberWatchDailyVideo();
    UiSwitch::SetText(txtNumberDaily, std::to_string(left));
    SetInteractable(btnVideoSpin, left > 0 && !isSpinning);
}

// The free-spin wait counts down on unscaled time, so a paused game does not stop it.
void LuckyWheel::Update() {
    if (!isShow && !isCoutdown) return;
    _time += engine::Time::unscaledDeltaTime();
    if (_time < 1.0f) return;
    _time = 0;
    totalTimeReset -= 1;
    if (totalTimeReset <= 0) {
        isCoutdown = false;
        totalTimeReset = 0;
        SetFreeSpinUsable(true);
    }
    const int left = static_cast<int>(totalTimeReset);
    UiSwitch::SetText(txtClockFreeSpin, Helper::FormatTime(left / 60, left % 60, true));
}

// ---- Spins ----

void LuckyWheel::OnClickBtnFreeSpin() {
    if (isSpinning) return;
    PlaySound(&SoundManager::PlaySoundButton);
    StartRotateWheel(true);
    isCoutdown = true;
    totalTimeReset = kFreeSpinSeconds;
}

void LuckyWheel::OnClickBtnVideoSpin() {
    if (isSpinning) return;
    PlaySound(&SoundManager::PlaySoundButton);
    if (WaitingCanvas* waiting = WaitingCanvas::Instance()) waiting->Show("", nullptr, kWaitingSeconds);
    engine::Ref<LuckyWheel> self(this);
    StartCoroutine(AdManager::ShowAdsRewardRetry(
        [self] {
            if (LuckyWheel* screen = self.get()) screen->OnRewardVideo();
        },
        kPlacement));
}

void LuckyWheel::OnRewardVideo() {
    if (!isShow || !gameObject()->activeInHierarchy()) {
        engine::Debug::LogWarning("LuckyWheel: an advert paid after the wheel closed gives no spin");
        return;
    }
    // The paid spin cannot start in the middle of a turn; OnCompleteRotate starts it.
    if (isSpinning) {
        isVideoSpinQueued = true;
        return;
    }
    StartRotateWheel(false);
}

void LuckyWheel::StartRotateWheel(bool isFree) {
    PlayerDataManager* data = Data();
    if (isSpinning || !data || !data->DataLuckyWheel || data->DataLuckyWheel->ListDataRewrds.empty()) return;
    PlaySound(&SoundManager::PlaySoundSpin);
    isSpinning = true;
    SetInteractable(btnFreeSpin, false);
    SetInteractable(btnVideoSpin, false);
    // The draw comes before the animation, so the target angle can be worked out from the slot and
    // the prize saved before the wheel moves.
    slotWheel = data->DataLuckyWheel->GetIdLuckyWheel();
    angleTarget = {0, 0, EndAngle(slotWheel) - 360.0f};
    {
        // A free spin clears the free-spin flag and restarts the half-hour wait; an advert spin
        // takes one from the day's count, not below 0. Both add to the milestone bar's count.
        PlayerDataManager::Group group;
        if (isFree) {
            data->SetFreeSpin(false);
            data->SetTimeLoginSpinFreeWheel(Helper::FormatDateTime(Helper::Now()));
        } else {
            data->SetNumberWatchDailyVideo(std::max(data->GetNumberWatchDailyVideo() - 1, 0));
        }
        data->SetNumberWatchVideoSpin(data->GetNumberWatchVideoSpin() + 1);
        data->SetLuckyWheelPrize(slotWheel);
    }
    if (!wheel) {
        OnCompleteRotate();
        return;
    }
    engine::Ref<LuckyWheel> self(this);
    // FastBeyond360 lets the tween go through the full turns; otherwise it would take the short
    // way to the equal angle.
    spin = engine::TransformTweens::DOLocalRotate(wheel.get(), {0, 0, EndAngle(slotWheel)}, TIME_ROTATE,
                                                  engine::RotateMode::FastBeyond360)
               .SetEase(engine::Ease::InOutCubic)
               .OnComplete([self] {
                   if (LuckyWheel* screen = self.get()) screen->OnCompleteRotate();
               });
}

void LuckyWheel::OnCompleteRotate() {
    // Cleared before Init, which would otherwise keep the buttons locked; the prize is also paid
    // before Init, so the screen shows the new state.
    isSpinning = false;
    PayStoredPrize();
    Init();
    // The exchange clears the flag before the spin starts, so a spin without a wheel, which comes
    // back here at once, does not start another.
    if (std::exchange(isVideoSpinQueued, false) && isShow) StartRotateWheel(false);
}

}  // namespace game
