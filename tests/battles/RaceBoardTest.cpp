/*
 * Checks how racers are ranked by distance and how the end board turns that ranking into rows,
 * labels and a win or a loss. One test sorts bare entries; the others start a race through the
 * fixture and then write distances into the racers by hand. The order of calls matters there:
 * UpdateDistance carries the distances into the ranking without reordering it, Arrange sorts it,
 * and SetBxh fills the board from the sorted result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battles/BoxPointTarget.h"
#include "battles/MapMove.h"
#include "tests/battles/RaceFixture.h"

namespace game::battles_test {
namespace {

// ---- Ranking ----

TEST(RankSortTest, EqualDistancesKeepTheOrderTheExchangesGive) {
    struct Case {
        std::vector<float> distances;
        std::vector<int> order;  // the entries' first places, in the sorted order
    };
    // The longest distance comes first, but level entries need not keep their places: {100, 100,
    // 50} puts entry 1 before entry 0, while {7, 7, 7} changes nothing. The expected orders pin
    // this down, so a stable sort would fail here.
    for (const Case& c : {Case{{100, 100, 50}, {1, 0, 2}}, Case{{50, 100, 100}, {1, 2, 0}}, Case{{10, 20, 30, 40}, {3, 2, 1, 0}},
                          Case{{7, 7, 7}, {0, 1, 2}}}) {
        std::vector<Bxh> entries;
        // The racer reference stays empty, so the sort has to work from the entry's own values.
        for (float distance : c.distances) entries.push_back({{}, distance, false});
        // Level entries have equal distances, so the distance check cannot tell them apart. The
        // player flag travels with entry 0 and shows where that one went.
        for (std::size_t i = 0; i < entries.size(); ++i) entries[i].isPlayer = i == 0;  // marks entry 0
        std::vector<float> before = c.distances;
        UiRank::Sort(entries);
        for (std::size_t i = 0; i < entries.size(); ++i)
            EXPECT_FLOAT_EQ(entries[i].distance, before[static_cast<std::size_t>(c.order[i])]) << "place " << i;
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].isPlayer) {
                EXPECT_EQ(c.order[i], 0) << "entry 0 ends at place " << i;
            }
    }
}

// Gives the board tests known distances, either by finishing a race at chosen values or by holding
// a running race still.
class RaceBoardTest : public RaceTest {
protected:
    // The race with `rivals` bots at the given distances, the player at `own`; then the stop.
    void FinishAt(float own, const std::vector<float>& rivals) {
        // One bot is seated per rival distance, so index i below reaches a seated racer, and
        // rivals[i] belongs to the bot named "Bot" plus i.
        StartRace(static_cast<int>(rivals.size()));
        Controller()->characterRacing->distance = own;
        // The number decides the rank and the string is the text for the board, so both have to be
        // set together.
        Controller()->characterRacing->distanceString = Label(own);
        for (std::size_t i = 0; i < rivals.size(); ++i) {
            Controller()->aiRacing[i]->distance = rivals[i];
            Controller()->aiRacing[i]->distanceString = Label(rivals[i]);
        }
        Rank().UpdateDistance();
        Rank().Arrange();
        Board().SetBxh();
    }
    // Nothing moves or meets a box any more, so that only the test sets the distances.
    static void Hold() {
        // The map, the boxes and the balloons are each stopped. A box that stayed active could
        // still overwrite a distance set by the test.
        Controller()->MapMove->isMove = false;
        for (const auto& box : Controller()->MapMove->boxPointTargets) box->gameObject()->SetActive(false);
        Own().isMove = false;
        for (const auto& balloon : Controller()->balloonAi) balloon->isMove = false;
    }
    // The cast drops the fraction, so 200.0 becomes "200m", the form the board rows are compared
    // with.
    static std::string Label(float distance) { return std::to_string(static_cast<int>(distance)) + "m"; }
    static bool RowShown(std::size_t row) { return Board().images[row]->gameObject()->activeSelf(); }
    static std::string RowName(std::size_t row) { return Board().txtName[row]->text; }
    static std::string RowDistance(std::size_t row) { return Board().txtDistance[row]->text; }
};

TEST_F(RaceBoardTest, TheRankingFollowsTheDistancesEveryFifthOfASecond) {
    StartRace(2);
    Hold();
    Controller()->aiRacing[1]->distance = 300;
    Rank().UpdateDistance();
    EXPECT_EQ(Order().front(), "you") << "until the next sort";
    // Longer than the fifth of a second between two sorts, so at least one sort falls within it.
    Seconds(0.25);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Bot1", "Bot0", "you"})) << "the exchanges move the level pair too";
    EXPECT_EQ(Rank().nameList[0]->text, "Bot1");
}

// The limit is the hindmost racer's box index minus five. With indexes 12, 9 and 8 the hindmost is
// at 8, and 8 - 5 = 3, so boxes 0 to 2 go off and box 3 stays on.
TEST_F(RaceBoardTest, OnlyTheFiveBoxesBehindTheHindmostRacersLastBoxStayOn) {
    StartRace(2);
    const std::vector<engine::Ref<BoxPointTarget>>& boxes = Controller()->MapMove->boxPointTargets;
    for (const auto& box : boxes) box->gameObject()->SetActive(true);
    for (CharacterRacing* figure : {Controller()->characterRacing.get(), Controller()->aiRacing[0].get(), Controller()->aiRacing[1].get()})
        figure->index = 5;
    // All three racers are at box 5, so it makes no difference which one ranks last: 5 - 5 = 0
    // leaves no box to switch off.
    Rank().Arrange();
    EXPECT_TRUE(boxes[0]->gameObject()->activeSelf()) << "at box 5 none is switched off";
    Controller()->aiRacing[0]->index = 9;
    // The distances match the indexes at 50 m a box (9 gives 450), so ranking by distance and
    // comparing indexes both name the same hindmost racer.
    Controller()->aiRacing[0]->distance = 450;
    Controller()->aiRacing[1]->index = 8;
    Controller()->aiRacing[1]->distance = 400;
    Controller()->characterRacing->index = 12;
    Controller()->characterRacing->distance = 600;
    Rank().UpdateDistance();
    Rank().Arrange();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(boxes[static_cast<std::size_t>(i)]->gameObject()->activeSelf()) << i;
    EXPECT_TRUE(boxes[3]->gameObject()->activeSelf());
}

// ---- The board ----

struct BoardCase {
    // Becomes the suffix of the generated test's name, so it must be unique and hold no spaces.
    std::string name;
    float own;
    std::vector<float> rivals;
    bool firstBattle;
    bool win;
    std::size_t playerRow;    // the row that shows the player's name
    // The label on the player's row. When the first battle moves the player up, this is the
    // distance that was already on that row, not the player's own.
    std::string playerDistance;
    std::vector<bool> shown;  // rows 0 to 3
};

class RaceBoardRuleTest : public RaceBoardTest, public testing::WithParamInterface<BoardCase> {};

TEST_P(RaceBoardRuleTest, WinsFirstOfTwoOrOnThePodiumAndTheFirstBattleMovesThePlayerToThird) {
    const BoardCase& c = GetParam();
    // Has to come before the race is finished, because SetBxh decides then whether the player is
    // moved to third.
    if (c.firstBattle) OpenFirstBattle();
    FinishAt(c.own, c.rivals);
    EXPECT_EQ(Board().IsInTop(), c.win);
    EXPECT_EQ(RowName(c.playerRow), "Player");
    EXPECT_EQ(RowDistance(c.playerRow), c.playerDistance);
    // The first bar sprite marks the player's row, so it has to follow the player when the row
    // changes.
    EXPECT_EQ(Board().images[c.playerRow]->sprite.name, Board().bar[0].name);
    for (std::size_t row = 0; row < c.shown.size(); ++row) EXPECT_EQ(RowShown(row), c.shown[row]) << "row " << row;
    EXPECT_FALSE(Board().isWin) << "the rig holds for one board";
}

// With two racers only first place wins; with more, the first three do, so the last of three still
// wins. The board has four rows: the last of six appears on row 3 with its own 50m. In the first
// battle that player takes row 2 instead, where the sorted distances 600, 500, 400 leave "400m".
INSTANTIATE_TEST_SUITE_P(
    Rules, RaceBoardRuleTest,
    testing::Values(BoardCase{"TwoFirstWins", 200, {100}, false, true, 0, "200m", {true, true, false, false}},
                    BoardCase{"TwoSecondLoses", 100, {200}, false, false, 1, "100m", {true, true, false, false}},
                    BoardCase{"TwoSecondLosesInTheFirstBattle", 100, {200}, true, false, 1, "100m", {true, true, false, false}},
                    BoardCase{"ThreeLastWins", 100, {200, 300}, false, true, 2, "100m", {true, true, true, false}},
                    BoardCase{"FourLastLosesOnItsOwnRow", 100, {200, 300, 400}, false, false, 3, "100m", {true, true, true, true}},
                    BoardCase{"SixLastLosesOnItsOwnRow", 50, {200, 300, 400, 500, 600}, false, false, 3, "50m", {true, true, true, true}},
                    BoardCase{"FourLastInTheFirstBattleTakesThird", 100, {200, 300, 400}, true, true, 2, "200m", {true, true, true, false}},
                    BoardCase{"SixLastInTheFirstBattleTakesThird", 50, {200, 300, 400, 500, 600}, true, true, 2, "400m",
                              {true, true, true, false}}),
    [](const testing::TestParamInfo<BoardCase>& info) { return info.param.name; });

// The ranking is 400, 300, 200, 100 with the player last. The names of the last two places are
// exchanged while the distances stay, so Bot0, which flew 200, is listed fourth with "100m".
TEST_F(RaceBoardTest, TheFirstBattlesThirdGoesDownToThePlayersPlace) {
    OpenFirstBattle();
    FinishAt(100, {200, 300, 400});
    EXPECT_EQ(Board().dataRacings[3].name, "Bot0");
    EXPECT_EQ(Board().dataRacings[3].distance, "100m");
    EXPECT_FALSE(Board().dataRacings[3].isPlayer);
    EXPECT_EQ(Board().txtName[3]->text, "Bot0");
}

TEST_F(RaceBoardTest, ABurstRacerIsRankedByTheDistanceItHadReached) {
    StartRace(2);
    Controller()->aiRacing[0]->distance = 300;
    // Records the 300 before the burst. The second update below must leave it in place, or Bot0
    // would fall behind the player's 200.
    Rank().UpdateDistance();
    Rival(0).Explosion();
    Controller()->characterRacing->distance = 200;
    Rank().UpdateDistance();
    Rank().Arrange();
    EXPECT_EQ(Order(), (std::vector<std::string>{"Bot0", "you", "Bot1"}));
}

}  // namespace
}  // namespace game::battles_test
