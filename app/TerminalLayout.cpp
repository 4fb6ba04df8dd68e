#include "app/TerminalLayout.h"

#include <algorithm>
#include <fmt/format.h>

namespace app {
namespace {

constexpr const char* kPrompt = "> ";

bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// The first `cols` columns of the text, never splitting a character.
std::string Clip(const std::string& text, int cols) {
    int columns = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (StartsCharacter(text[i]) && ++columns > cols) return text.substr(0, i);
    return text;
}

// The last `cols` columns of the text.
std::string Tail(const std::string& text, int cols) {
    if (cols <= 0) return "";
    int columns = 0;
    for (std::size_t i = text.size(); i-- > 0;)
        if (StartsCharacter(text[i]) && ++columns == cols) return text.substr(i);
    return text;
}

// Up to `room` lines of `lines`, the last one replaced by a count of those left out when they do
// not all fit; `fromEnd` keeps the latest lines instead of the first.
std::vector<ListingLine> Fit(const std::vector<ListingLine>& lines, int room, bool fromEnd) {
    const int count = static_cast<int>(lines.size());
    if (room <= 0) return {};
    if (count <= room) return lines;
    const int kept = room - 1;
    const std::string cut = fmt::format("... {} {} lines", count - kept, fromEnd ? "earlier" : "more");
    std::vector<ListingLine> fitted;
    if (fromEnd) fitted.push_back({cut});
    const auto first = fromEnd ? lines.end() - kept : lines.begin();
    fitted.insert(fitted.end(), first, first + kept);
    if (!fromEnd) fitted.push_back({cut});
    return fitted;
}

}  // namespace

int TextColumns(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), StartsCharacter));
}

void EraseLastCharacter(std::string& text) {
    while (!text.empty()) {
        const char last = text.back();
        text.pop_back();
        if (StartsCharacter(last)) return;
    }
}

std::vector<ListingLine> LayoutTerminal(const TerminalContent& content, int rows, int cols) {
    std::vector<ListingLine> top;
    if (!content.warning.empty()) top.push_back({"!! " + content.warning});
    top.insert(top.end(), content.view.begin(), content.view.end());
    std::vector<ListingLine> output;
    for (const std::string& line : content.output) output.push_back({line});

    const int room = std::max(0, rows - 1);  // the prompt takes the last row
    const int wanted = static_cast<int>(output.size());
    const int topRows = std::min(static_cast<int>(top.size()), std::max(room - wanted, room - room / 3));
    std::vector<ListingLine> screen = Fit(top, topRows, false);
    for (ListingLine& line : Fit(output, room - topRows, true)) screen.push_back(std::move(line));
    screen.resize(static_cast<std::size_t>(room));
    const int typingRoom = std::max(0, cols - TextColumns(kPrompt) - 1);  // one column for the cursor
    screen.push_back({kPrompt + Tail(content.typing, typingRoom)});
    for (ListingLine& line : screen) line.text = Clip(line.text, cols);
    return screen;
}

}  // namespace app
