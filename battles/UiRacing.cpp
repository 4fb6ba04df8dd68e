/*
 * Drives the race HUD. Init resets it and opens the boost picker; a paid pick comes back through
 * SetReward, which stores typeBuff and then calls OnClickFight, the same entry the fight button
 * uses. During the race the button handlers act through the current BalloonRacingController, while
 * Update runs the two cooldowns and the notice timer. isBuffFree and isBuffReward mean that a
 * cooldown is running, not that a boost is ready. Showing the HUD again needs a new Init, since
 * OnDisable kills the hint's pulse.
 */
#include "battles/UiRacing.h"

#include <fmt/format.h>

#include "battles/Balloon.h"
#include "battles/BxhEndGame.h"
#include "battles/MapMove.h"
#include "battles/UiRank.h"
#include "battles/UiShowBuff.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"
#include "gameplay/BalloonRacingController.h"
#include "screens/TutorialStep.h"
#include "screens/UiController.h"
#include "screens/UiMainLobby.h"
#include "screens/UiSwitch.h"
#include "services/ZephyrAdManager.h"

namespace game {
namespace {

void PlaySound(SoundManager::GameSound sound) {
    if (SoundManager* manager = SoundManager::Instance()) manager->PlayFxSound(sound);
}

void PlayButton() {
    if (SoundManager* manager = SoundManager::Instance()) manager->PlaySoundButton();
}

// The boost's icon among the HUD's five; -1 for a pump boost or none.
int IconOf(TypeShowBuff type) {
    switch (type) {
        case TypeShowBuff::Slow: return 0;
        case TypeShowBuff::Ice_Bound: return 1;
        case TypeShowBuff::SpeedVIP: return 2;
        case TypeShowBuff::Lightning: return 3;
        case TypeShowBuff::Meteorite: return 4;
        default: return -1;
    }
}

void SetFill(const engine::Ref<engine::Image>& panel, float value) {
    if (panel) panel->SetFillAmount(value);
}

}  // namespace

UiRacing* UiRacing::Find() {
    const UiController* screens = GameManager::Screens();
    const engine::GameObject* hud = screens ? screens->UiRacing.get() : nullptr;
    return hud ? hud->GetComponent<UiRacing>() : nullptr;
}

// ---- Start line ----

void UiRacing::Start() {
    // Listeners hold a Ref and test it at each click, so one that outlives the HUD does nothing.
    const engine::Ref<UiRacing> self(this);
    auto bind = [self](const engine::Ref<engine::Button>& button, void (UiRacing::*handler)()) {
        if (button) button->onClick.AddListener([self, handler] {
            if (UiRacing* hud = self.get()) (hud->*handler)();
        });
    };
    bind(btnFight, &UiRacing::OnClickFight);
    bind(btnTaptaptap, &UiRacing::OnClickFree);
    bind(btnBuffReward, &UiRacing::OnClickReward);
    // Read once here; OnClickFree clears it at the first tap and records the step, which a later
    // Start then finds done.
    isTutHand = !tutorial_step::IsDone(tutorial_step::kRaceBoostTap);
}

void UiRacing::Init() {
    if (engine::GameObject* hint = objTextTap.get()) {
        // A pulse still alive from an earlier Init is rewound and reused, so that repeated calls
        // do not stack tweens on one scale. It loops without end between the hint's starting scale
        // and 1.
        if (!tween.IsActive())
            tween = engine::TransformTweens::DOScale(hint->transform(), 1.0f, 1.0f)
                        .SetLoops(-1, engine::LoopType::Yoyo)
                        .SetEase(engine::Ease::Linear)
                        .SetAutoKill(false);
        tween.Rewind();
        tween.Play();
    }
    isRacing = false;
    UiSwitch::SetShown(btnTaptaptap, false);
    UiSwitch::SetShown(btnBuffReward, false);
    UiSwitch::SetShown(btnFight, true);
    UiSwitch::SetShown(uiRank, false);
    // The picker is enabled first and then draws its offers; disabling it clears isOpen, so an
    // offer is good only while the picker shows.
    if (const UiController* screens = GameManager::Screens()) UiSwitch::SetActive(screens->UiShowBuff, true);
    if (UiShowBuff* picker = UiShowBuff::Find()) picker->SetInitRacing();
    SetFill(panelFree, 0);
    SetFill(panelReward, 0);
    UiSwitch::SetShown(txtTimeCooldownFree, false);
    UiSwitch::SetShown(txtTimeCooldownReward, false);
    UiSwitch::SetActive(objIconAds, false);
    isBuffFree = false;
    isBuffReward = false;
}

// Starts the race once per Init, whether from the fight button or from SetReward. isRacing is set
// before the controller is called, so a second start during these calls is turned away.
void UiRacing::OnClickFight() {
    BalloonRacingController* mode = BalloonRacingController::Current();
    if (isRacing || !mode) {
        engine::Debug::LogWarning("UiRacing: the race has started already, or there is no race here");
        return;
    }
    isRacing = true;
    mode->PeopleBattle(false);
    mode->Racing();
    mode->StartRacing();
    mode->isInGame = true;
    if (BxhEndGame* board = BxhEndGame::Find()) {
        board->Init();
        board->Clear();
    }
    // Hiding the ranking stops its updates through OnDisable, so UiRank::Init has to run for each
    // race. It collects the rivals that are active at this moment, hence its place after the
    // controller's start calls.
    if (uiRank) {
        uiRank->Init();
        UiSwitch::SetShown(uiRank, true);
    }
    UiSwitch::SetShown(btnFight, false);
    if (isTutHand) UiSwitch::SetActive(objHand, true);
    UiSwitch::SetShown(btnTaptaptap, true);
    // Closing the picker also voids an advert still playing for one of its offers, since
    // UiShowBuff::Pay refuses a closed offer.
    if (const UiController* screens = GameManager::Screens()) UiSwitch::SetActive(screens->UiShowBuff, false);
    PlayButton();
    if (mode->MapMove && mode->balloonCharacter) mode->MapMove->SetRacing(mode->balloonCharacter->timeMoveSetting);
}

// Accepts the five race boosts before the start and refuses pump boosts, whose icon index is -1.
// Init hides the boost button and this path shows it, so a race begun with the fight button runs
// without it.
void UiRacing::SetReward(TypeShowBuff type) {
    const int icon = IconOf(type);
    if (isRacing || icon < 0) {
        engine::Debug::LogWarning(fmt::format("UiRacing: {} is no race boost for the start line", TypeShowBuffName(type)));
        return;
    }
    typeBuff = type;
    if (iconBuffReward) {
        iconBuffReward->sprite = icons[static_cast<std::size_t>(icon)];
        iconBuffReward->SetNativeSize();
    }
    UiSwitch::SetShown(btnBuffReward, true);
    OnClickFight();
}

// ---- During the race ----

void UiRacing::OnClickFree() {
    // A tap within the 0.2 s cooldown is dropped. The timer is not set here: UpdateCooldowns
    // refills it when a cooldown expires.
    if (isBuffFree) return;
    isBuffFree = true;
    if (isTutHand) {
        tutorial_step::Record(tutorial_step::kRaceBoostTap);
        isTutHand = false;
        UiSwitch::SetActive(objHand, false);
    }
    UiSwitch::SetShown(txtTimeCooldownFree, true);
    BalloonRacingController* mode = BalloonRacingController::Current();
    if (mode && mode->balloonCharacter) mode->balloonCharacter->AddTimeFree();
    PlayButton();
    PlaySound(SoundManager::GameSound::Boost_Speed);
}

// A ready boost is applied without an advert. During the cooldown the advert's callback applies
// it, and tests the HUD again because the race may have been closed while the advert ran.
void UiRacing::OnClickReward() {
    if (!isBuffReward) {
        RewardAds();
        return;
    }
    const engine::Ref<UiRacing> self(this);
    ZephyrAdManager::ShowAdsReward(
        [self] {
            if (UiRacing* hud = self.get(); hud && hud->gameObject()->activeInHierarchy()) hud->RewardAds();
        },
        kPlacement, true);
}

// A boost that did not act costs nothing: no cooldown starts and no gems are paid. A use paid by
// advert during a cooldown sets the timer back to the full 5 s.
void UiRacing::RewardAds() {
    if (!ApplyBoost()) return;
    isBuffReward = true;
    UiSwitch::SetActive(objIconAds, true);
    timeCooldownReward = kBoostCooldown;
    UiSwitch::SetShown(txtTimeCooldownReward, true);
    if (GameManager* manager = GameManager::Instance) manager->Profile.AddGem(kGems, "");
}

bool UiRacing::ApplyBoost() {
    BalloonRacingController* mode = BalloonRacingController::Current();
    if (!mode) return false;
    switch (typeBuff) {
        case TypeShowBuff::Slow:
            mode->BuffSlow();
            OpenNotify(true, "");
            PlaySound(SoundManager::GameSound::Boost_Slow);
            return true;
        case TypeShowBuff::Ice_Bound:
            mode->BuffIceBound();
            OpenNotify(true, "");
            PlaySound(SoundManager::GameSound::Boost_Ice);
            return true;
        case TypeShowBuff::Lightning:
            // No notice is opened here, because its text needs the name of the defeated rival.
            if (!mode->BuffLightning()) return false;
            PlaySound(SoundManager::GameSound::Boost_Lighning);
            return true;
        case TypeShowBuff::Meteorite:
            if (!mode->BuffMeteorite()) return false;
            PlaySound(SoundManager::GameSound::Boost_ThienThach);
            return true;
        case TypeShowBuff::SpeedVIP:
            if (mode->balloonCharacter) mode->balloonCharacter->SpeedVIP();
            PlaySound(SoundManager::GameSound::Boost_Speed);
            return true;
        default:
            engine::Debug::LogWarning(fmt::format("UiRacing: {} is no race boost", TypeShowBuffName(typeBuff)));
            return false;
    }
}

void UiRacing::Update() {
    const float dt = engine::Time::deltaTime();
    UpdateCooldowns(dt);
    if (!isNotify) return;
    timeShowNotify -= dt;
    if (timeShowNotify <= 0) OpenNotify(false, "");
}

// Each fill is the share of time left: 2.5 s of the boost's 5 s gives 0.5, and 0.05 s of the tap's
// 0.2 s gives 0.25.
void UiRacing::UpdateCooldowns(float dt) {
    if (isBuffReward) {
        timeCooldownReward -= dt;
        SetFill(panelReward, timeCooldownReward / kBoostCooldown);
        UiSwitch::SetText(txtTimeCooldownReward, fmt::format("{:.2f}", timeCooldownReward));
        if (timeCooldownReward <= 0) {
            timeCooldownReward = kBoostCooldown;
            isBuffReward = false;
            UiSwitch::SetShown(txtTimeCooldownReward, false);
            UiSwitch::SetActive(objIconAds, false);
        }
    }
    if (isBuffFree) {
        timeCooldownFree -= dt;
        SetFill(panelFree, timeCooldownFree / kTapCooldown);
        if (timeCooldownFree <= 0) {
            UiSwitch::SetShown(txtTimeCooldownFree, false);
            isBuffFree = false;
            timeCooldownFree = kTapCooldown;
        }
    }
}

// ---- Notices and the tap hint ----

std::string UiRacing::NotifyText(TypeShowBuff type, const std::string& name) {
    switch (type) {
        case TypeShowBuff::Slow: return "All opponents have been slowed";
        case TypeShowBuff::Ice_Bound: return "All opponents have been frozen";
        case TypeShowBuff::Lightning:
        case TypeShowBuff::Meteorite: return name.empty() ? "" : "<color=red>" + name + "</color> has been defeated";
        default: return "";
    }
}

// A request without text, such as a defeat with no name, leaves a notice already showing
// untouched; only isActive false hides the line. A new text replaces the old one and starts the 2
// s again.
void UiRacing::OpenNotify(bool isActive, const std::string& name) {
    const std::string text = isActive ? NotifyText(typeBuff, name) : "";
    if (text.empty()) {
        if (!isActive) {
            UiSwitch::SetShown(txtNotify, false);
            isNotify = false;
        }
        return;
    }
    UiSwitch::SetText(txtNotify, text);
    UiSwitch::SetShown(txtNotify, true);
    isNotify = true;
    timeShowNotify = kNotifySeconds;
}

void UiRacing::TapTapTap(bool isZoomIn) {
    engine::GameObject* hint = objTextTap.get();
    if (!hint) return;
    if (isZoomIn) {
        // The pulse is stopped before the short tween starts, otherwise both would drive the same
        // scale.
        tween.Rewind();
        engine::TransformTweens::DOScale(hint->transform(), 1.0f, kPressSeconds);
        return;
    }
    engine::Ref<UiRacing> self(this);
    engine::TransformTweens::DOScale(hint->transform(), kReleaseScale, kReleaseSeconds).OnComplete([self] {
        if (UiRacing* hud = self.get()) {
            hud->tween.Rewind();
            hud->tween.Play();
        }
    });
}

// Killing the pulse makes the next Init build a new one. isBuffReward is left for Init to clear.
void UiRacing::OnDisable() {
    isBuffFree = false;
    tween.Kill();
    if (GameManager* manager = GameManager::Instance)
        if (UiMainLobby* lobby = manager->MainLobby()) UiSwitch::SetParentShown(lobby->txtNumberMuscle, true);
}

}  // namespace game
