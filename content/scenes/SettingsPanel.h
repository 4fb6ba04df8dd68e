#pragma once

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class UiController;
class UISetting;

// Builds the master canvas's settings panel, closed, drawn over the joystick: the music, sound
// and vibration switches, the player's name entry, and the rate, close, home and resume buttons.
// The currency bar's settings button (built before it) opens it. Called inside the master
// scene's build scope.
UISetting* BuildSettingsPanel(UiController& registry, engine::Transform* canvas);

}  // namespace game
