/*
 * Drives a shop tab button: a tap passes the tab's sibling index to the shop's ActiveContentTab,
 * and ActiveTab and DisableTab set the look through SetState.
 */
#include "economy/ShopTab.h"

#include "economy/ShopCharacter.h"
#include "screens/UiSwitch.h"

namespace game {

void ShopTab::SetShop(ShopCharacter& shop) {
    // Read before the assignment below, which would make it true on the first call too.
    const bool bound = static_cast<bool>(shopCharacter);
    shopCharacter = &shop;
    if (bound || !btnTab) return;
    const engine::Ref<ShopTab> self(this);
    btnTab->onClick.AddListener([self] {
        ShopTab* tab = self.get();
        // The shop is looked up at tap time, so a later SetShop redirects the existing listener.
        if (ShopCharacter* owner = tab ? tab->shopCharacter.get() : nullptr)
            owner->ActiveContentTab(tab->transform()->GetSiblingIndex());
    });
}

void ShopTab::ActiveTab() { SetState(true); }

void ShopTab::DisableTab() { SetState(false); }

void ShopTab::SetState(bool active) {
    IsActive = active;
    if (engine::Image* image = imgButton.get()) {
        image->sprite = listSprStateTabs[active ? 0 : 1];
        // Follows the sprite change because the size is taken from the current sprite.
        image->SetNativeSize();
    }
    UiSwitch::SetActive(imgText, active);
    if (engine::RectTransform* place = rect.get()) {
        engine::Vector2 position = place->anchoredPosition();
        position.y = active ? posY : 0.0f;
        place->SetAnchoredPosition(position);
    }
}

}  // namespace game
