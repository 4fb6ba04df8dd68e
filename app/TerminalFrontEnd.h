#pragma once
#include <iosfwd>

#include "app/GameHost.h"

namespace app {

// `gymgame play`: the game in real time, with commands typed at a prompt.
int PlayInTerminal(const HostOptions& options, std::istream& in, std::ostream& out);

}  // namespace app
