/*
 * Runs the pet and wing collection: it fills the grids from a shop list built out of the
 * catalogue, switches tabs and displays the selected item's model, stars, copies and option rows.
 * InitConfig has to run first, because it registers the grids by kind, and tab activation and
 * ReloadLayout look them up there. A tab tap passes through OnClickTab to ActiveContentTab, which
 * ends by selecting the grid's first cell. Preview keeps the selection in index, number and
 * itemShopGacha, which SetLevelStars draws and OnClickUpgrade spends. The owned collections are
 * reached through UiGachapon.
 */
#include "economy/ShopGachaCharacter.h"

#include <algorithm>
#include <fmt/format.h>

#include "battles/CharacterMove.h"
#include "economy/DataGacha.h"
#include "economy/DataShopGacha.h"
#include "economy/ItemShopGacha.h"
#include "economy/MyDataObject.h"
#include "economy/PreviewShopRotate.h"
#include "economy/ShopContentGacha.h"
#include "economy/ShopTabGacha.h"
#include "economy/UiGachapon.h"
#include "engine/core/Debug.h"
#include "engine/input/Joystick.h"
#include "engine/tween/TransformTweens.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/SoundManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerController.h"
#include "gameplay/RotationJoystick.h"
#include "screens/AnimationUI.h"
#include "screens/UiController.h"
#include "screens/UiMainLobby.h"
#include "screens/UiTop.h"
#include "screens/UiSwitch.h"

namespace game {
namespace {

// An index outside the list, negative ones included, gives null, so callers can pass an unchecked
// id or tab number and test one pointer.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].get() : nullptr;
}

const DataGacha* Catalogue() { return GameManager::Instance ? GameManager::Instance->DataGacha.get() : nullptr; }

// The option rows that `count` options fill: one the first, two the first and last, three all.
std::vector<int> RowsFor(int count) {
    switch (count) {
        case 1: return {0};
        case 2: return {0, 2};
        case 3: return {0, 1, 2};
        // Zero options, or more than three, fill no row, so SetTextOptionItem leaves them all
        // hidden.
        default: return {};
    }
}

// How many options a catalogue item's tier shows while it is not owned.
int OptionsOfTier(TypeGacha tier) {
    switch (tier) {
        case TypeGacha::NORMAL: return 1;
        case TypeGacha::MEDIUM: return 2;
        case TypeGacha::VIP: return 3;
        case TypeGacha::NONE: break;
    }
    return 0;
}

void PlaySound(SoundManager::GameSound sound) {
    if (SoundManager* manager = SoundManager::Instance()) manager->PlayFxSound(sound);
}

void ButtonSound() {
    if (SoundManager* manager = SoundManager::Instance()) manager->PlaySoundButton();
}

void ShowLobby(bool isShow) {
    UiController* screens = GameManager::Screens();
    if (!screens) return;
    if (UiMainLobby* lobby = screens->UiMainLobby.get()) lobby->ActiveUiLobby(isShow);
    UiSwitch::SetShown(screens->UiTop, isShow);
}

}  // namespace

void ShopGachaCharacter::InitConfig() {
    if (UiGachapon) UiGachapon->Init();
    if (!dataShopGacha && Catalogue()) dataShopGacha = DataShopGacha::FromCatalogue(*Catalogue());
    for (const auto& grid : contents) {
        if (!grid) continue;
        grid->ShopCharacter = this;
        // Without a catalogue there is no list: the grid stays unfilled but is still registered
        // below.
        if (const std::vector<DataShop>* list = dataShopGacha ? dataShopGacha->GetDataShop(grid->typeEquipment) : nullptr)
            grid->InitContent(*list, true);
        // emplace keeps the first grid of a kind, so a second one is logged and Grid never returns
        // it.
        if (!shopContentsDictionary.emplace(grid->typeEquipment, grid).second)
            engine::Debug::LogError(fmt::format("ShopGachaCharacter: two grids of {}", TypeEquipmentName(grid->typeEquipment)));
    }
    for (const auto& tab : tabs)
        if (tab) tab->Init(*this);
    // Comes after both loops: ActiveTab needs the screen that Init stored, and finds its grid
    // through the dictionary.
    ActiveContentTab(0);
    // ActiveContentTab returns early when tab 0 is already active or absent; this selects the
    // first pet in those cases too.
    if (ShopContentGacha* pets = Grid(game::TypeEquipment::Pet))
        if (ItemShopGacha* first = pets->GetItemIndex(0)) first->OnClickEvent(ItemShopGacha::kSelect);
    // A second listener on the same button would make one tap act twice.
    if (bound) return;
    bound = true;
    engine::Ref<ShopGachaCharacter> self(this);
    if (btnClose) btnClose->onClick.AddListener([self] {
        if (ShopGachaCharacter* screen = self.get()) screen->OnClose();
    });
    if (btnUpgrade) btnUpgrade->onClick.AddListener([self] {
        if (ShopGachaCharacter* screen = self.get()) screen->OnClickUpgrade();
    });
}

