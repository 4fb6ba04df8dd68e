#pragma once

namespace game {

struct PlayScene;

// The battle map's race, built into the scene being loaded after its seats: the track scenery
// (MapMove) with its distance boxes from 0 to 5000 a metre apart, the first ten on and each
// switching on the one ten ahead; one hidden race figure and balloon per start spot (the player's
// first) with its lane guide; the race camera that follows the player's balloon; the wind.
void BuildRaceTrack(const PlayScene& scene);

}  // namespace game
