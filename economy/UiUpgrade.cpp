/*
 * Runs the upgrade panel: it refreshes the rows, works out the cheapest price still on sale and
 * keeps the lobby and the camera lock in step with the panel's visibility. OnEnable and OnDisable
 * form a pair around the static rotation lock, while closing by the button also completes the
 * upgrade tutorial.
 */
#include "economy/UiUpgrade.h"

#include "economy/ItemUpgrade.h"
#include "framework/Calculation.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "framework/PlayerDataManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/RotationJoystick.h"
#include "screens/Tutorial.h"
#include "screens/TutorialStep.h"
#include "screens/UiController.h"
#include "screens/UiMainLobby.h"
#include "screens/UiSwitch.h"

namespace game {
namespace {

UiMainLobby* Lobby() { return GameManager::Instance ? GameManager::Instance->MainLobby() : nullptr; }

// Takes a pointer to member so that one helper can hide different hints, and does nothing when no
// tutorial is present.
void HideTutorialHint(engine::Ref<engine::GameObject> Tutorial::*hint) {
    if (Tutorial* tutorial = Tutorial::Current()) UiSwitch::SetActive(tutorial->*hint, false);
}

}  // namespace

void UiUpgrade::Awake() {
    const engine::Ref<UiUpgrade> self(this);
    if (btnClose) btnClose->onClick.AddListener([self] {
        if (UiUpgrade* panel = self.get()) panel->OnClickClose();
    });
    isTutUpgrade = tutorial_step::IsDone(tutorial_step::kUpgradeScreen);
    if (Tutorial* tutorial = Tutorial::Current()) UiSwitch::SetActive(tutorial->objItemUpgrade, !isTutUpgrade);
}

void UiUpgrade::OnEnable() {
    RotationJoystick::isLockRotate = true;
    LoadItem();
    if (UiMainLobby* hud = Lobby()) hud->ActiveUiLobby(false);
    HideTutorialHint(&Tutorial::objTutUpgrade);
}

void UiUpgrade::OnDisable() {
    RotationJoystick::isLockRotate = false;
    if (UiMainLobby* hud = Lobby()) hud->SetBgBuy();
}

void UiUpgrade::LoadItem() {
    // Rows come first, because UpdateMoneyMin reads their price and maximum state, and the lobby's
    // notice in turn depends on the resulting minimum.
    for (const auto& row : itemUpgrades)
        if (row) row->InitUpgrade();
    UpdateMoneyMin();
    if (UiMainLobby* hud = Lobby()) hud->SetNotifyUpgrade();
}

// A row at its maximum keeps its last price but sells nothing, so it does not count.
void UiUpgrade::UpdateMoneyMin() {
    moneyMin.clear();
    for (const auto& row : itemUpgrades) {
        if (!row || row->IsMax()) continue;
        // Prices are strings, and plain text order would put "1000" before "200", hence the
        // numeric comparison. A result of 1 means the current minimum is the larger; on a tie the
        // earlier price stays.
        if (moneyMin.empty() || Calculation::IsCompareNumber(moneyMin, row->moneyBuy) == 1) moneyMin = row->moneyBuy;
    }
}

void UiUpgrade::RecordTutorialSteps() {
    PlayerDataManager::Group group;  // both steps or neither
    tutorial_step::Record(tutorial_step::kUpgradeScreen);
    tutorial_step::Record(tutorial_step::kUpgrade);
}

// Closing counts as finishing the tutorial even if nothing was bought, and repeats on later
// closes.
void UiUpgrade::OnClickClose() {
    gameObject()->SetActive(false);
    if (UiMainLobby* hud = Lobby()) hud->ActiveUiLobby(true);
    if (Tutorial* tutorial = Tutorial::Current()) tutorial->StopTutUpgrade();
    RecordTutorialSteps();
    HideTutorialHint(&Tutorial::objItemUpgrade);
    HideTutorialHint(&Tutorial::objTutUpgrade);
    isTutUpgrade = true;
    LevelManager* level = LevelManager::Instance();
    if (BalloonRacingController* controller = level ? level->balloonRacing.get() : nullptr) controller->isTutLifting = false;
}

}  // namespace game
