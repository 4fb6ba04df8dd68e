#pragma once

namespace game {

// Build index 3, the matching map.
void RegisterMatchingScene();

}  // namespace game
