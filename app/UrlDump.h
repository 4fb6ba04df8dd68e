#pragma once

namespace app {

// Adds the dump's "urls" section: every URL the game opened (store pages), oldest first.
void RegisterUrlDump();

}  // namespace app
