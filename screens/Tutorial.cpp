/*
 * Times the tutorial's hints and shows or hides their objects. The delayed Start methods activate
 * the tutorial object, keep the handle of a waiting routine, and let that routine show the hint in
 * the lobby, on a step object or in a popup. The sell, gacha, battle-button and popup waits run on
 * this component and end when it is disabled, so Show has to come before StartCoroutine. The popup
 * and battle-button handles also serve as once-a-run marks.
 */
#include "screens/Tutorial.h"

#include "battles/CharacterMove.h"
#include "battles/MobManager.h"
#include "framework/GameManager.h"
#include "framework/Yielders.h"
#include "gameplay/BalloonRacingController.h"
#include "screens/TutAction.h"
#include "screens/TutorialStep.h"
#include "screens/UiController.h"
#include "screens/UiMainLobby.h"
#include "screens/UiSwitch.h"

namespace game {
namespace {

constexpr float kPopupDelay = 2.0f;
constexpr float kPlayDelay = 5.0f;
constexpr float kGachaDelay = 1.0f;

BalloonRacingController* Controller() { return BalloonRacingController::Current(); }

bool OnMatchingMap() {
    // No controller counts as not matching, so a missing map does not hold the upgrade hint back.
    const BalloonRacingController* controller = Controller();
    return controller && controller->typeMap == TypeMap::Matching;
}

// The pet and wing collection screen is shown exactly while its object is active.
bool CollectionShown() {
    const UiController* ui = GameManager::Screens();
    return ui && ui->shopGachaCharacter && ui->shopGachaCharacter->activeInHierarchy();
}

UiMainLobby* Lobby() { return GameManager::Instance ? GameManager::Instance->MainLobby() : nullptr; }

}  // namespace

Tutorial* Tutorial::Current() {
    const UiController* ui = GameManager::Screens();
    return ui ? ui->tutorial.get() : nullptr;
}

TutAction* Tutorial::Action(int index) const {
    // A negative index must be rejected before the cast to size_t, which would turn it into a huge
    // value. With two entries, index 3 gives null and SetActionShown then does nothing.
    if (index < 0 || index >= static_cast<int>(tutAction.size())) return nullptr;
    return tutAction[static_cast<std::size_t>(index)].get();
}

void Tutorial::SetActionShown(int index, bool shown) const {
    if (TutAction* action = Action(index)) action->gameObject()->SetActive(shown);
}

// ---- Sell hint ----

void Tutorial::StartTutSell(float time) {
    Show();
    IESell = StartCoroutine(DelaySell(time));
}

engine::Routine Tutorial::DelaySell(float time) {
    co_await Yielders::Get(time);
    SetActionShown(kSellAction, true);
    if (UiMainLobby* lobby = Lobby()) lobby->ShowTutSell(false);
}

// ---- Free double hand ----

void Tutorial::StartTutPopup() {
    // The handle stays valid after the wait has ended, so one start blocks every later one in this
    // run, even if step 3 has not been recorded.
    if (IEPopup.valid() || tutorial_step::IsDone(tutorial_step::kFreeDoubleHand)) return;
    Show();
    IEPopup = StartCoroutine(DelayPopup());
}

engine::Routine Tutorial::DelayPopup() {
    co_await Yielders::Get(kPopupDelay);
    TutDoubleHand();
}

void Tutorial::TutDoubleHand() {
    if (UiController* ui = GameManager::Screens()) ui->OpenPopUp(true, 0);
    UiSwitch::SetActive(objTutDoubleHand, true);
    if (BalloonRacingController* controller = Controller()) controller->isTut = false;
}

// ---- Battle button ----

void Tutorial::StartTutPlay() {
    if (IETutPlay.valid()) return;
    Show();
    IETutPlay = StartCoroutine(DelayPlay());
}

engine::Routine Tutorial::DelayPlay() {
    co_await Yielders::Get(kPlayDelay);
    TuPlay();
}

void Tutorial::TuPlay() {
    UiMainLobby* lobby = Lobby();
    if (!lobby) return;
    UiSwitch::SetShown(lobby->btnHome, false);
    UiSwitch::SetShown(lobby->btnBattle, true);
    // The parent is shown too, because a button under an inactive parent stays invisible.
    UiSwitch::SetParentShown(lobby->btnBattle, true);
    UiSwitch::SetActive(lobby->tutHandToPlay, true);
}

// ---- Walking guides ----

void Tutorial::StartTutGacha() {
    Show();
    IEGacha = StartCoroutine(DelayGacha());
}

engine::Routine Tutorial::DelayGacha() {
    co_await Yielders::Get(kGachaDelay);
    // Only shows the line and leaves its wording as it is, while StartTutLifting writes its own.
    if (txtTut) txtTut->gameObject()->SetActive(true);
    if (TutAction* pump = Action(kTapToPumpAction)) pump->SetTutGacha();
}

// The ground guide moves from the stand to the gym gate: guide 0 hides, guide 1 leads the matching figure.
void Tutorial::StartTutLifting() {
    if (MobManager* mobs = MobManager::Instance.get()) {
        const BalloonRacingController* controller = BalloonRacingController::Current();
        const CharacterMove* figure = controller ? controller->characterMove.get() : nullptr;
        mobs->GuideTo(0, nullptr);
        // Without a figure, guide 1 is given null, the same value that takes guide 0 off above.
        mobs->GuideTo(1, figure ? figure->transform() : nullptr);
    }
    if (txtTut) {
        txtTut->text = "Move to LIFTING gate";
        txtTut->gameObject()->SetActive(true);
    }
    Show();
}

// ---- Taps ----

void Tutorial::OnCLick() {
    // TutAction::Update waits for this count to pass 0, so taps made while the tutorial object is
    // hidden do not complete the tap step.
    if (gameObject()->activeInHierarchy()) ++countTab;
}

// ---- Upgrade hint ----

void Tutorial::StartTutUpgrade(bool isTut, float time) {
    if (tutorial_step::IsDone(tutorial_step::kUpgrade)) return;
    StopTutUpgrade();
    // StopTutUpgrade has run by now, so a call refused here still takes down a hint that is
    // showing.
    if (!isTut || CollectionShown() || OnMatchingMap()) return;
    Show();
    // On the registry, which stays active while the tutorial object is hidden.
    engine::Component* host = GameManager::Screens();
    if (!host) host = this;
    IEUpgrade = host->StartCoroutine(DelayUpgrade(time));
}

// The same check as before the wait: the map may have changed meanwhile.
engine::Routine Tutorial::DelayUpgrade(float time) {
    co_await Yielders::Get(time);
    if (CollectionShown() || OnMatchingMap()) co_return;
    UiSwitch::SetActive(objTutUpgrade, true);
    if (UiMainLobby* lobby = Lobby()) lobby->ShowTutUpgrade();
}

void Tutorial::StopTutUpgrade() {
    if (!IEUpgrade.valid()) return;
    UiSwitch::SetActive(objTutUpgrade, false);
    StopCoroutine(IEUpgrade);
}

// ---- Life ----

void Tutorial::OnDisable() {
    for (const engine::Coroutine* routine : {&IESell, &IEGacha, &IETutPlay, &IEPopup}) StopCoroutine(*routine);
}

}  // namespace game
