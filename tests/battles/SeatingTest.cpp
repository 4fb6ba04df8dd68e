// The battle map seating the stored list: every contestant's powers, limit, name, slot and scale,
// and the lists that seat fewer than "NumberAi" says or nothing at all.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battles/AiPlayer.h"
#include "battles/Matching.h"
#include "battles/PumpBalloon.h"
#include "economy/DataGacha.h"
#include "engine/core/GameObject.h"
#include "framework/GameManager.h"
#include "gameplay/Player.h"
#include "screens/UiMainLobby.h"
#include "tests/battles/BattleFixture.h"
#include "tests/battles/StoredOpponents.h"

namespace game::battles_test {
namespace {

using engine::PlayerPrefs;

// Loads the battle map from a stored list and reads back who sits where. The list and "NumberAi"
// are set apart, so that a test can make them disagree.
class SeatingTest : public BattleTest {
protected:
    // The gym, then the battle map with `bots` stored bots and "NumberAi" = `numberAi`.
    void EnterBattle(int bots, int numberAi) {
        Boot();
        StoreOpponents(bots);
        // Written after the list and before the map loads, since the seating on load uses both
        // values.
        PlayerPrefs::SetInt("NumberAi", numberAi);
        SwitchTo(&GameManager::LoadLevelRacing, TypeMap::BalloonRacing);
    }
    // Counts active bodies only. An entry can be null, as one test clears a seat's body, so it is
    // checked first.
    static int Seated() {
        int count = 0;
        for (const auto& bot : Controller()->aiPlayerBattles)
            if (bot && bot->gameObject()->activeSelf()) ++count;
        return count;
    }
    // Compares positions exactly, which works because a seated figure stands right on its slot.
    // The first match wins, and -1 means it stands on no slot.
    static int SlotOf(const Human& figure) {
        const auto& seats = Controller()->posHumanBattle;
        for (std::size_t slot = 0; slot < seats.size(); ++slot)
            if (seats[slot] == figure.transform()->position()) return static_cast<int>(slot);
        return -1;
    }
    // Seats the current list again on the loaded map, so a test can change seats or bodies first
    // without a reload resetting them.
    static void SeatAgain() { Matching::SetOpponent(Data(), *Controller()); }
    // Mirrors the seating's rounding: catalogue power over 10000, to the nearest whole number,
    // with halves going to the even one.
    static float PowerBonus(TypeEquipment kind, int id) {
        return std::nearbyint(GameManager::Instance->DataGacha->GetParamItem(kind, id, TypeOption::POWER) / 10000.0f);
    }
};

TEST_F(SeatingTest, AMatchingsListSeatsEveryContestantWithItsRecord) {
    Boot();
    GameManager::Instance->MainLobby()->OnClickBattle();
    ASSERT_TRUE(RunUntil([] { return Map() == TypeMap::BalloonRacing; }, 20 * 60));
    const std::vector<DataOpponent> records = Stored();
    // The last record is the player's own, so the bots are one fewer than the records.
    const int n = static_cast<int>(records.size()) - 1;
    ASSERT_EQ(Seated(), n);
    EXPECT_EQ(PlayerPrefs::GetInt("NumberAi", 0), n);
    BalloonRacingController& battle = *Controller();
    std::set<int> slots;
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        const DataOpponent& record = records[static_cast<std::size_t>(i)];
        AiPlayer& bot = *battle.aiPlayerBattles[static_cast<std::size_t>(i)];
        const PumpBalloon& pump = *PumpBalloon::Of(bot);
        EXPECT_EQ(bot.GetName(), record.nameOpponent);
        EXPECT_EQ(pump.txtNames.front()->text, record.nameOpponent) << "the pump's name label";
        EXPECT_EQ(pump.txtPowers.front()->text, "CP:" + record.powerSizeText);
        EXPECT_FLOAT_EQ(pump.sizeUp, record.powerAir * 10);
        EXPECT_FLOAT_EQ(pump.maxSizeBalloon, record.sizeMaxBalloon);
        // Pet and wing are rounded one by one and then added to the record's own power, which
        // keeps its fraction.
        EXPECT_FLOAT_EQ(pump.powerSize, PowerBonus(TypeEquipment::Pet, record.PetId) +
                                            PowerBonus(TypeEquipment::Wing, record.WingId) + record.powerSize)
            << "the pet's and wing's catalogue power, in whole strokes";
        EXPECT_EQ(bot.GetIdModel(), record.idModel);
        EXPECT_EQ(bot.PetId, record.PetId);
        EXPECT_EQ(bot.idWing, record.WingId);
        EXPECT_EQ(bot.transform()->localScale(), engine::Vector3::one() * 2.0f);
        EXPECT_GE(bot.timePump, 0.1f);
        EXPECT_LE(bot.timePump, 0.3f);
        const int slot = SlotOf(bot);
        ASSERT_GE(slot, 0);
        // The slot ties the two layouts together: the seat in the pump battle also decides the
        // lane in the race.
        EXPECT_EQ(bot.GetPosRacing().pos, battle.posRacing[static_cast<std::size_t>(slot)].pos);
        slots.insert(slot);
    }
    const Player& player = *battle.playerBattle;
    const PumpBalloon& pump = *PumpBalloon::Of(player);
    EXPECT_EQ(pump.txtNames.front()->text, Data().GetDataNameYou());
    EXPECT_FLOAT_EQ(pump.sizeUp, records.back().powerAir * 10);
    EXPECT_FLOAT_EQ(pump.maxSizeBalloon, records.back().sizeMaxBalloon);
    EXPECT_EQ(player.transform()->localScale(), engine::Vector3::one() * 2.0f);
    EXPECT_EQ(SlotOf(player), battle.indexPath);
    slots.insert(battle.indexPath);
    // n + 1 different slots, none below 0 and the highest n, can only be 0 to n with no gaps and
    // no shared seat.
    EXPECT_EQ(static_cast<int>(slots.size()), n + 1) << "every contestant on a slot of its own, 0 to n";
    EXPECT_EQ(*slots.rbegin(), n);
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) names.push_back(records[static_cast<std::size_t>(i)].nameOpponent);
    // The names follow the record order and leave the player out.
    EXPECT_EQ(GameManager::Instance->nameAi, names);
    EXPECT_TRUE(battle.isBattle) << "the pump battle started";
    EXPECT_TRUE(battle.peopleBattle->activeSelf());
}

