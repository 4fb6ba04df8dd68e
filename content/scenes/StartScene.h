#pragma once

namespace game {

// Build index 0, the first scene of every run.
void RegisterStartScene();

}  // namespace game
