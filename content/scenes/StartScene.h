#pragma once

namespace game {

constexpr int kStartSceneIndex = 0;

// Build index 0, the first scene of every run.
void RegisterStartScene();

}  // namespace game
