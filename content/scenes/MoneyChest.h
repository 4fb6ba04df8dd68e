#pragma once

namespace game {

struct PlayScene;

// The gym's money chest beside the door, built into the scene being loaded: a trigger box with
// its lid and a fill display over it; the gym figure carries the tag that claims it.
void BuildMoneyChest(const PlayScene& scene);

}  // namespace game
