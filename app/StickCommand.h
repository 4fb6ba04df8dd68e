#pragma once

namespace app {

// `stick H V [S]`: holds the shown on-screen joystick at (H, V), as a finger would; with S, runs
// S seconds of frames and lets it go. Safe to call more than once.
void RegisterStickCommand();

}  // namespace app
