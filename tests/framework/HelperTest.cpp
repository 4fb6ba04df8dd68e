/*
 * Checks the time texts, the gold draw, date parsing and the day change against a clock that the
 * tests control. The fixture gives Helper a callback returning its own time point, so Now and
 * CheckNewDay follow that value. The callback stays with Helper beyond a single test, so each
 * teardown clears it, and the last test clears it too before reading the system clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/Random.h"
#include "framework/Helper.h"

namespace game::helper_test {

using namespace std::chrono;

Helper::DateTime At(int y, unsigned m, unsigned d, int hh, int mm, int ss) {
    return local_days{year{y} / month{m} / day{d}} + hours{hh} + minutes{mm} + seconds{ss};
}

// Now is pinned to 10 March 2024, 15:00:00.
class HelperTest : public ::testing::Test {
protected:
    // The lambda reads the member at each call, so a test moves the clock by assigning to now. It
    // holds this, so it must be removed before the fixture is destroyed.
    void SetUp() override { Helper::SetNowSource([this] { return now; }); }
    void TearDown() override { Helper::SetNowSource(nullptr); }
    Helper::DateTime now = At(2024, 3, 10, 15, 0, 0);
};

TEST_F(HelperTest, FormatTimePadsToTwoDigits) {
    struct Case {
        int minute, second;
        bool isSpaceSpecial;
        const char* expected;
    };
    const Case cases[] = {
        {5, 9, false, "05:09"}, {12, 30, true, "12M 30S"}, {0, 0, false, "00:00"},
        {9, 10, true, "09M 10S"}, {120, 59, false, "120:59"},
    };
    for (const Case& c : cases) EXPECT_EQ(Helper::FormatTime(c.minute, c.second, c.isSpaceSpecial), c.expected);
}

TEST_F(HelperTest, GoldRewardCoversOneHundredTo249) {
    // A fixed seed makes the draws repeatable. An even draw over 150 values hits each about 20
    // times in 3000 tries, enough to meet both ends.
    engine::Random::InitState(7);
    int low = 1000, high = 0;
    for (int i = 0; i < 3000; ++i) {
        const int gold = Helper::GetRandomGoldReward();
        low = std::min(low, gold);
        high = std::max(high, gold);
    }
    EXPECT_EQ(low, 100);
    EXPECT_EQ(high, 249);
}

TEST_F(HelperTest, DateTextsUseTheInvariantForm) {
    EXPECT_EQ(Helper::FormatDateTime(At(2024, 3, 7, 9, 5, 0)), "03/07/2024 09:05:00");
    EXPECT_EQ(Helper::FormatDateTime(At(1999, 12, 31, 23, 59, 59)), "12/31/1999 23:59:59");
    EXPECT_EQ(Helper::ParseDateTime("03/07/2024 09:05:00"), At(2024, 3, 7, 9, 5, 0));
    EXPECT_EQ(Helper::ParseDateTime("3/7/2024 9:05:00"), At(2024, 3, 7, 9, 5, 0));
    EXPECT_EQ(Helper::ParseDateTime("02/29/2024 00:00:00"), At(2024, 2, 29, 0, 0, 0));
    EXPECT_EQ(Helper::ParseDateTime(Helper::FormatDateTime(Helper::Now())), now);
}

TEST_F(HelperTest, GarbageDatesDoNotParse) {
    // Month, day and hour may have one digit, but the year needs four and the seconds are
    // required. The whole text must match, so a leading space or a trailing x fails. 02/29/2023
    // has the right shape but is no real day.
    for (const char* text : {"", "garbage", "03/07/2024", "03/07/2024 09:05", "03/07/2024 09:05:00x",
                             " 03/07/2024 09:05:00", "3/7/24 9:05:00", "13/01/2024 00:00:00", "00/10/2024 00:00:00",
                             "02/29/2023 00:00:00", "01/01/2024 24:00:00", "01/01/2024 10:60:00",
                             "01/01/2024 10:00:60", "-1/01/2024 10:00:00", "2024-03-07 09:05:00",
                             "123/01/2024 10:00:00"}) {
        EXPECT_EQ(Helper::ParseDateTime(text), std::nullopt) << text;
    }
}

TEST_F(HelperTest, NewDayWhenTheStoredDateIsAnEarlierDay) {
    struct Case {
        const char* stored;
        bool newDay;
    };
    const Case cases[] = {
        {"", true},
        {"not a date", true},
        {"03/10/2024 00:00:00", false},  // earlier today
        {"03/10/2024 14:59:59", false},
        {"03/10/2024 23:00:00", false},  // later today
        {"03/09/2024 23:59:59", true},   // any time yesterday
        {"03/09/2024 00:00:00", true},
        {"01/01/2020 12:00:00", true},
        {"03/11/2024 08:00:00", false},  // a date ahead of the clock
    };
    // Calendar dates decide, not elapsed time: 03/09 23:59:59 is 15 hours and 1 second before now
    // and still gives a new day.
    for (const Case& c : cases) EXPECT_EQ(Helper::CheckNewDay(c.stored, false), c.newDay) << c.stored;

    now = At(2024, 1, 1, 0, 0, 1);  // across the year's end
    EXPECT_TRUE(Helper::CheckNewDay("12/31/2023 23:59:00", true));
    EXPECT_FALSE(Helper::CheckNewDay("01/01/2024 00:00:00", true));
}

TEST(HelperClockTest, SystemClockIsTheDefault) {
    Helper::SetNowSource(nullptr);
    const auto before = floor<seconds>(system_clock::now());
    const auto localNow = Helper::Now();
    // The local clock differs from UTC by the zone's offset, which is below a day.
    EXPECT_LT(abs(localNow.time_since_epoch() - before.time_since_epoch()), hours{26});
    EXPECT_FALSE(Helper::CheckNewDay(Helper::FormatDateTime(localNow), false));
}

}  // namespace game::helper_test
