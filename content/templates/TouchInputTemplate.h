#pragma once

namespace game {

class UiController;

// The master scene's touch controls, on their own canvas and handed to the screen registry
// where it holds none: the camera pad over the right half of the screen (RotationJoystick) and
// the on-screen joystick "Movement" at the bottom left, hidden until a map shows it. Called
// inside the master scene's build scope.
void BuildTouchControls(UiController& registry);

}  // namespace game
