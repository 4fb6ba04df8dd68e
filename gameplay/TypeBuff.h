#pragma once
#include <array>
#include <string_view>

namespace game {

// What a bubble or a booster carries. The value names are part of advert placement names.
enum class TypeBuff {
    buff_5lvl_speed = 0,
    buff_5click = 1,
    buff_5item_weight = 2,
    doubleHand = 3,
    x2Muscle = 4,
    autoClick = 5,
    gem = 6,
    x2luck = 7,
};

inline constexpr std::array<std::string_view, 8> kTypeBuffNames{
    "buff_5lvl_speed", "buff_5click", "buff_5item_weight", "doubleHand", "x2Muscle", "autoClick", "gem", "x2luck"};

// The value's name ("doubleHand"); "" outside the enum.
constexpr std::string_view TypeBuffName(TypeBuff kind) {
    const auto index = static_cast<std::size_t>(kind);
    return index < kTypeBuffNames.size() ? kTypeBuffNames[index] : "";
}

}  // namespace game
