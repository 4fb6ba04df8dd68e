#include "economy/DataObject.h"

#include "economy/ItemGacha.h"
#include "framework/SaveData.h"

namespace game {

bool DataObject::CanLevelUp() const { return level < ItemGacha::kMaxLevel && number >= kCopiesPerLevel; }

bool DataObject::LevelUp() {
    if (!CanLevelUp()) return false;
    ++level;
    number -= kCopiesPerLevel;
    return true;
}

engine::Json DataObject::ToJson() const {
    engine::Json json = engine::Json::object();
    json["typeEquipment"] = static_cast<int>(typeEquipment);
    json["id"] = id;
    json["name"] = name;
    engine::Json options = engine::Json::array();
    for (const OptionParam& option : optionParam) options.push_back(option.ToJson());
    json["optionParam"] = std::move(options);
    json["level"] = level;
    json["number"] = number;
    return json;
}

std::optional<DataObject> DataObject::FromJson(const engine::Json& json) {
    if (!json.is_object()) return std::nullopt;
    DataObject entry;
    int kind = static_cast<int>(entry.typeEquipment);
    if (!SaveData::ReadField(json, "typeEquipment", kind) || !SaveData::ReadField(json, "id", entry.id) ||
        !SaveData::ReadField(json, "name", entry.name) || !SaveData::ReadField(json, "level", entry.level) ||
        !SaveData::ReadField(json, "number", entry.number))
        return std::nullopt;
    entry.typeEquipment = static_cast<TypeEquipment>(kind);
    const bool kindKnown = entry.typeEquipment == TypeEquipment::Pet || entry.typeEquipment == TypeEquipment::Wing;
    if (!kindKnown || entry.id < 0 || entry.level < 0 || entry.level > ItemGacha::kMaxLevel || entry.number < 0)
        return std::nullopt;
    const auto options = json.find("optionParam");
    if (options == json.end() || options->is_null()) return entry;
    if (!options->is_array()) return std::nullopt;
    for (const engine::Json& row : *options) {
        std::optional<OptionParam> option = OptionParam::FromJson(row);
        if (!option) return std::nullopt;
        entry.optionParam.push_back(*option);
    }
    return entry;
}

}  // namespace game
