#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/GameTypes.h"

namespace game {

class ShopGachaCharacter;

// One tab button of the collection screen (Pet or Wing); its index is its sibling index.
class ShopTabGacha : public engine::Component {
public:
    TypeEquipment type = TypeEquipment::Pet;
    engine::Ref<engine::Button> btnTab;
    std::array<engine::Sprite, 2> listSprStateTabs;  // 0 active, 1 inactive
    std::array<engine::Color, 2> colors;             // text: 0 active, 1 inactive
    engine::Ref<engine::Image> imgButton;
    engine::Ref<engine::Text> txtTab;
    engine::Ref<ShopGachaCharacter> shopController;
    bool IsActive = false;

    // Binds the button to the screen's tab switch (once).
    void Init(ShopGachaCharacter& screen);
    // Active look; the first cell of the tab's grid is selected.
    void ActiveTab();
    void DisableTab();

private:
    void Look(int state);
    bool bound = false;
};

}  // namespace game