void ShopGachaCharacter::ReloadLayout(game::TypeEquipment kind) {
    ShopContentGacha* grid = Grid(kind);
    const std::vector<DataShop>* list = dataShopGacha ? dataShopGacha->GetDataShop(kind) : nullptr;
    // Passing false for resetPosition refreshes the cells without sending the player back to the
    // first page.
    if (grid && list) grid->InitContent(*list, false);
}

ShopContentGacha* ShopGachaCharacter::GetShopContentIndex(int grid) const { return At(contents, grid); }

ShopContentGacha* ShopGachaCharacter::Grid(game::TypeEquipment kind) const {
    const auto found = shopContentsDictionary.find(kind);
    return found == shopContentsDictionary.end() ? nullptr : found->second.get();
}

MyDataObject* ShopGachaCharacter::GetMyDataObject(game::TypeEquipment kind) const {
    return UiGachapon ? UiGachapon->GetMyDataObject(kind) : nullptr;
}

void ShopGachaCharacter::Save(game::TypeEquipment kind) const {
    if (UiGachapon) UiGachapon->Save(kind);
}

// In the lobby only the walking figure is dressed; on other maps it is the Player. An id of -1,
// which ActiveContentTab reads as nothing equipped, is passed on unchanged.
void ShopGachaCharacter::ChangeSkinAll() {
    PlayerDataManager* data = PlayerDataManager::Instance;
    LevelManager* level = LevelManager::Instance();
    BalloonRacingController* mode = level ? level->balloonRacing.get() : nullptr;
    if (!data || !mode) return;
    const int pet = data->GetIdItemGachaUse(game::TypeEquipment::Pet);
    const int wing = data->GetIdItemGachaUse(game::TypeEquipment::Wing);
    if (mode->typeMap == TypeMap::Lobby) {
        if (CharacterMove* figure = mode->characterMove.get()) {
            figure->CreateItemSkin(game::TypeEquipment::Pet, pet);
            figure->CreateItemSkin(game::TypeEquipment::Wing, wing);
        }
        return;
    }
    if (Player* player = mode->player.get()) {
        player->ChangePet(pet, false);
        player->ChangeItemWing(wing, false);
    }
}

void ShopGachaCharacter::OnClickTab(int tab) {
    ActiveContentTab(tab);
    ButtonSound();
}

void ShopGachaCharacter::ActiveContentTab(int tab) {
    ShopTabGacha* chosen = At(tabs, tab);
    ShopContentGacha* grid = GetShopContentIndex(tab);
    // An active tab is left alone, so a caller that wants it rebuilt must clear IsActive first, as
    // OnEnable does.
    if (!chosen || !grid || chosen->IsActive) return;
    // Hiding the whole set before showing one keeps two grids from being visible together,
    // whichever was open before.
    for (const auto& each : contents) UiSwitch::SetShown(each, false);
    for (const auto& each : tabs)
        if (each) each->DisableTab();
    UiSwitch::SetShown(grid, true);
    grid->Reset();
    chosen->ActiveTab();
    const game::TypeEquipment kind = grid->typeEquipment;
    const int equipped = PlayerDataManager::Instance ? PlayerDataManager::Instance->GetIdItemGachaUse(kind) : -1;
    if (equipped != -1)
        ReloadLayout(kind);
    else
        ActiveItem(kind, -1, nullptr, false);
    // ActiveTab has already selected this cell, but the branch above may since have switched off
    // the model, shadow and option rows, so the selection is repeated last.
    if (ItemShopGacha* first = grid->GetItemIndex(0)) first->OnClickEvent(ItemShopGacha::kSelect);
}

void ShopGachaCharacter::HideModels() {
    for (const auto& model : objPets) UiSwitch::SetActive(model, false);
    for (const auto& model : objWings) UiSwitch::SetActive(model, false);
    itemPet = nullptr;
    itemWing = nullptr;
}

