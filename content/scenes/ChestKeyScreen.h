#pragma once

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class PopupChestKey;
class UiController;

// Builds the master canvas's key-chest screen, closed: the prize's icon, three key icons
// (key1 to key3), nine chests (chest1 to chest9, each with btnChest, its gold and prize views),
// and the key-advert, Close and Done buttons. Hands it to the registry. Called inside the master
// scene's build scope.
PopupChestKey* BuildPopupChestKey(UiController& registry, engine::Transform* canvas);

}  // namespace game
