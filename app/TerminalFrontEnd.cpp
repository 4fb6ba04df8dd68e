/*
 * Plays the game against the wall clock while taking typed commands. PlayInTerminal starts the
 * host and picks one of two loops, both driven by RunInRealTime: after each game step the loop
 * takes the pending lines, runs them through RunTyped and shows the new view. The piped loop
 * prints straight to standard output, while the in-place loop collects command output in a string
 * and redraws the whole screen.
 */
#include "app/TerminalFrontEnd.h"

#include <unistd.h>

#include <chrono>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/CommandRunner.h"
#include "app/CursesScreen.h"
#include "app/LineInput.h"
#include "app/ScreenView.h"
#include "app/TerminalLayout.h"

namespace app {
namespace {

constexpr const char* kGreeting = "Type commands (help lists them; quit ends the game).";
constexpr std::size_t kKeptOutputLines = 1000;

// Runs typed lines as commands; the game's clock is the wall clock here, so wait, frames and net
// wait are refused.
void RunTyped(CommandRunner& runner, const std::vector<std::string>& lines, int& lineNumber) {
    for (const std::string& text : lines) {
        if (runner.host.hasQuit()) return;
        // Counts lines that hold no command too, so the number matches the line's position in the
        // input.
        auto command = ParseCommand(text, ++lineNumber);
        if (!command) continue;
        if (command->name == "wait" || command->name == "frames" || command->name == "net")
            runner.out << "(the game runs in real time here; " << command->name << " is for scripts)\n";
        else
            runner.Run(*command);
    }
}

// Steps the game on the wall clock, one frame per frame time, until it quits or `frame` (called
// after each step) returns false.
template <class Frame>
void RunInRealTime(GameHost& host, Frame frame) {
    using Clock = std::chrono::steady_clock;
    const auto frameTime = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(host.frameSeconds()));
    auto last = Clock::now();
    while (!host.hasQuit()) {
        const auto now = Clock::now();
        // The step gets the time that really passed, not the nominal frame time. With a frame time
        // of 0.05 s and a pass that took 0.08 s, the sleep below returns at once and the next step
        // gets about 0.08 s.
        host.Step(std::chrono::duration<double>(now - last).count());
        last = now;
        if (!frame()) break;
        std::this_thread::sleep_until(now + frameTime);
    }
}

void PrintView(const std::vector<ListingLine>& view) {
    for (const ListingLine& line : view) std::cout << line.text << "\n";
    std::cout << "> " << std::flush;
}

// Output piped: the view is printed whenever it changes or a command ran.
void PlayPlain(GameHost& host) {
    CommandRunner runner(host, std::cout, std::cout);
    LineInput input(STDIN_FILENO);
    std::cout << kGreeting << "\n";
    std::vector<ListingLine> shown;
    int lineNumber = 0;
    RunInRealTime(host, [&] {
        const std::vector<std::string> lines = input.Take();
        RunTyped(runner, lines, lineNumber);
        if (host.hasQuit()) return false;
        std::vector<ListingLine> view = ScreenView(host);
        if (view != shown || !lines.empty()) PrintView(shown = std::move(view));
        // Tested after the taken lines have run, so the last lines before the end of input still
        // count.
        return !input.ended();
    });
    std::cout << "\n";
}

void AddOutput(std::vector<std::string>& output, std::ostringstream& printed) {
    std::istringstream lines(printed.str());
    for (std::string line; std::getline(lines, line);) output.push_back(line);
    // Empties the buffer, or the next command would add this output again.
    printed.str("");
    // Drops the oldest lines: at 1003 lines the first 3 go.
    if (output.size() > kKeptOutputLines) output.erase(output.begin(), output.end() - kKeptOutputLines);
}

// On a terminal: the view, the commands' output and the prompt drawn in place.
void PlayInPlace(GameHost& host, CursesScreen& screen) {
    std::ostringstream printed;
    CommandRunner runner(host, printed, printed);
    TerminalContent content;
    content.warning = host.saveWarning();
    content.output = {kGreeting};
    LineInput piped(STDIN_FILENO);
    int lineNumber = 0;
    RunInRealTime(host, [&] {
        const std::vector<std::string> lines = screen.readsKeys() ? screen.TakeLines(content.typing) : piped.Take();
        for (const std::string& line : lines) {
            content.output.push_back("> " + line);
            // Lines run one at a time so that each one's output lands under its own echo.
            RunTyped(runner, {line}, lineNumber);
            AddOutput(content.output, printed);
        }
        if (host.hasQuit()) return false;
        content.view = ScreenView(host);
        screen.Draw(LayoutTerminal(content, screen.rows(), screen.cols()));
        return !screen.ended() && !(!screen.readsKeys() && piped.ended());
    });
}

}  // namespace

int PlayInTerminal(const HostOptions& options) {
    std::unique_ptr<GameHost> host = GameHost::Start(options, std::cerr);
    if (!host) return 2;
    host->Boot();
    // Without a terminal, or when the screen can't be opened, the pointer is null and the plain
    // loop plays instead.
    std::unique_ptr<CursesScreen> screen = ::isatty(STDOUT_FILENO) == 1 ? CursesScreen::Open() : nullptr;
    if (screen) PlayInPlace(*host, *screen);
    else PlayPlain(*host);
    // The loops also end when the input does, and then the game has not quit yet.
    if (!host->hasQuit()) host->Quit();
    return 0;
}

}  // namespace app
