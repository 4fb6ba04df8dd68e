#pragma once

namespace game {

// Build index 2, the lifting gym.
void RegisterGymScene();

}  // namespace game
