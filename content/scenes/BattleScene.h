#pragma once

namespace game {

constexpr int kBattleSceneIndex = 4;

// Build index 4, the pump battle and race map.
void RegisterBattleScene();

}  // namespace game
