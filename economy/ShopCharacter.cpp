/*
 * Runs the shop screen: its tabs, the selected cell, the action buttons and the two figures that
 * wear the items. Configure must come first, as it links each grid to the shop, fills it and files
 * it by kind in shopContentsDictionary, through which later calls reach a grid. The selected cell,
 * itemSkinShop, is the shared state: Select and ShowInUse set it, and the equip and buy buttons
 * pass their clicks to it. The cells in turn call back into the shop to change buttons, frame,
 * icon and figures.
 */
#include "economy/ShopCharacter.h"

#include "economy/DataShopSkin.h"
#include "economy/ItemSkinShop.h"
#include "economy/ShopContent.h"
#include "economy/ShopTab.h"
#include "engine/core/Debug.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/SoundManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/DataTextureSkin.h"
#include "gameplay/Player.h"
#include "gameplay/RotationJoystick.h"
#include "gameplay/SkinChanger.h"
#include "screens/Tutorial.h"
#include "screens/UiMainLobby.h"
#include "screens/UiSwitch.h"

namespace game {
namespace {

constexpr float kUpgradeHintAfterShop = 0.5f;

// Item, the kind of the weights, is left out, so DressPreview does not put a weight on the figure.
constexpr std::array kPreviewKinds{TypeEquipment::Skin, TypeEquipment::Hat, TypeEquipment::Mask, TypeEquipment::Pet};

// The listener keeps a Ref and checks it on each click, so a button that outlives the shop does
// nothing.
void Bind(const engine::Ref<engine::Button>& button, ShopCharacter& shop, void (ShopCharacter::*handler)()) {
    if (!button) return;
    const engine::Ref<ShopCharacter> self(&shop);
    button->onClick.AddListener([self, handler] {
        if (ShopCharacter* target = self.get()) (target->*handler)();
    });
}

}  // namespace

// Follows level, controller and player in turn and gives null as soon as one is absent, so callers
// must check the result.
Player* ShopCharacter::Figure() {
    const LevelManager* level = LevelManager::Instance();
    const BalloonRacingController* controller = level ? level->balloonRacing.get() : nullptr;
    return controller ? controller->player.get() : nullptr;
}

// ---- Configuration and life ----

void ShopCharacter::Configure(PlayerDataManager& dataSkin, std::shared_ptr<game::DataTextureSkin> dataTextureSkin) {
    // Stored before the grids are filled, because InitContent hands this shop to every cell.
    DataSkin = &dataSkin;
    DataTextureSkin = std::move(dataTextureSkin);
    for (const auto& content : contents) {
        ShopContent* grid = content.get();
        if (!grid) continue;
        // Must precede InitContent, which returns before filling its cells while the grid has no
        // shop.
        grid->shopCharacter = this;
        if (dataShopSkin) grid->InitContent(dataShopSkin->GetDataShop(grid->typeEquipment), true);
        // emplace keeps the first grid of a kind; a second one is logged and stays in `contents`,
        // but lookups by kind do not reach it.
        if (!shopContentsDictionary.emplace(grid->typeEquipment, grid).second)
            engine::Debug::LogError("ShopCharacter: two tabs of kind " + std::string(TypeEquipmentName(grid->typeEquipment)));
    }
    for (const auto& tab : tabs)
        if (tab) tab->SetShop(*this);
    // activeTab starts at -1, so tab 0 does not count as open already. The grids are filled by
    // now, which lets ShowInUse find its cell.
    ActiveContentTab(0);
    BindButtons();
}

// Each call adds listeners, so running it twice would make one click call its handler twice.
void ShopCharacter::BindButtons() {
    Bind(btnEquip, *this, &ShopCharacter::OnClickEquip);
    Bind(btnBuyGold, *this, &ShopCharacter::OnClickBuyGold);
    Bind(btnBuyVideo, *this, &ShopCharacter::OnClickBuyVideo);
    Bind(btnBuySkinVideo, *this, &ShopCharacter::OnClickBuySkinVideo);
    Bind(btnClose, *this, &ShopCharacter::OnBackPressed);
}

void ShopCharacter::Show(bool isShown, bool isHideMain) {
    // Read before the base call changes it, so that hiding a shop that was not open does not start
    // the hint.
    const bool wasShown = IsShow();
    UICanvas::Show(isShown, isHideMain);
    if (isShown) {
        // Returns to the weights from another tab; if they are already the active tab, the call
        // returns at once and leaves page and selection as they were.
        ActiveContentTab(0);
        DressPreview();
    }
    // The gym's upgrade hint waits behind the shop and comes back after it (nothing once step 4 is
    // recorded).
    Tutorial* tutorial = Tutorial::Current();
    if (!tutorial) return;
    if (isShown)
        tutorial->StopTutUpgrade();
    else if (wasShown)
        tutorial->StartTutUpgrade(true, kUpgradeHintAfterShop);
}

void ShopCharacter::OnBackPressed() {
    UICanvas::OnBackPressed();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void ShopCharacter::OnEnable() {
    // Keeps the equip button as it stands and hides the three buying buttons until a cell asks for
    // them through ShowActions.
    ShowActions(btnEquip && btnEquip->gameObject()->activeSelf(), false, false, false);
    // A static flag, shared beyond this shop; OnDisable has to clear it or the joystick's rotation
    // would stay locked.
    RotationJoystick::isLockRotate = true;
}

void ShopCharacter::OnDisable() { RotationJoystick::isLockRotate = false; }

void ShopCharacter::DressPreview() {
    SkinChanger* dresser = skinChanger.get();
    if (!dresser || !DataSkin) return;
    for (TypeEquipment kind : kPreviewKinds) dresser->Change(kind, DataSkin->GetIdEquipSkin(kind));
}

// ---- Tabs and pages ----

void ShopCharacter::ActiveContentTab(int index) {
    // Nothing is touched for the tab already open or for an index without a grid, so activeTab
    // stays a valid index once a tab has been opened.
    if (index == activeTab || index < 0 || index >= static_cast<int>(contents.size())) return;
    activeTab = index;
    // Everything is switched off before the chosen grid and tab are switched on, so no earlier tab
    // stays visible.
    for (const auto& content : contents) UiSwitch::SetShown(content, false);
    for (const auto& tab : tabs)
        if (tab) tab->DisableTab();
    ShopContent* grid = contents[static_cast<std::size_t>(index)].get();
    if (grid) {
        grid->gameObject()->SetActive(true);
        grid->Reset();
    }
    if (ShopTab* tab = index < static_cast<int>(tabs.size()) ? tabs[static_cast<std::size_t>(index)].get() : nullptr)
        tab->ActiveTab();
    const bool weights = index == 0;
    if (weights) UiSwitch::SetShown(btnBuySkinVideo, false);
    UiSwitch::SetShown(txtName, weights);
    UiSwitch::SetShown(txtNumberMuscle, weights);
    if (grid) ShowInUse(*grid);
}

// The weights' cell in use, or the cosmetic at the equipped id's place (the catalogue lists ids
// 1, 2, 3, ... in order); with nothing equipped, the cell selected stays.
void ShopCharacter::ShowInUse(const ShopContent& grid) {
    if (!DataSkin) return;
    // Equipped ids count from 1 and cells from 0: id 3 gives cell 2, and id 0 gives -1, for which
    // GetItemIndex returns null. The weights' value is used as a cell index unchanged.
    const int index = grid.typeEquipment == TypeEquipment::Item ? DataSkin->GetDataIdItemUse()
                                                                 : DataSkin->GetIdEquipSkin(grid.typeEquipment) - 1;
    if (ItemSkinShop* cell = grid.GetItemIndex(index)) itemSkinShop = cell;
    itemSkinShopUse = itemSkinShop;
    if (ItemSkinShop* shown = itemSkinShop.get()) ShowIcon(*shown);
}

void ShopCharacter::ReloadLayout(TypeEquipment kind) {
    const auto found = shopContentsDictionary.find(kind);
    if (found == shopContentsDictionary.end() || !found->second || !dataShopSkin) return;
    found->second->InitContent(dataShopSkin->GetDataShop(kind), false);
}

void ShopCharacter::SetupTabBottom(int current, int count) {
    if (engine::PageDots* dots = listObjTabBottom.get()) dots->Show(current, count);
}

// Null for a kind without a grid as well as for an index outside it.
ItemSkinShop* ShopCharacter::CellAt(TypeEquipment kind, int index) const {
    const auto found = shopContentsDictionary.find(kind);
    return found != shopContentsDictionary.end() && found->second ? found->second->GetItemIndex(index) : nullptr;
}

// ---- Action buttons ----

void ShopCharacter::OnClickEquip() {
    if (ItemSkinShop* cell = itemSkinShop.get()) cell->OnClickUse();
}

void ShopCharacter::OnClickBuyGold() {
    ItemSkinShop* cell = itemSkinShop.get();
    const Player* figure = Figure();
    // Without a loaded figure there is nobody to ask about the money, so the purchase stops before
    // the cell is involved.
    if (!cell || !figure || !figure->IsMoneyBuy(gold)) return;
    // The lobby is updated only once the cell reports that the purchase went through.
    if (!cell->OnClickBuy()) return;
    if (GameManager* manager = GameManager::Instance)
        if (UiMainLobby* lobby = manager->MainLobby()) lobby->SetBgBuy();
}

void ShopCharacter::OnClickBuyVideo() {
    if (ItemSkinShop* cell = itemSkinShop.get()) cell->OnClickBuyVideo();
}

void ShopCharacter::OnClickBuySkinVideo() {
    if (ItemSkinShop* cell = itemSkinShop.get()) cell->OnClickBuySkinVideo();
}

// ---- What the cells ask ----

void ShopCharacter::ShowActions(bool equip, bool buyGold, bool buyVideo, bool buySkinVideo) {
    UiSwitch::SetShown(btnEquip, equip);
    UiSwitch::SetShown(btnBuyGold, buyGold);
    UiSwitch::SetShown(btnBuyVideo, buyVideo);
    UiSwitch::SetShown(btnBuySkinVideo, buySkinVideo);
}

void ShopCharacter::Select(ItemSkinShop& cell) {
    engine::GameObject* frame = cell.Frame();
    // Skipped when the same cell is selected again, so its frame is not switched off and on.
    if (engine::GameObject* old = objSelect.get(); old && old != frame) old->SetActive(false);
    if (frame) frame->SetActive(true);
    // Stored even when null, so the next Select does not try to hide a frame that is already off.
    objSelect = frame;
    itemSkinShop = &cell;
}

void ShopCharacter::ShowIcon(const ItemSkinShop& cell) {
    engine::Image* large = imgIcon.get();
    if (!large || !cell.icon) return;
    large->sprite = cell.icon->sprite;
    // Follows the sprite change, because the native size comes from the sprite now set.
    large->SetNativeSize();
}

void ShopCharacter::ShowPriceLook(bool affordable) {
    // One index picks both the button's sprite and the price's material, so the two cannot
    // disagree.
    const std::size_t look = affordable ? 0 : 1;
    if (btnBuyGold)
        if (auto* image = btnBuyGold->GetComponent<engine::Image>()) image->sprite = spriteBuys[look];
    if (txtMoneyBuy) txtMoneyBuy->fontMaterial = materials[look];
}

// Changes the preview figure only, through the grid of that kind; what is equipped in the saved
// game is not written here.
void ShopCharacter::Preview(TypeEquipment kind, int id) {
    const auto found = shopContentsDictionary.find(kind);
    if (found != shopContentsDictionary.end() && found->second) found->second->Change(id);
}

void ShopCharacter::DressFigure(int id) {
    // Unlike Preview, this dresses the figure in the play scene, and does nothing when no scene or
    // texture data is there.
    Player* figure = Figure();
    if (figure && DataTextureSkin) figure->ChangeSkin(DataTextureSkin->GetSkin(id));
}

}  // namespace game
