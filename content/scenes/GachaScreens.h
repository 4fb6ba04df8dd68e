#pragma once

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class UiController;

// Builds the master canvas's gacha screens, closed, and hands their objects to the registry:
// the stand popup "UiGacha" (btnGem, btnVideo, btnClose, btnGacha, the odds and price texts), the
// roll screen "UiGachapon" (the reel, the prize panel with btnClaim and the level-up button btnLv)
// and the collection "ShopGachaCharacter" (tabs tabPet and tabWing, the grids contentPet and
// contentWing of cells Item_i with btnSelect, btnEquip and btnUnequip, the turntable, the panel
// with btnUpgrade, and btnClose). Called inside the master scene's build scope.
void BuildGachaScreens(UiController& registry, engine::Transform* canvas);

}  // namespace game
