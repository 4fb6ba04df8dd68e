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

class ItemSkinShop;
class ShopCharacter;

// One tab's grid: the catalogue's cells, `pageSize` to a page, on a vertically paged view.
class ShopContent : public engine::Component {
public:
    int pageSize = 6;
    const engine::Prefab* pageTemplate = nullptr;  // a page whose first child holds the cells
    const engine::Prefab* itemTemplate = nullptr;  // a cell of the tab's kind
    TypeEquipment typeEquipment = TypeEquipment::Item;  // the cell template's kind
    // A page's cells stand in rows of `columns`, centred on the page, `cellStep` apart.
    int columns = 3;
    engine::Vector2 cellStep{300, -320};
    engine::Ref<engine::RectTransform> rectTransParent;  // the scrolling content
    engine::Ref<engine::PagedScrollView> scrollViewController;
    std::vector<engine::Ref<engine::GameObject>> pages;
    std::vector<engine::Ref<ItemSkinShop>> itemSkins;  // in catalogue order
    int currentIndex = 0;
    int maxIndex = 0;
    engine::Ref<ShopCharacter> shopCharacter;

    // Makes the pages and cells the list lacks (surplus ones stay) and shows every entry in its
    // cell; with `resetPosition` back on the first page.
    void InitContent(const std::vector<DataShop>& list, bool resetPosition);
    // Back on the first page, with the page dots.
    void Reset();
    // The page shown changed.
    void ChangeTab(int page);
    // Dresses the shop's preview figure in item `id` of this tab's kind.
    void Change(int id) const;
    // Cell `index`, null outside the grid.
    ItemSkinShop* GetItemIndex(int index) const;
    int PageCount() const;

    void OnEnable() override;

private:
    PagedCells Cells() const { return {pageSize, columns, cellStep}; }
    void AddPages(int count);
    void AddCell(int index);

    bool pageEventBound = false;
};

}  // namespace game
