#pragma once
#include <sstream>
#include <string>

#include "app/CommandRunner.h"
#include "app/GameHost.h"
#include "tests/e2e/GymgameRun.h"

namespace e2e {

// The program's game host and command runner in this process, on a fresh save folder, for tests
// that set a scene up by hand and drive it with script lines. Booting is left to the test.
class ScriptHost {
public:
    explicit ScriptHost(const std::string& name, app::HostOptions options = {});

    // Runs the lines as `gymgame run` would: an error stops them, a failed expect does not.
    // Ok, ExpectFailed when an expect failed, or Error.
    app::CommandResult Run(const std::string& script);
    // The number of lines run so far: line numbers in messages go on from there.
    int linesRun() const { return line; }

    TempFolder folder;
    app::GameHost host;
    std::ostringstream out, err;
    app::CommandRunner runner;

private:
    static app::HostOptions WithFolder(app::HostOptions options, const TempFolder& folder);
    int line = 0;
};

}  // namespace e2e
