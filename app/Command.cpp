/*
 * Splits one script line into a command name and its arguments in a single pass. Blank and
 * comment-only lines give nullopt, while an unclosed quote still gives a command, with the problem
 * noted in it.
 */
#include "app/Command.h"

namespace app {

std::optional<Command> ParseCommand(std::string_view text, int line) {
    Command command;
    command.line = line;
    command.text = std::string(text);
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A backslash keeps the quote or backslash after it as a plain character.
        if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) {
            word += text[++i];
            inWord = true;
        } else if (quoted) {
            if (c == '"') quoted = false;
            else word += c;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            // Opening a quote starts a word even if nothing follows, so `""` gives an empty
            // argument; `a" b"` joins into the one word `a b`.
            quoted = inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) words.push_back(std::move(word));
            // The word was just moved from, so it is cleared to a known empty state before reuse.
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(std::move(word));
    if (words.empty()) return std::nullopt;
    if (quoted) command.problem = "a double quote is not closed";
    command.name = words.front();
    command.args.assign(words.begin() + 1, words.end());
    return command;
}

}  // namespace app
