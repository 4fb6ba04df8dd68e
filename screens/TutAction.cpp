/*
 * Advances the tutorial when a lift tap has been counted, a sale ends or a hint button is tapped.
 * A completed step hides its object, records its id through tutorial_step and, where another hint
 * follows, hands over to the shared Tutorial. Completing a sale or a button hint also records
 * earlier steps, so a player who skips ahead is not led back. The isTut and isClick flags keep a
 * step from completing twice in a run.
 */
#include "screens/TutAction.h"

#include "battles/CharacterMove.h"
#include "battles/MobManager.h"
#include "framework/GameManager.h"
#include "framework/PlayerDataManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/Player.h"
#include "screens/Tutorial.h"
#include "screens/TutorialStep.h"
#include "screens/UiController.h"
#include "screens/UiMainLobby.h"
#include "screens/UiSwitch.h"

namespace game {
namespace {

constexpr float kSellHintDelay = 1.0f;
constexpr float kPumpClock = 10.0f;
constexpr const char* kSellTarget = "2";  // the money a first sale must reach

BalloonRacingController* Controller() { return BalloonRacingController::Current(); }

Player* GymFigure() {
    BalloonRacingController* controller = Controller();
    return controller ? controller->player.get() : nullptr;
}

UiMainLobby* Lobby() { return GameManager::Instance ? GameManager::Instance->MainLobby() : nullptr; }

// Several steps recorded by one action commit together.
void RecordSteps(std::initializer_list<int> ids) {
    // The group must be a named local: it has to live until the last id is recorded, and a
    // temporary would end before the loop starts.
    PlayerDataManager::Group group;
    for (int id : ids) tutorial_step::Record(id);
}

}  // namespace

void TutAction::Hide() { gameObject()->SetActive(false); }

void TutAction::AutomaticLift() const {
    Player* figure = GymFigure();
    if (figure) figure->OnClickWeightLifting(true);
    if (UiMainLobby* lobby = Lobby()) UiSwitch::SetActive(lobby->objTxt, true);
    if (figure) figure->isTutDone = true;
}

// A hint still waiting out its delay would otherwise bring the sell step back after the player has
// moved past it.
void TutAction::StopSellHint() const {
    if (tutorial) tutorial->StopCoroutine(tutorial->IESell);
}

// ---- Tap to lift ----

void TutAction::Update() {
    if (typeTutorial != TypeTutorial::Tap_to_scale || !tutorial || tutorial->countTab <= 0) return;
    Hide();
    tutorial_step::Record(idTut);
    if (tutorial_step::IsDone(tutorial_step::kSell)) return;
    // The wait runs on the tutorial, because this object is already hidden.
    tutorial->StartTutSell(kSellHintDelay);
    AutomaticLift();
}

// ---- Sell ----

void TutAction::OnClickSell() {
    Hide();
    const Player* figure = GymFigure();
    const std::string money = figure ? figure->GetMoney() : std::string();
    // An absent figure leaves money empty, and the short circuit then keeps figure from being
    // dereferenced. The object is hidden by now, so a sale that fails these tests removes the hint
    // without recording a step.
    if (money.empty() || money == "0" || !figure->IsMoneyBuy(kSellTarget) || isTut || isClick) return;
    // Once recorded, later runs' sales are plain sales.
    if (tutorial_step::IsDone(idTut)) return;
    isTut = true;
    RecordSteps({idTut, tutorial_step::kTapToLift});
    if (tutorial) tutorial->SetActionShown(Tutorial::kTapToLiftAction, false);
    AutomaticLift();
    StopSellHint();
    if (tutorial_step::IsDone(tutorial_step::kBuyWeight)) return;
    if (tutorial) tutorial->SetActionShown(Tutorial::kBuyAction, true);
    if (UiMainLobby* lobby = Lobby()) lobby->ShowTutBuy();
}

void TutAction::Sell() {
    StopSellHint();
    if (Player* figure = GymFigure()) figure->OnClickSellMuscle();
}

// ---- Hint buttons ----

void TutAction::OnClickButton() {
    if (isClick) return;
    isClick = true;
    Hide();
    RecordSteps({idTut, tutorial_step::kSell, tutorial_step::kTapToLift});
    if (tutorial) {
        tutorial->SetActionShown(Tutorial::kTapToLiftAction, false);
        tutorial->SetActionShown(Tutorial::kSellAction, false);
        // A later OnClickSell on the sell step then returns before it records or lifts again.
        if (TutAction* sell = tutorial->Action(Tutorial::kSellAction)) sell->isClick = true;
    }
    StopSellHint();
    // Only the buy step goes on to the popup: with idTut 2 the group above stores 2, 1 and 0, and
    // then the double-hand offer starts its wait.
    if (idTut != tutorial_step::kBuyWeight) return;
    if (BalloonRacingController* controller = Controller()) controller->isTut = false;
    if (tutorial) tutorial->StartTutPopup();
}

void TutAction::OnClickTapToPump() {
    if (!gameObject()->activeInHierarchy()) return;
    Hide();
    tutorial_step::Record(tutorial_step::kTapToPump);
    BalloonRacingController* controller = Controller();
    if (controller) controller->isTut = false;
    // Hiding the tutorial object runs its OnDisable, which stops the pending sell, gacha,
    // battle-button and popup waits.
    if (tutorial) tutorial->Hide();
    if (controller) controller->isInGame = true;
    if (UiController* ui = GameManager::Screens()) ui->OpenUiBattleTime(kPumpClock, true);
}

void TutAction::TutOutDone() {
    if (tutorial) UiSwitch::SetActive(tutorial->objTutHandOut, false);
}

// Only on the map of type Lobby: the bot manager's guide 0 leads the matching figure.
void TutAction::SetTutGacha() {
    BalloonRacingController* controller = Controller();
    MobManager* mobs = MobManager::Instance.get();
    if (!controller || controller->typeMap != TypeMap::Lobby || !mobs || !controller->characterMove) return;
    mobs->GuideTo(0, controller->characterMove->transform());
}

}  // namespace game