// The kind picks the model list, the stage and the remembered model. The old model goes off before
// the new one is looked up, so a missing model never leaves the previous item of that kind on the
// turntable.
void ShopGachaCharacter::ActiveItem(game::TypeEquipment kind, int id, ItemShopGacha* cell, bool shown) {
    const bool isWing = kind == game::TypeEquipment::Wing;
    engine::Ref<engine::GameObject>& current = isWing ? itemWing : itemPet;
    UiSwitch::SetActive(current, false);
    if (!shown) {
        UiSwitch::SetActive(objShadow, false);
        for (const auto& row : objOptions) UiSwitch::SetActive(row, false);
        return;
    }
    // The id is used directly as the list position, so the models must stand in id order starting
    // from 0.
    engine::GameObject* model = At(isWing ? objWings : objPets, id);
    if (!model) {
        engine::Debug::LogError(fmt::format("ShopGachaCharacter: no preview model of {} {}", TypeEquipmentName(kind), id));
        return;
    }
    // Undoes the turning left from an earlier viewing, so the model starts from the same angle
    // each time.
    model->transform()->SetLocalRotation(engine::Quaternion::identity());
    if (PreviewShopRotate* stage = At(previewShops, isWing ? 1 : 0)) {
        stage->objRotate = model;
        stage->x = 0;
    }
    UiSwitch::SetShown(At(previewShops, 0), !isWing);
    UiSwitch::SetShown(At(previewShops, 1), isWing);
    UiSwitch::SetActive(objShadow, true);
    (isWing ? itemGachaWing : itemGachaPet) = cell;
    model->SetActive(true);
    current = model;
    SetTextOptionItem(kind, id);
}

void ShopGachaCharacter::SetTextOptionItem(game::TypeEquipment kind, int id) {
    const MyDataObject* owned = GetMyDataObject(kind);
    if (!owned) return;
    for (const auto& row : objOptions) UiSwitch::SetActive(row, false);
    // An owned item shows its stored options with its level and copies; one not yet owned falls
    // through to the catalogue below.
    if (const DataObject* entry = owned->GetItemIndex(id)) {
        const std::vector<int> rows = RowsFor(static_cast<int>(entry->optionParam.size()));
        for (std::size_t k = 0; k < rows.size(); ++k) SetOption(rows[k], entry->optionParam[k], entry->level, entry->number, true);
        return;
    }
    const DataGacha* gacha = Catalogue();
    const ItemGacha* item = gacha ? gacha->GetItemIndex(kind, id) : nullptr;
    if (!item) return;
    // An item with fewer options than its tier reads shows those it has.
    const int count = std::min(OptionsOfTier(item->TypeGacha), static_cast<int>(item->options.size()));
    // A VIP item with only two options gives min(3, 2) = 2, which fills rows 0 and 2 and leaves
    // the middle row hidden.
    const std::vector<int> rows = RowsFor(count);
    for (std::size_t k = 0; k < rows.size(); ++k) SetOption(rows[k], item->options[k], 0, 0, false);
}

// The bonus shown is what gameplay applies: the catalogue value, which no level changes, so a row
// has no after-level-up value.
void ShopGachaCharacter::SetOption(int row, const OptionParam& option, int level, int copies, bool owned) {
    const auto at = static_cast<std::size_t>(row);
    // A negative row becomes a huge unsigned value and is refused here too. The other row arrays
    // have the same length, so this one check covers them.
    if (at >= objOptions.size()) return;
    UiSwitch::SetText(txtOptions[at], option.Line());
    UiSwitch::SetActive(objOptions[at], true);
    UiSwitch::SetActive(objMaxlv[at], false);
    UiSwitch::SetShown(txtUpgradeOptions[at], false);
    UiSwitch::SetActive(objIconUpgrade[at], false);
    // Starts from the plain, still button; only an owned item below the maximum level can change
    // that.
    ShowUpgradeButton(false);
    if (!owned) return;
    if (level >= ItemGacha::kMaxLevel) {
        UiSwitch::SetActive(objMaxlv[at], true);
        UiSwitch::SetShown(btnUpgrade, false);
        return;
    }
    // Runs once per filled row with the same level and copies, so the last row leaves the button
    // as the first did.
    ShowUpgradeButton(copies >= DataObject::kCopiesPerLevel);
    UiSwitch::SetShown(btnUpgrade, true);
}

void ShopGachaCharacter::ShowUpgradeButton(bool levelUpReady) {
    if (engine::Image* image = btnUpgrade ? btnUpgrade->GetComponent<engine::Image>() : nullptr)
        image->sprite = bgUpgrades[levelUpReady ? 1 : 0];
    if (AnimationUI* pulse = animationUI.get()) {
        pulse->isStop = !levelUpReady;
        // Restarts the pulse from its beginning, so it does not resume partway through.
        if (levelUpReady) pulse->timer = 0;
    }
}

void ShopGachaCharacter::Preview(int copies, int level, ItemShopGacha* cell, const std::string& name) {
    // The count is not capped, so seven copies read "7/5". The 5 is written out here, while the
    // bar and the level-up use kCopiesPerLevel; change them together.
    UiSwitch::SetText(txtNumber, std::to_string(copies) + "/5");
    UiSwitch::SetText(txtName, name);
    number = copies;
    index = level;
    itemShopGacha = cell;
    SetLevelStars();
}

