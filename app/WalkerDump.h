#pragma once

namespace app {

// Adds the dump's "walkers" section: the current map's bot walkers (position, destination,
// state, pending challenge), the walking figure's position and the bot manager's guide flags,
// and the PK challenge's info popup
// and status notice.
void RegisterWalkerDump();

}  // namespace app
