// The global leaderboard on the game's own master scene: the stored list's format and its damaged
// forms, the rank rules with their floor at 1, a showing from opening to the player's row, the
// climb from one showing to the next, and the next buttons during and after the scroll.
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "battles/FakeBxhGlobal.h"
#include "battles/InfiniteScroll.h"
#include "battles/ScrollContent.h"
#include "content/Content.h"
#include "content/scenes/MasterScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"
#include "framework/SceneIndex.h"
#include "screens/UiController.h"
#include "tests/support/GameFixture.h"

namespace game::battles_test {
namespace {

using engine::PlayerPrefs;
using Entries = FakeBxhGlobal::Entries;

// Tests the leaderboard's text format and rank arithmetic without a scene, then opens the real
// panel and follows it through its wait, its scroll and its settling. A lower number is a better
// rank. Two stored values link one showing to the next: DataRank holds the list the next opening
// starts from and is written at opening, while DataSttYou holds the player's rank and is written
// when the scroll ends or is cut short. The order of opening, waiting and tapping next therefore
// matters in every scene test.
constexpr int kSeedRank = 49990;  // the scene's row 0
// Run after OpenAndShow, this is enough for a whole scroll to finish, which ShowToTheEnd asserts.
constexpr float kFullScroll = 4.0f;

Entries Ranked(int first) {
    Entries entries;
    // Ranks improve by one per row, so Ranked(120) runs from 120 with Bot0 down to 113 with Bot7.
    for (int row = 0; row < FakeBxhGlobal::kRows; ++row)
        entries[static_cast<std::size_t>(row)] = {first - row, "Bot" + std::to_string(row)};
    return entries;
}

// Loads the master scene alone and keeps plain pointers to the panel's parts. The scene owns those
// objects, so the pointers hold only while it stays loaded.
class LeaderboardTest : public gametest::GameTest {
protected:
    LeaderboardTest() : GameTest(3) { RegisterContent(); }

    void SetUp() override {
        engine::SceneManager::LoadSceneAsync(scene_index::kMaster, engine::LoadSceneMode::Single);
        // The load is asynchronous, so up to 30 frames are given for the screens to appear.
        for (int i = 0; i < 30 && !GameManager::Screens(); ++i) Frames(1);
        // Panel() dereferences both pointers without a check. A fatal failure in SetUp also keeps
        // the test body from running.
        ASSERT_TRUE(GameManager::Screens() && GameManager::Screens()->bxhGlobal) << "no leaderboard panel";
        board = Panel().GetComponent<FakeBxhGlobal>();
        scroll = Panel().GetComponent<InfiniteScroll>();
        content = scroll->scrollContent.get();
    }

    static engine::GameObject& Panel() { return *GameManager::Screens()->bxhGlobal; }
    static void Open() { GameManager::Screens()->OpenBxhGlobal(true); }
    static bool Shown() { return Panel().activeSelf(); }
    // The fallback is 50000, so reading that number does not show that a rank has been stored.
    static int Stt() { return PlayerPrefs::GetInt("DataSttYou", 50000); }
    // An absent list reads as "null", which does not parse, so absent and damaged lists both come
    // back empty.
    static std::optional<Entries> Stored() { return FakeBxhGlobal::Parse(PlayerPrefs::GetString("DataRank", "null")); }
    // Opens the panel and runs its 0.1 s wait.
    void OpenAndShow() {
        Open();
        // Ends about 0.05 s into the scroll, early enough that the rows still show the ranks they
        // opened with.
        Seconds(0.15);
    }
    // Opens the panel and runs the whole show to the player's row.
    void ShowToTheEnd() {
        OpenAndShow();
        Seconds(kFullScroll);
        // A fatal assertion in a helper leaves only the helper; the calling test goes on.
        ASSERT_FALSE(scroll->isScroll) << "still scrolling";
    }
    std::string RankLabel(int row) const { return board->textStt[static_cast<std::size_t>(row)]->text; }
    std::string NameLabel(int row) const { return board->textName[static_cast<std::size_t>(row)]->text; }
    engine::Transform& Row(int child) const { return *scroll->posScoll->GetChild(child); }
    void TapNext() const { content->OnClickBtnNext(); }