// The count seated is the smallest of what is asked for, the records, the bodies and the seats
// less the player's one. Each step makes a different one of these the limit.
TEST_F(SeatingTest, FewerRecordsBodiesOrSeatsThanNumberAiSeatWhatThereIsAndWriteThatCountBack) {
    EnterBattle(3, 5);
    EXPECT_EQ(Seated(), 3) << "three records";
    EXPECT_EQ(PlayerPrefs::GetInt("NumberAi", 0), 3);

    StoreOpponents(5);
    BalloonRacingController& battle = *Controller();
    // Three seats less the player's leave room for two bots, although five records are stored.
    battle.posHumanBattle.resize(3);
    SeatAgain();
    EXPECT_EQ(PlayerPrefs::GetInt("NumberAi", 0), 2) << "three seats: the player and two bots";
    EXPECT_LE(battle.indexPath, 2);

    StoreOpponents(5);
    // Seats are plentiful again, so the missing body is the limit now. The added seats share one
    // position, which does no harm as only slots 0 and 1 are used.
    battle.posHumanBattle.resize(6, engine::Vector3{40, 0, 0});
    // Bodies are counted up to the first gap, so those after index 1 stay unused even though they
    // exist.
    battle.aiPlayerBattles[1] = nullptr;
    SeatAgain();
    EXPECT_EQ(PlayerPrefs::GetInt("NumberAi", 0), 1) << "bodies up to the first missing one";
    EXPECT_EQ(battle.indexPath, 0) << "with one bot the player takes slot 0";
    EXPECT_EQ(SlotOf(*battle.aiPlayerBattles[0]), 1);
    EXPECT_EQ(GameManager::Instance->nameAi, (std::vector<std::string>{"Bot0"}));
}

