/*
 * Builds a paged grid from templates. AddPages must run first, since AddCell looks up its page in
 * the list that it fills. pageSize and columns are divisors and must be above 0.
 */
#include "screens/PagedCells.h"

#include <fmt/format.h>

#include "engine/ui/RectTransform.h"

namespace game {

void PagedCells::AddPages(std::vector<engine::Ref<engine::GameObject>>& pages, int count, const engine::Prefab* pageTemplate,
                          engine::Transform* content) const {
    // Starts from the pages already there, so a repeated call adds just the missing ones.
    for (int page = static_cast<int>(pages.size()); page < count; ++page) {
        engine::GameObject* made = engine::Object::Instantiate(pageTemplate, content);
        if (!made) return;
        made->name = fmt::format("Page_{}", page + 1);
        pages.emplace_back(made);
    }
}

engine::GameObject* PagedCells::AddCell(const std::vector<engine::Ref<engine::GameObject>>& pages, int index,
                                        const engine::Prefab* cellTemplate) const {
    const auto page = static_cast<std::size_t>(index / pageSize);
    engine::GameObject* holder = page < pages.size() ? pages[page].get() : nullptr;
    engine::Transform* grid = holder && holder->transform()->childCount() > 0 ? holder->transform()->GetChild(0) : nullptr;
    engine::GameObject* made = grid ? engine::Object::Instantiate(cellTemplate, grid) : nullptr;
    if (!made) return nullptr;
    made->name = fmt::format("Item_{}", index);
    // The row count rounds up: 6 cells in 3 columns give (6 + 2) / 3 = 2.
    const int slot = index % pageSize, rows = (pageSize + columns - 1) / columns;
    // Offsets are taken from the grid's middle: index 7 is slot 1 of page 1, in column 1 and row
    // 0, so x = 0 and y = (0 - 0.5) * -320 = 160.
    const engine::Vector2 place{(static_cast<float>(slot % columns) - static_cast<float>(columns - 1) / 2.0f) * cellStep.x,
                                (static_cast<float>(slot / columns) - static_cast<float>(rows - 1) / 2.0f) * cellStep.y};
    if (auto* rect = made->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(place);
    return made;
}

}  // namespace game
