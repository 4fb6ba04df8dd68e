// The analytics and remote-configuration stand-ins: when the dependency check answers, what the
// event file holds, and what a fetch serves from the server, its cache and storage.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/MainThread.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/analytics/RemoteConfig.h"

namespace {

using sdk::AnalyticsSdk;
using sdk::DependencyStatus;
using sdk::RemoteConfig;

constexpr double kFrame = 1.0 / 60.0;

// Gives a test a reset SDK and a temporary folder of its own, for the event file and the stored
// configuration.
class AnalyticsSdkTest : public ::testing::Test {
protected:
    AnalyticsSdkTest() {
        AnalyticsSdk::Reset();
        RemoteConfig::Reset();
        std::filesystem::create_directories(folder);
    }
    ~AnalyticsSdkTest() override {
        AnalyticsSdk::Reset();
        // The files are detached before the folder is removed, so that later events are not
        // written into it.
        AnalyticsSdk::SetEventFile({});
        // Must come before the Reset below: a reset reads the storage file again and would carry
        // this test's values into the next one.
        RemoteConfig::SetStorageFile({});
        RemoteConfig::Reset();
        engine::Application::Reset();
        std::filesystem::remove_all(folder);
    }

    void Frames(int count) { runtime.RunFrames(count, kFrame); }

    std::vector<nlohmann::json> FileLines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream file(folder / "events.jsonl");
        // A line that is not valid JSON makes parse throw and so fails the test; a missing file
        // gives an empty list.
        for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    engine::Runtime runtime;
    // Set before the constructor body creates the folder. The test's name is part of the path,
    // which keeps tests apart, and it can be read here because the fixture is built while its test
    // is current.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("gym-analytics-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(AnalyticsSdkTest, DependencyCheckAnswersOnTheNextFrameNeverEarlier) {
    for (DependencyStatus status : {DependencyStatus::Available, DependencyStatus::UnavailableOther}) {
        AnalyticsSdk::SetDependencyStatus(status);
        // The value -1 means no answer yet. Shared ownership keeps the number alive for as long as
        // the callback exists, and the atomic allows the callback to run on another thread.
        auto answer = std::make_shared<std::atomic<int>>(-1);
        AnalyticsSdk::CheckAndFixDependenciesAsync([answer](DependencyStatus s) { *answer = static_cast<int>(s); });
        EXPECT_EQ(*answer, -1) << "answered within the frame that asked";
        Frames(1);
        EXPECT_EQ(*answer, static_cast<int>(status));
    }
}

TEST_F(AnalyticsSdkTest, CheckThatCannotStartThrowsAndRunsNothing) {
    AnalyticsSdk::SetCheckThrows(true);
    bool ran = false;
    EXPECT_THROW(AnalyticsSdk::CheckAndFixDependenciesAsync([&ran](DependencyStatus) { ran = true; }),
                 std::runtime_error);
    // A normal answer needs one frame, so two are enough to show that no callback was left
    // waiting.
    Frames(2);
    EXPECT_FALSE(ran);
}

TEST_F(AnalyticsSdkTest, EventFileHoldsOneJsonObjectALineWithParametersInOrder) {
    AnalyticsSdk::SetEventFile(folder / "events.jsonl");
    // Three frames at 60 a second put the events at frame 3 and time 0.05, the figures expected in
    // the raw line below.
    Frames(3);
    AnalyticsSdk::LogEvent("tap_to_play");
    AnalyticsSdk::LogEvent("event_watch_video", "watch_video", "ads_gems");
    // The names are deliberately out of alphabetical order, so a writer that sorted them would be
    // caught.
    AnalyticsSdk::LogEvent("imp", {{"z", std::string("last")}, {"value", 0.012}, {"a", std::string("first")}});

    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "tap_to_play");
    EXPECT_EQ(lines[0]["frame"], 3);
    EXPECT_TRUE(lines[0]["parameters"].empty());
    EXPECT_EQ(lines[1]["parameters"]["watch_video"], "ads_gems");
    EXPECT_DOUBLE_EQ(lines[2]["parameters"]["value"].get<double>(), 0.012);
    // The line's own member order (nlohmann::json sorts keys, so read the raw text).
    std::ifstream file(folder / "events.jsonl");
    std::string raw;
    // Each read replaces the last, so raw ends up holding the third line, the "imp" event.
    for (int i = 0; i < 3; ++i) std::getline(file, raw);
    EXPECT_EQ(raw, R"({"frame":3,"time":0.05,"event":"imp","parameters":{"z":"last","value":0.012,"a":"first"}})");
    EXPECT_EQ(AnalyticsSdk::Events().size(), 3u);
}

