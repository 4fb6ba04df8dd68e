#pragma once
#include <optional>
#include <string>
#include <vector>

#include "economy/OptionParam.h"
#include "engine/json/Json.h"
#include "framework/GameTypes.h"

namespace game {

// One owned pet or wing: the catalogue id and name, the options as of its first win (kept by
// value), its level 0..5 and its copy counter. JSON members in this order: typeEquipment (the
// enum's integer), id, name, optionParam, level, number.
struct DataObject {
    TypeEquipment typeEquipment = TypeEquipment::Pet;
    int id = -1;
    std::string name;
    std::vector<OptionParam> optionParam;
    int level = 0;
    int number = 0;

    // The one copy rule of both screens: five spare copies raise the level by one, up to level 5,
    // and the copies past those five stay.
    static constexpr int kCopiesPerLevel = 5;
    bool CanLevelUp() const;
    // One level more for five copies; false (nothing changed) when it cannot.
    bool LevelUp();

    engine::Json ToJson() const;
    // Nullopt for a member of the wrong type, a kind other than Pet or Wing, a negative id, a level
    // outside 0..5 or a negative copy counter.
    static std::optional<DataObject> FromJson(const engine::Json& json);
};

}  // namespace game
