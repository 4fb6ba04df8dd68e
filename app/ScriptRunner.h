#pragma once
#include <iosfwd>

#include "app/GameHost.h"

namespace app {

// `gymgame run`: the commands of a script on the manual clock. Exit codes: 0 when every
// command ran and every expect held, 1 when an expect failed, 2 for a bad script.
int RunScript(std::istream& script, const HostOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
