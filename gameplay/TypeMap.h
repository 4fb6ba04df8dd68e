#pragma once
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace game {

// Which play mode a play scene is.
enum class TypeMap { Lobby = 0, Lifting = 1, Matching = 2, BalloonRacing = 3, MapAll = 4 };

// Every map type with its name, in enum order.
inline constexpr std::array<std::pair<TypeMap, std::string_view>, 5> kTypeMaps{{
    {TypeMap::Lobby, "Lobby"},
    {TypeMap::Lifting, "Lifting"},
    {TypeMap::Matching, "Matching"},
    {TypeMap::BalloonRacing, "BalloonRacing"},
    {TypeMap::MapAll, "MapAll"},
}};

// The value's name ("Lifting"); "" outside the enum.
constexpr std::string_view TypeMapName(TypeMap map) {
    for (const auto& [value, name] : kTypeMaps)
        if (value == map) return name;
    return "";
}

// The value named `name`, or nullopt.
constexpr std::optional<TypeMap> TypeMapFromName(std::string_view name) {
    for (const auto& [value, named] : kTypeMaps)
        if (named == name) return value;
    return std::nullopt;
}

}  // namespace game