// ---------------------------------------------------------------- remote configuration

class RemoteConfigTest : public AnalyticsSdkTest {
protected:
    // Asks for a fetch that accepts cached values up to kCache seconds old, then for activation,
    // and runs the frame that delivers both. One outcome is added per call.
    void Fetch() {
        RemoteConfig::FetchAsync(kCache, [this](sdk::TaskOutcome outcome) { outcomes.push_back(outcome); });
        RemoteConfig::ActivateAsync({});
        Frames(1);
    }
    static constexpr double kCache = 3 * 3600;
    std::vector<sdk::TaskOutcome> outcomes;
};

TEST_F(RemoteConfigTest, FetchServesTheServerThenItsCacheUntilTheLifetimeHasPassed) {
    RemoteConfig::SetServerValue("k", "1");
    Fetch();
    EXPECT_EQ(RemoteConfig::StringValue("k"), "1");
    RemoteConfig::SetServerValue("k", "2");
    Fetch();
    EXPECT_EQ(RemoteConfig::StringValue("k"), "1") << "within 3 hours the cache answers";
    // 10800 s at 0.25 s a frame is 43200 frames, and the 4 extra ones bring the clock one second
    // past the lifetime.
    runtime.RunFrames(static_cast<int>(kCache / 0.25) + 4, 0.25);
    Fetch();
    EXPECT_EQ(RemoteConfig::StringValue("k"), "2");
    // The fetch answered from the cache counts as completed too, which makes three.
    EXPECT_EQ(outcomes, std::vector<sdk::TaskOutcome>(3, sdk::TaskOutcome::Completed));
    EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, sdk::LastFetchStatus::Success);
}

TEST_F(RemoteConfigTest, WithoutNetworkAFetchFailsAndKeepsWhatWasActivated) {
    RemoteConfig::SetServerValue("k", "1");
    Fetch();
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // The cache has to expire first; within its lifetime it would answer the fetch and hide the
    // missing network.
    runtime.RunFrames(static_cast<int>(kCache / 0.25) + 4, 0.25);
    RemoteConfig::SetServerValue("k", "2");
    Fetch();
    EXPECT_EQ(outcomes.back(), sdk::TaskOutcome::Faulted);
    EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, sdk::LastFetchStatus::Failure);
    EXPECT_EQ(RemoteConfig::StringValue("k"), "1");
}

TEST_F(RemoteConfigTest, ActivatedValuesAreKnownInTheNextRunAndADamagedRecordReadsAsNone) {
    // Set before the fetch, so that the activated values are written to the file the next run
    // reads.
    RemoteConfig::SetStorageFile(folder / "remote.json");
    RemoteConfig::SetServerValue("k", "7");
    Fetch();
    RemoteConfig::Reset();  // a new run: no server value, no fetch yet
    EXPECT_EQ(RemoteConfig::StringValue("k"), "7");

    // Overwrites the record with JSON that breaks off in the middle. Reading it must give no keys
    // at all, not an exception or the part before the break.
    std::ofstream(folder / "remote.json") << "{\"k\": 7, \"broken";
    RemoteConfig::Reset();
    EXPECT_EQ(RemoteConfig::StringValue("k"), std::nullopt);
    EXPECT_TRUE(RemoteConfig::Keys().empty());
}

TEST_F(RemoteConfigTest, BooleanReading) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"true", true}, {"TRUE", true}, {"1", true}, {"yes", true}, {"on", true}, {"t", true},
        {"false", false}, {"0", false}, {"", false}, {"maybe", false}};
    for (const auto& [text, expected] : cases) {
        RemoteConfig::SetServerValue("b", text);
        // Without the reset the previous case's value would still be cached and answer the fetch.
        // The reset clears the server values too, so the text is set again after it.
        RemoteConfig::Reset();
        RemoteConfig::SetServerValue("b", text);
        Fetch();
        EXPECT_EQ(RemoteConfig::BooleanValue("b"), expected) << text;
    }
    // A key that was never set reads as false, just like the empty and the unrecognised text in
    // the table.
    EXPECT_FALSE(RemoteConfig::BooleanValue("unknown"));
}

}  // namespace
