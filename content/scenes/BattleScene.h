#pragma once

namespace game {

// Build index 4, the pump battle and race map.
void RegisterBattleScene();

}  // namespace game
