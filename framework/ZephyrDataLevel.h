#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/IDataLevel.h"
#include "framework/LevelTypeInfo.h"

namespace game {

// The player's progress: the display level, raised by every win, and per level type a current
// level that runs from 1 to the type's level count and starts again. Stored as JSON in "DataLevel".
class ZephyrDataLevel : public IDataLevel {
public:
    // A new record. The constraint is not kept: the owner sets its own right after reading.
    explicit ZephyrDataLevel(const LevelConstraint& levelConstraint);

    LevelType GetLevelType() const override { return levelType; }
    int DisplayLevel() const override { return displayLevel; }
    int GetCurrentLevel() const override;

    LevelConstraint& GetLevelConstraint() override;
    void SetLevelConstraint(std::shared_ptr<LevelConstraint> value) override { levelConstraint = std::move(value); }
    // Raises the display level and the current type's level, and saves (twice, as saved games expect).
    void IncreaseLevel() override;
    void Save() override;  // through PlayerDataManager::SetDataLevel

    bool IsKeyCollected() const { return isKeyCollected; }
    // One entry per level type.
    const std::map<LevelType, LevelTypeInfo>& LevelTypesIndex() const { return levelTypesIndex; }

    // The "DataLevel" text. Reads the constraint, so an unset one is logged and created.
    std::string ToJson();
    // The record in `text`, completed with the level types it lacks; nullopt for text that is not
    // JSON, is null, or holds a member of the wrong type. "LevelType", "DisplayLevel" and
    // "LevelConstraint" are not read.
    static std::optional<ZephyrDataLevel> FromJson(std::string_view text);

private:
    void AddMissingLevelTypes();

    LevelType levelType = LevelType::Normal;
    int displayLevel = 1;
    bool isKeyCollected = false;
    std::map<LevelType, LevelTypeInfo> levelTypesIndex;
    std::shared_ptr<LevelConstraint> levelConstraint;
};

}  // namespace game
