#pragma once

namespace game {

// The "SoundManager" object template: the manager, its clip table and its six audio sources,
// each on a child object named after the field that holds it.
void RegisterSoundManagerTemplate();

}  // namespace game
