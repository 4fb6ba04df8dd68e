/*
 * Keeps the level record, advances it and turns it into JSON and back. An advance raises the
 * current type's entry in the per-type map and then moves on to the next type, so the types take
 * turns. The current type is looked up with at(), which throws on a missing entry; the constructor
 * and the JSON reader therefore both fill the map for each type.
 */
#include "framework/ZephyrDataLevel.h"

#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "framework/PlayerDataManager.h"
#include "framework/SaveData.h"

namespace game {
namespace {

// The type after the last wraps round to value 0: with a count of 3, type 2 is followed by 0.
LevelType NextLevelType(LevelType type) { return static_cast<LevelType>((static_cast<int>(type) + 1) % kLevelTypeCount); }

std::optional<LevelType> LevelTypeNamed(std::string_view name) {
    for (int i = 0; i < kLevelTypeCount; ++i) {
        if (LevelTypeName(static_cast<LevelType>(i)) == name) return static_cast<LevelType>(i);
    }
    return std::nullopt;
}

}  // namespace

ZephyrDataLevel::ZephyrDataLevel(const LevelConstraint& /*levelConstraint*/) { AddMissingLevelTypes(); }

int ZephyrDataLevel::GetCurrentLevel() const { return levelTypesIndex.at(levelType).CurrentLevel(); }

LevelConstraint& ZephyrDataLevel::GetLevelConstraint() {
    if (!levelConstraint) {
        engine::Debug::LogError("levelConstraint is not set, using default values!");
        // Kept in the record, so later calls find it and do not log again.
        levelConstraint = std::make_shared<LevelConstraint>();
    }
    return *levelConstraint;
}

void ZephyrDataLevel::IncreaseLevel() {
    // Counted before anything changes, so that a bad constraint cannot leave the record half raised.
    const int levelCount = GetLevelConstraint().GetLevelCount(levelType);
    isKeyCollected = false;
    ++displayLevel;
    // This save still holds the old type and its old level beside the raised display level; the
    // one below stores the finished step.
    Save();
    // Must run before levelType moves on, or the next type would be raised against this type's
    // level count.
    levelTypesIndex.at(levelType).IncreaseLevel(levelCount);
    levelType = NextLevelType(levelType);
    Save();
}

void ZephyrDataLevel::Save() {
    if (PlayerDataManager::Instance == nullptr) {
        engine::Debug::LogError("PlayerDataManager is not created: the level record is not saved");
        return;
    }
    PlayerDataManager::Instance->SetDataLevel(*this);
}

std::string ZephyrDataLevel::ToJson() {
    engine::Json index = engine::Json::object();
    for (const auto& [type, info] : levelTypesIndex) index[std::string(LevelTypeName(type))] = info.ToJson();
    engine::Json json = engine::Json::object();
    json["levelType"] = static_cast<int>(levelType);
    json["displayLevel"] = displayLevel;
    json["isKeyCollected"] = isKeyCollected;
    json["levelTypesIndex"] = std::move(index);
    GetLevelConstraint();  // the constraint has no saved members: it is written as {}
    json["LevelConstraint"] = engine::Json::object();
    json["LevelType"] = static_cast<int>(levelType);
    json["DisplayLevel"] = displayLevel;
    return engine::ToJsonText(json);
}

std::optional<ZephyrDataLevel> ZephyrDataLevel::FromJson(std::string_view text) {
    const std::optional<engine::Json> json = engine::ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    ZephyrDataLevel record{LevelConstraint{}};
    int type = static_cast<int>(record.levelType);
    // The range is checked before the cast: a type outside 0 to kLevelTypeCount - 1 would have no
    // entry for at() to find.
    if (!SaveData::ReadField(*json, "levelType", type) || type < 0 || type >= kLevelTypeCount ||
        !SaveData::ReadField(*json, "displayLevel", record.displayLevel) ||
        !SaveData::ReadField(*json, "isKeyCollected", record.isKeyCollected)) {
        return std::nullopt;
    }
    record.levelType = static_cast<LevelType>(type);
    // Text without the index keeps the fresh entries made by the constructor.
    if (auto stored = json->find("levelTypesIndex"); stored != json->end()) {
        if (!stored->is_object()) return std::nullopt;
        record.levelTypesIndex.clear();
        for (const auto& [name, value] : stored->items()) {
            const std::optional<LevelType> key = LevelTypeNamed(name);
            std::optional<LevelTypeInfo> info = LevelTypeInfo::FromJson(value);
            // One unknown type name or unreadable entry refuses the whole record, not just that
            // entry.
            if (!key || !info) return std::nullopt;
            record.levelTypesIndex.insert_or_assign(*key, *info);
        }
        record.AddMissingLevelTypes();
    }
    return record;
}

void ZephyrDataLevel::AddMissingLevelTypes() {
    for (int i = 0; i < kLevelTypeCount; ++i) {
        const auto type = static_cast<LevelType>(i);
        levelTypesIndex.try_emplace(type, type);
    }
}

}  // namespace game
