#pragma once

namespace game {

struct PlayScene;

// The open world's gacha stands (a pet stand, a wing stand and a VIP pet stand, each a trigger
// zone around its keeper) and the ground guide lines the tutorial points at the figure: guide 0
// from the pet stand, guide 1 from the gym zone. Both go to the bot manager.
void BuildWorldStands(const PlayScene& scene);

}  // namespace game
