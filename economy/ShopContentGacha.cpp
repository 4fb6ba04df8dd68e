/*
 * Builds and refreshes the paged grid of one gacha kind. InitContent makes what the list lacks and
 * fills each cell from the entry at the same index, while page changes go through ChangeTab to the
 * shop's dots.
 */
#include "economy/ShopContentGacha.h"

#include "economy/ItemShopGacha.h"
#include "economy/ShopGachaCharacter.h"

namespace game {

void ShopContentGacha::InitContent(const std::vector<DataShop>& list, bool resetPosition) {
    if (resetPosition) Reset();
    const int count = static_cast<int>(list.size());
    // The last page's index: with a page size of 4, nine entries give 8 / 4 = 2.
    maxIndex = count > 0 ? (count - 1) / layout.pageSize : 0;
    if (static_cast<int>(itemSkins.size()) < count) {
        layout.AddPages(pages, layout.PageCount(count), pageTemplate, rectTransParent ? rectTransParent->transform() : nullptr);
        for (int i = static_cast<int>(itemSkins.size()); i < count; ++i) {
            engine::GameObject* made = layout.AddCell(pages, i, itemTemplate);
            ItemShopGacha* cell = made ? made->GetComponent<ItemShopGacha>() : nullptr;
            // Stops at the first failure instead of skipping it, since a gap would shift later
            // cells away from their list index.
            if (!cell) break;
            cell->TypeEquipment = typeEquipment;
            itemSkins.emplace_back(cell);
        }
        if (scrollViewController) scrollViewController->Layout();
    }
    // Without a shop the cells exist but stay unfilled, as Init needs a reference to it.
    if (!ShopCharacter) return;
    for (int i = 0; i < count; ++i)
        if (ItemShopGacha* cell = GetItemIndex(i)) cell->Init(list[static_cast<std::size_t>(i)], *ShopCharacter);
}

void ShopContentGacha::Reset() {
    if (scrollViewController) scrollViewController->GoToPage(0, false);
    currentIndex = 0;
    if (ShopCharacter) ShopCharacter->SetupTabBottom(0, PageCount());
}

void ShopContentGacha::ChangeTab(int page) {
    // Scrolling that ends on the same page leaves the dots alone.
    if (page == currentIndex) return;
    currentIndex = page;
    if (ShopCharacter) ShopCharacter->SetupTabBottom(page, maxIndex + 1);
}

ItemShopGacha* ShopContentGacha::GetItemIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(itemSkins.size())) return nullptr;
    return itemSkins[static_cast<std::size_t>(index)].get();
}

void ShopContentGacha::OnEnable() {
    // With no scroll view yet the flag stays false, so a later enabling can still add the single
    // listener.
    if (pageEventBound || !scrollViewController) return;
    pageEventBound = true;
    engine::Ref<ShopContentGacha> self(this);
    scrollViewController->onPageChanged.AddListener([self](int page) {
        if (ShopContentGacha* grid = self.get()) grid->ChangeTab(page);
    });
}

}  // namespace game
