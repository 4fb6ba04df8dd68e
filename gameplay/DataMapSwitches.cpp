/*
 * Reads a table of switches from JSON and looks them up by map. FromJson takes the column names
 * first, since the cells of a row are matched to them by position, then files each touched cell
 * under its map. The first bad entry ends the load with null and an error, so callers never get a
 * half-read table.
 */
#include "gameplay/DataMapSwitches.h"

#include <optional>

#include <fmt/format.h>

#include "gameplay/MapSwitches.h"

namespace game {
namespace {

struct Cell {
    // Tells an empty cell from an "off" one, as both have `on` false.
    bool touched = false;
    bool on = false;
    bool last = false;
};

// No value means the cell is invalid, while a default Cell is a valid empty one. The match is
// exact, so "On" is refused.
std::optional<Cell> ReadCell(const engine::Json& value) {
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    if (text.empty()) return Cell{};
    if (text == "on") return Cell{true, true, false};
    if (text == "off") return Cell{true, false, false};
    if (text == "on (last)") return Cell{true, true, true};
    if (text == "off (last)") return Cell{true, false, true};
    return std::nullopt;
}

std::optional<std::vector<TypeMap>> ReadMaps(const engine::Json& json) {
    const auto maps = json.find("maps");
    if (maps == json.end() || !maps->is_array() || maps->empty()) return std::nullopt;
    std::vector<TypeMap> read;
    for (const engine::Json& name : *maps) {
        const std::optional<TypeMap> map = name.is_string() ? TypeMapFromName(name.get<std::string>()) : std::nullopt;
        // One unknown name rejects the whole list, because skipping it would shift the later
        // columns against their cells.
        if (!map) return std::nullopt;
        read.push_back(*map);
    }
    return read;
}

}  // namespace

const std::vector<DataMapSwitches::Switch>& DataMapSwitches::Of(TypeMap map) const {
    // Static, so the reference returned for a map without switches stays valid after the call.
    static const std::vector<Switch> none;
    const auto found = columns.find(map);
    return found == columns.end() ? none : found->second;
}

std::shared_ptr<DataMapSwitches> DataMapSwitches::FromJson(const engine::Json& json, std::string& error) {
    const std::optional<std::vector<TypeMap>> maps = json.is_object() ? ReadMaps(json) : std::nullopt;
    if (!maps) {
        error = "map switches: \"maps\" must list map names";
        return nullptr;
    }
    auto data = std::make_shared<DataMapSwitches>();
    for (const auto& [part, cells] : json.items()) {
        if (part == "maps") continue;
        if (!MapSwitches::IsPart(part)) {
            error = fmt::format("map switches: no part \"{}\"", part);
            return nullptr;
        }
        if (!cells.is_array() || cells.size() != maps->size()) {
            error = fmt::format("map switches: \"{}\" needs one cell per map", part);
            return nullptr;
        }
        for (std::size_t i = 0; i < maps->size(); ++i) {
            const std::optional<Cell> cell = ReadCell(cells[i]);
            if (!cell) {
                error = fmt::format("map switches: \"{}\" has a cell that is not \"on\", \"off\" or \"\"", part);
                return nullptr;
            }
            // With two maps and the cells "on" and "", only the first map gets an entry. A map
            // listed twice collects the switches of both its columns.
            if (cell->touched) data->columns[(*maps)[i]].push_back({part, cell->on, cell->last});
        }
    }
    return data;
}

}  // namespace game
