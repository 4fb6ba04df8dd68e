#pragma once

namespace game {

struct PlayScene;

// The matching map's figures, built into the scene being loaded: the player's walking figure with
// its four model variants, its two gates (tags "BoxGate" to the gym, "BoxGate2" to a new matching),
// and five hidden bot walkers that the matching screen brings in, each with its body and name and
// CP labels.
void BuildMatchingFigures(const PlayScene& scene);

}  // namespace game