void ShopGachaCharacter::SetLevelStars() {
    // Level 2 fills stars 0 and 1; star 2 is the one the next level-up fills.
    for (int i = 0; i < static_cast<int>(listStars.size()); ++i)
        if (engine::Image* star = listStars[static_cast<std::size_t>(i)].get()) star->sprite = iconStars[i < index ? 1 : 0];
    // The cast keeps the division from truncating to 0, and the cap holds surplus copies at a full
    // bar.
    if (power) power->SetFillAmount(std::min(static_cast<float>(number) / DataObject::kCopiesPerLevel, 1.0f));
    // A temporary DataObject carries the level and copies into CanLevelUp, the same test
    // OnClickUpgrade makes, so the sprite and the tap agree.
    if (engine::Image* image = btnUpgrade ? btnUpgrade->GetComponent<engine::Image>() : nullptr)
        image->sprite = bgUpgrades[DataObject{TypeEquipment, 0, "", {}, index, number}.CanLevelUp() ? 1 : 0];
}

void ShopGachaCharacter::SetupTabBottom(int current, int count) {
    if (engine::PageDots* dots = listObjTabBottom.get()) dots->Show(current, count);
}

void ShopGachaCharacter::OnClickUpgrade() {
    if (!DataObject{TypeEquipment, 0, "", {}, index, number}.CanLevelUp()) return;
    // Taken before index goes up: at level 2 it is 2, the first empty star.
    const int star = index;
    const engine::Ref<ItemShopGacha> cell = itemShopGacha;  // the level-up lands on this cell, whatever is selected then
    // Copies and level change at the tap, not on landing, so another tap during the flight is
    // judged on what is left.
    number -= DataObject::kCopiesPerLevel;
    ++index;
    PlaySound(SoundManager::GameSound::Star);
    engine::ParticleSystem* effect = At(particles, star);
    engine::Image* target = At(listStars, star);
    // With no effect, star or button to animate, the level-up is completed at once and not lost.
    if (!effect || !target || !btnUpgrade) return FinishLevelUp(star, cell);
    // The previous flight left the effect at its star, so it is brought back to the button before
    // each start.
    effect->transform()->SetPosition(btnUpgrade->transform()->position());
    effect->Play();
    engine::Ref<ShopGachaCharacter> self(this);
    engine::TransformTweens::DOMove(effect->transform(), target->transform()->position(), kStarFlightSeconds)
        .OnComplete([self, star, cell] {
            if (ShopGachaCharacter* screen = self.get()) screen->FinishLevelUp(star, cell);
        });
}

// Ends a level-up, either after the flight or directly from OnClickUpgrade. The cell comes as an
// argument because itemShopGacha may point to another item by now.
void ShopGachaCharacter::FinishLevelUp(int star, const engine::Ref<ItemShopGacha>& cell) {
    if (engine::Image* filled = At(listStars, star)) filled->sprite = iconStars[1];
    if (engine::ParticleSystem* effect = At(particles, star)) effect->Stop();
    if (ItemShopGacha* levelled = cell.get()) levelled->OnClickUpgrade();
    // Last, because it repaints the stars from the current index; if the selection changed in
    // flight, the star filled above does not stay on the wrong item.
    SetLevelStars();
}

// Gives the movement stick back; the lobby HUD and the camera's turning are restored in OnDisable.
void ShopGachaCharacter::OnClose() {
    gameObject()->SetActive(false);
    if (UiController* screens = GameManager::Screens()) UiSwitch::SetActive(screens->joystickControl, true);
    if (engine::Joystick* stick = PlayerController::MovementJoystick()) {
        stick->EnableJoystick();
        stick->Activate();
    }
    ButtonSound();
}

void ShopGachaCharacter::OnEnable() {
    isShow = true;
    ShowLobby(false);
    if (UiController* screens = GameManager::Screens()) UiSwitch::SetActive(screens->uiNotifyPk, false);
    ShopContentGacha* pets = GetShopContentIndex(0);
    // Before InitConfig has filled the pet grid there is nothing to select, so only the HUD and
    // camera changes apply.
    if (pets && pets->GetItemIndex(0)) {
        if (ShopTabGacha* first = At(tabs, 0)) first->IsActive = false;  // shown afresh on the Pet tab
        ActiveContentTab(0);
        // ActiveContentTab reloads the cells only when something is equipped; this refreshes them
        // in the other case too.
        ReloadLayout(pets->typeEquipment);
    }
    RotationJoystick::isLockRotate = true;
}

// The lobby HUD comes back with the currency bar, or a closed collection would leave the player without it.
void ShopGachaCharacter::OnDisable() {
    isShow = false;
    HideModels();
    ShowLobby(true);
    RotationJoystick::isLockRotate = false;
}

}  // namespace game
