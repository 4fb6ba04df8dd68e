/*
 * Lays one kind's catalogue out as cells on pages and keeps the page dots in step with scrolling.
 * InitContent adds the pages and cells that are lacking, then has each cell show its entry.
 * Scrolling reaches ChangeTab through the listener set in OnEnable, and currentIndex remembers the
 * page last reported to the shop.
 */
#include "economy/ShopContent.h"

#include "economy/ItemSkinShop.h"
#include "economy/ShopCharacter.h"
#include "gameplay/SkinChanger.h"

namespace game {

int ShopContent::PageCount() const {
    const int cells = static_cast<int>(itemSkins.size());
    // Rounds up: 13 cells at 6 a page give 12 / 6 + 1 = 3. Zero is handled apart, since -1 / 6 is
    // 0 and would yield one page.
    return cells == 0 ? 0 : (cells - 1) / pageSize + 1;
}

void ShopContent::InitContent(const std::vector<DataShop>& list, bool resetPosition) {
    if (resetPosition) {
        if (scrollViewController) scrollViewController->GoToPage(0, false);
        currentIndex = 0;
    }
    const int count = static_cast<int>(list.size());
    // The last page's index, not a count: 12 entries at 6 a page give 1, and 13 give 2.
    maxIndex = count > 0 ? (count - 1) / pageSize : 0;
    if (static_cast<int>(itemSkins.size()) < count) {
        AddPages(maxIndex + 1);
        // Starts after the cells already made, so a repeated call adds no duplicates and keeps
        // their click listeners.
        for (int i = static_cast<int>(itemSkins.size()); i < count; ++i) AddCell(i);
        if (scrollViewController) scrollViewController->Layout();
    }
    if (!shopCharacter) return;
    for (int i = 0; i < count; ++i)
        if (ItemSkinShop* cell = GetItemIndex(i)) cell->Init(list[static_cast<std::size_t>(i)], *shopCharacter);
}

void ShopContent::AddPages(int count) {
    Cells().AddPages(pages, count, pageTemplate, rectTransParent ? rectTransParent->transform() : nullptr);
}

void ShopContent::AddCell(int index) {
    engine::GameObject* made = Cells().AddCell(pages, index, itemTemplate);
    ItemSkinShop* cell = made ? made->GetComponent<ItemSkinShop>() : nullptr;
    if (!cell) return;
    made->transform()->SetLocalScale(engine::Vector3::one());
    const engine::Ref<ItemSkinShop> bound(cell);
    if (cell->btnView) cell->btnView->onClick.AddListener([bound] {
        if (ItemSkinShop* target = bound.get()) target->OnClickBtnView();
    });
    itemSkins.emplace_back(cell);
}

void ShopContent::Reset() {
    if (scrollViewController) scrollViewController->GoToPage(0, false);
    currentIndex = 0;
    // Sets the dots directly, because ChangeTab ignores a page equal to currentIndex.
    if (shopCharacter) shopCharacter->SetupTabBottom(0, PageCount());
}

void ShopContent::ChangeTab(int page) {
    if (page == currentIndex) return;
    currentIndex = page;
    if (shopCharacter) shopCharacter->SetupTabBottom(page, maxIndex + 1);
}

void ShopContent::Change(int id) const {
    if (SkinChanger* dresser = shopCharacter ? shopCharacter->skinChanger.get() : nullptr) dresser->Change(typeEquipment, id);
}

ItemSkinShop* ShopContent::GetItemIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(itemSkins.size())) return nullptr;
    return itemSkins[static_cast<std::size_t>(index)].get();
}

void ShopContent::OnEnable() {
    // Enabling can happen many times; the flag keeps it to one listener, so a page change is
    // handled once.
    if (pageEventBound || !scrollViewController) return;
    pageEventBound = true;
    const engine::Ref<ShopContent> self(this);
    scrollViewController->onPageChanged.AddListener([self](int page) {
        if (ShopContent* grid = self.get()) grid->ChangeTab(page);
    });
}

}  // namespace game