    FakeBxhGlobal* board = nullptr;
    InfiniteScroll* scroll = nullptr;
    ScrollContent* content = nullptr;
};

TEST(LeaderboardFormat, AListReadsBackAsWrittenAndEndsWithTheEntrySeparator) {
    const Entries entries = Ranked(120);
    const std::string text = FakeBxhGlobal::Format(entries);
    // The first entry, 120|Bot0?, takes nine characters, and five more reach into the second.
    EXPECT_EQ(text.substr(0, 14), "120|Bot0?119|B");
    EXPECT_EQ(text.back(), '?');
    const std::optional<Entries> read = FakeBxhGlobal::Parse(text);
    ASSERT_TRUE(read);
    for (std::size_t row = 0; row < entries.size(); ++row) {
        EXPECT_EQ((*read)[row].stt, entries[row].stt);
        EXPECT_EQ((*read)[row].name, entries[row].name);
    }
    // Eight entries with ranks that are negative, zero and out of order: the reader checks the
    // form, not whether the ranks make sense.
    EXPECT_TRUE(FakeBxhGlobal::Parse("-3|a?0|?7|c?8|d?9|e?10|f?11|g?12|h?")) << "any integer rank, an empty name";
}

TEST(LeaderboardFormat, ADamagedListIsNoList) {
    // A valid text for ranks 50 to 43. Most cases below swap only its first entry, so the count
    // stays at eight and the named damage is the sole reason for refusal.
    const std::string good = FakeBxhGlobal::Format(Ranked(50));
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"null", "null"},
        {"no separators", "garbage"},
        {"seven entries", "7|a?6|b?5|c?4|d?3|e?2|f?1|g?"},
        {"nine entries", good + "1|i?"},
        {"no closing separator", good.substr(0, good.size() - 1)},
        {"a rank that is not a number", "x|a?" + good.substr(good.find('?') + 1)},
        {"a rank with letters after it", "50a|a?" + good.substr(good.find('?') + 1)},
        {"a rank beyond the int", "99999999999|a?" + good.substr(good.find('?') + 1)},
        {"an empty rank", "|a?" + good.substr(good.find('?') + 1)},
        {"an entry without a name", "50?" + good.substr(good.find('?') + 1)},
    };
    for (const auto& c : cases) EXPECT_FALSE(FakeBxhGlobal::Parse(c.text)) << c.what;
}

TEST(LeaderboardRanks, ABetterRankNeverDropsBelowOne) {
    // The extremes matter here: subtracting 1 from INT_MIN would overflow, so the floor has to
    // apply without relying on that difference. An ordinary case such as 500 less 600 gives -100
    // and is raised to 1.
    const struct {
        int rank, steps, better;
    } cases[] = {
        {100, 5, 95}, {3, 1, 2}, {2, 1, 1}, {1, 1, 1}, {0, 1, 1}, {-40, 1, 1}, {500, 600, 1}, {INT_MIN, 1, 1}, {INT_MAX, 1, INT_MAX - 1},
    };
    for (const auto& c : cases) EXPECT_EQ(FakeBxhGlobal::RankAbove(c.rank, c.steps), c.better) << c.rank << " less " << c.steps;
}

TEST(LeaderboardRanks, ThePlayersLabelShowsOneForZeroOrLess) {
    // Only the label is raised to 1 here; positive ranks pass through unchanged.
    const struct {
        int rank;
        const char* label;
    } cases[] = {{50000, "#50000"}, {7, "#7"}, {1, "#1"}, {0, "#1"}, {-12, "#1"}, {INT_MIN, "#1"}};
    for (const auto& c : cases) EXPECT_EQ(FakeBxhGlobal::PlayerRankText(c.rank), c.label);
}

TEST_F(LeaderboardTest, AFirstOpeningShowsTheSeedRanksAfterAWaitAndStoresTheNextList) {
    ASSERT_FALSE(Stored());
    Open();
    EXPECT_FLOAT_EQ(content->imgYou->transform()->localScale().x, 1.1f);
    // This step and the 0.1 s one further down land on either side of the wait, at 0.05 s and 0.15
    // s.
    Seconds(0.05);
    EXPECT_FALSE(scroll->isScroll) << "before the 0.1 s wait";
    EXPECT_FALSE(content->imgYou->gameObject()->activeSelf());
    Seconds(0.1);
    ASSERT_TRUE(scroll->isScroll);
    EXPECT_TRUE(content->imgYou->gameObject()->activeSelf());
    EXPECT_EQ(board->sttYou->text, "#50000");
    EXPECT_EQ(board->nameYou->text, "Player");
    EXPECT_EQ(Stt(), 50000) << "until the first scroll ends";
    for (int row = 0; row < FakeBxhGlobal::kRows; ++row) {
        // Row 0 shows #49990 and row 7 shows #49983.
        EXPECT_EQ(RankLabel(row), "#" + std::to_string(kSeedRank - row));
        EXPECT_FALSE(NameLabel(row).empty());
    }

    const std::optional<Entries> next = Stored();
    ASSERT_TRUE(next);
    // The next list starts countRank places better than this one. With a countRank of 500 it would
    // begin at 49490 and end at 49483.
    EXPECT_EQ(kSeedRank - (*next)[0].stt, board->countRank);
    EXPECT_GE(board->countRank, 100);
    EXPECT_LE(board->countRank, 299 * 4);
    for (int row = 0; row < FakeBxhGlobal::kRows; ++row) EXPECT_EQ((*next)[static_cast<std::size_t>(row)].stt, (*next)[0].stt - row);
}

