#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "gameplay/TypeMap.h"

namespace game {

// Which HUD parts and map objects each map's set-up switches (content/data/map_switches.json).
// The table has a column per map: "maps" names the columns, every other member is one part with
// a cell per column: "on", "off", "" (untouched), or "on (last)" / "off (last)" for a switch the
// set-up makes after its own steps rather than before them.
class DataMapSwitches {
public:
    struct Switch {
        std::string part;  // a row name of MapSwitches
        bool on = false;
        bool last = false;
    };

    // The switches of `map`'s column in table order, untouched cells left out.
    const std::vector<Switch>& Of(TypeMap map) const;

    // Null with `error` set when "maps" is not a list of map names, a row's cell count differs
    // from it, a cell is not one of the values above, or a row names no part MapSwitches knows.
    static std::shared_ptr<DataMapSwitches> FromJson(const engine::Json& json, std::string& error);

private:
    std::map<TypeMap, std::vector<Switch>> columns;
};

}  // namespace game
