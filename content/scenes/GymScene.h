#pragma once

namespace game {

constexpr int kGymSceneIndex = 2;

// Build index 2, the lifting gym.
void RegisterGymScene();

}  // namespace game
