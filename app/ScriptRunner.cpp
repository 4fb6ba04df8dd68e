#include "app/ScriptRunner.h"

#include <chrono>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "app/CommandRunner.h"
#include "app/Subsystems.h"
#include "engine/platform/DeviceClock.h"

namespace app {

int RunScript(std::istream& script, const HostOptions& options, std::ostream& out, std::ostream& err) {
    // The whole script is checked before anything runs, so a typo costs no run.
    RegisterSubsystems();
    std::vector<Command> commands;
    bool wellFormed = true;
    std::string text;
    for (int line = 1; std::getline(script, text); ++line) {
        auto command = ParseCommand(text, line);
        if (!command) continue;
        if (std::string problem = CommandRunner::Check(*command); !problem.empty()) {
            err << "line " << line << ": " << text << ": " << problem << "\n";
            wellFormed = false;
        }
        commands.push_back(std::move(*command));
    }
    if (!wellFormed) return 2;

    std::unique_ptr<GameHost> host = GameHost::Start(options, err);
    if (!host) return 2;
    // The device time moves with the script's frames, from the whole second the run starts at.
    engine::DeviceClock::FollowRuntime(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
    host->Boot();
    CommandRunner runner(*host, out, err);
    bool expectFailed = false;
    for (const auto& command : commands) {
        CommandResult result = runner.Run(command);
        if (result == CommandResult::Error) return 2;
        expectFailed |= result == CommandResult::ExpectFailed;
    }
    return expectFailed ? 1 : 0;
}

}  // namespace app
