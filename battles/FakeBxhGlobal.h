#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The global leaderboard's entries: eight rows of generated bot names with rank numbers, row 0 at
// the bottom, and the player's own rank. The store ("DataRank") always holds the entries of the
// next showing, so that every showing starts better ranked than the last.
class FakeBxhGlobal : public engine::Component {
public:
    static constexpr int kRows = 8;

    struct DataBxh {
        int stt = 0;  // the rank number
        std::string name;
    };
    using Entries = std::array<DataBxh, kRows>;

    Entries dataBxh;  // by row; the scene's ranks seed the very first list
    std::array<engine::Ref<engine::Text>, kRows> textStt, textName;  // by row
    engine::Ref<engine::Text> sttYou, nameYou;                     // on the player's marker
    std::array<engine::Ref<engine::Image>, kRows> imgList;           // the row images
    int countRank = 0;  // the climb drawn at the last showing

    // Stores a first list: the rows' ranks with new bot names.
    void Init();
    // Init when the store holds no readable list.
    void LeaderboardSettings();
    // Shows the stored list and the player's rank, then stores the next list.
    void ShowBxh();

    // "50|Rex?49|Kip?...": each entry's rank, "|", name and "?".
    static std::string Format(const Entries& entries);
    // Nullopt unless the text holds exactly eight entries, each with an integer rank and a name.
    static std::optional<Entries> Parse(std::string_view text);
    // The stored list, nullopt for none or an unreadable one.
    static std::optional<Entries> Stored();
    // `rank` less `steps`, never below 1.
    static int RankAbove(int rank, int steps);
    // A decimal integer and nothing else.
    static std::optional<int> ParseRank(std::string_view text);
    // "#" and the rank.
    static std::string RankText(int rank);
    // The player's label: "#1" for a rank of 0 or less.
    static std::string PlayerRankText(int rank);
};

}  // namespace game
