/*
 * Adds a prize to the player's collection, dresses a reel of icons around it and runs the reel
 * until it stops on the prize. SetUpReward does the data work: it stores the item, fills the prize
 * panel and hands over to GachaRoll for the slots. OnEnable resets the view, lets Update move the
 * reel by elapsed time and starts a coroutine that ends the roll after kRollSeconds.
 * rewardPosition ties the two halves together, since it picks both the slot that gets the prize's
 * icon and the distance the reel travels. Upgrading goes through ShowCopies as well, so panel and
 * stored collection change together.
 */
#include "economy/UiGachapon.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battles/MobManager.h"
#include "battles/NpcGacha.h"
#include "economy/DataGacha.h"
#include "economy/GachaItemMono.h"
#include "economy/ShopGachaCharacter.h"
#include "economy/UiGacha.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/GameManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/SaveData.h"
#include "framework/SoundManager.h"
#include "framework/Yielders.h"
#include "framework/ZephyrExtensions.h"
#include "screens/UiController.h"
#include "screens/UiSwitch.h"

namespace game {
namespace {

SoundManager* Sound() { return SoundManager::Instance(); }

// An index out of range and an empty reference both give null, so callers need one check for a
// list shorter than rewardPosition or unevenly filled.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].get() : nullptr;
}

void ShowIcon(engine::Image* image, const engine::Sprite& sprite) {
    if (!image) return;
    image->sprite = sprite;
    // Comes after the sprite is set, because the native size is taken from the sprite.
    image->SetNativeSize();
}

// The reel slows to a stop: ease-out over the roll.
float EaseOut(float t) { return 1 - std::pow(1 - t, 3.0f); }

template <class T>
T* ScreenOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

// Runs once per object. A second load would replace the collections in memory, along with entries
// that pointers from GetItemIndex refer to.
void UiGachapon::Init() {
    if (isInit) return;
    isInit = true;
    myDataObjectPets = SaveData::LoadFromJson(TypeEquipment::Pet).value_or(MyDataObject{});
    myDataObjectWings = SaveData::LoadFromJson(TypeEquipment::Wing).value_or(MyDataObject{});
}

MyDataObject* UiGachapon::GetMyDataObject(TypeEquipment kind) {
    if (kind == TypeEquipment::Pet) return &myDataObjectPets;
    if (kind == TypeEquipment::Wing) return &myDataObjectWings;
    return nullptr;
}

void UiGachapon::Save(TypeEquipment kind) {
    MyDataObject* owned = GetMyDataObject(kind);
    if (owned && PlayerDataManager::Instance) PlayerDataManager::Instance->SetDataSkinGame(kind, SaveData::GetToJson(*owned, kind));
}

void UiGachapon::OnEnable() {
    // The object is activated again for later rolls, so the listeners are added once; otherwise
    // one click would run its handler several times. They hold a Ref and test it, not a bare this.
    if (!bound) {
        bound = true;
        engine::Ref<UiGachapon> self(this);
        if (btnClaim) btnClaim->onClick.AddListener([self] {
            if (UiGachapon* screen = self.get()) screen->OnClickBtnClaim();
        });
        if (btnLv) btnLv->onClick.AddListener([self] {
            if (UiGachapon* screen = self.get()) screen->OnClickUpgrade();
        });
    }
    Init();
    isGacha = true;
    for (const auto& icon : listImage)
        if (icon) icon->transform()->SetLocalScale(engine::Vector3::one());
    if (iconReward) iconReward->transform()->SetLocalScale(engine::Vector3::one());
    for (const auto& slot : gachaItemMonos)
        if (slot) slot->SetFillAmount(0);
    // HighlightUnderLine returns early when the slot under the line is already currentItem. Since
    // the fills were just cleared, a value kept from the last roll could leave that slot unlit.
    currentItem = nullptr;
    rollElapsed = 0;
    MoveReel(0);
    UiSwitch::SetActive(panelReward, false);
    UiSwitch::SetShown(btnClaim, false);
    StartCoroutine(RollFor5Seconds());
}

void UiGachapon::OnDisable() { isGacha = false; }

engine::Routine UiGachapon::RollFor5Seconds() {
    if (SoundManager* sound = Sound()) sound->PlaySoundSpin();
    co_await Yielders::Get(kRollSeconds);
    if (SoundManager* sound = Sound()) sound->PlaySoundReward();
    // Update counts frame time apart from this wait and may stand slightly short of the end, so
    // the reel is put on its exact final position and the highlight is matched to it before the
    // panel opens.
    MoveReel(kRollSeconds);
    HighlightUnderLine();
    UiSwitch::SetActive(panelReward, true);
    isGacha = false;
    UiSwitch::SetShown(btnClaim, true);
}

void UiGachapon::Update() {
    if (!isGacha) return;
    rollElapsed += engine::Time::deltaTime();
    MoveReel(rollElapsed);
    HighlightUnderLine();
}

// Slot 0 starts under the centre line; slot rewardPosition is under it when the roll ends.
void UiGachapon::MoveReel(float elapsed) {
    if (!reel) return;
    // The position depends on elapsed time alone, not on the previous frame. With slotStep 200 and
    // rewardPosition 17, half time gives EaseOut(0.5) = 0.875 and x = -2975; the end gives x =
    // -3400. The clamp holds the reel there if Update runs past the end.
    const float t = std::clamp(elapsed / kRollSeconds, 0.0f, 1.0f);
    engine::Vector2 at = reel->anchoredPosition();
    at.x = -EaseOut(t) * slotStep * static_cast<float>(rewardPosition);
    reel->SetAnchoredPosition(at);
}

void UiGachapon::HighlightUnderLine() {
    if (!centerLine) return;
    const std::optional<engine::Rect> line = engine::RectTransformUtility::ScreenRect(*centerLine, nullptr);
    if (!line) return;
    // The first slot whose rectangle contains the line's centre wins. When the centre falls
    // between slots nothing changes, so the previous slot stays lit until the next one arrives.
    for (const auto& slot : gachaItemMonos) {
        const engine::RectTransform* rect = slot ? slot->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect || !engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, line->center(), nullptr)) continue;
        if (slot.get() == currentItem.get()) return;
        if (GachaItemMono* previous = currentItem.get()) previous->SetFillAmount(0);
        currentItem = slot;
        slot->SetFillAmount(1);
        return;
    }
}

