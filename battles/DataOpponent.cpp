/*
 * Turns a contestant record into JSON text and back, and cuts a stored list of such texts into its
 * pieces. ToJson and FromJson share the same keys, so a key renamed in one of them alone would
 * leave that member at its default after reading.
 */
#include "battles/DataOpponent.h"

#include <ranges>

#include "engine/json/Json.h"
#include "framework/SaveData.h"

namespace game {

std::string DataOpponent::ToJson() const {
    engine::Json json = engine::Json::object();
    json["nameOpponent"] = nameOpponent;
    json["powerAir"] = powerAir;
    json["powerSize"] = powerSize;
    json["powerSizeText"] = powerSizeText;
    json["sizeMaxBalloon"] = sizeMaxBalloon;
    json["PetId"] = PetId;
    json["WingId"] = WingId;
    json["idModel"] = idModel;
    json["valueBlend"] = valueBlend;
    return engine::ToJsonText(json);
}

std::optional<DataOpponent> DataOpponent::FromJson(std::string_view text) {
    const std::optional<engine::Json> json = engine::ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    DataOpponent record;
    // The chain stops at the first member that fails to read, and the partly filled record is then
    // dropped whole.
    const bool read = SaveData::ReadField(*json, "nameOpponent", record.nameOpponent) &&
                      SaveData::ReadField(*json, "powerAir", record.powerAir) &&
                      SaveData::ReadField(*json, "powerSize", record.powerSize) &&
                      SaveData::ReadField(*json, "powerSizeText", record.powerSizeText) &&
                      SaveData::ReadField(*json, "sizeMaxBalloon", record.sizeMaxBalloon) &&
                      SaveData::ReadField(*json, "PetId", record.PetId) &&
                      SaveData::ReadField(*json, "WingId", record.WingId) &&
                      SaveData::ReadField(*json, "idModel", record.idModel) &&
                      SaveData::ReadField(*json, "valueBlend", record.valueBlend);
    if (!read) return std::nullopt;
    return record;
}

// The pieces are views into `list`, so its text must outlive them. "a|b" gives "a" and "b"; a
// trailing separator adds an empty last piece.
std::vector<std::string_view> DataOpponent::SplitList(std::string_view list) {
    std::vector<std::string_view> pieces;
    for (const auto piece : std::views::split(list, kSeparator)) pieces.emplace_back(piece.begin(), piece.end());
    return pieces;
}

}  // namespace game
