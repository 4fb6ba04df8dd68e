#pragma once

namespace game {

class UiController;
class UiMainLobby;

// Builds the lobby HUD under the registry's canvas, closed until a map set-up opens it: the weight
// panel, the muscle count, the height display with its markers, the boost, shop and tutorial-gated
// buttons, the battle, play and home buttons. Beside it, outside the HUD so that they work while
// it is closed: the open world's gate back to the gym, and the on-screen joystick on its own
// canvas, handed to the registry. Called inside the master scene's build scope.
UiMainLobby* BuildLobbyHud(UiController& registry);

}  // namespace game
