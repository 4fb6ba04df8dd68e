#pragma once

namespace app {

// Adds the dump's "tutorial" section: the steps recorded, whether the tutorial object is shown,
// its tap count, each step object (shown, its step, completed by a sale or a tap), the hint
// objects shown, the joystick hand, the lobby HUD's hands and which delayed hints were ever started in this run.
void RegisterTutorialDump();

}  // namespace app
