// The bounded recorders: the last entries of a run, oldest first, and a count of every entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/RecentLog.h"
#include "engine/platform/AndroidVibrator.h"

namespace {

using engine::RecentLog;

// Copies from begin to end, so the comparison also checks the order in which the log is walked.
std::vector<int> Kept(const RecentLog<int, 4>& log) { return {log.begin(), log.end()}; }

TEST(RecentLogTest, KeepsTheLastEntriesOldestFirstAndCountsAll) {
    struct Case {
        int added;
        std::vector<int> kept;
    };
    // With room for four entries, adding 1 to 11 leaves 8, 9, 10 and 11, a total of 11 and 7
    // dropped. Four entries fill the log exactly and five are the first to push one out.
    const Case cases[] = {{0, {}}, {3, {1, 2, 3}}, {4, {1, 2, 3, 4}}, {5, {2, 3, 4, 5}}, {11, {8, 9, 10, 11}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.added);
        RecentLog<int, 4> log;
        for (int i = 1; i <= c.added; ++i) log.push_back(i);
        EXPECT_EQ(Kept(log), c.kept);
        EXPECT_EQ(log.size(), c.kept.size());
        EXPECT_EQ(log.total(), static_cast<std::size_t>(c.added));
        EXPECT_EQ(log.dropped(), c.added - c.kept.size());
        // An empty log has no first or last entry to compare, so the case with nothing added stops
        // here.
        if (!c.kept.empty()) {
            EXPECT_EQ(log.front(), c.kept.front());
            EXPECT_EQ(log.back(), c.kept.back());
            EXPECT_EQ(log[c.kept.size() - 1], c.kept.back());
        }
    }
}

TEST(RecentLogTest, EntriesCanBeChangedInPlaceAndClearForgetsTheCount) {
    RecentLog<std::string, 2> log;
    // Three words go into room for two, so "a" is already gone when the loop edits the entries
    // through references.
    for (const char* word : {"a", "b", "c"}) log.push_back(word);
    for (std::string& entry : log) entry += "!";
    log.back() += "?";
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.end()), (std::vector<std::string>{"b!", "c!?"}));
    EXPECT_NE(std::find(log.begin(), log.end(), "b!"), log.end());
    log.clear();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(log.total(), 0u);
    log.push_back("d");
    EXPECT_EQ(log.front(), "d");
}

TEST(RecentLogTest, TheVibratorKeepsItsRecentPulsesAndCountsThemAll) {
    // The pulses are reached through static calls and outlive this test, so they are reset before
    // it for an exact count and after it for the tests that follow.
    engine::AndroidVibrator::Reset();
    engine::AndroidVibrator* vibrator = engine::AndroidVibrator::GetSystemService("vibrator");
    // The pulses last 0, 1, 2 and so on, 44 more than fit. Those of 0 to 43 drop out, which makes
    // 44 the oldest one kept.
    const std::size_t pulses = engine::RecentLog<engine::VibrationPulse>::kCapacity + 44;
    for (std::size_t i = 0; i < pulses; ++i) vibrator->Vibrate(static_cast<std::int64_t>(i));
    const auto& kept = engine::AndroidVibrator::Pulses();
    EXPECT_EQ(kept.total(), pulses);
    EXPECT_EQ(kept.size(), engine::RecentLog<engine::VibrationPulse>::kCapacity);
    EXPECT_EQ(kept.front().milliseconds, 44);
    EXPECT_EQ(kept.back().milliseconds, static_cast<std::int64_t>(pulses - 1));
    engine::AndroidVibrator::Reset();
}

}  // namespace
