/*
 * Runs a timed offer that ends either by running out or by a rewarded advert. OnEnable refills the
 * time and looks up the mode controller, Update drains the bar, and both endings hide the object.
 * Only the timeout writes the controller's delay for the next offer.
 */
#include "gameplay/UiBooster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/BuffReward.h"
#include "gameplay/GymBoosts.h"
#include "services/ZephyrAdManager.h"

namespace game {

void UiBooster::Start() {
    engine::Ref<UiBooster> self(this);
    if (btnAccept)
        btnAccept->onClick.AddListener([self] {
            // The reference is checked at the click, since the listener may outlive the booster.
            if (UiBooster* booster = self.get()) booster->OnClickAccept();
        });
}

void UiBooster::OnEnable() {
    timer = kShowSeconds;
    balloon = BalloonRacingController::Current();
}

// The boost flags are the boosts' own: a booster that times out leaves a boost taken meanwhile
// through a bubble running.
void UiBooster::Update() {
    timer -= engine::Time::deltaTime();
    // The fill is the share of time left: 6 s of 15 gives 0.4.
    if (imgBar) imgBar->SetFillAmount(timer / kShowSeconds);
    if (timer > 0) return;
    gameObject()->SetActive(false);
    if (balloon) balloon->time_check_show_buff = GymBoosts::kBackToBoosters;
}

void UiBooster::OnClickAccept() {
    engine::Ref<UiBooster> self(this);
    ZephyrAdManager::ShowAdsReward(
        [self] {
            // The advert ends later, so the booster is looked up again; if it is gone, nothing is
            // given.
            UiBooster* booster = self.get();
            if (!booster) return;
            BuffReward::Give(booster->typeBuff);
            booster->gameObject()->SetActive(false);
        },
        kPlacement, true);
}

}  // namespace game
