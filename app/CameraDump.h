#pragma once

namespace app {

// Adds the dump's "camera" section: the main camera's position and forward, the live virtual
// camera that places it and its target (what it looks at or follows), whether a blend runs, the
// live camera's shake (its noise's amplitude gain; null without noise), every live camera, the pump battle's camera mover (shown, its target, trailing, speed and distance
// to the target; null off the battle map) and the open world's pivot yaw (null elsewhere).
void RegisterCameraDump();

}  // namespace app
