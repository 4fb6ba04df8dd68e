#include "app/Command.h"

namespace app {

std::optional<Command> ParseCommand(std::string_view text, int line) {
    Command command;
    command.line = line;
    command.text = std::string(text);
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false;
    for (char c : text) {
        if (quoted) {
            if (c == '"') quoted = false;
            else word += c;
            continue;
        }
        if (c == '#') break;
        if (c == '"') {
            quoted = inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(std::move(word));
    if (words.empty()) return std::nullopt;
    command.name = words.front();
    command.args.assign(words.begin() + 1, words.end());
    return command;
}

}  // namespace app
