// The lucky wheel on the game's own master scene: the turn of each spin and the slot it pays,
// the free-spin clock and its label, the daily advert spins, the spin lock, a reward after the
// wheel closed, cosmetic prizes and the prize of a spin cut short by a kill.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "economy/DataLuckyWheel.h"
#include "economy/LuckyWheel.h"
#include "economy/RewardLuckyWheel.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/PlayerDataManager.h"
#include "screens/PopupRewardEndGame.h"
#include "tests/economy/RewardsFixture.h"

namespace game::economy_test {
namespace {

using engine::PlayerPrefs;

// The tests call Boot() themselves, then change the prize table if they need to, and only then
// call Open(). Preferences that matter for the opening have to be stored before it.
class LuckyWheelTest : public RewardsTest {
protected:
    LuckyWheel& Open() {
        Screens().OpenLuckyWheel();
        Frames(1);
        return *Screens().LuckyWheel;
    }
    // The angle comes back without its whole turns, so it is compared with Wrapped() values and
    // not with the raw end angle.
    static float Angle(const LuckyWheel& wheel) { return wheel.wheel->localEulerAngles().z; }
    static bool Usable(const engine::Ref<engine::Button>& button) { return button->interactable; }
    // Every slot pays `prize`, whichever is drawn.
    static void EverySlot(const DataRewardLuckyWheel& prize) {
        // The table is copied, changed and put in place of the loaded one. This needs a booted
        // game, and has to come before Open() so that the wheel shows the same prizes it pays.
        auto table = std::make_shared<DataLuckyWheel>(*PlayerDataManager::Instance->DataLuckyWheel);
        table->ListDataRewrds.assign(DataLuckyWheel::kSlots, prize);
        PlayerDataManager::Instance->DataLuckyWheel = table;
    }
    // fmod keeps the sign of its input, hence the second step: -1485 gives -45, then 315, and 315
    // stays. A positive 400 gives 40, then 400, then 40 again.
    static float Wrapped(float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f); }
    // An angle as the shorter way round: -180 to 180.
    static float Signed(float degrees) {
        // Without this a small backward move across zero would look like a large forward one: 350
        // becomes -10.
        const float wrapped = Wrapped(degrees);
        return wrapped > 180.0f ? wrapped - 360.0f : wrapped;
    }
};

TEST_F(LuckyWheelTest, EachSlotEndsFiveTurnsBackUnderThePointer) {
    // Eight slots share the circle at 45 degrees each, and the five turns back are 1800 degrees.
    // Slot 7 ends at 315 - 1800 = -1485.
    for (int slot = 0; slot < DataLuckyWheel::kSlots; ++slot) EXPECT_FLOAT_EQ(LuckyWheel::EndAngle(slot), 45.0f * slot - 1800.0f);
    EXPECT_FLOAT_EQ(LuckyWheel::EndAngle(7), -1485.0f);

    Boot();
    LuckyWheel& wheel = Open();
    const DataLuckyWheel& table = *PlayerDataManager::Instance->DataLuckyWheel;
    std::set<int> drawn;
    for (int spin = 0; spin < 12; ++spin) {
        const float start = Angle(wheel);
        const int gold = Gold();
        // Called directly and not through the button, so the half-hour wait does not stand in the
        // way of twelve spins in a row.
        wheel.StartRotateWheel(true);
        // The slot is drawn as the spin starts, so everything the turn should do can be worked out
        // before it runs.
        const int slot = wheel.slotWheel;
        SCOPED_TRACE("spin " + std::to_string(spin) + ", slot " + std::to_string(slot));
        drawn.insert(slot);
        // The stored target lies one more turn back than EndAngle(): -1800 - 360 = -2160.
        EXPECT_FLOAT_EQ(wheel.angleTarget.z, 45.0f * slot - 2160.0f);
        // The start is the resting angle of the last slot, 0 to 315. The shortest turn is from 0
        // to slot 7, -1485 degrees, and the longest from 315 to slot 0, -2115, so both limits
        // below hold for every pair.
        const float turn = LuckyWheel::EndAngle(slot) - start;
        EXPECT_LT(turn, -1440.0f) << "over four whole turns";
        EXPECT_GT(turn, -2160.0f) << "under six";
        // The in-out cubic turn starts slowly, backwards.
        Seconds(0.2);
        // Taken the shorter way round, because a wheel that starts at 0 and turns back a little
        // reads just under 360.
        const float moved = Signed(Angle(wheel) - start);
        EXPECT_LT(moved, 0.0f);
        EXPECT_GT(moved, -10.0f);
        // The rest of the turn and a little more, so the wheel has stopped and the prize is paid.
        Seconds(LuckyWheel::TIME_ROTATE - 0.2 + 0.1);
        EXPECT_FALSE(wheel.IsSpinning());
        EXPECT_NEAR(Angle(wheel), Wrapped(45.0f * slot), 0.01f);
        EXPECT_EQ(wheel.SlotUnderPointer(), slot) << "the slot paid is the one under the pointer";
        const DataRewardLuckyWheel& prize = table.ListDataRewrds[static_cast<std::size_t>(slot)];
        // Only gold can be checked by amount here, since what a cosmetic pays depends on whether
        // it is already owned.
        if (prize.Type == TypeGift::GOLD) {
            EXPECT_EQ(Gold() - gold, prize.Amount);
        }
        Screens().PopupRewardEndGame->OnBackPressed();  // a cosmetic's notice
    }
    EXPECT_GE(drawn.size(), 4u) << "the seed draws several slots";
    // Spins started as free ones are counted here too, so all twelve appear.
    EXPECT_EQ(PlayerPrefs::GetInt("NumberWatchVideoSpin", 0), 12);
}

TEST_F(LuckyWheelTest, TheFreeSpinClockCountsDownFromTheStoredTime) {
    struct Case {
        const char* name;
        std::string stored;  // "TimeSpinFreeWheel"
        bool usable;
        std::string label;
    };
    // Marks the first free spin as taken, so the stored time alone decides whether the button can
    // be used.
    PlayerPrefs::SetInt("FreeSpin", 0);
    Boot();
    // The wait is 1800 seconds. A minute ago leaves 1740, shown as 29M 00S, and 1799 seconds ago
    // leaves one. An hour ahead would leave 5400, but the wait is held to the full 30 minutes.
    // Text that cannot be read counts as no wait.
    const std::vector<Case> cases = {
        {"a minute ago", TimeText(-60), false, "29M 00S"},
        {"one second short", TimeText(-1799), false, "00M 01S"},
        {"half an hour ago", TimeText(-1800), true, ""},
        {"an hour ahead: the clock was set back", TimeText(3600), false, "30M 00S"},
        {"unreadable", "soon", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored time is read when the wheel opens, so it has to be closed before each case.
        Screens().LuckyWheel->OnBackPressed();
        PlayerPrefs::SetString("TimeSpinFreeWheel", c.stored);
        LuckyWheel& wheel = Open();
        EXPECT_EQ(Usable(wheel.btnFreeSpin), c.usable);
        EXPECT_EQ(wheel.objClockFreeSpin->activeSelf(), !c.usable);
        EXPECT_EQ(wheel.isCoutdown, !c.usable);
        if (!c.usable) {
            EXPECT_EQ(wheel.txtClockFreeSpin->text, c.label);
        }
    }
    // Opening the wheel does not overwrite a time it cannot read.
    EXPECT_EQ(PlayerPrefs::GetString("TimeSpinFreeWheel", ""), "soon");

    // A time set ahead was stored again as the opening's time, so the wait counts from then.
    Screens().LuckyWheel->OnBackPressed();
    // Two seconds ago leaves 1798 seconds, which is 29M 58S.
    PlayerPrefs::SetString("TimeSpinFreeWheel", TimeText(-2));
    LuckyWheel& wheel = Open();
    EXPECT_EQ(wheel.txtClockFreeSpin->text, "29M 58S");
    Seconds(1.0);
    EXPECT_EQ(wheel.txtClockFreeSpin->text, "29M 57S");
    // Cuts the remaining wait to one second, so the end of the countdown can be seen without
    // running half an hour.
    wheel.totalTimeReset = 1;
    Seconds(1.0);
    EXPECT_TRUE(Usable(wheel.btnFreeSpin)) << "the wait ran out while open";
    EXPECT_FALSE(wheel.objClockFreeSpin->activeSelf());
}

TEST_F(LuckyWheelTest, AFreeSpinStartsTheHalfHourAndAdvertSpinsResetOnANewDay) {
    PlayerPrefs::SetInt("NumberWatchDailyVideo", 0);
    // A full day back always falls on an earlier date, whatever time of day the test runs.
    PlayerPrefs::SetString("TimeLoginSpinVideo", TimeText(-24 * 3600));
    Boot();
    LuckyWheel& wheel = Open();
    const int daily = PlayerDataManager::Instance->DataLuckyWheel->NumberSpinDaily;
    ASSERT_GT(daily, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("NumberWatchDailyVideo", -1), daily) << "yesterday's count gave way to today's";
    EXPECT_EQ(wheel.txtNumberDaily->text, std::to_string(daily));
    EXPECT_TRUE(Usable(wheel.btnFreeSpin)) << "the first free spin";

    wheel.btnFreeSpin->onClick.Invoke();
    EXPECT_FALSE(Usable(wheel.btnFreeSpin));
    EXPECT_FALSE(Usable(wheel.btnVideoSpin)) << "a spin locks both buttons";
    // Read with 1 as the default, so a key that was never written would fail the check.
    EXPECT_EQ(PlayerPrefs::GetInt("FreeSpin", 1), 0);
    Seconds(LuckyWheel::TIME_ROTATE + 0.1);
    Screens().PopupRewardEndGame->OnBackPressed();
    EXPECT_FALSE(Usable(wheel.btnFreeSpin));
    // Only the start of the label is compared. The clock began with the spin, so the turn has
    // already used some seconds, and any value from 29M 50S to 29M 59S will do.
    EXPECT_EQ(wheel.txtClockFreeSpin->text.rfind("29M 5", 0), 0u) << wheel.txtClockFreeSpin->text;
    EXPECT_TRUE(Usable(wheel.btnVideoSpin));

    // The day's spins used up: the advert button waits for the next day's first opening.
    PlayerPrefs::SetInt("NumberWatchDailyVideo", 0);
    wheel.OnBackPressed();
    // Opening again on the same day must not refill the count. Once the stored date is set back a
    // day, the next opening does.
    Open();
    EXPECT_FALSE(Usable(wheel.btnVideoSpin));
    EXPECT_EQ(wheel.txtNumberDaily->text, "0");
    PlayerPrefs::SetString("TimeLoginSpinVideo", TimeText(-24 * 3600));
    wheel.OnBackPressed();
    Open();
    EXPECT_TRUE(Usable(wheel.btnVideoSpin));
}

TEST_F(LuckyWheelTest, ASpinInProgressRefusesAnotherAndAnAdvertPaidMeanwhileSpinsAfterIt) {
    Boot();
    // With 100 gold on every slot, the wallet shows how many spins have paid.
    EverySlot({TypeGift::GOLD, 0, 100, 0});
    LuckyWheel& wheel = Open();
    wheel.btnVideoSpin->onClick.Invoke();
    Seconds(0.5);  // the advert plays
    wheel.StartRotateWheel(true);  // the free spin taken meanwhile
    // Read after the free spin began, so it already includes that one.
    const int spins = PlayerPrefs::GetInt("NumberWatchVideoSpin", 0);
    // The handlers are called directly, because the locked buttons are only part of the
    // protection: the methods must refuse as well.
    wheel.OnClickBtnFreeSpin();
    wheel.OnClickBtnVideoSpin();
    EXPECT_EQ(PlayerPrefs::GetInt("NumberWatchVideoSpin", 0), spins) << "refused mid-turn";
    const int daily = PlayerPrefs::GetInt("NumberWatchDailyVideo", 0);
    const int gold = Gold();
    // In this stretch the advert ends while the wheel still turns, the free spin then pays its
    // 100, and the spin that was waiting starts. Paying at once would have broken into the running
    // turn.
    Seconds(kAdvert);  // the advert pays during the free spin's turn
    EXPECT_TRUE(wheel.IsSpinning());
    EXPECT_EQ(Gold(), gold + 100) << "the free spin paid once";
    // The daily count falls when the advert's spin starts and not when its button is tapped.
    EXPECT_EQ(PlayerPrefs::GetInt("NumberWatchDailyVideo", 0), daily - 1) << "the advert's spin follows it";
    Seconds(LuckyWheel::TIME_ROTATE);
    EXPECT_FALSE(wheel.IsSpinning());
    EXPECT_EQ(Gold(), gold + 200);
    EXPECT_EQ(PlayerPrefs::GetInt("NumberWatchVideoSpin", 0), spins + 1);
}

TEST_F(LuckyWheelTest, AnAdvertPaidAfterTheWheelClosedNeitherSpinsNorUsesADailySpin) {
    Boot();
    LuckyWheel& wheel = Open();
    const int daily = PlayerPrefs::GetInt("NumberWatchDailyVideo", 0);
    wheel.btnVideoSpin->onClick.Invoke();
    // The advert is under way before the wheel closes, so its reward arrives with no wheel open to
    // spin.
    Frames(2);
    wheel.OnBackPressed();
    Seconds(kAdvert);
    EXPECT_FALSE(wheel.IsSpinning());
    EXPECT_EQ(PlayerPrefs::GetInt("NumberWatchDailyVideo", 0), daily);
    EXPECT_EQ(PlayerPrefs::GetInt("NumberWatchVideoSpin", 0), 0);
}

TEST_F(LuckyWheelTest, ANewCosmeticIsAnnouncedAndWornAndAnOwnedOnePaysItsGold) {
    Boot();
    // Skin 3 has no amount of its own, and the 300 is the gold paid once the skin is owned.
    EverySlot({TypeGift::SKIN, 3, 0, 300});
    LuckyWheel& wheel = Open();
    EXPECT_FALSE(wheel.listItemRewards[0]->txtNumberCoin->gameObject()->activeSelf()) << "the icon alone";
    wheel.StartRotateWheel(true);
    Seconds(LuckyWheel::TIME_ROTATE + 0.1);
    EXPECT_TRUE(Screens().PopupRewardEndGame->IsShow());
    EXPECT_EQ(PlayerPrefs::GetInt("DataTypeSkinSkin3", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("DataEquipSkinSkin", -1), 3);
    EXPECT_EQ(wheel.listItemRewards[0]->txtNumberCoin->text, "300") << "now a coin with its gold";
    Screens().PopupRewardEndGame->OnBackPressed();

    // Read after the first win, so the difference is the gold paid for the skin now owned.
    const int gold = Gold();
    wheel.StartRotateWheel(true);
    Seconds(LuckyWheel::TIME_ROTATE + 0.1);
    EXPECT_EQ(Gold(), gold + 300);
    EXPECT_FALSE(Screens().PopupRewardEndGame->IsShow());
}

TEST_F(LuckyWheelTest, APrizeLeftByAKillMidTurnIsPaidAtTheNextStart) {
    Boot();
    EverySlot({TypeGift::GOLD, 0, 500, 0});
    LuckyWheel& wheel = Open();
    const int gold = Gold();
    wheel.StartRotateWheel(true);
    Seconds(1.0);
    // The spin is spent and its prize stored with it.
    EXPECT_EQ(PlayerPrefs::GetInt("FreeSpin", 1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("NumberWatchVideoSpin", 0), 1);
    // Storing the slot at the start is what lets a later start pay it. The default of -1 is no
    // slot, so a missing key would fail.
    EXPECT_EQ(PlayerPrefs::GetInt("LuckyWheelPrize", -1), wheel.slotWheel);
    // The kill: the turn never ends.
    engine::Object::DestroyImmediate(wheel.gameObject());
    EXPECT_EQ(Gold(), gold);
    // Init() looks for a stored prize and pays it. It also clears the key to -1, so the second
    // call below finds nothing to pay.
    Screens().Init();  // the next start
    EXPECT_EQ(Gold(), gold + 500);
    // Read with 0 as the default, so the -1 must really have been stored.
    EXPECT_EQ(PlayerPrefs::GetInt("LuckyWheelPrize", 0), -1);
    Screens().Init();
    EXPECT_EQ(Gold(), gold + 500) << "paid once";

    // Slots run from 0 to 7, so a stored 42 must be passed over without reaching into the prize
    // table.
    PlayerPrefs::SetInt("LuckyWheelPrize", 42);  // no such slot
    Screens().Init();
    EXPECT_EQ(Gold(), gold + 500);
}

}  // namespace
}  // namespace game::economy_test
