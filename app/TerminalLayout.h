#pragma once
#include <string>
#include <vector>

#include "app/UiCommands.h"

namespace app {

// Everything the terminal front end shows.
struct TerminalContent {
    std::vector<ListingLine> view;    // the game's screen view
    std::string warning;              // a status line kept on top while set
    std::vector<std::string> output;  // what commands printed, oldest first
    std::string typing;               // the line being typed at the prompt
};

// The terminal as exactly `rows` lines of at most `cols` columns: the warning and the view at the
// top, the latest output under them, the prompt on the last line. What does not fit is cut, and a
// cut is said on its own line; the view keeps at least two thirds of the room.
std::vector<ListingLine> LayoutTerminal(const TerminalContent& content, int rows, int cols);

// The number of columns a text takes (one per UTF-8 character).
int TextColumns(const std::string& text);
// Removes the text's last UTF-8 character (a backspace at the prompt).
void EraseLastCharacter(std::string& text);

}  // namespace app