TEST_F(SeatingTest, AnUnreadableRecordEndsTheListThere) {
    Boot();
    StoreOpponents(3);
    const std::string list = PlayerPrefs::GetString("DataOpponent", "");
    // The pieces are views into the list, so that string has to outlive them.
    const std::vector<std::string_view> pieces = DataOpponent::SplitList(list);
    // Three bots and the player make four pieces. The second gets a text where the pet's number
    // belongs, so only the first bot is seated although the third record is still readable.
    const std::string damaged =
        std::string(pieces[0]) + "|{\"PetId\":\"x\"}|" + std::string(pieces[2]) + "|" + std::string(pieces[3]);
    PlayerPrefs::SetString("DataOpponent", damaged);
    SwitchTo(&GameManager::LoadLevelRacing, TypeMap::BalloonRacing);
    EXPECT_EQ(Seated(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("NumberAi", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetString("DataOpponent", ""), damaged) << "the stored list is left as it was";
}

TEST_F(SeatingTest, WithNothingToSeatTheBattleMapReturnsToTheGym) {
    // Each case leaves nobody to seat by another road: unusable list texts, or a good list with a
    // count of 0. A null list keeps the two stored opponents.
    const struct {
        const char* name;
        const char* list;
        int numberAi;
    } lists[] = {{"no list", "null", 3}, {"an empty text", "", 3}, {"garbage", "garbage|garbage", 1}, {"no bots", nullptr, 0}};
    Boot();
    for (const auto& c : lists) {
        SCOPED_TRACE(c.name);
        StoreOpponents(2);
        if (c.list) PlayerPrefs::SetString("DataOpponent", c.list);
        PlayerPrefs::SetInt("NumberAi", c.numberAi);
        // Cleared in each round, so a message from the case before cannot satisfy the check below.
        engine::Debug::Clear();
        SwitchTo(&GameManager::LoadLevelRacing, TypeMap::BalloonRacing);
        // The return to the gym takes some time, so the battle map is still the current one here
        // and can be examined.
        EXPECT_FALSE(Controller()->isBattle) << "no battle without contestants";
        EXPECT_EQ(Seated(), 0);
        // Waits for the loading to finish as well, so that the next round starts from a settled
        // map.
        ASSERT_TRUE(RunUntil([] { return Map() == TypeMap::Lifting && !GameManager::Instance->IsLevelLoading(); }, 10));
        bool logged = false;
        for (const auto& entry : engine::Debug::Entries()) logged |= entry.message.find("no stored opponents") != std::string::npos;
        EXPECT_TRUE(logged);
    }
}

// Five bots and the player use slots 0 to 5, and the player must never get 2 or 5. If the four
// others are equally likely, 60 rounds miss one of them less than once in a million runs.
TEST_F(SeatingTest, ThePlayersSlotAvoidsTwoAndFiveWithFiveBots) {
    EnterBattle(5, 5);
    std::set<int> playerSlots;
    for (int i = 0; i < 60; ++i) {
        StoreOpponents(5);
        SeatAgain();
        playerSlots.insert(Controller()->indexPath);
    }
    EXPECT_EQ(playerSlots, (std::set<int>{0, 1, 3, 4}));
}

TEST(MatchingFormulaTest, PetAndWingBonusesRoundHalvesToEvenAndRoundingKeepsTwoDecimals) {
    // 2.5 goes to 2 and 3.5 to 4, so the sum is 7.25; rounding halves up would give 8.25.
    EXPECT_FLOAT_EQ(Matching::GetPowerSize(25000, 35000, 1.25f), 2 + 4 + 1.25f);
    EXPECT_FLOAT_EQ(Matching::GetPowerSize(5000, 15000, 0), 0 + 2);
    EXPECT_FLOAT_EQ(Matching::GetPowerSize(0, 0, 1.38f), 1.38f);
    // 1.125 and 1.375 are exact in binary, so these are true halves: 112.5 goes down to 112 and
    // 137.5 up to 138, each to the even neighbour.
    EXPECT_FLOAT_EQ(Matching::GetRoundToIndex(1.125f, 2), 1.12f);
    EXPECT_FLOAT_EQ(Matching::GetRoundToIndex(1.375f, 2), 1.38f);
    EXPECT_FLOAT_EQ(Matching::GetRoundToIndex(1.1f * 1.3f, 2), 1.43f);
    EXPECT_FLOAT_EQ(Matching::GetSizeMaxBalloon(0), 370);
    EXPECT_FLOAT_EQ(Matching::GetSizeMaxBalloon(1), 380);
}

}  // namespace
}  // namespace game::battles_test
