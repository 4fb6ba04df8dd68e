/*
 * Drives a game host inside the test's own process with script text, on a temporary save folder
 * that lives as long as the object.
 */
#include "tests/e2e/ScriptHost.h"

namespace e2e {

app::HostOptions ScriptHost::WithFolder(app::HostOptions options, const TempFolder& folder) {
    options.dataDir = folder.path();
    return options;
}

// Members initialise in declaration order: folder comes first because host's options need its
// path.
ScriptHost::ScriptHost(const std::string& name, app::HostOptions options)
    : folder("host-" + name), host(WithFolder(std::move(options), folder)), runner(host, out, err) {}

app::CommandResult ScriptHost::Run(const std::string& script) {
    std::istringstream lines(script);
    app::CommandResult result = app::CommandResult::Ok;
    for (std::string text; std::getline(lines, text);) {
        // The number goes up before the parse, so lines that yield no command still count in
        // messages.
        auto command = app::ParseCommand(text, ++line);
        if (!command) continue;
        const app::CommandResult ran = runner.Run(*command);
        if (ran == app::CommandResult::Error) return ran;
        if (ran == app::CommandResult::ExpectFailed) result = ran;
    }
    return result;
}

}  // namespace e2e
