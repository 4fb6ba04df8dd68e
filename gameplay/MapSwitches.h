#pragma once
#include <string_view>

#include "gameplay/DataMapSwitches.h"
#include "gameplay/TypeMap.h"

namespace game {

// Carries out a map's column of the switch table on the master scene's HUD parts and the game
// manager's map objects. Each row name of the table is one part here.
class MapSwitches {
public:
    MapSwitches() = delete;

    static bool IsPart(std::string_view part);
    // The switches of `map` marked (last) when `last`, the others otherwise, in table order.
    // Nothing happens without a game manager and its screen registry (logged).
    static void Apply(const DataMapSwitches& table, TypeMap map, bool last);
};

}  // namespace game
