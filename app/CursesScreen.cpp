/*
 * Runs the terminal through curses: Open takes it over, Draw repaints it from the top, TakeLines
 * drains the waiting keys into the caller's line, and the destructor gives it back. The curses
 * window and the interrupt flag are process-wide, so only one screen should live at a time.
 */
#include "app/CursesScreen.h"

#include <curses.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <utility>

#include "app/TerminalLayout.h"

namespace app {
namespace {

constexpr int kCtrlD = 4;
constexpr int kDelete = 127;

// The signal handler only sets this flag, because curses calls are not allowed inside a handler;
// ended() picks it up later.
volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) { interrupted = 1; }

}  // namespace

std::unique_ptr<CursesScreen> CursesScreen::Open() {
    std::setlocale(LC_CTYPE, "");  // texts are UTF-8; numbers keep the invariant format
    // newterm returns null on failure, where initscr would end the process.
    SCREEN* screen = newterm(nullptr, stdout, stdin);
    if (!screen) return nullptr;
    return std::unique_ptr<CursesScreen>(new CursesScreen(screen));
}

CursesScreen::CursesScreen(::screen* opened) : terminal(opened), keys(::isatty(STDIN_FILENO) == 1) {
    interrupted = 0;
    std::signal(SIGINT, OnInterrupt);
    cbreak();
    noecho();
    // Makes getch return ERR when no key is waiting, which ends the loop in TakeLines instead of
    // stalling the game.
    nodelay(stdscr, TRUE);
    keypad(stdscr, TRUE);
}

CursesScreen::~CursesScreen() {
    endwin();
    delscreen(terminal);
    std::signal(SIGINT, SIG_DFL);
}

int CursesScreen::rows() const { return getmaxy(stdscr); }

int CursesScreen::cols() const { return getmaxx(stdscr); }

void CursesScreen::Draw(const std::vector<ListingLine>& lines) {
    int row = 0;
    for (const ListingLine& line : lines) {
        move(row++, 0);
        if (line.greyed) attron(A_DIM);
        addnstr(line.text.c_str(), static_cast<int>(line.text.size()));
        if (line.greyed) attroff(A_DIM);
        clrtoeol();
    }
    clrtobot();  // the prompt is drawn last, so the cursor stays at its end
    refresh();
}

std::vector<std::string> CursesScreen::TakeLines(std::string& typing) {
    std::vector<std::string> lines;
    for (int key; (key = getch()) != ERR;) {
        if (key == '\n' || key == '\r' || key == KEY_ENTER) {
            lines.push_back(std::exchange(typing, {}));
        } else if (key == KEY_BACKSPACE || key == kDelete || key == '\b') {
            EraseLastCharacter(typing);
        } else if (key == kCtrlD && typing.empty()) {
            endTyped = true;
        } else if (key >= ' ' && key <= 0xFF && key != kDelete) {
            // A UTF-8 character arrives as several bytes, one per getch, and is pieced together
            // here; curses' own key codes lie above 0xFF and are dropped.
            typing += static_cast<char>(key);
        }
    }
    return lines;
}

bool CursesScreen::ended() const { return interrupted != 0 || endTyped; }

}  // namespace app
