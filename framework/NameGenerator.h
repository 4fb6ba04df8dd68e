#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Player-like handles for the bots: every opponent, walker, battle bot and leaderboard row
// takes its name from here.
class NameGenerator {
public:
    static constexpr int kNameCount = 154;
    static constexpr std::size_t kCutLength = 7;

    // 2 to 12 characters each, all different (also once cut), 49 of them longer than seven.
    static const std::array<std::string_view, kNameCount> Names;

    // A random handle, cut. Repeats are possible.
    static std::string GetName();
    // `str` when it has fewer than 8 characters, else its first 7.
    static std::string CutName(std::string_view str);
    // Every handle in list order, each cut.
    static std::vector<std::string> ListClone();
};

}  // namespace game
