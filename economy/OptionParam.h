#pragma once
#include <optional>
#include <string>

#include "engine/json/Json.h"

namespace game {

// The stat an option of a gacha item raises.
enum class TypeOption { SPEED = 0, INCOME = 1, POWER = 2 };

// One bonus of a gacha item: the stat, its display name, the character shown before the value and
// the value. Its JSON members, in order: typeOption (the enum's integer), cName, c (a one-character
// text), param.
struct OptionParam {
    TypeOption typeOption = TypeOption::SPEED;
    std::string cName;
    char c = ' ';
    float param = 0;

    // The bonus as gameplay applies it, to two decimals at most: "2.4", "10000".
    std::string ValueText() const;
    // cName, " +", c and the value: "Power + 10000", "Income +x0.2".
    std::string Line() const;

    engine::Json ToJson() const;
    // Nullopt for a member of the wrong type, an unknown stat or a c that is not one character.
    static std::optional<OptionParam> FromJson(const engine::Json& json);
};

}  // namespace game
