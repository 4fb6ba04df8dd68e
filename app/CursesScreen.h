#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/UiCommands.h"

struct screen;  // curses' SCREEN, kept out of this header with curses' macros

namespace app {

// The terminal in curses mode, while the object lives: laid-out lines drawn in place (greyed
// lines dim) and the prompt's line edited from the keyboard. Ctrl-C ends the game, not the
// process, so the terminal is always given back.
class CursesScreen {
public:
    // Takes the terminal over; null when curses cannot drive it (an unknown TERM, say).
    static std::unique_ptr<CursesScreen> Open();
    ~CursesScreen();
    CursesScreen(const CursesScreen&) = delete;
    CursesScreen& operator=(const CursesScreen&) = delete;

    int rows() const;
    int cols() const;
    void Draw(const std::vector<ListingLine>& lines);
    // Whether keys come from the terminal; when standard input is piped, lines come from there.
    bool readsKeys() const { return keys; }
    // The lines finished with Enter since the last call; `typing` holds the unfinished one.
    std::vector<std::string> TakeLines(std::string& typing);
    // Ctrl-C was pressed, or Ctrl-D on an empty line.
    bool ended() const;

private:
    explicit CursesScreen(::screen* terminal);

    ::screen* terminal;
    bool keys;
    bool endTyped = false;
};

}  // namespace app
