#pragma once

namespace game {

// Build index 5, the open world.
void RegisterOpenWorldScene();

}  // namespace game
