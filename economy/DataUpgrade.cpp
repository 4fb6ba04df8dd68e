/*
 * Loads the upgrade table from JSON and answers level lookups on it. Loading is all or nothing: a
 * table is handed out only once its three rows have passed their checks, so in a loaded row the
 * price, shown and effect lists are equally long. Prices stay digit texts, while the other two
 * lists become floats.
 */
#include "economy/DataUpgrade.h"

#include <algorithm>
#include <cstddef>

#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace game {

namespace {

constexpr std::size_t kRows = 3;
constexpr std::size_t kLiftingSpeedValues = 51;

// Appends to `row` while checking, so a false result can leave it half filled; the caller must
// then drop it.
bool ReadRow(const engine::Json& json, UpgradeItem& row) {
    if (!json.is_object()) return false;
    for (const char* member : {"priceBuy", "valueShow", "value"})
        if (auto found = json.find(member); found == json.end() || !found->is_array()) return false;
    for (const engine::Json& price : json["priceBuy"]) {
        if (!price.is_string() || !DataUpgrade::IsPrice(price.get<std::string>())) return false;
        row.priceBuy.push_back(price.get<std::string>());
    }
    for (auto [member, list] : {std::pair{"valueShow", &row.valueShow}, std::pair{"value", &row.value}}) {
        for (const engine::Json& number : json[member]) {
            if (!number.is_number()) return false;
            list->push_back(number.get<float>());
        }
    }
    return row.value.size() == row.priceBuy.size() && row.valueShow.size() == row.priceBuy.size();
}

}  // namespace

bool DataUpgrade::IsPrice(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The empty check also keeps size() - 1 from wrapping around. With three values, level 2 reads
// index 1 and level 9 reads min(9, 3) - 1 = 2.
float UpgradeItem::ValueAtLevel(int level) const {
    if (level <= 0 || value.empty()) return 1.0f;
    return value[std::min(static_cast<std::size_t>(level), value.size()) - 1];
}

const UpgradeItem& DataUpgrade::Row(int index) const {
    // Static, so the returned reference outlives the call. Levels counts 0 for this row and
    // ValueAtLevel gives 1.0.
    static const UpgradeItem empty{};
    if (index < 0 || static_cast<std::size_t>(index) >= upgradeItems.size()) {
        engine::Debug::LogError(fmt::format("DataUpgrade has no row {}", index));
        return empty;
    }
    return upgradeItems[static_cast<std::size_t>(index)];
}

std::shared_ptr<DataUpgrade> DataUpgrade::FromJson(const engine::Json& json, std::string& error) {
    // A document that is no object takes the same end() path as a missing member.
    const auto rows = json.is_object() ? json.find("upgradeItems") : json.end();
    if (rows == json.end() || !rows->is_array() || rows->size() != kRows) {
        error = "upgrades: \"upgradeItems\" must hold three rows";
        return nullptr;
    }
    auto data = std::make_shared<DataUpgrade>();
    for (const engine::Json& rowJson : *rows) {
        UpgradeItem row;
        if (!ReadRow(rowJson, row)) {
            // The count of rows accepted so far is the zero-based index of the failing one: 1 when
            // the second row fails.
            error = fmt::format("upgrades: row {} needs decimal \"priceBuy\" texts and as many \"valueShow\" and "
                                "\"value\" numbers",
                                data->upgradeItems.size());
            return nullptr;
        }
        data->upgradeItems.push_back(std::move(row));
    }
    if (data->upgradeItems[0].value.size() < kLiftingSpeedValues) {
        error = fmt::format("upgrades: the LiftingSpeed row needs at least {} values", kLiftingSpeedValues);
        return nullptr;
    }
    return data;
}

}  // namespace game
