#pragma once

namespace game {

// Build index 1: the managers and every screen; it stays loaded for the run.
void RegisterMasterScene();

}  // namespace game
