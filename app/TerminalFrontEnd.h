#pragma once

#include "app/GameHost.h"

namespace app {

// `gymgame play`: the game in real time, with commands typed at a prompt. On a terminal the view
// is redrawn in place with the prompt at the bottom; otherwise (output piped) it is printed again
// whenever it changes. Exit codes: 0, or 2 when the save folder is in use.
int PlayInTerminal(const HostOptions& options);

}  // namespace app
