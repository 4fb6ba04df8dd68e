#pragma once

namespace engine {
class Transform;
}

namespace game {

class UiController;

// The race HUD and the race's result board on the master scene's canvas, hidden, given to the
// registry:
// - UiRacing: the fight button (btnFight), the tap button (btnTaptaptap) with its pulsing hint
//   (objTextTap), tutorial hand (objHand) and cooldown (panelFree, txtTimeCooldownFree), the boost
//   button (btnBuffReward) with its icon, advert marker (objIconAds) and cooldown (panelReward,
//   txtTimeCooldownReward), the notice line (txtNotify) and the live ranking (uiRank: six rows
//   rank0..rank5 of txtName and txtDistance); drawn over the boost picker, whose offers it leaves
//   uncovered;
// - bxhEndGame: the board's panel (obj) with four rows (row0..row3, the fourth the player's own
//   row under the podium) of txtName and txtDistance.
void BuildRaceHud(UiController& registry, engine::Transform* canvas);

}  // namespace game
