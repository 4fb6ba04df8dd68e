#pragma once
#include "framework/GameTypes.h"

namespace game {

// The saved cosmetics, as the skin shop's items reach them.
class IDataSkin {
public:
    virtual ~IDataSkin() = default;
    virtual int GetIdEquipSkin(TypeEquipment kind) = 0;  // -1 when none is equipped
    virtual void SetIdEquipSkin(TypeEquipment kind, int id) = 0;
    virtual void SetUnlockSkin(TypeEquipment kind, int id) = 0;  // owns and equips the item
};

}  // namespace game
