// The matching screen on the game's own scenes: the bots it draws and stores, the fake search with
// its arrivals, labels and countdown, and leaving the matching map while the search runs.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battles/AiMove.h"
#include "battles/CharacterMove.h"
#include "battles/Matching.h"
#include "battles/UiPeople.h"
#include "economy/DataUpgrade.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Text.h"
#include "gameplay/DataMuscleUp.h"
#include "screens/UiMainLobby.h"
#include "tests/battles/BattleFixture.h"

namespace game::battles_test {
namespace {

using engine::PlayerPrefs;

class MatchingTest : public BattleTest {
protected:
    // A new drawing on the matching map: the screen shown again.
    void Redraw() {
        // Hiding comes first because the drawing is made when the screen is shown, and it has to
        // go from hidden to shown each time.
        GameManager::Screens()->OpenFakeMatching(false);
        GameManager::Screens()->OpenFakeMatching(true);
    }
    static const DataUpgrade& Upgrades() { return *GameManager::Instance->DataUpgrade; }
    static const DataMuscleUp& Weights() { return *GameManager::Instance->DataMuscleUp; }
    // Rounds to two decimals, for instance 1.234 to 123.4, then 123, then 1.23. Expected values
    // must go through it before they are compared with stored ones.
    static float Round2(float value) { return std::nearbyint(value * 100) / 100; }
    // A missing label gives a text of its own, so a comparison fails with a readable message
    // instead of reading through an empty reference.
    static std::string Label(const engine::Ref<engine::Text>& text) { return text ? text->text : "<none>"; }
    static bool Shown(const engine::Ref<engine::Text>& text) { return text && text->gameObject()->activeInHierarchy(); }
    static int CardsShown() {
        return static_cast<int>(std::ranges::count_if(View().uiPeoples, [](const auto& card) { return card->gameObject()->activeSelf(); }));
    }
};

// Each case sets the player's upgrades, draws forty times and checks every record against the
// windows in the table. The values seen are also collected, because some rules, such as the range
// of bot counts, only show over many draws.
TEST_F(MatchingTest, TheDrawStaysInItsWindowsOfPowerLimitAndWeightAndStoresThePlayerLast) {
    Boot();
    SwitchTo(&GameManager::LoadLevelMatching, TypeMap::Matching);
    const std::vector<float>& air = Upgrades().GetXAir().value;
    const int airLevels = Upgrades().GetCountXAir();
    const int sizeLevels = Upgrades().GetCountMaxSizeBalloon();
    struct Case {
        const char* name;
        int air, size, weight;
        int airCentre, sizeCentre, firstWeight, lastWeight;
    };
    // The centres are table indices, one above the stored upgrade: air 4 gives 5 and size 5 gives
    // 6. At the top they stop at the count minus 2, so that centre + 1 is still a valid index. The
    // weight window is two rows to either side, 18 to 22 for weight 20, and is cut off at both
    // ends of the table.
    const std::vector<Case> cases = {
        {"a new player", 0, 0, 0, 1, 1, 0, 3},
        {"some upgrades", 4, 5, 20, 5, 6, 18, 22},
        {"the top levels", airLevels, sizeLevels - 1, 52, airLevels - 2, sizeLevels - 2, 48, 52},
        {"the weight just below the top window", 10, 2, 50, 11, 3, 48, 52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The upgrades are stored before the first Redraw, since the windows of a drawing follow
        // from them.
        Data().SetDataUpgrade("Air", c.air);
        Data().SetDataUpgrade("MaxSizeBalloon", c.size);
        Data().SetDataIdItemWeightUse(c.weight);
        std::set<int> counts;
        std::set<float> botAirs;
        std::set<float> botLimits;
        // The checks after the loop want the counts 3, 4 and 5 and the air level above the centre
        // to have been seen. Far fewer draws could miss one of them by chance.
        for (int draw = 0; draw < 40; ++draw) {
            Redraw();
            const int n = PlayerPrefs::GetInt("NumberAi", 0);
            counts.insert(n);
            const std::vector<DataOpponent> records = Stored();
            // The bots fill records 0 to n - 1 and the player is record n. This has to hold before
            // the records are indexed below, hence an ASSERT.
            ASSERT_EQ(static_cast<int>(records.size()), n + 1);
            EXPECT_EQ(View().GetNumber(), n);
            EXPECT_EQ(GameManager::Instance->skins.size(), static_cast<std::size_t>(n)) << "a body and balloon skin per bot";

            const DataOpponent& player = records.back();
            // The player's own power is one entry below the stored level: level 4 reads entry 3.
            // Level 0 has nothing below it and reads entry 0, the same as level 1.
            EXPECT_FLOAT_EQ(player.powerAir, Round2(air[static_cast<std::size_t>(std::max(c.air - 1, 0))]));
            // A step of the limit is 10. Centre 1 gives 10 + 37 * 10 = 380, and centre 6 gives 10
            // + 42 * 10 = 430.
            EXPECT_FLOAT_EQ(player.sizeMaxBalloon, 10 + (c.sizeCentre + 36) * 10.0f);
            EXPECT_EQ(player.powerSizeText, Weights().GetItemWeight(c.weight).numberMuscleUp);
            // The product is taken with the power that was already rounded and is then rounded
            // again. Multiplying by the raw table value could differ in the last digit.
            EXPECT_FLOAT_EQ(player.powerSize, Round2(Weights().GetItemWeight(c.weight).sizeBalloon * player.powerAir));

            std::set<std::string> names;
            for (int i = 0; i < n; ++i) {
                const DataOpponent& bot = records[static_cast<std::size_t>(i)];
                names.insert(bot.nameOpponent);
                EXPECT_FALSE(bot.nameOpponent.empty());
                EXPECT_LE(bot.nameOpponent.size(), 7u) << bot.nameOpponent;
                // Card 0 is the player's, so bot i is on card i + 1.
                EXPECT_EQ(View().Card(i + 1)->name, bot.nameOpponent);
                botAirs.insert(bot.powerAir);
                botLimits.insert(bot.sizeMaxBalloon);
                EXPECT_LT(bot.sizeMaxBalloon, player.sizeMaxBalloon) << "a bot's limit is a step or more below the player's";
                bool inWindow = false;
                // The bot's weight row is not stored, so it is searched for. One row of the window
                // has to explain both the number shown and the power, which is that row's size
                // times the bot's own air.
                for (int j = c.firstWeight; j <= c.lastWeight; ++j) {
                    const DataMuscleUp::ItemWeight& weight = Weights().GetItemWeight(j);
                    inWindow |= bot.powerSizeText == weight.numberMuscleUp &&
                                std::abs(bot.powerSize - Round2(weight.sizeBalloon * bot.powerAir)) < 1e-4f;
                }
                EXPECT_TRUE(inWindow) << bot.nameOpponent << " holds " << bot.powerSizeText;
                EXPECT_TRUE(bot.idModel >= 0 && bot.idModel < 4);
                EXPECT_TRUE(bot.idModel == 1 || bot.valueBlend == 0) << "only model 1 has a blend value";
            }
            EXPECT_EQ(static_cast<int>(names.size()), n) << "no two bots of a drawing share a name";
        }
        EXPECT_EQ(counts, (std::set<int>{3, 4, 5}));
        std::set<float> allowedAirs;
        for (int g = c.airCentre - 1; g <= c.airCentre + 1; ++g) allowedAirs.insert(air[static_cast<std::size_t>(g)]);
        // std::ranges::includes needs both ranges sorted, which std::set provides.
        EXPECT_TRUE(std::ranges::includes(allowedAirs, botAirs)) << "bots draw the levels around the centre";
        EXPECT_TRUE(botAirs.contains(air[static_cast<std::size_t>(c.airCentre + 1)])) << "the level above comes up now and then";
        std::set<float> allowedLimits;
        // The bots' limits run from 370 up to one step below the player's. With centre 6 that is
        // 370 to 420 against 430, and with centre 1 only 370 is left.
        for (int k = 0; k < c.sizeCentre; ++k) allowedLimits.insert(10 + (k + 36) * 10.0f);
        EXPECT_TRUE(std::ranges::includes(allowedLimits, botLimits));
        if (c.sizeCentre == 1) {
            EXPECT_EQ(botLimits, (std::set<float>{370})) << "every bot at 370, the player at 380";
        }
    }
}

TEST_F(MatchingTest, TheBotsWeightWindowFollowsThePlayersWeightAndStopsAtTheTopRows) {
    // Ids 0 and 2 share rows 0 to 3, id 3 has the first full window of 1 to 5, and from 50 on the
    // window stays at 48 to 52, even for an id as far out as 400.
    const struct {
        int idUse, first, last;
    } windows[] = {{0, 0, 3}, {2, 0, 3}, {3, 1, 5}, {30, 28, 32}, {50, 48, 52}, {51, 48, 52}, {52, 48, 52}, {400, 48, 52}};
    for (const auto& window : windows) {
        std::set<int> drawn;
        // A window has at most five rows, so 200 draws should bring up each of them. The first and
        // last values give the edges, and the number of distinct values shows that no row between
        // them is left out.
        for (int i = 0; i < 200; ++i) drawn.insert(UiMatching::GetIndexOpponent(window.idUse));
        EXPECT_EQ(*drawn.begin(), window.first) << window.idUse;
        EXPECT_EQ(*drawn.rbegin(), window.last) << window.idUse;
        EXPECT_EQ(static_cast<int>(drawn.size()), window.last - window.first + 1) << window.idUse;
    }
}

TEST_F(MatchingTest, TheSearchBringsTheBotsInOneByOneThenCountsDownAndLoadsTheBattleMap) {
    Boot();
    GameManager::Instance->MainLobby()->OnClickBattle();
    ASSERT_TRUE(RunUntil([] { return Map() == TypeMap::Matching && SearchShown(); }));
    const int n = View().GetNumber();
    // The player counts as arrived from the start, so with four bots the label begins at 1/5.
    EXPECT_EQ(Label(View().txtNumberPlayer), "1/" + std::to_string(n + 1));
    EXPECT_TRUE(Shown(View().txtWaiting));
    EXPECT_FALSE(Shown(View().txtStart));
    EXPECT_EQ(CardsShown(), 1) << "only the player's card";
    EXPECT_EQ(View().Card(0)->txtName->text, Data().GetDataNameYou());
    EXPECT_EQ(Controller()->characterMove->txtCp->text, "CP:" + View().Card(0)->power) << "the player's figure shows its CP";

    std::vector<double> arrivals;
    std::set<std::string> dots;
    double t = 0;
    // The slowest search allowed below takes 1.5 + 4 * 2.5 = 11.5 s for five bots. The bound of 20
    // s turns a stuck search into a failed check instead of an endless loop.
    while (View().indexAi < n && t < 20) {
        Frames(1);
        t += kFrame;
        dots.insert(Label(View().txtWaiting));
        // True once per arrival, because the push that follows brings the list level with indexAi
        // again.
        if (View().indexAi > static_cast<int>(arrivals.size())) {
            arrivals.push_back(t);
            EXPECT_EQ(CardsShown(), View().indexAi + 1);
            EXPECT_EQ(Label(View().txtNumberPlayer), std::to_string(View().indexAi + 1) + "/" + std::to_string(n + 1));
            // Walkers and skins are indexed from 0, while indexAi has already moved on and card 0
            // is the player's. The first arrival is therefore walker 0, skin 0 and card 1.
            AiMove& walker = *Controller()->aiMoves[arrivals.size() - 1];
            EXPECT_TRUE(walker.gameObject()->activeSelf());
            EXPECT_EQ(walker.GetName(), View().Card(View().indexAi)->name);
            EXPECT_EQ(walker.skinnedMesh->GetShownTexture("_BaseMap"), GameManager::Instance->skins[arrivals.size() - 1].skin);
            EXPECT_EQ(walker.txtCp->text, "CP:" + View().Card(View().indexAi)->power);
        }
    }
    ASSERT_EQ(static_cast<int>(arrivals.size()), n);
    // The first bot comes after 0.5 to 1.5 s and each later one 1 to 2.5 s after the one before.
    // The slack of a frame or two is there because arrivals are only seen at whole frames.
    EXPECT_GE(arrivals[0], 0.5 - kFrame);
    EXPECT_LE(arrivals[0], 1.5 + 2 * kFrame);
    for (std::size_t i = 1; i < arrivals.size(); ++i) {
        EXPECT_GE(arrivals[i] - arrivals[i - 1], 1.0 - kFrame);
        EXPECT_LE(arrivals[i] - arrivals[i - 1], 2.5 + 2 * kFrame);
    }
    EXPECT_TRUE(dots.contains("Waiting other players .")) << "the dots step once a second";
    EXPECT_FALSE(Shown(View().txtNumberPlayer));
    EXPECT_FALSE(Shown(View().txtWaiting));
    EXPECT_TRUE(Shown(View().txtStart));
    // Label reads the text whether or not the object is shown, so the final count can be checked
    // on the hidden label.
    EXPECT_EQ(Label(View().txtNumberPlayer), std::to_string(n + 1) + "/" + std::to_string(n + 1));

    // Leaves 0.2 s of the countdown, which the label shows as 0 while the matching map is still
    // up.
    Seconds(3.0);
    EXPECT_EQ(Label(View().txtStart), "Starting in 0");
    EXPECT_EQ(Map(), TypeMap::Matching) << "the countdown runs 3.2 s";
    ASSERT_TRUE(RunUntil([] { return Map() == TypeMap::BalloonRacing; }, 60));
    EXPECT_FALSE(SearchShown());
    EXPECT_TRUE(GameManager::Instance->MainLobby()->btnPush->gameObject()->activeSelf());
}

// The gates of the matching map load the gym or a new matching while the search may run.
class LeaveMidSearchTest : public MatchingTest {
protected:
    // Leaves through the loader given, then expects the next matching to start over and run
    // through to the battle. The gym route has a stay in the gym and a new click on battle in
    // between, while the other route is already on the new matching map.
    void LeaveMidSearch(void (GameManager::*leave)(), TypeMap to) {
        Boot();
        GameManager::Instance->MainLobby()->OnClickBattle();
        // Waits for at least one arrival, so the later check that indexAi is 0 shows a real reset
        // and not a search that had yet to begin.
        ASSERT_TRUE(RunUntil([] { return Map() == TypeMap::Matching && View().indexAi >= 1; }));
        // The stored drawing serves as a fingerprint: it has to stay the same in the gym and
        // differ after the next matching opens.
        const std::string before = PlayerPrefs::GetString("DataOpponent", "");
        SwitchTo(leave, to);
        if (to == TypeMap::Lifting) {
            EXPECT_FALSE(SearchShown());
            // Gives a search that had outlived its map time to go on, which would show as a change
            // of map or a rewritten drawing.
            Seconds(12);
            EXPECT_EQ(Map(), TypeMap::Lifting) << "no battle map from the gym";
            EXPECT_EQ(PlayerPrefs::GetString("DataOpponent", ""), before);
            GameManager::Instance->MainLobby()->OnClickBattle();
            ASSERT_TRUE(RunUntil([] { return Map() == TypeMap::Matching; }));
        }
        EXPECT_TRUE(SearchShown()) << "the next matching draws again";
        EXPECT_NE(PlayerPrefs::GetString("DataOpponent", ""), before);
        EXPECT_EQ(View().indexAi, 0);
        EXPECT_TRUE(View().isUpdate);
        EXPECT_EQ(Label(View().txtNumberPlayer), "1/" + std::to_string(View().GetNumber() + 1));
        ASSERT_TRUE(RunUntil([] { return Map() == TypeMap::BalloonRacing; }, 20 * 60)) << "and goes on to the battle";
        // After the interrupted search the stored records still match the screen's count, one per
        // bot and one for the player.
        EXPECT_EQ(static_cast<int>(Stored().size()), View().GetNumber() + 1);
    }
};

TEST_F(LeaveMidSearchTest, ThroughTheGymGate) { LeaveMidSearch(&GameManager::LoadSceneLifting, TypeMap::Lifting); }

TEST_F(LeaveMidSearchTest, ThroughTheBattleGate) { LeaveMidSearch(&GameManager::LoadLevelMatching, TypeMap::Matching); }

}  // namespace
}  // namespace game::battles_test
