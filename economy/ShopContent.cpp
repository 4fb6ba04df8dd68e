#include "economy/ShopContent.h"

#include <fmt/format.h>

#include "economy/ItemSkinShop.h"
#include "economy/ShopCharacter.h"
#include "gameplay/SkinChanger.h"

namespace game {

int ShopContent::PageCount() const {
    const int cells = static_cast<int>(itemSkins.size());
    return cells == 0 ? 0 : (cells - 1) / pageSize + 1;
}

void ShopContent::InitContent(const std::vector<DataShop>& list, bool resetPosition) {
    if (resetPosition) {
        if (scrollViewController) scrollViewController->GoToPage(0, false);
        currentIndex = 0;
    }
    const int count = static_cast<int>(list.size());
    maxIndex = count > 0 ? (count - 1) / pageSize : 0;
    if (static_cast<int>(itemSkins.size()) < count) {
        AddPages(maxIndex + 1);
        for (int i = static_cast<int>(itemSkins.size()); i < count; ++i) AddCell(i);
        if (scrollViewController) scrollViewController->Layout();
    }
    if (!shopCharacter) return;
    for (int i = 0; i < count; ++i)
        if (ItemSkinShop* cell = GetItemIndex(i)) cell->Init(list[static_cast<std::size_t>(i)], *shopCharacter);
}

void ShopContent::AddPages(int count) {
    for (int page = static_cast<int>(pages.size()); page < count; ++page) {
        engine::GameObject* made = engine::Object::Instantiate(pageTemplate, rectTransParent ? rectTransParent->transform() : nullptr);
        if (!made) return;
        made->name = fmt::format("Page_{}", page + 1);
        pages.emplace_back(made);
    }
}

void ShopContent::AddCell(int index) {
    const auto page = static_cast<std::size_t>(index / pageSize);
    engine::GameObject* holder = page < pages.size() ? pages[page].get() : nullptr;
    engine::Transform* grid = holder && holder->transform()->childCount() > 0 ? holder->transform()->GetChild(0) : nullptr;
    engine::GameObject* made = engine::Object::Instantiate(itemTemplate, grid);
    ItemSkinShop* cell = made ? made->GetComponent<ItemSkinShop>() : nullptr;
    if (!cell) return;
    made->name = fmt::format("Item_{}", index);
    made->transform()->SetLocalScale(engine::Vector3::one());
    const int slot = index % pageSize, rows = (pageSize + columns - 1) / columns;
    const engine::Vector2 place{(static_cast<float>(slot % columns) - (columns - 1) / 2.0f) * cellStep.x,
                                (static_cast<float>(slot / columns) - (rows - 1) / 2.0f) * cellStep.y};
    if (auto* rect = made->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(place);
    const engine::Ref<ItemSkinShop> bound(cell);
    if (cell->btnView) cell->btnView->onClick.AddListener([bound] {
        if (ItemSkinShop* target = bound.get()) target->OnClickBtnView();
    });
    itemSkins.emplace_back(cell);
}

void ShopContent::Reset() {
    if (scrollViewController) scrollViewController->GoToPage(0, false);
    currentIndex = 0;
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
    if (pageEventBound || !scrollViewController) return;
    pageEventBound = true;
    const engine::Ref<ShopContent> self(this);
    scrollViewController->onPageChanged.AddListener([self](int page) {
        if (ShopContent* grid = self.get()) grid->ChangeTab(page);
    });
}

}  // namespace game
