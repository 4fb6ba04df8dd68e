#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/math/Vector2.h"

namespace game {

// The pages and cells of a paged grid of a shop screen: pages "Page_{n}" (from 1) made from a page
// template under the scrolling content, cells "Item_{i}" (from 0) made from a cell template under
// the first child of page i / pageSize, placed in rows of `columns`, `cellStep` apart and centred.
struct PagedCells {
    int pageSize = 6;
    int columns = 3;
    engine::Vector2 cellStep{300, -320};

    // floor((cells - 1) / pageSize) + 1; 0 for no cells.
    int PageCount(int cells) const { return cells <= 0 ? 0 : (cells - 1) / pageSize + 1; }
    // Makes pages until there are `count`.
    void AddPages(std::vector<engine::Ref<engine::GameObject>>& pages, int count, const engine::Prefab* pageTemplate,
                  engine::Transform* content) const;
    // Makes cell `index` on its page; null when its page or the template is missing.
    engine::GameObject* AddCell(const std::vector<engine::Ref<engine::GameObject>>& pages, int index,
                                const engine::Prefab* cellTemplate) const;
};

}  // namespace game
