#pragma once

namespace app {

// Adds the dump's "sounds" (every playing-capable audio source: clip, playing, loop, volume,
// mute, one-shots) and "vibrations" (the pulses asked of the vibrator) sections.
void RegisterSoundDump();

}  // namespace app
