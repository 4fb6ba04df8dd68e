#pragma once
#include "framework/GameTypes.h"

namespace game {

// The stat an option of a gacha item raises.
enum class TypeOption { SPEED = 0, INCOME = 1, POWER = 2 };

// The pet and wing catalogue of the gacha, held by the game manager.
// LATER(gacha): its items with tiers, models and options; until then it holds none, so no figure
// draws a pet or wing from it and none gets a bonus.
class DataGacha {
public:
    int CountPets() const { return 0; }
    int CountWings() const { return 0; }
    // The catalogue bonus of pet or wing `id` for `option`: 0 for id -1, for another kind and for
    // an item without such an option.
    float GetParamItem(TypeEquipment kind, int id, TypeOption option) const;
};

}  // namespace game