TEST_F(LeaderboardTest, TheScrollRecyclesRowsAndEndsWithThePlayerOnRowTwo) {
    OpenAndShow();
    Seconds(1);
    // A row that leaves the view is reused with a better rank, so the rank at index 0 has moved on
    // from the seed.
    EXPECT_LT(board->dataBxh[0].stt, kSeedRank) << "a row came back on top";
    for (int row = 1; row < FakeBxhGlobal::kRows; ++row) {
        EXPECT_EQ(board->dataBxh[static_cast<std::size_t>(row)].stt, board->dataBxh[0].stt - row) << "each row one better";
        // Recycled rows must keep the spacing, since a gap or an overlap would show as a jump in
        // the scroll.
        EXPECT_NEAR(Row(row).position().y - Row(row - 1).position().y, scroll->outOfBoundsThreshold, 0.01f);
    }
    // During the first showing neither way of moving on is available; both open up once the scroll
    // has ended.
    EXPECT_FALSE(content->btnNext->gameObject()->activeSelf());
    EXPECT_FALSE(scroll->button->enabled());

    Seconds(kFullScroll);
    ASSERT_FALSE(scroll->isScroll);
    // The time is refilled at the end, so the next showing gets a full scroll rather than none.
    EXPECT_FLOAT_EQ(scroll->timeScroll, scroll->timer);
    // The player's saved rank is taken from the row the scroll stopped on.
    EXPECT_EQ("#" + std::to_string(Stt()), RankLabel(2));
    EXPECT_EQ(Stt(), board->dataBxh[2].stt);
    EXPECT_EQ(NameLabel(2), "Player");
    // The extra parentheses keep the commas inside the braces from being read as macro arguments.
    EXPECT_EQ(board->textName[2]->color, (engine::Color{56 / 255.0f, 1, 0, 1}));
    EXPECT_EQ(Row(2).gameObject()->GetComponent<engine::Image>()->sprite, scroll->spriteYou);
    EXPECT_TRUE(content->btnNext->gameObject()->activeSelf());
    EXPECT_TRUE(scroll->button->enabled());
    EXPECT_FALSE(content->imgYou->gameObject()->activeSelf()) << "the marker hides after settling";
    for (const auto& effect : content->particles) EXPECT_TRUE(effect->isPlaying());
    // The rows are snapped back to their starting place, so the next showing begins from the same
    // layout.
    EXPECT_EQ(Row(0).position(), scroll->posNew);
    for (int row = 1; row < FakeBxhGlobal::kRows; ++row)
        EXPECT_NEAR(Row(row).position().y - Row(row - 1).position().y, scroll->outOfBoundsThreshold, 0.01f) << "row " << row;
}

TEST_F(LeaderboardTest, TheNextOpeningStartsBetterAndThePlayerClimbs) {
    ShowToTheEnd();
    const int firstRank = Stt();
    // Copied now, because the second opening writes its own list over the stored one.
    const Entries next = *Stored();
    TapNext();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Stt(), firstRank) << "next after the scroll changes nothing";
    // The highlight on the player's row must be cleared, as the same row objects show bots when
    // the next scroll begins.
    for (const auto& image : board->imgList) EXPECT_EQ(image->sprite, content->iconDefault);
    for (const auto& name : board->textName) EXPECT_EQ(name->color, engine::Color::white());

    ShowToTheEnd();
    EXPECT_EQ(RankLabel(0), "#" + std::to_string(board->dataBxh[0].stt));
    EXPECT_LT(Stt(), firstRank);
    EXPECT_LT(Stt(), next[2].stt) << "the second showing began at the stored list and scrolled on";
    // The new list counts from the ranks this showing opened with, not from those it scrolled to.
    // If it opened at 49490 and countRank is now 300, the stored list starts at 49190.
    EXPECT_EQ(Stored()->at(0).stt, FakeBxhGlobal::RankAbove(next[0].stt, board->countRank));
}

