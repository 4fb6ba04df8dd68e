#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace game {

class ShopCharacter;

// One tab button of the shop: an active tab rises and shows its label. Its index is its
// object's place among its siblings.
class ShopTab : public engine::Component {
public:
    engine::Ref<engine::Button> btnTab;
    std::array<engine::Sprite, 2> listSprStateTabs;  // [0] active, [1] inactive
    engine::Ref<engine::Image> imgButton;
    engine::Ref<engine::GameObject> imgText;  // the label
    engine::Ref<engine::RectTransform> rect;
    float posY = 20.0f;  // an active tab's height; an inactive one sits at 0
    bool IsActive = false;
    engine::Ref<ShopCharacter> shopCharacter;

    // Binds the button to its shop (once).
    void SetShop(ShopCharacter& shop);
    void ActiveTab();
    void DisableTab();

private:
    void SetState(bool active);
};

}  // namespace game