// Expects Init to have run, because the item is added to the collection in memory and the whole of
// it is then written back. typeEquipment and itemGacha are set first, since SetItemUpgrade,
// SetLevelStars and GachaRoll read them.
void UiGachapon::SetUpReward(TypeEquipment kind, bool isVideo, const ItemGacha& item) {
    typeEquipment = kind;
    itemGacha = item;
    ShowIcon(iconReward.get(), item.icon);
    if (packReward) packReward->sprite = GetBg(item.TypeGacha);
    if (MyDataObject* owned = GetMyDataObject(kind)) {
        owned->AddItem(DataObject{kind, item.id, item.name, item.options, item.level, item.number});
        if (const DataObject* entry = owned->GetItemIndex(item.id)) SetItemUpgrade(*entry);
    }
    GachaRoll(isVideo);
}

void UiGachapon::ShowCopies(const DataObject& entry) {
    // SetLevelStars reads these two fields, not the entry, so they are copied before it is called.
    level = entry.level;
    numberItem = entry.number;
    UiSwitch::SetText(txtLv, std::to_string(level));
    // The 5 here is plain text while the bar in SetLevelStars divides by kCopiesPerLevel, so the
    // two have to be changed together.
    UiSwitch::SetText(txtNumber, std::to_string(numberItem) + "/5");
    SetLevelStars();
    Save(entry.typeEquipment);
}

void UiGachapon::SetItemUpgrade(const DataObject& entry) {
    ShowCopies(entry);
    std::string lines;
    if (itemGacha)
        for (const OptionParam& option : itemGacha->options) lines += option.Line() + "\n";
    UiSwitch::SetText(txtParam, lines);
}

void UiGachapon::SetLevelStars() {
    for (int i = 0; i < static_cast<int>(imgStars.size()); ++i) ShowIcon(imgStars[static_cast<std::size_t>(i)].get(), iconStars[i < level ? 1 : 0]);
    // A throwaway entry with just the kind, level and copies lets CanLevelUp decide about the
    // upgrade mark, so the rule stays in DataObject. Surplus copies leave the bar full, as its
    // fill is capped at 1.
    const DataObject shown{typeEquipment, 0, "", {}, level, numberItem};
    if (imgNumberItem) imgNumberItem->SetFillAmount(std::min(static_cast<float>(numberItem) / DataObject::kCopiesPerLevel, 1.0f));
    UiSwitch::SetActive(objUpgrade, shown.CanLevelUp());
}

