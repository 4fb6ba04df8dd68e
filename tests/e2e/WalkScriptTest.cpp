// Walking and pumping through scripts: the program walks the figure out of the gym with `stick`
// into the pump zone, and a script's taps on the battle map show their rhythm bonus in the dump.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "battles/PumpBalloon.h"
#include "battles/StoredOpponents.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/ButtonHold.h"
#include "gameplay/Player.h"
#include "tests/e2e/GymgameRun.h"
#include "tests/e2e/ScriptHost.h"

namespace {

// Opening lines for a fresh save folder: one frame brings up the consent popup, the tap answers
// it, and the wait covers the way into the gym.
constexpr const char* kToTheGym = "frames 1\ntap btnAgree\nwait 7\n";
// The tutorial done, so that the lobby HUD shows its close button.
constexpr const char* kFullHud = "preset tutorial-done\n";

TEST(WalkScriptTest, TheFigureWalksOutOfTheGymIntoThePumpZoneAndTheMatchingMapLoads) {
    if (!std::getenv("GYMGAME_BIN")) GTEST_SKIP() << "GYMGAME_BIN is not set (run through ctest)";
    e2e::TempFolder lifting("walk-lifting");
    // This run stays at the lifting spot, where the joystick is hidden, and exists to see stick
    // refused. It has a folder of its own, so the second run starts fresh too.
    const e2e::RunResult blocked = e2e::RunGymgame(std::string(kToTheGym) +
                                                       "expect scenes.1.name == Gym\n"
                                                       "expect input.joystick.shown == false\n"
                                                       "stick 0 1 0.5\n"  // no joystick while lifting
                                                       "expect map == Lifting\n",
                                                   lifting.path(), "--seed 3");
    // A failed expect would also give a non-zero exit code, so the message is checked as well to
    // pin down the cause.
    EXPECT_NE(blocked.exitCode, 0) << "stick fails while the joystick is hidden";
    EXPECT_NE(blocked.err.find("no joystick is shown"), std::string::npos) << blocked.err;

    e2e::TempFolder out("walk-out");
    // The preset goes first, so it is in place before the opening lines run. position.2 is the
    // third coordinate, z: the walker starts at -4, and half a second of stick must take it below
    // -6.5, more than 2.5 units, facing about 180 degrees. So pushing the stick up walks towards
    // negative z. Another 1.5 seconds lead into the zone, and the last wait leaves time for the
    // Matching map to load.
    const e2e::RunResult walked = e2e::RunGymgame(std::string(kFullHud) + kToTheGym +
                                                      "tap btnButtonClose\n"
                                                      "wait 2.7\n"
                                                      "expect input.joystick.shown == true\n"
                                                      "expect input.walker.position.2 == -4\n"
                                                      "expect input.walker.scale == 1\n"
                                                      "expect player.muscle == 0\n"
                                                      "stick 0 1 0.5\n"
                                                      "expect input.walker.position.2 < -6.5\n"
                                                      "expect input.walker.yaw > 179\n"
                                                      "expect input.walker.run == true\n"
                                                      "stick 0 1 1.5\n"
                                                      "wait 1\n"
                                                      "expect map == Matching\n",
                                                  out.path(), "--seed 3");
    EXPECT_EQ(walked.exitCode, 0) << walked.out << walked.err;
}

// The battle map in-process: the test stands in for the battle's figure and its start, and the
// script taps the pump.
class PumpScriptTest : public testing::Test {
protected:
    // The script host does not boot the game by itself, so the fixture does it here, before a test
    // sends its first line. The fixed seed keeps runs alike.
    PumpScriptTest() : script("pump", {.seed = 3}) { host.Boot(); }

    app::CommandResult Run(const std::string& lines) { return script.Run(lines); }
    // Looked up afresh on each call, because the current mode changes when a level loads. It can
    // be null, so callers check it first.
    static game::BalloonRacingController* Mode() {
        return game::BalloonRacingController::Current();
    }

    e2e::ScriptHost script;
    app::GameHost& host = script.host;
    std::ostringstream& out = script.out;
    std::ostringstream& err = script.err;
};

TEST_F(PumpScriptTest, TapsOnThePumpShowTheirRhythmBonusInTheDump) {
    ASSERT_EQ(Run(kToTheGym), app::CommandResult::Ok) << err.str();
    // The opponent is stored before the racing level is asked for, so it is there when the level
    // loads.
    game::battles_test::StoreOpponents(1);
    game::GameManager::Instance->LoadLevelRacing();
    // Loading takes a number of frames. The loop stops at the first one where the racing mode is
    // current, and the limit of 120 turns a level that never comes into a failed check instead of
    // an endless test.
    for (int i = 0; i < 120 && !(Mode() && Mode()->typeMap == game::TypeMap::BalloonRacing); ++i) host.StepFrames(1);
    game::BalloonRacingController* mode = Mode();
    ASSERT_TRUE(mode && mode->typeMap == game::TypeMap::BalloonRacing);
    engine::GameObject* figure = engine::GameObject::Create("PlayerBattle");
    // This has to be set before the reader is switched off and on below, since that is when the
    // reader picks the figure up.
    mode->playerBattle = figure->AddComponent<game::Player>();
    figure->AddComponent<game::PumpBalloon>();
    // The two flags stand in for the battle's start, which this test does not play through.
    mode->isPump = true;
    mode->isInGame = true;
    // More than one ButtonHold may be loaded, so the one for the racing map is chosen by its
    // typeMap.
    game::ButtonHold* reader = nullptr;
    for (game::ButtonHold* found : engine::FindObjectsOfType<game::ButtonHold>())
        if (found->typeMap == game::TypeMap::BalloonRacing) reader = found;
    ASSERT_NE(reader, nullptr);
    reader->gameObject()->SetActive(false);  // takes the battle figure when enabled again
    reader->gameObject()->SetActive(true);

    // The first press has nothing to be in rhythm with and earns 0. The second, 0.1 s later, earns
    // 0.6, checked within 0.001 because it is a floating-point value. After a pause of more than
    // 0.6 s the rhythm is lost and the third press earns 0 again. Each press is lifted before the
    // next, and isHold follows the finger.
    EXPECT_EQ(Run("touch down 540 300\n"
                  "expect input.isHold == true\n"
                  "expect input.pump.bonus == 0\n"
                  "touch up\n"
                  "frames 4\n"
                  "touch down 540 300\n"  // 0.1 s after the first press
                  "expect input.pump.bonus > 0.599\n"
                  "expect input.pump.bonus < 0.601\n"
                  "touch up\n"
                  "expect input.isHold == false\n"
                  "wait 0.6\n"
                  "touch down 540 300\n"
                  "expect input.pump.bonus == 0\n"
                  "touch up\n"),
              app::CommandResult::Ok)
        << out.str() << err.str();
}

}  // namespace
