#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace game {

// Which play mode a play scene is.
enum class TypeMap { Lobby = 0, Lifting = 1, Matching = 2, BalloonRacing = 3, MapAll = 4 };

inline constexpr std::array kTypeMaps{TypeMap::Lobby, TypeMap::Lifting, TypeMap::Matching, TypeMap::BalloonRacing,
                                      TypeMap::MapAll};

// The value's name ("Lifting"); "" outside the enum.
constexpr std::string_view TypeMapName(TypeMap map) {
    switch (map) {
        case TypeMap::Lobby: return "Lobby";
        case TypeMap::Lifting: return "Lifting";
        case TypeMap::Matching: return "Matching";
        case TypeMap::BalloonRacing: return "BalloonRacing";
        case TypeMap::MapAll: return "MapAll";
    }
    return "";
}

// The value named `name`, or nullopt.
constexpr std::optional<TypeMap> TypeMapFromName(std::string_view name) {
    for (TypeMap map : kTypeMaps)
        if (TypeMapName(map) == name) return map;
    return std::nullopt;
}

}  // namespace game
