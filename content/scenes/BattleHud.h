#pragma once

namespace engine {
class Transform;
}

namespace game {

class UiController;

// The battle clock and the boost picker on the master scene's canvas, hidden, given to the registry:
// - UiBattleTime: the clock (objTime/txtTime), the start countdown (txtStartRace), the pressure bar
//   (obj, imgPower, imgExplo) with its size and warning labels, the two danger overlays and the
//   burst effect (objExplosion);
// - UiShowBuff: its background (panel), the two offer buttons (btnBuff0, btnBuff1), the decline
//   button (btnNoTks), the three pump boosts, the five race boosts and the balloon markers.
void BuildBattleHud(UiController& registry, engine::Transform* canvas);

}  // namespace game