TEST_F(LeaderboardTest, NextDuringTheScrollClimbsAtOnceAndTheTimeLeftCarriesOver) {
    // A full first showing is needed because the next button stays hidden until one has ended.
    ShowToTheEnd();
    TapNext();
    OpenAndShow();
    Seconds(1);
    const int before = Stt();
    ASSERT_TRUE(scroll->isScroll);
    ASSERT_TRUE(content->btnNext->gameObject()->activeSelf()) << "shown since the first showing ended";
    // Goes through the button's own click event, so its wiring to the handler is tested as well.
    scroll->button->onClick.Invoke();
    EXPECT_FALSE(Shown());
    const int climb = before - Stt();
    // Skipping grants countRank plus 50 to 99 places, so a countRank of 300 means a climb of 350
    // to 399. Ranks near 50000 are too far from the floor at 1 to shorten it.
    EXPECT_GE(climb, board->countRank + 50);
    EXPECT_LE(climb, board->countRank + 99);
    EXPECT_TRUE(scroll->isScroll) << "closed mid-scroll";
    const float left = scroll->timeScroll;
    EXPECT_LT(left, kFullScroll - 1);

    Seconds(2);
    EXPECT_FLOAT_EQ(scroll->timeScroll, left) << "a closed panel does not scroll";
    OpenAndShow();
    // Reopening has already used about 0.05 s of the remaining time, so roughly 0.25 s is left
    // after this wait, and the 0.3 s below runs past the end.
    Seconds(left - 0.3f);
    EXPECT_TRUE(scroll->isScroll);
    Seconds(0.3);
    EXPECT_FALSE(scroll->isScroll) << "ended after the time that was left";
    EXPECT_EQ("#" + std::to_string(Stt()), RankLabel(2));
}

TEST_F(LeaderboardTest, ADamagedListIsReplacedByANewOneFromTheRowsRanks) {
    for (const char* damaged : {"garbage", "7|a?6|b?", "x|a?1|b?1|c?1|d?1|e?1|f?1|g?1|h?", ""}) {
        SCOPED_TRACE(damaged);
        PlayerPrefs::SetString("DataRank", damaged);
        // The rows as they stand are what the board falls back on. After the first pass they hold
        // the ranks the previous scroll ended with.
        const Entries before = board->dataBxh;
        OpenAndShow();
        ASSERT_TRUE(scroll->isScroll);
        for (int row = 0; row < FakeBxhGlobal::kRows; ++row)
            EXPECT_EQ(RankLabel(row), "#" + std::to_string(before[static_cast<std::size_t>(row)].stt));
        ASSERT_TRUE(Stored()) << "a readable next list";
        EXPECT_EQ(Stored()->at(0).stt, FakeBxhGlobal::RankAbove(before[0].stt, board->countRank));
        Seconds(kFullScroll);
        // Closes the panel so the next damaged text meets a fresh opening. The scroll is already
        // over, so the tap adds no climb.
        TapNext();
    }
}

TEST_F(LeaderboardTest, RanksNearTheTopStopAtOne) {
    PlayerPrefs::SetString("DataRank", "9|a?8|b?7|c?6|d?5|e?4|f?3|g?2|h?");
    PlayerPrefs::SetInt("DataSttYou", -5);
    OpenAndShow();
    EXPECT_EQ(board->sttYou->text, "#1");
    const std::optional<Entries> next = Stored();
    ASSERT_TRUE(next);
    // At least 100 places are taken off ranks of 9 and less, so every entry lands on the floor and
    // the usual step of one between rows is gone.
    for (const FakeBxhGlobal::DataBxh& entry : *next) EXPECT_EQ(entry.stt, 1);
    Seconds(kFullScroll);
    ASSERT_FALSE(scroll->isScroll);
    for (int row = 0; row < FakeBxhGlobal::kRows; ++row) EXPECT_EQ(RankLabel(row), "#1") << "row " << row;
    // The stored -5 is replaced by the rank of the settled row, which brings the saved value back
    // into range.
    EXPECT_EQ(Stt(), 1);
}

}  // namespace
}  // namespace game::battles_test
