/*
 * Fills one cell of the collection grid and carries out its select, equip, unequip and upgrade
 * clicks. Init takes the artwork from the catalogue and copies the player's entry into
 * `dataObject`, `lv` and `number`. These are copies, so a change to the collection has to be
 * carried over to them before the panel is shown again, as OnClickUpgrade does. Clicks reach the
 * panel, the grid and the save through the owning screen, which Init must have set; without it
 * they do nothing.
 */
#include "economy/ItemShopGacha.h"

#include <algorithm>
#include <string>

#include "economy/DataGacha.h"
#include "economy/MyDataObject.h"
#include "economy/ShopContentGacha.h"
#include "economy/ShopGachaCharacter.h"
#include "framework/GameManager.h"
#include "framework/PlayerDataManager.h"
#include "screens/UiSwitch.h"

namespace game {
namespace {

// Index into the background arrays, which run from NORMAL to VIP while the enum runs the other
// way. A plain cast would swap those two tiers' backgrounds. NONE gives -1, and the cell then
// keeps the backgrounds it has.
int TierSlot(TypeGacha tier) {
    switch (tier) {
        case TypeGacha::NORMAL: return 0;
        case TypeGacha::MEDIUM: return 1;
        case TypeGacha::VIP: return 2;
        case TypeGacha::NONE: break;
    }
    return -1;
}

const DataGacha* Catalogue() { return GameManager::Instance ? GameManager::Instance->DataGacha.get() : nullptr; }

}  // namespace

MyDataObject* ItemShopGacha::Collection() const { return screen ? screen->GetMyDataObject(TypeEquipment) : nullptr; }

void ItemShopGacha::Init(const DataShop& entry, ShopGachaCharacter& owner) {
    // Listeners are added on the first Init only; adding them again on a refill would run each
    // click twice.
    if (!bound) {
        bound = true;
        engine::Ref<ItemShopGacha> self(this);
        for (int i = 0; i < static_cast<int>(btnEvent.size()); ++i)
            if (engine::Button* button = btnEvent[static_cast<std::size_t>(i)].get())
                button->onClick.AddListener([self, i] {
                    if (ItemShopGacha* cell = self.get()) cell->OnClickEvent(i);
                });
    }
    data = entry;
    screen = &owner;
    const DataGacha* gacha = Catalogue();
    const int tier = gacha ? TierSlot(gacha->GetTypeGacha(TypeEquipment, entry.idSkin)) : -1;
    if (tier >= 0) {
        if (bg) bg->sprite = spriteBgs[static_cast<std::size_t>(tier)];
        if (bgUpgrade) bgUpgrade->sprite = spriteBgUpgrades[static_cast<std::size_t>(tier)];
    }
    if (const ItemGacha* item = gacha ? gacha->GetItemIndex(TypeEquipment, entry.idSkin) : nullptr; item && icon) {
        icon->sprite = item->icon;
        icon->SetNativeSize();
    }
    const MyDataObject* collection = Collection();
    const DataObject* ownedEntry = collection ? collection->GetItemIndex(entry.idSkin) : nullptr;
    owned = ownedEntry != nullptr;
    // Copied, not referenced. An item not owned gets a blank entry with no name and no copies,
    // which is what Preview is then given.
    dataObject = owned ? *ownedEntry : DataObject{TypeEquipment, entry.idSkin, "", {}, 0, 0};
    if (!owned) {
        lv = 0;
        number = 0;
        UiSwitch::SetShown(bgUpgrade, false);
        UiSwitch::SetActive(objStars, false);
        UiSwitch::SetActive(objLock, true);
        return;
    }
    SetLevelStars(dataObject);
    number = dataObject.number;
    UiSwitch::SetText(txtNumber, std::to_string(number) + "/5");
    UiSwitch::SetActive(objLock, false);
    UiSwitch::SetActive(objStars, true);
    // -1 stands for nothing equipped, the same value the unequip click stores, so it matches no
    // cell with a valid id.
    const int equipped = PlayerDataManager::Instance ? PlayerDataManager::Instance->GetIdItemGachaUse(TypeEquipment) : -1;
    ShowEquipped(equipped == entry.idSkin);
}

void ItemShopGacha::ShowEquipped(bool equipped) {
    UiSwitch::SetShown(btnEvent[kUnequip], equipped);
    UiSwitch::SetShown(btnEvent[kEquip], !equipped);
}

void ItemShopGacha::SetLevelStars(const DataObject& entry) {
    lv = entry.level;
    // Level 3 fills stars 0, 1 and 2 and empties the rest.
    for (int i = 0; i < static_cast<int>(iconStars.size()); ++i)
        if (engine::Image* star = iconStars[static_cast<std::size_t>(i)].get()) star->sprite = spriteStars[i < lv ? 1 : 0];
    // The cast avoids an integer division. At five copies per level, 3 copies fill 0.6 of the bar,
    // and 7 would give 1.4 and are capped at 1.0.
    if (imgNumber) imgNumber->SetFillAmount(std::min(static_cast<float>(entry.number) / DataObject::kCopiesPerLevel, 1.0f));
    const bool atMax = entry.level >= ItemGacha::kMaxLevel;
    UiSwitch::SetActive(objMaxlv, atMax);
    UiSwitch::SetShown(bgUpgrade, !atMax);
    UiSwitch::SetActive(objUpgrade, entry.CanLevelUp());
}

void ItemShopGacha::OnClickEvent(int index) {
    ShopGachaCharacter* owner = screen.get();
    if (!owner) return;
    owner->TypeEquipment = TypeEquipment;
    switch (index) {
        case kSelect:
            owner->ActiveItem(TypeEquipment, data.idSkin, this, true);
            break;
        case kEquip:
            ShowEquipped(true);
            owner->ActiveItem(TypeEquipment, data.idSkin, this, true);
            // Stored before the reload, because Init reads the equipped id from the player data to
            // choose between the equip and unequip buttons.
            if (PlayerDataManager::Instance) PlayerDataManager::Instance->SetIdItemGachaUse(TypeEquipment, data.idSkin);
            owner->ReloadLayout(TypeEquipment);
            ShopGachaCharacter::ChangeSkinAll();
            break;
        case kUnequip: {
            ShowEquipped(false);
            owner->ActiveItem(TypeEquipment, data.idSkin, this, false);
            if (PlayerDataManager::Instance) PlayerDataManager::Instance->SetIdItemGachaUse(TypeEquipment, -1);
            ShopContentGacha* grid = owner->Grid(TypeEquipment);
            // Selection moves to the grid's first cell, whose own call shows its preview. That is
            // why this case returns: a break would put this cell's preview over it.
            if (ItemShopGacha* first = grid ? grid->GetItemIndex(0) : nullptr) first->OnClickEvent(kSelect);
            owner->ReloadLayout(TypeEquipment);
            ShopGachaCharacter::ChangeSkinAll();
            return;
        }
        default:
            return;
    }
    owner->Preview(number, lv, this, dataObject.name);
}

void ItemShopGacha::OnClickUpgrade() {
    MyDataObject* collection = Collection();
    DataObject* entry = collection ? collection->GetItemIndex(data.idSkin) : nullptr;
    // LevelUp changes the collection's own entry, not the copy in this cell. When it refuses,
    // nothing is redrawn or saved.
    if (!entry || !entry->LevelUp()) return;
    dataObject = *entry;
    number = entry->number;
    UiSwitch::SetText(txtNumber, std::to_string(number) + "/5");
    if (screen) {
        screen->TypeEquipment = TypeEquipment;
        screen->Save(TypeEquipment);
    }
    SetLevelStars(*entry);  // before the selection, so the panel shows the new level
    OnClickEvent(kSelect);
}

}  // namespace game
