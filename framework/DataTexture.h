#pragma once
#include <string>
#include <vector>

namespace game {

// Currency icons shown by several screens; sprites are named ids. Set with the content.
class DataTexture {
public:
    std::string IconCoin;
    std::string IconCoinLuckyWheel;
    std::vector<std::string> ListIconSprKey;  // 0: the lit key icon, 1: the unlit one

    // The lit key icon for true, the unlit one for false; "" when the list lacks it.
    const std::string& GetIconKey(bool isActive) const;
};

}  // namespace game
