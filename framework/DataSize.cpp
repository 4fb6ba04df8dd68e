/*
 * Converts the record to and from flat JSON text. Reading starts from a default record, overwrites
 * its members one at a time through SaveData::ReadField, and hands the record out only if every
 * read succeeds and the size is in range, so a caller never gets a half-read one.
 */
#include "framework/DataSize.h"

#include "engine/json/Json.h"
#include "framework/SaveData.h"

namespace game {

std::string DataSize::ToJson() const {
    engine::Json json = engine::Json::object();
    // The key texts here and in FromJson must stay the same, or a saved member is not found on
    // loading.
    json["size"] = size;
    json["valueBlend"] = valueBlend;
    json["indexModel"] = indexModel;
    json["highScore"] = highScore;
    json["highScoreTarget"] = highScoreTarget;
    json["idSkin"] = idSkin;
    json["idLevel"] = idLevel;
    return engine::ToJsonText(json);
}

std::optional<DataSize> DataSize::FromJson(std::string_view text) {
    const std::optional<engine::Json> json = engine::ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    DataSize record;
    const bool read = SaveData::ReadField(*json, "size", record.size) &&
                      SaveData::ReadField(*json, "valueBlend", record.valueBlend) &&
                      SaveData::ReadField(*json, "indexModel", record.indexModel) &&
                      SaveData::ReadField(*json, "highScore", record.highScore) &&
                      SaveData::ReadField(*json, "highScoreTarget", record.highScoreTarget) &&
                      SaveData::ReadField(*json, "idSkin", record.idSkin) &&
                      SaveData::ReadField(*json, "idLevel", record.idLevel);
    // A size of 0 reads as a number but fails IsSound, so the whole record is refused.
    if (!read || !record.IsSound()) return std::nullopt;
    return record;
}

// JSON holds no infinite number and none past the float's range, so only the size needs a look.
bool DataSize::IsSound() const { return size > 0 && size <= kMaxSize; }

}  // namespace game
