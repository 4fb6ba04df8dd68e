#pragma once
#include <array>
#include <vector>

#include "economy/DataObject.h"
#include "economy/DataShop.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/GameTypes.h"

namespace game {

class MyDataObject;
class ShopGachaCharacter;

// One cell of the collection grid: the item's tier background and icon; owned, its level stars,
// copies out of 5 and the equip or unequip button; not owned, the lock.
class ItemShopGacha : public engine::Component {
public:
    static constexpr int kSelect = 0;
    static constexpr int kEquip = 1;
    static constexpr int kUnequip = 2;

    game::TypeEquipment TypeEquipment = game::TypeEquipment::Pet;  // the kind of the grid it sits in
    engine::Ref<engine::Image> bg;
    std::array<engine::Sprite, 3> spriteBgs;  // 0 NORMAL, 1 MEDIUM, 2 VIP
    engine::Ref<engine::Image> bgUpgrade;
    std::array<engine::Sprite, 3> spriteBgUpgrades;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> imgNumber;  // the copy bar
    engine::Ref<engine::GameObject> objUpgrade;  // a level-up is possible
    engine::Ref<engine::GameObject> objMaxlv;
    engine::Ref<engine::GameObject> objStars;  // the star row
    std::vector<engine::Ref<engine::Image>> iconStars;
    std::array<engine::Sprite, 2> spriteStars;  // 0 empty, 1 filled
    engine::Ref<engine::Text> txtNumber;
    engine::Ref<engine::GameObject> objLock;
    std::array<engine::Ref<engine::Button>, 3> btnEvent;  // select, equip, unequip

    int lv = 0;
    int number = 0;
    DataShop data;
    DataObject dataObject;  // the owned entry; an empty one (no name, level and copies 0) when not owned
    bool owned = false;
    engine::Ref<ShopGachaCharacter> screen;

    void Init(const DataShop& entry, ShopGachaCharacter& owner);
    void SetLevelStars(const DataObject& entry);
    void OnClickEvent(int index);
    // One level more for five copies, saved, and the cell selected again; nothing when it cannot.
    void OnClickUpgrade();

private:
    void ShowEquipped(bool equipped);
    MyDataObject* Collection() const;
    bool bound = false;
};

}  // namespace game
