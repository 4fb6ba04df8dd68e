#pragma once
#include <string_view>

namespace game {

// The wallet's currencies, as reported by its change event.
enum class TypeItem { Coin = 0, Key = 1, Money = 2, Gem = 3 };

// Kinds of cosmetic and collectable items; their names are parts of preference keys.
enum class TypeEquipment { Mask = 0, Hat = 1, Skin = 2, Pet = 3, SkinBalloon = 4, Item = 5, Wing = 6 };

// Level types of the level record; the game has one.
enum class LevelType { Normal = 0 };
constexpr int kLevelTypeCount = 1;

// The value's name exactly as the enum spells it ("Pet"); "" for a value outside the enum.
std::string_view TypeEquipmentName(TypeEquipment kind);
std::string_view LevelTypeName(LevelType type);

}  // namespace game
