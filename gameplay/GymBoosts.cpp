/*
 * Starts, times and ends the gym figure's boosts. A Start method sets flags on the figure or the
 * mode controller, and Run launches EndAfter, which waits and then calls End to undo them; EndNow
 * takes the same way out early. End also hands back to the offers: it sets the waits that
 * GymOffers counts down and, where the boost has an offer, clears its saved slot. The controller,
 * the lobby, the screens and the save may each be absent; the step that needs them is then skipped
 * and the boost still runs.
 */
#include "gameplay/GymBoosts.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "framework/Calculation.h"
#include "framework/GameManager.h"
#include "framework/Helper.h"
#include "framework/PlayerDataManager.h"
#include "framework/Yielders.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/DataMuscleUp.h"
#include "gameplay/Player.h"
#include "screens/UiController.h"
#include "screens/UiMainLobby.h"
#include "screens/UiSwitch.h"

namespace game {
namespace {

// The cooldown icons, by the registry's order.
constexpr int kIconSpeed = 0;
constexpr int kIconDoubleHand = 1;
constexpr int kIconAutoClick = 2;
constexpr int kIconX2Click = 3;
constexpr int kIconFiveClick = 4;
// The offers' "Popup" slots.
constexpr int kSlotDoubleHand = 0;
constexpr int kSlotAutoClick = 1;
constexpr int kSlotX2Click = 2;
constexpr int kWeightsAbove = 4;  // the +5-weights boost holds the weight this far above the best owned

// Slot numbers equal the panel numbers in GymOffers; a cleared slot keeps InitPopup from putting
// the offer's button back.
void ClearSlot(int slot) {
    if (PlayerDataManager* data = PlayerDataManager::Instance) data->SetShowPopup(slot, 0);
}

}  // namespace

std::string_view GymBoosts::Name(Kind kind) {
    // Indexed by the enum's value, so the names must keep the order of Kind.
    static constexpr std::array<std::string_view, kKinds> kNames{"doubleHand", "autoClick", "fiveClick",
                                                                 "x2Click",    "speed",     "weights"};
    return kNames[static_cast<std::size_t>(kind)];
}

float GymBoosts::TimeLeft(Kind kind) const {
    const Timed& slot = Slot(kind);
    return slot.running ? std::max(slot.endsAt - engine::Time::time(), 0.0f) : 0.0f;
}

void GymBoosts::Run(Kind kind, float seconds) {
    Timed& slot = Slot(kind);
    // The old routine has to go first: left waiting, it would end the new run early. Restarted 20
    // s into its 30, a boost lasts 50 s in all.
    if (slot.running) figure.StopCoroutine(slot.routine);
    slot.running = true;
    slot.endsAt = engine::Time::time() + seconds;
    slot.routine = figure.StartCoroutine(EndAfter(kind, seconds));
}

engine::Routine GymBoosts::EndAfter(Kind kind, float seconds) {
    co_await Yielders::Get(seconds);
    // Cleared before the end steps, so IsRunning is already false while they run.
    Slot(kind).running = false;
    End(kind);
}

void GymBoosts::EndNow(Kind kind) {
    Timed& slot = Slot(kind);
    if (!slot.running) return;
    // Stopping the routine keeps the end steps from running a second time when its wait is over.
    figure.StopCoroutine(slot.routine);
    slot.running = false;
    End(kind);
}

void GymBoosts::OpenIcon(int index) const {
    if (UiController* ui = GameManager::Screens()) ui->OpenIconCooldown(index);
}

// ---- Starts ----

void GymBoosts::StartDoubleHand() {
    figure.isDoubleHand = true;
    if (BalloonRacingController* scene = figure.balloonRacing.get()) scene->isBuff_Double_Hand = true;
    figure.RefreshLiftAnimation();
    if (figure.data) figure.InitItemWeightHandLeft(*figure.data);
    Run(Kind::DoubleHand, kSeconds);
    OpenIcon(kIconDoubleHand);
}

void GymBoosts::StartAutoClick(float seconds) {
    // Must come before the flag is set: the end steps of five-click set isAutoClick to false and
    // would switch off the boost being started.
    EndNow(Kind::FiveClick);
    figure.isAutoClick = true;
    Run(Kind::AutoClick, seconds);
    OpenIcon(kIconAutoClick);
}

void GymBoosts::StartFiveClick() {
    EndNow(Kind::AutoClick);
    figure.isAutoClick = true;
    if (BalloonRacingController* scene = figure.balloonRacing.get()) scene->isBuff_X5_Click = true;
    Run(Kind::FiveClick, kSeconds);
    OpenIcon(kIconFiveClick);
}

void GymBoosts::StartX2Click() {
    if (BalloonRacingController* scene = figure.balloonRacing.get()) scene->isBuff_X2_Click = true;
    Run(Kind::X2Click, kSeconds);
    OpenIcon(kIconX2Click);
}

void GymBoosts::StartAdd5Lvl(bool isSpeed) {
    BalloonRacingController* scene = figure.balloonRacing.get();
    if (isSpeed) {
        if (scene) scene->isBuff_X5_Speed = true;
        Run(Kind::Speed, kSeconds);
        figure.RefreshLiftAnimation();
        OpenIcon(kIconSpeed);
        return;
    }
    if (scene) scene->isBuff_X5_Item = true;
    PlayerDataManager* data = PlayerDataManager::Instance;
    const int best = data ? data->GetDataIdItemWeight() : figure.indexItem;
    const int count = figure.data ? figure.data->Count() : 0;
    Run(Kind::Weights, kSeconds);
    // With 53 weights and row 50 the best owned, min(54, 52) holds row 52. With no table the count
    // is 0, the index becomes -1 and HoldWeight does nothing, though the boost's time still runs.
    HoldWeight(std::min(best + kWeightsAbove, count - 1));
}

void GymBoosts::HoldWeight(int index) {
    if (!figure.data || index < 0) return;
    const DataMuscleUp::ItemWeight& weight = figure.data->GetItemWeight(index);
    figure.InitItemWeight(*figure.data, index);
    figure.ReloadItemHandRight();
    // The figure gets the plain gain, while the lobby below is given the gain times
    // value_x_muscle.
    figure.SetMuscleUp(weight.numberMuscleUp);
    if (UiMainLobby* lobby = figure.uiMainLobby.get())
        lobby->ShowItemInUse(weight, Calculation::MultiplyDecimal(weight.numberMuscleUp, Helper::FormatGeneral(figure.value_x_muscle)));
}

// ---- Ends ----

void GymBoosts::End(Kind kind) {
    BalloonRacingController* scene = figure.balloonRacing.get();
    switch (kind) {
        case Kind::DoubleHand:
            figure.isDoubleHand = false;
            figure.RefreshLiftAnimation();
            figure.RemoveItemWeightHandLeft();
            if (scene) {
                // With the shown flag down the rotation may offer double hand again, after 15 s of
                // the shared wait and then the offer's own wait.
                scene->isShow_Icon_Double_Hand = false;
                scene->isBuff_Double_Hand = false;
                scene->time_check_show_popup = kBackToOffers;
            }
            ClearSlot(kSlotDoubleHand);
            break;
        case Kind::FiveClick:
            if (scene) {
                // While this flag is set CheckShowUiBuff returns at once, so the 20 s set below
                // can start to count only now.
                scene->isBuff_X5_Click = false;
                scene->time_check_show_buff = kBackToBoosters;
            }
            EndAutoClick(scene);
            break;
        case Kind::AutoClick:
            EndAutoClick(scene);
            break;
        case Kind::X2Click:
            if (scene) {
                scene->isBuff_X2_Click = false;
                scene->isShow_Icon_X2_Click = false;
                scene->time_check_show_popup = kBackToOffers;
            }
            ClearSlot(kSlotX2Click);
            break;
        case Kind::Speed:
            // The upgrade level of now: one bought during the boost stays.
            figure.SetTimeClick(figure.LiftInterval());
            figure._timeClickCooldown = figure.GetTimeClick();
            figure.RefreshLiftAnimation();
            if (scene) {
                scene->isBuff_X5_Speed = false;
                scene->time_check_show_buff = kBackToBoosters;
            }
            break;
        case Kind::Weights:
            HoldWeight(figure.indexItem);  // the weight that was in use
            if (scene) {
                scene->isBuff_X5_Item = false;
                scene->time_check_show_buff = kBackToBoosters;
            }
            break;
    }
}

// The end steps auto click and five-click share: the auto-click offer may come back.
void GymBoosts::EndAutoClick(BalloonRacingController* scene) {
    if (scene) {
        // Read before the flag is cleared on the next line; the other way round, the saved slot
        // would keep its 1 and the next InitPopup would bring the offer back.
        if (scene->isShow_Icon_Auto_Click) ClearSlot(kSlotAutoClick);
        scene->isShow_Icon_Auto_Click = false;
        scene->time_check_show_popup = kBackToOffers;
    }
    figure.isAutoClick = false;
    if (UiMainLobby* lobby = figure.uiMainLobby.get()) UiSwitch::SetShown(lobby->btnAutoClick, true);
}

}  // namespace game
