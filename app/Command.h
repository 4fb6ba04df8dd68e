#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One line of a script or of the prompt: a command name and its words.
struct Command {
    int line = 0;
    std::string name;
    std::vector<std::string> args;
    std::string text;     // the whole line, for messages
    std::string problem;  // why the line cannot be read as a command; empty when it can
};

// Splits a line into words; "#" starts a comment, double quotes group words, and a backslash
// before a quote or a backslash keeps that character as it is. Returns nothing for a blank or
// comment line.
std::optional<Command> ParseCommand(std::string_view text, int line);

}  // namespace app
