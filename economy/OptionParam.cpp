/*
 * Turns one bonus into display text and JSON and reads it back, giving no option at all when any
 * check fails.
 */
#include "economy/OptionParam.h"

#include <cmath>

#include "framework/SaveData.h"

namespace game {

// Rounds to hundredths by way of whole numbers: 2.399 becomes 239.9, then 240, then 2.4.
std::string OptionParam::ValueText() const { return engine::FormatFloat(std::round(param * 100.0f) / 100.0f); }

std::string OptionParam::Line() const { return cName + " +" + c + ValueText(); }

engine::Json OptionParam::ToJson() const {
    engine::Json json = engine::Json::object();
    json["typeOption"] = static_cast<int>(typeOption);
    json["cName"] = cName;
    json["c"] = std::string(1, c);
    json["param"] = param;
    return json;
}

std::optional<OptionParam> OptionParam::FromJson(const engine::Json& json) {
    if (!json.is_object()) return std::nullopt;
    OptionParam option;
    int stat = static_cast<int>(option.typeOption);
    std::string character(1, option.c);
    if (!SaveData::ReadField(json, "typeOption", stat) || !SaveData::ReadField(json, "cName", option.cName) ||
        !SaveData::ReadField(json, "c", character) || !SaveData::ReadField(json, "param", option.param))
        return std::nullopt;
    // The range must be checked before the cast below, so that a stored 3 or -1 never becomes a
    // TypeOption; the size check keeps front() off an empty text.
    if (stat < static_cast<int>(TypeOption::SPEED) || stat > static_cast<int>(TypeOption::POWER) || character.size() != 1)
        return std::nullopt;
    option.typeOption = static_cast<TypeOption>(stat);
    option.c = character.front();
    return option;
}

}  // namespace game
