/*
 * Describes the cosmetics shop and the pets for the state dump, largely by reading back what the
 * widgets show: the sprite, colour or text a cell or button carries now becomes a word or a flag.
 * ShopSection starts at the UiController, picks the grid of the active tab and joins the parts
 * made by Grid, Buttons and Preview. PetsSection searches the loaded objects instead, so it works
 * without any screen.
 */
#include "app/ShopDump.h"

#include "app/StateDump.h"
#include "economy/ItemSkinShop.h"
#include "economy/ShopCharacter.h"
#include "economy/ShopContent.h"
#include "economy/ShopTab.h"
#include "engine/core/FindObjects.h"
#include "engine/ui/PageDots.h"
#include "framework/GameManager.h"
#include "gameplay/Pet.h"
#include "gameplay/RotationJoystick.h"
#include "gameplay/SkinChangerFigurine.h"
#include "screens/UiController.h"

namespace app {
namespace {
using engine::Json;

// Null counts as hidden; the overload for references ends here too, so that rule stands in one
// place.
bool Shown(const engine::Component* component) { return component && component->gameObject()->activeInHierarchy(); }

template <class T>
bool Shown(const engine::Ref<T>& component) {
    return Shown(static_cast<const engine::Component*>(component.get()));
}

Json Vector(const engine::Vector3& v) { return Json::array({v.x, v.y, v.z}); }

// One image serves both states and only its sprite tells them apart: spriteUse[1] gives "use", any
// other sprite "owned". A hidden or missing image gives "none".
Json Badge(const game::ItemSkinShop& cell) {
    if (!Shown(cell.imgUse)) return "none";
    return cell.imgUse->sprite == cell.spriteUse[1] ? "use" : "owned";
}

// The veil's tint carries the state: exactly white gives "next", any other colour "locked". A red
// of 0.99 already reads "locked", while alpha is not looked at.
Json Veil(const game::ItemSkinShop& cell) {
    const engine::Image* veil = cell.imgItem[1].get();
    if (!Shown(veil)) return "none";
    return veil->color.r == 1 && veil->color.g == 1 && veil->color.b == 1 ? "next" : "locked";
}

// imgItem[0] is the frame and imgItem[1] the veil, so their order in the cell matters here. The
// background is judged by its sprite, as the badge is.
Json Cell(const game::ItemSkinShop& cell) {
    return {{"object", cell.gameObject()->name},
            {"id", cell.dataShop.idSkin},
            {"name", cell.txtName ? Json(cell.txtName->text) : Json(nullptr)},
            {"badge", Badge(cell)},
            {"frame", Shown(cell.imgItem[0])},
            {"veil", Veil(cell)},
            {"highlighted", cell.ImgBg && cell.ImgBg->sprite == cell.spriteBackgrounds[1]}};
}

// Empty cells are skipped. "page" is what the scroll view reports and "currentIndex" what the grid
// holds; both are given so that a difference can be seen. maxIndex counts from zero, so a maxIndex
// of 3 means 4 pages.
Json Grid(const game::ShopContent& grid) {
    Json cells = Json::array();
    for (const auto& cell : grid.itemSkins)
        if (cell) cells.push_back(Cell(*cell));
    const engine::PagedScrollView* view = grid.scrollViewController.get();
    return {{"kind", std::string(game::TypeEquipmentName(grid.typeEquipment))},
            {"page", view ? Json(view->currentPage()) : Json(nullptr)},
            {"currentIndex", grid.currentIndex},
            {"pages", grid.maxIndex + 1},
            {"cells", cells}};
}

// "affordable" is read from the gold button's sprite, not worked out from the wallet. It does not
// depend on the button being visible, so read it together with buyGold; without a button or its
// image it is false.
Json Buttons(const game::ShopCharacter& shop) {
    const engine::Image* gold = shop.btnBuyGold ? shop.btnBuyGold->GetComponent<engine::Image>() : nullptr;
    return {{"equip", Shown(shop.btnEquip)},
            {"buyGold", Shown(shop.btnBuyGold)},
            {"buyVideo", Shown(shop.btnBuyVideo)},
            {"buySkinVideo", Shown(shop.btnBuySkinVideo)},
            {"price", shop.txtMoneyBuy ? Json(shop.txtMoneyBuy->text) : Json(nullptr)},
            {"affordable", gold && gold->sprite == shop.spriteBuys[0]}};
}

Json Preview(const game::ShopCharacter& shop) {
    // The cast gives null both for a missing skin changer and for one of another class, and either
    // way the preview is null.
    const auto* dresser = dynamic_cast<const game::SkinChangerFigurine*>(shop.skinChanger.get());
    if (!dresser) return nullptr;
    const engine::GameObject* hat = dresser->hat.get();
    const engine::GameObject* mask = dresser->mask.get();
    return {{"skin", dresser->TypeSkin},
            {"hat", hat ? Json(hat->name) : Json(nullptr)},
            {"mask", mask ? Json(mask->name) : Json(nullptr)},
            {"pet", dresser->PetId}};
}

// Filled in even while the shop is closed, so check "shown" before trusting the look of the rest.
Json ShopSection(GameHost&) {
    const game::UiController* ui = game::GameManager::Screens();
    const game::ShopCharacter* shop = ui ? ui->ShopCharacter.get() : nullptr;
    if (!shop) return nullptr;
    Json tabs = Json::array();
    for (const auto& tab : shop->tabs)
        if (tab) tabs.push_back({{"object", tab->gameObject()->name}, {"active", tab->IsActive}});
    const int active = shop->ActiveTab();
    // An active tab of -1, or one past the last grid, gives no grid. The size is cast to int so
    // that a negative index is compared as negative.
    const game::ShopContent* grid =
        active >= 0 && active < static_cast<int>(shop->contents.size()) ? shop->contents[static_cast<std::size_t>(active)].get() : nullptr;
    const engine::PageDots* dots = shop->listObjTabBottom.get();
    // Counts the dots that are visible, which can be fewer than the list holds.
    int dotsShown = 0;
    if (dots)
        for (const auto& dot : dots->dots) dotsShown += Shown(dot) ? 1 : 0;
    // These are separate references and may name the same cell; the names match "object" in the
    // grid's cells.
    const game::ItemSkinShop* selected = shop->itemSkinShop.get();
    const game::ItemSkinShop* inUse = shop->itemSkinShopUse.get();
    return {{"shown", shop->IsShow()},
            {"activeTab", active},
            {"tabs", tabs},
            {"grid", grid ? Grid(*grid) : Json(nullptr)},
            {"dots", {{"shown", dotsShown}, {"current", dots ? Json(dots->shownPage()) : Json(nullptr)}}},
            {"selected", selected ? Json(selected->gameObject()->name) : Json(nullptr)},
            {"inUse", inUse ? Json(inUse->gameObject()->name) : Json(nullptr)},
            {"buttons", Buttons(*shop)},
            {"icon", shop->imgIcon ? Json(shop->imgIcon->sprite.name) : Json(nullptr)},
            {"name", Shown(shop->txtName) ? Json(shop->txtName->text) : Json(nullptr)},
            {"gain", Shown(shop->txtNumberMuscle) ? Json(shop->txtNumberMuscle->text) : Json(nullptr)},
            {"preview", Preview(*shop)},
            {"cameraLocked", game::RotationJoystick::isLockRotate}};
}

Json Pet(const game::Pet& pet) {
    const engine::Transform* owner = pet.owner.get();
    // Read once, so that "position" and "distance" describe the same point. A pet at (3, 0, 4)
    // with its owner at the origin has distance 5; without an owner both "owner" and "distance"
    // are null.
    const engine::Vector3 at = pet.transform()->position();
    return {{"object", pet.gameObject()->name},
            {"owner", owner ? Json(owner->gameObject()->name) : Json(nullptr)},
            {"position", Vector(at)},
            {"distance", owner ? Json((at - owner->position()).magnitude()) : Json(nullptr)},
            {"speed", pet.speedScale},
            {"speedFollowMax", pet.speedScaleFollowMax},
            {"roam", pet.maxDistanceScale},
            {"target", Vector(pet.target)},
            {"canMove", pet.CanMove},
            {"scale", pet.transform()->localScale().x}};
}

// With no pets found the section is an empty array, not null.
Json PetsSection(GameHost&) {
    Json pets = Json::array();
    for (const game::Pet* pet : engine::FindObjectsOfType<game::Pet>()) pets.push_back(Pet(*pet));
    return pets;
}

}  // namespace

// Both sections can be registered again without doubling, as AddSection replaces by name.
void RegisterShopDump() {
    StateDump::AddSection("shop", ShopSection);
    StateDump::AddSection("pets", PetsSection);
}

}  // namespace app
