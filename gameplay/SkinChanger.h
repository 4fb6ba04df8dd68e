#pragma once
#include "engine/core/Component.h"
#include "framework/GameTypes.h"

namespace game {

// Dresses a figure in one cosmetic at a time: what the shop's preview figure wears.
class SkinChanger : public engine::Component {
public:
    virtual void Init() = 0;
    // Puts item `id` of `typeEquipment` on the figure (-1 takes that kind off).
    virtual void Change(TypeEquipment typeEquipment, int id) = 0;
};

}  // namespace game
