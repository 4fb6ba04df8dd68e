/*
 * Advances one level type's progress and converts it to and from JSON.
 */
#include "framework/LevelTypeInfo.h"

#include <algorithm>

#include "framework/SaveData.h"

namespace game {

// With levelCount 3, level 1 goes to 2, then 3; the next step makes maxLevel 4, so both return to
// 1. The first call lifts maxLevel from its minimum to currentLevel.
void LevelTypeInfo::IncreaseLevel(int levelCount) {
    ++currentLevel;
    maxLevel = std::max(maxLevel, currentLevel);
    if (levelCount >= maxLevel) return;
    currentLevel = 1;
    maxLevel = 1;
}

engine::Json LevelTypeInfo::ToJson() const {
    engine::Json json = engine::Json::object();
    json["levelType"] = static_cast<int>(levelType);
    json["currentLevel"] = currentLevel;
    json["maxLevel"] = maxLevel;
    return json;
}

std::optional<LevelTypeInfo> LevelTypeInfo::FromJson(const engine::Json& json) {
    if (!json.is_object()) return std::nullopt;
    int type = 0;
    // The range is checked before the cast; a missing levelType stays 0, which is Normal.
    if (!SaveData::ReadField(json, "levelType", type) || type < 0 || type >= kLevelTypeCount) return std::nullopt;
    LevelTypeInfo info(static_cast<LevelType>(type));
    if (!SaveData::ReadField(json, "currentLevel", info.currentLevel) ||
        !SaveData::ReadField(json, "maxLevel", info.maxLevel)) {
        return std::nullopt;
    }
    return info;
}

}  // namespace game
