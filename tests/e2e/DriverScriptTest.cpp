// The script driver itself: the manual clock, saved values across runs, and how bad scripts
// and failed expectations end a run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "tests/e2e/GymgameRun.h"

namespace {
using testing::HasSubstr;

TEST(DriverScript, OneSecondIsSixtyFramesOfTheManualClock) {
    e2e::TempFolder data("driver-clock");
    const e2e::RunResult run = e2e::RunGymgame("wait 1\nexpect frame == 60\nexpect time == 1.0\ndump time\n", data.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "1.0\n");
    const e2e::RunResult slower = e2e::RunGymgame("wait 1\nexpect frame == 30\n", data.path(), "--fps 30");
    EXPECT_EQ(slower.exitCode, 0) << slower.err;
}

TEST(DriverScript, SavedValuesKeepTheirTypesIntoTheNextRun) {
    e2e::TempFolder data("driver-prefs");
    const e2e::RunResult first = e2e::RunGymgame(
        "pref set Count int 7\npref set Ratio float 2.5\npref set Name string \"two words\"\n"
        "pref set Gone int 1\npref delete Gone\n",
        data.path());
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const e2e::RunResult second = e2e::RunGymgame("dump prefs\n", data.path());
    EXPECT_EQ(second.exitCode, 0) << second.err;
    const auto prefs = engine::ParseJson(second.out);
    ASSERT_TRUE(prefs) << second.out;
    EXPECT_TRUE((*prefs)["Count"].is_number_integer());
    EXPECT_EQ((*prefs)["Count"], 7);
    EXPECT_TRUE((*prefs)["Ratio"].is_number_float());
    EXPECT_EQ((*prefs)["Ratio"], 2.5f);
    EXPECT_EQ((*prefs)["Name"], "two words");
    EXPECT_FALSE(prefs->contains("Gone"));
}

TEST(DriverScript, BadScriptsAndFailedExpectationsEndWithTheirCodes) {
    e2e::TempFolder data("driver-errors");
    struct Case {
        const char* script;
        int exitCode;
        const char* message;
    } cases[] = {
        {"wait 1\njump 3\n", 2, "line 2: jump 3: unknown command 'jump'"},
        {"frames\n", 2, "line 1: frames: usage: frames N"},
        {"wait soon\n", 2, "line 1: wait soon: wait takes a number of seconds"},
        {"pref set A long 1\n", 2, "the type is int, float or string"},
        {"expect nowhere == 1\n", 2, "the dump has no 'nowhere'"},
        {"frames 2\nexpect frame == 3\n", 1, "line 2: expect failed: expect frame == 3 (actual: 2)"},
    };
    for (const Case& c : cases) {
        const e2e::RunResult run = e2e::RunGymgame(c.script, data.path());
        EXPECT_EQ(run.exitCode, c.exitCode) << c.script;
        EXPECT_THAT(run.err, HasSubstr(c.message)) << c.script;
    }
}

}  // namespace
