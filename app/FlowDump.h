#pragma once

namespace app {

// Adds the game flow to the dump: "gameState" (the state's name, null before the first state),
// "map" (the map type of the loaded play scene's mode controller, null without one) and
// "levelLoading" (a scene switch is under way).
void RegisterFlowDump();

}  // namespace app
