#pragma once

namespace game {

constexpr int kOpenWorldSceneIndex = 5;

// Build index 5, the open world.
void RegisterOpenWorldScene();

}  // namespace game
