/*
 * Draws one shop cell and carries out its view, buy, equip and unlock clicks. A weight's state
 * follows from comparing its id with the highest owned id and the one in use; a cosmetic's is
 * looked up by kind and id. Cells work together through the shop, which holds the selected cell,
 * the cell in use and the selection frame being shown. Init has to come first, since it sets the
 * shop and player data the other steps read. Changes are stored before the lobby and the figure
 * are refreshed, because the refresh reads them back.
 */
#include "economy/ItemSkinShop.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "economy/DataShopSkin.h"
#include "economy/ShopCharacter.h"
#include "engine/core/GameObject.h"
#include "framework/Calculation.h"
#include "framework/GameManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/SoundManager.h"
#include "gameplay/DataMuscleUp.h"
#include "gameplay/DataTextureSkin.h"
#include "gameplay/Player.h"
#include "screens/UiMainLobby.h"
#include "screens/UiSwitch.h"
#include "services/AdEnums.h"
#include "services/ZephyrAdManager.h"

namespace game {
namespace {

std::string Upper(std::string text) {
    // The character goes in as unsigned char because std::toupper is undefined for negative
    // values, which a plain char may hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void ButtonSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

// Null without a game manager or a weights table, so callers test the result before use.
const DataMuscleUp* Weights() {
    return GameManager::Instance ? GameManager::Instance->DataMuscleUp.get() : nullptr;
}

void AddVideoGems() {
    if (GameManager* manager = GameManager::Instance) manager->Profile.AddGem(ItemSkinShop::kVideoGems, "video");
}

}  // namespace

// The selection frame is the object of the first overlay; the second overlay is the veil. Null
// when the first is not set.
engine::GameObject* ItemSkinShop::Frame() const { return imgItem[0] ? imgItem[0]->gameObject() : nullptr; }

// ---- Cell state ----

void ItemSkinShop::Init(const DataShop& entry, ShopCharacter& shop) {
    dataShop = entry;
    shopCharacter = &shop;
    playerData = shop.DataSkin;
    if (icon && shop.DataTextureSkin) {
        icon->sprite = shop.DataTextureSkin->GetIcon(typeEquipment, entry.idSkin);
        icon->SetNativeSize();
    }
    // Everything is switched back to the plain look first. The branches that follow only turn
    // things on, so without this a refilled cell would keep marks of its former entry.
    SetBackground(0);
    for (const auto& overlay : imgItem) UiSwitch::SetShown(overlay, false);
    UiSwitch::SetShown(imgUse, false);
    if (!playerData) return;
    if (IsWeight()) InitWeight(playerData->GetDataIdItemWeight(), playerData->GetDataIdItemUse());
    else InitCosmetic();
}

// With weight 4 the highest owned and 2 in use, cell 2 gets the frame and the in-use badge, cells
// 0, 1, 3 and 4 the owned badge, cell 5 the white veil and cells from 6 on the darker look of
// `veilColor`. The test for use comes first because the weight in use is normally an owned one
// too.
void ItemSkinShop::InitWeight(int owned, int used) {
    const DataMuscleUp* weights = Weights();
    if (weights) UiSwitch::SetText(txtName, Upper(weights->GetItemWeight(dataShop.idSkin).nameItem));
    UiSwitch::SetShown(txtName, true);
    const int id = dataShop.idSkin;
    if (id == used) {
        ShopCharacter& shop = *shopCharacter;
        UiSwitch::SetShown(imgItem[0], true);
        // The weight in use starts out as the selected cell as well, so its frame is recorded for
        // a later purchase to switch off.
        shop.objSelect = Frame();
        shop.itemSkinShop = shop.itemSkinShopUse = this;
        SetBackground(1);
        ShowWeightDetails();
        SetBadge(true, 1);
    } else if (id == owned + 1) {
        ShowVeil(true);
    } else if (id > owned + 1) {
        ShowVeil(false);
    } else {
        SetBadge(true, 0);
    }
}

void ItemSkinShop::InitCosmetic() {
    const DataTextureSkin* table = shopCharacter->DataTextureSkin.get();
    // The cast turns a negative id into a huge number, so the single size test below rejects it
    // along with ids past the end.
    const auto name = static_cast<std::size_t>(dataShop.idSkin);
    if (table && name < table->skinName.size()) UiSwitch::SetText(txtName, Upper(table->skinName[name]));
    UiSwitch::SetShown(txtName, true);
    // Tested before the unlock, so the equipped cosmetic gets the in-use badge and not the owned
    // one. A locked cosmetic ends up with no badge.
    if (dataShop.idSkin == playerData->GetIdEquipSkin(typeEquipment)) {
        UiSwitch::SetShown(imgItem[0], true);
        SetBackground(1);
        SetBadge(true, 1);
    } else if (playerData->GetUnlockSkin(typeEquipment, dataShop.idSkin)) {
        SetBadge(true, 0);
    }
}

// The shop's large icon, name and gain lines for this weight.
void ItemSkinShop::ShowWeightDetails() {
    ShopCharacter& shop = *shopCharacter;
    const DataMuscleUp* weights = Weights();
    if (!weights) return;
    const DataMuscleUp::ItemWeight& weight = weights->GetItemWeight(dataShop.idSkin);
    // Prefers the sprite this cell already shows, so both icons match; the table's icon is the
    // fallback for a cell without an image.
    if (shop.imgIcon) shop.imgIcon->sprite = icon ? icon->sprite : weight.icon;
    UiSwitch::SetText(shop.txtName, Upper(weight.nameItem));
    UiSwitch::SetText(shop.txtNumberMuscle, "POWER +" + Calculation::FormatValue(weight.numberMuscleUp));
}

void ItemSkinShop::ShowVeil(bool white) {
    engine::Image* veil = imgItem[1].get();
    if (!veil) return;
    veil->color = white ? engine::Color{1, 1, 1, kNextVeilAlpha} : veilColor;
    veil->gameObject()->SetActive(true);
}

// `sprite` is an index into spriteUse: 0 is used for owned and 1 for in use. SetBackground takes 0
// and 1 in a similar way, with 1 for the highlighted cell.
void ItemSkinShop::SetBadge(bool shown, int sprite) {
    if (!imgUse) return;
    imgUse->sprite = spriteUse[static_cast<std::size_t>(sprite)];
    imgUse->gameObject()->SetActive(shown);
}

void ItemSkinShop::SetBackground(int sprite) {
    if (ImgBg) ImgBg->sprite = spriteBackgrounds[static_cast<std::size_t>(sprite)];
}

// ---- Selecting ----

void ItemSkinShop::OnClickBtnView() {
    ButtonSound();
    if (!shopCharacter || !playerData) return;
    if (IsWeight()) ViewItem();
    else ViewCosmetic();
}

void ItemSkinShop::ViewItem() {
    ShopCharacter& shop = *shopCharacter;
    const int owned = playerData->GetDataIdItemWeight();
    const int used = playerData->GetDataIdItemUse();
    const int id = dataShop.idSkin;
    // Weights are bought in order. With 4 the highest owned, a click on 6 hides the action buttons
    // and leaves the selection where it was.
    if (id > owned + 1) {
        shop.ShowActions(false, false, false, false);
        return;
    }
    shop.Select(*this);
    shop.gold = dataShop.numberMoneyUnlock;
    const bool next = id == owned + 1;
    // The flags stand for use, buy, buy by video and unlock by video. With 4 owned and 2 in use,
    // cell 3 offers use, cell 5 both ways to buy, and cell 2 nothing.
    shop.ShowActions(!next && id != used, next, next, false);
    if (next && Weights()) UiSwitch::SetText(shop.txtMoneyBuy, Calculation::FormatValue(Weights()->GetItemWeight(id).moneyBuy));
    ShowWeightDetails();
    const Player* figure = ShopCharacter::Figure();
    // Without a figure the price is shown as not affordable.
    shop.ShowPriceLook(figure && figure->IsMoneyBuy(shop.gold));
}

void ItemSkinShop::ViewCosmetic() {
    ShopCharacter& shop = *shopCharacter;
    // Hiding the buttons here matters for the equipped cosmetic: its branch below sets no buttons,
    // so those of the cell selected before would stay.
    if (shop.itemSkinShop.get() != this) {
        shop.Select(*this);
        shop.ShowActions(false, false, false, false);
    }
    shop.Preview(typeEquipment, dataShop.idSkin);
    if (dataShop.idSkin == playerData->GetIdEquipSkin(typeEquipment)) {
        UiSwitch::SetShown(imgItem[0], true);
        SetBackground(1);
        SetBadge(true, 1);
    } else if (playerData->GetUnlockSkin(typeEquipment, dataShop.idSkin)) {
        shop.ShowActions(true, false, false, false);
        SetBadge(true, 0);
    } else {
        shop.ShowActions(false, false, false, true);
    }
    shop.ShowIcon(*this);
}

// ---- Weights: buying ----

bool ItemSkinShop::OnClickBuy() {
    // The figure makes the purchase and the cell only follows it. On failure the shop is left as
    // it was, and the caller learns it from the result.
    Player* figure = ShopCharacter::Figure();
    if (!figure || !playerData) return false;
    if (!figure->OnClickBuy()) return false;  // the next weight is owned and in use from here
    ShowBought();
    ButtonSound();
    ReloadItemShow();
    return true;
}

void ItemSkinShop::OnClickBuyVideo() {
    // The callback may run after the cell is gone, so it holds a Ref and not `this`; in that case
    // it does nothing.
    const engine::Ref<ItemSkinShop> self(this);
    ZephyrAdManager::ShowAdsReward(
        [self] {
            if (ItemSkinShop* cell = self.get()) cell->RewardBuyVideo();
        },
        std::string(AdPlacement::BuyItemShop), true);
}

void ItemSkinShop::RewardBuyVideo() {
    Player* figure = ShopCharacter::Figure();
    if (!figure || !playerData) return;
    figure->OnClickBuyVideo();
    ShowBought();
    AddVideoGems();
    ButtonSound();
    ReloadItemShow();
}

// Moves the marks one weight on. After weight 5 is bought, cell 5 loses its veil and becomes the
// one in use, and cell 6 gets the white veil of the next to buy. After the last weight CellAt
// finds no cell and that step is skipped.
void ItemSkinShop::ShowBought() {
    ShopCharacter& shop = *shopCharacter;
    shop.ShowActions(false, false, false, false);
    UiSwitch::SetShown(txtName, true);
    TakeUse();
    if (engine::GameObject* frame = Frame()) frame->SetActive(true);
    if (shop.objSelect) shop.objSelect->SetActive(false);
    shop.objSelect = Frame();
    UiSwitch::SetShown(imgItem[1], false);
    if (ItemSkinShop* after = shop.CellAt(TypeEquipment::Item, dataShop.idSkin + 1)) {
        after->ShowVeil(true);
        UiSwitch::SetShown(after->txtName, true);
    }
}

// Hands the in-use look over from the previous cell, which drops to the owned look. It overwrites
// the shop's itemSkinShopUse, so whatever a caller still needs from the previous cell must be done
// before this call.
void ItemSkinShop::TakeUse() {
    ShopCharacter& shop = *shopCharacter;
    if (ItemSkinShop* previous = shop.itemSkinShopUse.get(); previous && previous != this) {
        previous->SetBadge(true, 0);
        previous->SetBackground(0);
    }
    SetBackground(1);
    SetBadge(true, 1);
    shop.itemSkinShopUse = this;
}

// ---- Equipping ----

void ItemSkinShop::OnClickUse() {
    if (!shopCharacter || !playerData) return;
    ShopCharacter& shop = *shopCharacter;
    shop.ShowActions(false, false, false, false);
    // Must precede TakeUse, after which itemSkinShopUse is this cell and the old frame can no
    // longer be reached through it.
    if (ItemSkinShop* previous = shop.itemSkinShopUse.get(); previous && previous != this)
        UiSwitch::SetShown(previous->imgItem[0], false);
    TakeUse();
    if (IsWeight()) {
        // Stored first, because ReloadItemShow reads the used weight back from the player data.
        playerData->SetDataIdItemWeightUse(dataShop.idSkin);
        ReloadItemShow();
    } else {
        playerData->SetIdEquipSkin(typeEquipment, dataShop.idSkin);
        if (typeEquipment == TypeEquipment::Skin) shop.DressFigure(dataShop.idSkin);
    }
    ButtonSound();
}

// Passes the stored state on to the lobby and the figure, and takes no weight id from this cell.
// The two get different ids: the lobby the highest owned weight, the figure the one in use. With 4
// owned and 2 in use, the lobby is given 4 and the figure lifts 2.
void ItemSkinShop::ReloadItemShow() {
    GameManager* manager = GameManager::Instance;
    PlayerDataManager* data = PlayerDataManager::Instance;
    const DataMuscleUp* weights = Weights();
    if (!manager || !data || !weights) return;
    if (UiMainLobby* lobby = manager->MainLobby())
        lobby->SetShowItem(*weights, manager->DataUpgrade.get(), *data, data->GetDataIdItemWeight());
    Player* figure = ShopCharacter::Figure();
    if (!figure) return;
    // Set before the two calls below, which take the weight from it.
    figure->indexItem = data->GetDataIdItemUse();
    figure->SetMuscleUp(weights->GetItemWeight(figure->indexItem).numberMuscleUp);
    figure->InitItemWeight(*weights, figure->indexItem);
    figure->ReloadItemHandRight();
}

// ---- Cosmetics: unlocking ----

void ItemSkinShop::OnClickBuySkinVideo() {
    const engine::Ref<ItemSkinShop> self(this);
    ZephyrAdManager::ShowAdsReward(
        [self] {
            if (ItemSkinShop* cell = self.get()) cell->RewardSkinVideo();
        },
        std::string(AdPlacement::SkinVideoShop), true);
}

void ItemSkinShop::RewardSkinVideo() {
    if (!shopCharacter || !playerData) return;
    ShopCharacter& shop = *shopCharacter;
    PlayerDataManager::Group group;  // the item and the gems commit together
    // Unlocked before the layout is reloaded, so the redraw already finds the item owned.
    playerData->SetUnlockSkin(typeEquipment, dataShop.idSkin);
    SetBackground(1);
    UiSwitch::SetShown(shop.btnBuySkinVideo, false);
    shop.ReloadLayout(typeEquipment);  // every cell's badge, the one equipped before included
    // Comes after the reload, so it replaces whatever badge the reload gave this cell.
    SetBadge(true, 1);
    shop.itemSkinShopUse = this;
    if (typeEquipment == TypeEquipment::Skin) shop.DressFigure(dataShop.idSkin);
    AddVideoGems();
    ButtonSound();
}

}  // namespace game
