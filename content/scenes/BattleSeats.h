#pragma once

namespace game {

struct PlayScene;

// The battle map's contestants and their places, built into the scene being loaded: the player's
// battle figure and five hidden bot bodies, each with its pump and name and CP labels, six seats
// of the pump battle with a start-line spot each, and the crowd.
void BuildBattleSeats(const PlayScene& scene);

}  // namespace game
