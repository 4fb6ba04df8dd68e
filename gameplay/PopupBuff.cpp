/*
 * Carries one offer panel from its growing in to its reward or refusal. Showing it raises two
 * shared flags, isShowPopup and isLockRotate, and OnDisable lowers both however it closes.
 * Accepting leads to SetReward either directly, for the tutorial's free offer, or from the
 * advert's callback, and then the popup is taken down. The kind of reward comes from typePopup and
 * isPet, which must be set before the player accepts.
 */
#include "gameplay/PopupBuff.h"

#include "engine/tween/TransformTweens.h"
#include "framework/GameManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/SoundManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/BuffReward.h"
#include "gameplay/RotationJoystick.h"
#include "screens/Tutorial.h"
#include "screens/TutorialStep.h"
#include "screens/UiController.h"
#include "screens/UiSwitch.h"
#include "services/Analytics.h"
#include "services/ZephyrAdManager.h"

namespace game {
namespace {

// Seconds handed to StartTutUpgrade after the free double hand.
constexpr float kUpgradeHintAfterFree = 5.0f;

void ButtonSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void SetShowPopup(bool value) {
    if (BalloonRacingController* scene = BalloonRacingController::Current()) scene->isShowPopup = value;
}

TypeBuff KindOf(TypePopup popup) {
    switch (popup) {
        case TypePopup::popup_double_hand: return TypeBuff::doubleHand;
        case TypePopup::popup_auto_click: return TypeBuff::autoClick;
        case TypePopup::popup_x3_click: return TypeBuff::x2Muscle;
        case TypePopup::popup_x2_luck: return TypeBuff::x2luck;
        case TypePopup::popup_gems: break;
    }
    // Gems and values outside the enum both end here, so the function returns a kind for any
    // input.
    return TypeBuff::gem;
}

}  // namespace

void PopupBuff::Start() {
    engine::Ref<PopupBuff> self(this);
    // Each listener keeps a Ref rather than a bare pointer, so a click after the panel is
    // destroyed does nothing. A panel without one of the buttons skips that binding.
    const auto bind = [self](const engine::Ref<engine::Button>& button, void (PopupBuff::*handler)()) {
        if (button)
            button->onClick.AddListener([self, handler] {
                if (PopupBuff* popup = self.get()) (popup->*handler)();
            });
    };
    bind(btnAccept, &PopupBuff::OnClickAccept);
    bind(btnNoTks, &PopupBuff::OnClickNoTks);
}

void PopupBuff::OnEnable() {
    // Reset on each showing, since the last one left the scale grown and there would be nothing to
    // animate.
    transform()->SetLocalScale(engine::Vector3::zero());
    engine::TransformTweens::DOScale(transform(), 1.0f, kGrowSeconds);
    SetShowPopup(true);
    RotationJoystick::isLockRotate = true;
}

// However the panel closes, no offer popup is open any more: the rotations go on.
void PopupBuff::OnDisable() {
    SetShowPopup(false);
    RotationJoystick::isLockRotate = false;
}

void PopupBuff::OnClickAccept() {
    // Once AcceptFree has recorded the step, later double-hand offers take the advert path.
    if (typePopup == TypePopup::popup_double_hand && !tutorial_step::IsDone(tutorial_step::kFreeDoubleHand)) {
        AcceptFree();
        return;
    }
    engine::Ref<PopupBuff> self(this);
    ZephyrAdManager::ShowAdsReward(
        [self] {
            // The advert may end after the panel is gone, and then no reward is given. typePopup
            // and isPet are read at that moment, not at the click.
            PopupBuff* popup = self.get();
            if (!popup) return;
            popup->SetReward();
            if (UiController* ui = GameManager::Screens()) ui->UnPopup();
        },
        kPlacement, true);
}

// The tutorial's first double hand: the upgrade hint follows 5 s later.
void PopupBuff::AcceptFree() {
    SetReward();
    if (UiController* ui = GameManager::Screens()) ui->UnPopup();
    if (Tutorial* tutorial = Tutorial::Current()) {
        tutorial->StartTutUpgrade(true, kUpgradeHintAfterFree);
        UiSwitch::SetActive(tutorial->objTutDoubleHand, false);
    }
    // Recorded even without a running Tutorial, so the free offer is used up either way.
    tutorial_step::Record(tutorial_step::kFreeDoubleHand);
}

void PopupBuff::SetReward() {
    SetShowPopup(false);
    BuffReward::Give(KindOf(typePopup), isPet);
    ButtonSound();
}

void PopupBuff::OnClickNoTks() {
    if (UiController* ui = GameManager::Screens()) ui->OpenPopUp(false, -1);
    SetShowPopup(false);
    Analytics::LogEventByName("inter_popup");
    ButtonSound();
}

// Leaves the panel, its flags and the button sound alone, unlike SetReward.
void PopupBuff::AcceptX2Luck() { BuffReward::RollX2Luck(isPet); }

void PopupBuff::SetContentPopup(bool isPetOffer, const std::string& str) {
    isPet = isPetOffer;
    UiSwitch::SetText(txtX2Luck, str);
}

}  // namespace game
