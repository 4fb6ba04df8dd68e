/*
 * Counts down to the gym's offers and opens them. The per-frame checks take one deltaTime off a
 * wait at each call, so calling one twice a frame would double its pace. The waits, flags and turn
 * indexes live in the mode controller, which is how GymBoosts can delay a rotation or free an
 * offer from outside. A rotation first runs a shared wait, then the wait of the offer whose turn
 * it is; nothing here rewinds the shared wait, but a boost's end does. InitPopup belongs before
 * the first check, as it restores the offers that the save marks as shown.
 */
#include "gameplay/GymOffers.h"

#include <array>
#include <string>

#include "battles/MobManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/GameManager.h"
#include "framework/PlayerDataManager.h"
#include "gameplay/BalloonRacingController.h"
#include "screens/Tutorial.h"
#include "screens/UiController.h"
#include "screens/UiMainLobby.h"
#include "screens/UiSwitch.h"

namespace game {

namespace {

using C = BalloonRacingController;

constexpr int kPanelGems = 4;
constexpr int kBoosterSpeed = 0;
constexpr int kBoosterFiveClick = 1;
constexpr float kFiveClickRepeatLess = 10.0f;  // the boosters come back sooner than the popups
constexpr float kSpeedRepeatLess = 30.0f;
constexpr float kUpgradeHintDelay = 1.0f;

PlayerDataManager* Data() { return PlayerDataManager::Instance; }

// One boost offer of the popup rotation: its shown flag, its own wait, its panel (= its slot) and
// the lobby button that stands in for it.
struct Offer {
    bool C::*shown;
    float C::*wait;
    int panel;
    engine::Ref<engine::Button> UiMainLobby::*button;
};

// The position is the turn in the rotation, and panel doubles as the save slot, so 0, 1 and 2 have
// to match the slots GymBoosts clears.
constexpr std::array<Offer, 3> kOffers{{
    {&C::isShow_Icon_Double_Hand, &C::time_Check_Show_Double_Hand, 0, &UiMainLobby::btnDoubleHand},
    {&C::isShow_Icon_Auto_Click, &C::time_Check_Show_Auto_Click, 1, &UiMainLobby::btnAutoClick},
    {&C::isShow_Icon_X2_Click, &C::time_Check_Show_X3_Click, 2, &UiMainLobby::btnX2Click},
}};

// The offer's turn: passed on when it is up already, else its own wait runs and it shows.
void CheckOffer(C& scene, const Offer& offer) {
    // Only the index moves here; the next offer gets its look on the next call.
    if (scene.*offer.shown) {
        ++scene.indexPopup;
        return;
    }
    scene.*offer.wait -= engine::Time::deltaTime();
    if (scene.*offer.wait > 0) return;
    scene.*offer.shown = true;
    scene.isShowPopup = true;
    scene.*offer.wait = scene.time_show_popup_setting;
    if (UiController* ui = GameManager::Screens()) ui->OpenPopUp(true, offer.panel);
    ++scene.indexPopup;
    if (PlayerDataManager* data = Data()) data->SetShowPopup(offer.panel, 1);
}

}  // namespace

void GymOffers::InitPopup() {
    PlayerDataManager* data = Data();
    if (!data) return;
    UiMainLobby* lobby = GameManager::Instance ? GameManager::Instance->MainLobby() : nullptr;
    for (const Offer& offer : kOffers) {
        if (data->GetShowPopup(offer.panel) != 1) continue;
        scene.*offer.shown = true;
        if (lobby) UiSwitch::SetShown(lobby->*offer.button, true);
        // Only a starting point: if offers 0 and 2 are restored, the index goes from 0 to 2, and
        // the checks then walk 2, 3, 0, 1 until auto click's wait runs.
        ++scene.indexPopup;
    }
}

void GymOffers::CheckShowPopup() {
    if (scene.isShowPopup || scene.isTut) return;
    const float dt = engine::Time::deltaTime();
    const bool allShown = scene.*kOffers[0].shown && scene.*kOffers[1].shown && scene.*kOffers[2].shown;
    if (allShown) {
        scene.checkTimeShowPopup -= dt;
        if (scene.checkTimeShowPopup > 0) return;
        scene.checkTimeShowPopup = scene.time_show_popup_setting;
        ShowPopup();
        return;
    }
    scene.time_check_show_popup -= dt;
    if (scene.time_check_show_popup > 0) return;
    // Refilled on every pass, so the luck offer has its full wait ahead of it when the last of the
    // three offers comes up.
    scene.checkTimeShowPopup = scene.time_show_popup_setting;
    if (scene.indexPopup >= 0 && scene.indexPopup < static_cast<int>(kOffers.size()))
        CheckOffer(scene, kOffers[static_cast<std::size_t>(scene.indexPopup)]);
    else
        scene.indexPopup = 0;
}

// The offer's line names the kind its roll gives.
void GymOffers::ShowPopup() {
    const bool isPet = engine::Random::Range(0, 2) == 1;
    if (UiController* ui = GameManager::Screens()) ui->OpenPopupLuck(true, isPet, isPet ? "Gacha pet x2 luck" : "Gacha skin x2 luck");
    if (PlayerDataManager* data = Data()) data->SetShowPopup(kLuckSlot, 1);
}

void GymOffers::CheckShowUiBuff() {
    if (scene.isBuff_X5_Click || scene.isBuff_X5_Item || scene.isBuff_X5_Speed || scene.isTut) return;
    const float dt = engine::Time::deltaTime();
    scene.time_check_show_buff -= dt;
    if (scene.time_check_show_buff > 0) return;
    UiController* ui = GameManager::Screens();
    if (scene.indexUiBuff == 0) {
        scene.time_show_buff_x5_autoclick -= dt;
        if (scene.time_show_buff_x5_autoclick > 0) return;
        // The popup rotation's auto-click offer uses the same flag, so CheckOffer passes that
        // offer over until EndAutoClick clears it.
        scene.isShow_Icon_Auto_Click = true;
        // With a setting of 60 s, five-click waits 50 s in its next turn and the speed booster 30
        // s.
        scene.time_show_buff_x5_autoclick = scene.time_show_popup_setting - kFiveClickRepeatLess;
        if (ui) ui->OpenBooster(kBoosterFiveClick);
        ++scene.indexUiBuff;
    } else if (scene.indexUiBuff == 1) {
        scene.time_show_buff_x5_speed -= dt;
        if (scene.time_show_buff_x5_speed > 0) return;
        scene.time_show_buff_x5_speed = scene.time_show_popup_setting - kSpeedRepeatLess;
        if (ui) ui->OpenBooster(kBoosterSpeed);
        ++scene.indexUiBuff;
    } else {
        scene.indexUiBuff = 0;
    }
}

// Once, after 20 s of gym play in one visit: the upgrade hint 1 s later.
void GymOffers::CheckTimeTutUpgrade() {
    if (!scene.isTutUpgrade) return;
    scene.timeTutUpgrade += engine::Time::deltaTime();
    if (scene.timeTutUpgrade <= kTutUpgradeSeconds) return;
    // Cleared before the hint starts, so later calls return at the top and the hint comes once.
    scene.isTutUpgrade = false;
    SaveTimeTut();
    if (Tutorial* tutorial = Tutorial::Current()) tutorial->StartTutUpgrade(true, kUpgradeHintDelay);
}

void GymOffers::SaveTimeTut() {
    if (PlayerDataManager* data = Data()) data->SetTimeTutUpgrade(static_cast<int>(scene.timeTutUpgrade));
}

void GymOffers::CheckShowPopupLobby() {
    const MobManager* mobs = scene.mobManager.get();
    if (scene.isShowPopup || scene.isTut || (mobs && mobs->isTutBattle)) return;
    // These two steps hold the offer back without stopping the wait, so a repeat that came due
    // meanwhile shows on the first call after they end. isTutBattle, tested above, stops the waits
    // as well.
    const bool tutorialGate = mobs && (mobs->isTutGacha || mobs->isTutPlay);
    const float dt = engine::Time::deltaTime();
    if (scene.isShow_Icon_Gem) {
        scene.checkTimeShowPopup -= dt;
        if (scene.checkTimeShowPopup > 0 || tutorialGate) return;
        scene.checkTimeShowPopup = kGemRepeat;
        ShowPopupGem();
        return;
    }
    scene.time_check_show_popup -= dt;
    if (scene.time_check_show_popup > 0) return;
    // Refilled while the first offer is pending, so the first repeat comes 45 s after it and later
    // ones 40 s apart, not counting time with a popup open.
    scene.checkTimeShowPopup = kGemFirstRepeat;
    if (!tutorialGate) CheckGem();
}

void GymOffers::CheckGem() {
    if (scene.isShow_Icon_Gem) return;
    scene.time_Check_Show_Gem -= engine::Time::deltaTime();
    if (scene.time_Check_Show_Gem > 0) return;
    scene.isShow_Icon_Gem = true;
    scene.isShowPopup = true;
    scene.time_Check_Show_Gem = scene.time_show_popup_setting;
    ShowPopupGem();
}

void GymOffers::ShowPopupGem() {
    if (UiController* ui = GameManager::Screens()) ui->OpenPopUp(true, kPanelGems);
    if (PlayerDataManager* data = Data()) data->SetShowPopup(kLuckSlot, 1);
}

}  // namespace game
