#pragma once
#include <string>
#include <vector>

namespace app {

// Typed or piped lines from a file descriptor, read from the frame loop without waiting, so the
// game runs on while nothing is typed and no reader outlives the loop.
class LineInput {
public:
    explicit LineInput(int fd) : fd(fd) {}

    // The whole lines that arrived since the last call; a last line without its newline comes
    // with the end of the input.
    std::vector<std::string> Take();
    // The input ended (or cannot be read) and every line was taken.
    bool ended() const { return atEnd; }

private:
    int fd;
    std::string partial;
    bool atEnd = false;
};

}  // namespace app
