#pragma once

namespace game {

struct PlayScene;

// The walking figure and the touch readers of the play scenes, built into the scene being loaded:
// - the gym: the figure (already built) walks (character controller, PlayerController, name
//   label, the point outside the door), the lift button is the gym's touch reader, and the pump
//   zone and the zone markers wait outside;
// - the open world: its figure walks, with the gym and pump zones;
// - the battle map: the pump button, the touch reader of the pump phase and the race.
void BuildGymZones(const PlayScene& scene);
void BuildOpenWorldZones(const PlayScene& scene);
void BuildBattleTouch();

}  // namespace game
