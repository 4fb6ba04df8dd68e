#pragma once

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class ShopCharacter;
class UiController;

// Builds the master canvas's cosmetics and weights shop, closed: the tab buttons (tabItem,
// tabSkin, tabHat, tabMask), one paged grid per tab (contentItem, ... with pages "Page_1", ...
// of cells "Item_0", ...), the page dots, the large icon with the name and gain lines, the action
// buttons (btnEquip, btnBuyGold with txtMoneyBuy, btnBuyVideo, btnBuySkinVideo), the close button
// and the preview figure with its pet plinth. Hands it to the registry. Called inside the master
// scene's build scope.
ShopCharacter* BuildShopCharacter(UiController& registry, engine::Transform* canvas);

}  // namespace game
