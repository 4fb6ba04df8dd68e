#pragma once
#include <string_view>

namespace game {

// Which play mode a play scene is.
enum class TypeMap { Lobby = 0, Lifting = 1, Matching = 2, BalloonRacing = 3, MapAll = 4 };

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

}  // namespace game
