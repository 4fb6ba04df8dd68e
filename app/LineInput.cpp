/*
 * Drains a descriptor in bounded steps and cuts the bytes into lines, holding an unfinished tail
 * in `partial` until a later call completes it.
 */
#include "app/LineInput.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace app {
namespace {

constexpr std::size_t kChunk = 4096;
constexpr int kChunksPerCall = 16;  // a flood of piped input still leaves the frame its time

}  // namespace

std::vector<std::string> LineInput::Take() {
    char chunk[kChunk];
    for (int i = 0; i < kChunksPerCall && !atEnd; ++i) {
        pollfd ready{fd, POLLIN, 0};
        // The zero timeout makes poll return at once; nothing ready, or a failed poll, ends this
        // call but not the input.
        if (::poll(&ready, 1, 0) <= 0) break;
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) break;
        // Zero bytes is end of file; other read errors count as the end too.
        if (got <= 0) atEnd = true;
        else partial.append(chunk, static_cast<std::size_t>(got));
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = partial.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(partial.substr(start, end - start));
    // With "ab\ncd", "ab" is taken, start is 3 and "cd" stays for the next call.
    partial.erase(0, start);
    if (atEnd && !partial.empty()) lines.push_back(std::exchange(partial, {}));
    return lines;
}

}  // namespace app
