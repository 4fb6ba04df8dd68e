#pragma once

namespace game {

// The gym's offer popups, by panel index.
enum class TypePopup {
    popup_double_hand = 0,
    popup_auto_click = 1,
    popup_x3_click = 2,  // the x2-click boost
    popup_x2_luck = 3,
    popup_gems = 4,
};

}  // namespace game
