#pragma once

namespace game {

constexpr int kMatchingSceneIndex = 3;

// Build index 3, the matching map.
void RegisterMatchingScene();

}  // namespace game
