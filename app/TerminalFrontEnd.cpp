#include "app/TerminalFrontEnd.h"

#include <chrono>
#include <istream>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "app/CommandRunner.h"
#include "app/ScreenView.h"

namespace app {
namespace {

// Reads typed lines on a thread of its own so that the game keeps running meanwhile.
class LineReader {
public:
    explicit LineReader(std::istream& input) : in(input), thread([this] { Read(); }) {}
    ~LineReader() { thread.detach(); }  // a blocked read cannot be interrupted; the process ends anyway

    bool Take(std::vector<std::string>& lines, bool& ended) {
        std::lock_guard lock(mutex);
        lines.swap(pending);
        ended = finished;
        return !lines.empty();
    }

private:
    void Read() {
        std::string line;
        while (std::getline(in, line)) {
            std::lock_guard lock(mutex);
            pending.push_back(line);
        }
        std::lock_guard lock(mutex);
        finished = true;
    }

    std::istream& in;
    std::mutex mutex;
    std::vector<std::string> pending;
    bool finished = false;
    std::thread thread;
};

}  // namespace

int PlayInTerminal(const HostOptions& options, std::istream& in, std::ostream& out) {
    using Clock = std::chrono::steady_clock;
    GameHost host(options);
    host.Boot();
    CommandRunner runner(host, out, out);
    LineReader reader(in);
    out << "Type commands (help lists them; quit ends the game).\n";

    std::string lastView;
    auto last = Clock::now();
    const auto frame = std::chrono::duration<double>(host.frameSeconds());
    int line = 0;
    bool ended = false;
    while (!host.hasQuit() && !ended) {
        std::vector<std::string> lines;
        reader.Take(lines, ended);
        for (const auto& text : lines) {
            auto command = ParseCommand(text, ++line);
            if (command && command->name != "wait" && command->name != "frames") runner.Run(*command);
            else if (command) out << "(the game runs in real time here; " << command->name << " is for scripts)\n";
        }
        auto now = Clock::now();
        host.Step(std::chrono::duration<double>(now - last).count());
        last = now;
        if (std::string view = ScreenView(host); view != lastView || !lines.empty()) {
            out << view << "> " << std::flush;
            lastView = view;
        }
        std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(frame));
    }
    if (!host.hasQuit()) host.Quit();
    return 0;
}

}  // namespace app
