#pragma once
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"

namespace game {

// The balloon colours, indexed by balloon skin id: the pump battle tints a balloon's pop effect,
// and the player's battle bar, with its skin's entry.
class DataColor {
public:
    std::vector<engine::Color> colors;

    // The table as shipped in content/data/DataColor.json.
    static const DataColor& BuiltIn();
    // A table from its JSON text: {"colors": ["#RRGGBB" or "#RRGGBBAA", ...]}. Text that is not
    // such a table is logged as an error and gives the built-in table.
    static DataColor FromJson(std::string_view text);
};

}  // namespace game
