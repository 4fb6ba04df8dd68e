/*
 * Builds the dump's gacha section from the live screens, the player's data and the figure in play.
 * GachaSection finds each screen through the UI controller and hands it to a helper that turns it
 * into JSON; a part whose source is absent becomes null while the others are still filled in. The
 * owned and equipped parts both depend on the roll screen, since the loaded collections are
 * reached through it.
 */
#include "app/GachaDump.h"

#include "app/StateDump.h"
#include "economy/GachaItemMono.h"
#include "economy/ItemShopGacha.h"
#include "economy/MyDataObject.h"
#include "economy/ShopContentGacha.h"
#include "economy/ShopGachaCharacter.h"
#include "economy/ShopTabGacha.h"
#include "economy/UiGacha.h"
#include "economy/UiGachapon.h"
#include "framework/GameManager.h"
#include "framework/PlayerDataManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/Player.h"
#include "screens/UiController.h"

namespace app {
namespace {
using engine::Json;

// Null means there is no text object, which stays distinct from a label that is present but empty.
Json Label(const engine::Ref<engine::Text>& text) { return text ? Json(text->text) : Json(nullptr); }

// Asks about the whole hierarchy, so a component that is switched on under a hidden parent counts
// as not shown; so does a null one.
bool Shown(const engine::Component* component) { return component && component->gameObject()->activeInHierarchy(); }

template <class T>
T* Screen(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<T>() : nullptr;
}

// Most of the flags here follow the hierarchy, but commonShown reads the own flag of the label's
// parent, so it still tells whether that row is switched on while the popup itself is hidden.
Json Popup(const game::UiGacha& popup) {
    return {{"shown", Shown(&popup)},
            {"kind", game::TypeEquipmentName(popup.typeEquipment)},
            {"isVideo", popup.isVideo},
            {"price", Label(popup.txtGem)},
            {"odds", Json::array({Label(popup.txtLegendary), Label(popup.txtRare), Label(popup.txtCommon)})},
            {"commonShown", popup.txtCommon && popup.txtCommon->transform()->parent()->gameObject()->activeSelf()},
            {"closeShown", Shown(popup.btnClose.get())},
            {"gemHave", popup.gemHave}};
}

Json Roll(const game::UiGachapon& roll) {
    int highlighted = -1;
    // Stays -1 when no slot has any fill; when several do, the one with the highest index is
    // reported. Empty slots in the list are skipped but still count towards the index.
    for (std::size_t i = 0; i < roll.gachaItemMonos.size(); ++i)
        if (roll.gachaItemMonos[i] && roll.gachaItemMonos[i]->fillAmount() > 0) highlighted = static_cast<int>(i);
    Json prize = nullptr;
    // The kind comes from the roll and the rest from the item, so the prize stays null until an
    // item is set.
    if (roll.itemGacha)
        prize = {{"kind", game::TypeEquipmentName(roll.typeEquipment)},
                 {"id", roll.itemGacha->id},
                 {"name", roll.itemGacha->name},
                 {"tier", static_cast<int>(roll.itemGacha->TypeGacha)}};
    return {{"shown", Shown(&roll)},
            {"rolling", roll.isGacha},
            {"prize", prize},
            {"level", roll.level},
            {"copies", roll.numberItem},
            {"copiesLabel", Label(roll.txtNumber)},
            {"params", Label(roll.txtParam)},
            {"highlighted", highlighted},
            {"rewardPosition", roll.rewardPosition},
            {"claimShown", Shown(roll.btnClaim.get())},
            {"levelUpShown", roll.objUpgrade && roll.objUpgrade->activeInHierarchy()}};
}

// Shared by the owned lists and the equipped entries, so both show an item in the same shape.
Json Entry(const game::DataObject& entry) {
    return {{"id", entry.id}, {"name", entry.name}, {"level", entry.level}, {"number", entry.number}};
}

Json Owned(const game::MyDataObject& collection) {
    Json entries = Json::array();
    for (const game::DataObject& entry : collection.dataObjects) entries.push_back(Entry(entry));
    return entries;
}

// The equipped id of `kind` and its collection entry (null when none or not loaded).
Json Equipped(game::PlayerDataManager& data, game::UiGachapon* roll, game::TypeEquipment kind) {
    const int id = data.GetIdItemGachaUse(kind);
    // The collection is asked for only once the roll screen is initialised. The id is reported
    // either way, so an id with a null entry means that the collection was not available or that
    // the lookup found nothing.
    const game::MyDataObject* owned = roll && roll->isInit ? roll->GetMyDataObject(kind) : nullptr;
    const game::DataObject* entry = owned ? owned->GetItemIndex(id) : nullptr;
    return {{"id", id}, {"entry", entry ? Entry(*entry) : Json(nullptr)}};
}

Json Collection(const game::ShopGachaCharacter& screen) {
    Json tab = nullptr;
    // If more than one tab is active the last one wins, and with none the tab stays null.
    for (const auto& each : screen.tabs)
        if (each && each->IsActive) tab = game::TypeEquipmentName(each->type);
    const game::ShopContentGacha* grid = nullptr;
    // Tests the grid's own flag rather than the hierarchy, so the page can still be read while the
    // whole collection screen is hidden.
    for (const auto& each : screen.contents)
        if (each && each->gameObject()->activeSelf()) grid = each.get();
    Json options = Json::array();
    // Each row adds one element, null when it is absent or switched off, so an index in the array
    // is the row's number. The label is taken by the same index, so txtOptions needs an element
    // for each row that is switched on.
    for (std::size_t row = 0; row < screen.objOptions.size(); ++row)
        options.push_back(screen.objOptions[row] && screen.objOptions[row]->activeSelf() ? Label(screen.txtOptions[row]) : Json(nullptr));
    const game::ItemShopGacha* cell = screen.itemShopGacha.get();
    Json selected = nullptr;
    // With no cell chosen the whole object is null; number and level below belong to the screen
    // and are reported regardless.
    if (cell)
        selected = {{"kind", game::TypeEquipmentName(cell->TypeEquipment)},
                    {"id", cell->data.idSkin},
                    {"object", cell->gameObject()->name},
                    {"owned", cell->owned},
                    {"equipShown", Shown(cell->btnEvent[game::ItemShopGacha::kEquip].get())},
                    {"unequipShown", Shown(cell->btnEvent[game::ItemShopGacha::kUnequip].get())}};
    return {{"shown", Shown(&screen)},
            {"tab", tab},
            {"page", grid ? Json(grid->currentIndex) : Json(nullptr)},
            {"pages", grid ? Json(grid->PageCount()) : Json(nullptr)},
            {"dot", screen.listObjTabBottom ? Json(screen.listObjTabBottom->shownPage()) : Json(nullptr)},
            {"selected", selected},
            {"number", screen.number},
            {"level", screen.index},
            {"numberLabel", Label(screen.txtNumber)},
            {"options", options},
            {"upgradeShown", Shown(screen.btnUpgrade.get())}};
}

Json Figure() {
    const game::BalloonRacingController* mode = game::BalloonRacingController::Current();
    const game::Player* player = mode ? mode->player.get() : nullptr;
    // No mode, or a mode without a player, makes the whole figure null, whereas a player without a
    // wing model loses only wingModel.
    if (!player) return nullptr;
    const engine::GameObject* wing = player->GetItemWing();
    return {{"pet", player->PetId}, {"wing", player->idWing}, {"wingModel", wing ? Json(wing->name) : Json(nullptr)}};
}

Json GachaSection(GameHost&) {
    const game::UiController* screens = game::GameManager::Screens();
    // Without a UI controller the section is a single null, so even the figure and the equipped
    // ids, which do not come from a screen, are left out.
    if (!screens) return nullptr;
    game::UiGachapon* roll = Screen<game::UiGachapon>(screens->uiGachapon);
    const game::UiGacha* popup = Screen<game::UiGacha>(screens->uigacha);
    const game::ShopGachaCharacter* collection = Screen<game::ShopGachaCharacter>(screens->shopGachaCharacter);
    game::PlayerDataManager* data = game::PlayerDataManager::Instance;
    Json owned = nullptr;
    // Both collections are dereferenced at once, so this relies on an initialised roll screen
    // having them. Until then "owned" is null, which differs from the empty arrays of a player who
    // owns nothing.
    if (roll && roll->isInit)
        owned = {{"pets", Owned(*roll->GetMyDataObject(game::TypeEquipment::Pet))},
                 {"wings", Owned(*roll->GetMyDataObject(game::TypeEquipment::Wing))}};
    return {{"popup", popup ? Popup(*popup) : Json(nullptr)},
            {"roll", roll ? Roll(*roll) : Json(nullptr)},
            {"owned", owned},
            {"equipped", data ? Json{{"pet", Equipped(*data, roll, game::TypeEquipment::Pet)},
                                     {"wing", Equipped(*data, roll, game::TypeEquipment::Wing)}}
                              : Json(nullptr)},
            {"collection", collection ? Collection(*collection) : Json(nullptr)},
            {"figure", Figure()}};
}

}  // namespace

void RegisterGachaDump() { StateDump::AddSection("gacha", GachaSection); }

}  // namespace app
