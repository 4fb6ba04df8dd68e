#pragma once
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/Command.h"

namespace app {

class GameHost;

enum class CommandResult { Ok, ExpectFailed, Error };

// Carries out script and prompt commands on a running game; shared by both front ends.
class CommandRunner {
public:
    struct Spec {
        std::string name;
        std::string usage;
        std::string help;
        int minArgs;
        int maxArgs;  // -1: any number
        std::function<CommandResult(CommandRunner&, const Command&)> run;
    };

    CommandRunner(GameHost& host, std::ostream& out, std::ostream& err);

    // Checks a command's name and word count; empty when it is well formed.
    static std::string Check(const Command& command);
    CommandResult Run(const Command& command);
    static const std::vector<Spec>& Specs();
    static void AddSpec(Spec spec);

    GameHost& host;
    std::ostream& out;
    std::ostream& err;
    // The frames a command's number of seconds lasts; nothing, with the failure reported, when
    // it is not a duration the game can run.
    std::optional<int> Duration(const Command& command, const std::string& seconds);
    // Reports a failed command as "line N: message".
    CommandResult Fail(const Command& command, const std::string& message);
};

}  // namespace app
