#pragma once

namespace app {

// Adds every subsystem's script commands and dump sections; safe to call more than once.
// Scripts are checked before a game exists, so this runs first.
void RegisterSubsystems();

}  // namespace app
