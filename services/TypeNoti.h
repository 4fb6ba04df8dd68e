#pragma once
#include <optional>
#include <string_view>

namespace game {

// The kinds of notification texts the notification data holds.
enum class TypeNoti { None = 0, Spin = 1, Open_App = 2 };

// "None", "Spin", "Open_App"; nullopt for any other word.
inline std::optional<TypeNoti> ParseTypeNoti(std::string_view name) {
    if (name == "None") return TypeNoti::None;
    if (name == "Spin") return TypeNoti::Spin;
    if (name == "Open_App") return TypeNoti::Open_App;
    return std::nullopt;
}

}  // namespace game
