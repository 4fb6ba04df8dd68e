#pragma once

namespace game {

constexpr int kMasterSceneIndex = 1;

// Build index 1: the managers and every screen; it stays loaded for the run.
void RegisterMasterScene();

}  // namespace game
