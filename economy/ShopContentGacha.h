#pragma once
#include <vector>

#include "economy/DataShop.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameTypes.h"
#include "screens/PagedCells.h"

namespace game {

class ItemShopGacha;
class ShopGachaCharacter;

// One kind's grid of the collection screen: a cell per catalogue item, six to a page, on a
// horizontally paged view.
class ShopContentGacha : public engine::Component {
public:
    PagedCells layout;
    const engine::Prefab* pageTemplate = nullptr;  // a page whose first child holds the cells
    const engine::Prefab* itemTemplate = nullptr;  // a cell of the grid's kind
    TypeEquipment typeEquipment = TypeEquipment::Pet;
    engine::Ref<engine::RectTransform> rectTransParent;  // the scrolling content
    engine::Ref<engine::PagedScrollView> scrollViewController;
    std::vector<engine::Ref<engine::GameObject>> pages;
    std::vector<engine::Ref<ItemShopGacha>> itemSkins;  // in catalogue order
    int currentIndex = 0;
    int maxIndex = 0;
    engine::Ref<ShopGachaCharacter> ShopCharacter;

    // Makes the pages and cells the list lacks (surplus ones stay) and initialises a cell per entry.
    void InitContent(const std::vector<DataShop>& list, bool resetPosition);
    // Back on the first page, with the page dots.
    void Reset();
    void ChangeTab(int page);
    // Cell `index`; none outside the grid.
    ItemShopGacha* GetItemIndex(int index) const;
    int PageCount() const { return layout.PageCount(static_cast<int>(itemSkins.size())); }

    void OnEnable() override;

private:
    bool pageEventBound = false;
};

}  // namespace game
