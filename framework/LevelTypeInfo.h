#pragma once
#include <limits>
#include <optional>

#include "engine/json/Json.h"
#include "framework/GameTypes.h"

namespace game {

// One level type's progress within the level record.
class LevelTypeInfo {
public:
    explicit LevelTypeInfo(LevelType levelType) : levelType(levelType) {}

    LevelType GetLevelType() const { return levelType; }
    int CurrentLevel() const { return currentLevel; }
    int MaxLevel() const { return maxLevel; }

    // One level further; past levelCount (always, for -1) the type starts again at level 1.
    void IncreaseLevel(int levelCount);

    // {"levelType":0,"currentLevel":1,"maxLevel":-2147483648}
    engine::Json ToJson() const;
    // Missing members keep the new values; nullopt for a value that is not an object or has a
    // member of the wrong type or an unknown level type.
    static std::optional<LevelTypeInfo> FromJson(const engine::Json& json);

private:
    LevelType levelType;
    int currentLevel = 1;
    int maxLevel = std::numeric_limits<int>::min();
};

}  // namespace game