void UiGachapon::GachaRoll(bool isVideo) {
    if (!itemGacha) return;
    if (engine::Image* holder = At(listHolder, rewardPosition)) holder->sprite = GetBg(itemGacha->TypeGacha);
    ShowIcon(At(listImage, rewardPosition), itemGacha->icon);
    // The tiers choose just the filler icons; the prize was settled by the caller. A video roll
    // shows no NORMAL fillers.
    const std::vector<TypeGacha> tiers = isVideo ? std::vector<TypeGacha>{TypeGacha::VIP, TypeGacha::MEDIUM}
                                                 : std::vector<TypeGacha>{TypeGacha::NORMAL, TypeGacha::MEDIUM, TypeGacha::VIP};
    std::vector<ItemGacha> pool;
    if (dataGacha) pool = typeEquipment == TypeEquipment::Wing ? dataGacha->GetListItemWing(tiers) : dataGacha->GetListItemPet(tiers);
    ZephyrExtensions::Shuffle(pool);
    // Each filler is drawn independently, so one item can appear in several slots. With an empty
    // pool the other slots keep what they showed before.
    for (int slot = 0; slot < static_cast<int>(listImage.size()) && !pool.empty(); ++slot)
        if (slot != rewardPosition) ShowSlot(slot, pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))]);
    // The equipped id is stored before the collection screen reloads its layout.
    if (PlayerDataManager::Instance) PlayerDataManager::Instance->SetIdItemGachaUse(typeEquipment, itemGacha->id);
    UiController* screens = GameManager::Screens();
    if (ShopGachaCharacter* collection = screens ? ScreenOf<ShopGachaCharacter>(screens->shopGachaCharacter) : nullptr)
        collection->ReloadLayout(typeEquipment);
}

void UiGachapon::ShowSlot(int slot, const ItemGacha& item) {
    if (engine::Image* holder = At(listHolder, slot)) holder->sprite = GetBg(item.TypeGacha);
    ShowIcon(At(listImage, slot), item.icon);
}

engine::Sprite UiGachapon::GetBg(TypeGacha tier) const {
    // If the prize's own tier is NONE too, or there is no prize, the switch falls through to an
    // empty sprite.
    if (tier == TypeGacha::NONE && itemGacha) tier = itemGacha->TypeGacha;
    switch (tier) {
        case TypeGacha::VIP: return bg[2];
        case TypeGacha::MEDIUM: return bg[1];
        case TypeGacha::NORMAL: return bg[0];
        case TypeGacha::NONE: break;
    }
    return {};
}

// The prize goes on the figure now; the first claim of the stand tutorial ends it for good.
void UiGachapon::OnClickBtnClaim() {
    // Hiding the object also ends in OnDisable, which clears isGacha; the steps below still run on
    // the inactive object.
    gameObject()->SetActive(false);
    ShopGachaCharacter::ChangeSkinAll();
    UiSwitch::SetActive(panelReward, false);
    UiSwitch::SetShown(btnClaim, false);
    if (SoundManager* sound = Sound()) sound->PlaySoundButton();
    if (!MobManager::Instance || !MobManager::Instance->isTutGacha) return;
    NpcGacha::EndTut();
    UiController* screens = GameManager::Screens();
    UiGacha* popup = screens ? ScreenOf<UiGacha>(screens->uigacha) : nullptr;
    if (popup && popup->isShow) popup->UpdateBgBtnGem();
}

void UiGachapon::OnClickUpgrade() {
    MyDataObject* owned = GetMyDataObject(typeEquipment);
    DataObject* entry = owned && itemGacha ? owned->GetItemIndex(itemGacha->id) : nullptr;
    // A refused LevelUp leaves the panel and the stored data untouched. After a successful one,
    // ShowCopies redraws and saves the changed entry.
    if (!entry || !entry->LevelUp()) return;
    ShowCopies(*entry);
    if (UiController* screens = GameManager::Screens())
        if (ShopGachaCharacter* collection = ScreenOf<ShopGachaCharacter>(screens->shopGachaCharacter)) collection->ReloadLayout(typeEquipment);
}

}  // namespace game
