#pragma once
#include <optional>
#include <string>
#include <vector>

#include "economy/OptionParam.h"
#include "engine/json/Json.h"
#include "engine/ui/Sprite.h"

namespace game {

// A gacha item's tier (legendary, rare, common). NONE stands for "the prize's tier" in background
// lookups and for an item that is neither pet nor wing.
enum class TypeGacha { VIP = 0, MEDIUM = 1, NORMAL = 2, NONE = 3 };

// One item of the pet or wing catalogue; `id` is its index in its list.
struct ItemGacha {
    static constexpr int kMaxLevel = 5;

    engine::Sprite icon;
    game::TypeGacha TypeGacha = game::TypeGacha::NORMAL;  // its tier
    std::string name;
    int id = 0;
    std::string obj;  // template path of the pet or wing model
    std::vector<OptionParam> options;
    int level = 0;   // what a new collection entry starts with
    int number = 0;  // the copy counter a new collection entry starts with

    // {"name": "Puppy", "TypeGacha": "NORMAL", "icon": "icon_pet_00", "obj": "Pets/Pet00",
    //  "options": [{"typeOption": 2, "cName": "Power", "c": "+", "param": 10000}], "level": 0, "number": 0}
    // Nullopt with `error` set for a tier other than VIP, MEDIUM or NORMAL, no model or icon, a bad
    // option, a level outside 0..5 or a negative copy counter.
    static std::optional<ItemGacha> FromJson(const engine::Json& json, int id, std::string& error);
};

}  // namespace game
