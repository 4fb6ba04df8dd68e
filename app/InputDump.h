#pragma once

namespace app {

// Adds the dump's "input" section: the frame's touches, the on-screen joystick, the walking
// figure (position, heading, running, zone flags), the touch readers (the one acting now, the
// hold, the last press point and the pump's rhythm bonus) and the camera pad.
void RegisterInputDump();

}  // namespace app
