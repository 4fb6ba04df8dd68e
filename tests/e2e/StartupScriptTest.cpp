// A fresh installation started through `gymgame run`: the consent popup, the splash and the way
// into the gym; then a second start on the same save folder.
#include <gtest/gtest.h>

#include <string>

#include "engine/json/Json.h"
#include "tests/e2e/GymgameRun.h"

namespace {

// Both starts of a test use this one folder, which is empty before the first Run and holds its
// saved answer at the second.
class StartupScriptTest : public testing::Test {
protected:
    e2e::RunResult Run(const std::string& script) { return e2e::RunGymgame(script, data.path()); }

    e2e::TempFolder data{"startup"};
};

TEST_F(StartupScriptTest, FirstStartAsksForConsentThenReachesTheGymAndLaterStartsDoNotAsk) {
    const e2e::RunResult first = Run(R"(frames 1
expect screens.PopupGDPR.isShow == true
expect screens.Splash.visible == true
expect scenes.0.name == Start
tap btnAgree
wait 7
expect gameState == LOBBY
expect map == Lifting
expect levelLoading == false
expect prefs.showGDPR == 1
expect prefs.agreeGDPR == 1
expect prefs.SkinNoob == 1
expect prefs.DataTypeSkinSkin15 == 1
expect prefs.DataEquipSkinSkin == 15
dump
)");
    ASSERT_EQ(first.exitCode, 0) << first.out;
    // LastDump picks the dump out of the script's whole output; the check that it is an object
    // comes before the lookups by key.
    const engine::Json dump = e2e::LastDump(first.out);
    ASSERT_TRUE(dump.is_object()) << first.out;
    // The whole list is compared, so a Start scene left loaded fails the test just as a missing
    // Gym would. Parsing the expected text keeps spacing out of the comparison.
    EXPECT_EQ(dump["scenes"], engine::ParseJson(R"([{"buildIndex":1,"name":"Master"},{"buildIndex":2,"name":"Gym"}])"));
    EXPECT_FALSE(dump["screens"].contains("Splash")) << "the splash is gone";
    EXPECT_FALSE(dump["screens"].contains("PopupGDPR")) << "the consent popup left with the start scene";

    // This script never taps the popup, so reaching the lobby also shows that nothing waits for an
    // answer.
    const e2e::RunResult second = Run(R"(frames 1
expect screens.PopupGDPR.isShow == false
wait 7
expect gameState == LOBBY
expect map == Lifting
expect levelLoading == false
)");
    EXPECT_EQ(second.exitCode, 0) << second.out;
}

}  // namespace
