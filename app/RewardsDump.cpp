/*
 * Describes the lucky wheel, the reward chests and the lobby gift as JSON for the state dump.
 * RegisterRewardsDump hands three section functions to StateDump, which calls them whenever it
 * builds a dump that includes them. Each looks its objects up afresh, so the sections can be asked
 * for before the screens exist: the wheel and the gift become null as a whole, while the chests
 * keep their two keys and null each half. The small helpers settle how a missing or hidden widget
 * reads.
 */
#include "app/RewardsDump.h"

#include <algorithm>

#include "app/StateDump.h"
#include "economy/ChestReward.h"
#include "economy/DataLuckyWheel.h"
#include "economy/ItemChest.h"
#include "economy/LuckyWheel.h"
#include "economy/PopupChestKey.h"
#include "economy/RewardLuckyWheel.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"
#include "framework/PlayerDataManager.h"
#include "screens/ItemFreeReward.h"
#include "screens/PopupRewardEndGame.h"
#include "screens/UiController.h"
#include "screens/UiMainLobby.h"

namespace app {
namespace {
using engine::Json;

// An empty reference counts as hidden, so callers need no null test of their own.
template <class T>
bool Shown(const engine::Ref<T>& component) {
    return component && component->gameObject()->activeInHierarchy();
}

// For references to an object itself, such as the key icons, which are not components with a
// gameObject() to ask.
bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

template <class T>
Json TextOf(const engine::Ref<T>& label) {
    // A missing label gives null, which keeps it apart from a label whose text is empty.
    return label ? Json(label->text) : Json(nullptr);
}

// A hidden button is not usable even if it is still interactable. Shown comes first because it
// also guards the dereference.
bool Usable(const engine::Ref<engine::Button>& button) { return Shown(button) && button->interactable; }

Json Slots(const game::LuckyWheel& wheel) {
    Json slots = Json::array();
    for (const auto& view : wheel.listItemRewards) {
        // Empty entries are dropped, not written as null, so positions can shift: with entry 2
        // empty, the view at 3 comes out at index 2.
        if (!view) continue;
        // The label's text is given even while it is hidden; read it together with labelShown.
        slots.push_back({{"icon", view->iconReward ? Json(view->iconReward->sprite.name) : Json(nullptr)},
                         {"label", TextOf(view->txtNumberCoin)},
                         {"labelShown", Shown(view->txtNumberCoin)}});
    }
    return slots;
}

// "reached" comes from whether the milestone's reward is owned, not from comparing the spins made
// with NumberWin.
Json Milestones(game::PlayerDataManager& data) {
    Json milestones = Json::array();
    if (!data.DataLuckyWheel) return milestones;
    for (const game::RewardEndGame& milestone : data.DataLuckyWheel->ListDataReceiveFrees)
        milestones.push_back({{"spins", milestone.NumberWin}, {"id", milestone.Id}, {"reached", game::PopupRewardEndGame::IsOwned(milestone)}});
    return milestones;
}

// Null unless both the wheel screen and the player data exist. After that check both are
// dereferenced freely, but the wheel's own widgets are still tested one by one.
Json WheelSection(GameHost&) {
    const game::UiController* ui = game::GameManager::Screens();
    const game::LuckyWheel* wheel = ui ? ui->LuckyWheel.get() : nullptr;
    game::PlayerDataManager* data = game::PlayerDataManager::Instance;
    if (!wheel || !data) return nullptr;
    // The cast cuts any fraction toward zero: 59.9 reads 59, and 0.4 reads 0 although some time is
    // left.
    const int left = static_cast<int>(wheel->totalTimeReset);
    // Each inner list of string-and-value pairs becomes a nested object, so a single value is
    // reached by a path such as "wheel.freeSpin.left".
    return {{"shown", wheel->IsShow() && wheel->gameObject()->activeInHierarchy()},
            {"spinning", wheel->IsSpinning()},
            {"angle", wheel->wheel ? Json(wheel->wheel->localEulerAngles().z) : Json(nullptr)},
            {"slot", wheel->slotWheel},
            {"underPointer", wheel->SlotUnderPointer()},
            {"storedPrize", data->GetLuckyWheelPrize()},
            {"freeSpin",
             {{"usable", Usable(wheel->btnFreeSpin)},
              {"first", data->GetFreeSpin()},
              {"left", left},
              {"counting", wheel->isCoutdown},
              {"clock", TextOf(wheel->txtClockFreeSpin)},
              {"clockShown", Shown(wheel->objClockFreeSpin)}}},
            {"videoSpin", {{"usable", Usable(wheel->btnVideoSpin)}, {"left", data->GetNumberWatchDailyVideo()}, {"label", TextOf(wheel->txtNumberDaily)}}},
            {"spins", data->GetNumberWatchVideoSpin()},
            {"bar", wheel->imgBarProcessWatchVideo ? Json(wheel->imgBarProcessWatchVideo->fillAmount()) : Json(nullptr)},
            {"milestones", Milestones(*data)},
            {"slots", Slots(*wheel)}};
}

Json MoneyChest() {
    // Searched for at every dump and not kept, so no pointer can outlive the scene that holds the
    // chest.
    const auto* chest = engine::FindObjectOfType<game::ChestReward>();
    if (!chest) return nullptr;
    return {{"money", chest->money},
            {"moneyUp", chest->moneyUp},
            {"timeClaim", chest->timeClaim},
            {"fill", chest->Fill()},
            {"lidOpen", chest->IsLidOpen()},
            {"burst", chest->fxClaim ? Json(chest->fxClaim->isPlaying()) : Json(nullptr)}};
}

Json KeyChests(const game::PopupChestKey& screen) {
    Json chests = Json::array();
    for (const auto& chest : screen.listChest) {
        if (!chest) continue;
        chests.push_back({{"open", chest->IsOpen()},
                          {"gold", Shown(chest->txtAmountCoin) ? TextOf(chest->txtAmountCoin) : Json(nullptr)},
                          {"prize", Shown(chest->imgIconReward)}});
    }
    // Counted from the icons on screen, apart from the stored key number in "keys", so a dump
    // shows when the two disagree.
    const auto keyIcons = std::count_if(screen.listObjKeys.begin(), screen.listObjKeys.end(),
                                        [](const engine::Ref<engine::GameObject>& key) { return Shown(key); });
    // "keys" reads 0 both for a player without keys and when there is no game manager. A chest's
    // "gold" is null while its label is hidden, so text left in a hidden label is not taken for a
    // prize.
    return {{"shown", screen.IsShow() && screen.gameObject()->activeInHierarchy()},
            {"keys", game::GameManager::Instance ? game::GameManager::Instance->Profile.GetKey() : 0},
            {"keyIcons", keyIcons},
            {"numberWatchVideo", screen.NumberWatchVideo},
            {"isOpenPrize", screen.IsOpenPrize},
            {"video", Shown(screen.btnVideo)},
            {"done", Shown(screen.btnDone)},
            {"prize", {{"type", static_cast<int>(screen.reward.Type)}, {"id", screen.reward.Id}}},
            {"chests", chests}};
}

Json ChestsSection(GameHost&) {
    const game::UiController* ui = game::GameManager::Screens();
    // The two halves are independent: the money chest is looked up in the scene, the key chests
    // through the UiController, and either can be null alone.
    return {{"money", MoneyChest()}, {"keys", ui && ui->PopupChestKey ? KeyChests(*ui->PopupChestKey) : Json(nullptr)}};
}

Json GiftSection(GameHost&) {
    const game::UiController* ui = game::GameManager::Screens();
    const game::UiMainLobby* lobby = ui ? ui->UiMainLobby.get() : nullptr;
    game::PlayerDataManager* data = game::PlayerDataManager::Instance;
    // The button and firstOpen come from the lobby, the time from the player data, so one without
    // the other gives no section.
    if (!lobby || !data) return nullptr;
    return {{"button", Shown(lobby->btnGift)}, {"time", data->GetTimeLoginOpenGift()}, {"firstOpen", lobby->isFistOpen}};
}

}  // namespace

// Calling this again is harmless, as AddSection replaces a section of the same name.
void RegisterRewardsDump() {
    StateDump::AddSection("wheel", WheelSection);
    StateDump::AddSection("chests", ChestsSection);
    StateDump::AddSection("gift", GiftSection);
}

}  // namespace app
