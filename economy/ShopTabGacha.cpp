/*
 * Drives a collection tab button: a tap sends its sibling index to the screen's OnClickTab, and
 * the screen answers through ActiveTab and DisableTab.
 */
#include "economy/ShopTabGacha.h"

#include "economy/ItemShopGacha.h"
#include "economy/ShopContentGacha.h"
#include "economy/ShopGachaCharacter.h"
#include "engine/core/GameObject.h"

namespace game {

void ShopTabGacha::Init(ShopGachaCharacter& screen) {
    shopController = &screen;
    if (bound || !btnTab) return;
    // Set only once a button exists, so an Init without one can still bind later.
    bound = true;
    engine::Ref<ShopTabGacha> self(this);
    btnTab->onClick.AddListener([self] {
        ShopTabGacha* tab = self.get();
        if (!tab || !tab->shopController) return;
        tab->shopController->OnClickTab(tab->transform()->GetSiblingIndex());
    });
}

// The state indexes both arrays unchecked, so it must be 0 or 1.
void ShopTabGacha::Look(int state) {
    if (engine::Image* image = imgButton.get()) {
        image->sprite = listSprStateTabs[static_cast<std::size_t>(state)];
        image->SetNativeSize();
    }
    if (engine::Text* label = txtTab.get()) label->color = colors[static_cast<std::size_t>(state)];
}

void ShopTabGacha::ActiveTab() {
    IsActive = true;
    Look(0);
    // Found by kind, not by tab position, so the screen must have registered its grids first.
    ShopContentGacha* grid = shopController ? shopController->Grid(type) : nullptr;
    if (ItemShopGacha* first = grid ? grid->GetItemIndex(0) : nullptr) first->OnClickEvent(ItemShopGacha::kSelect);
}

void ShopTabGacha::DisableTab() {
    IsActive = false;
    Look(1);
}

}  // namespace game
