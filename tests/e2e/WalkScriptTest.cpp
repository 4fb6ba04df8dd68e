// Walking and pumping through scripts: the program walks the figure out of the gym with `stick`
// into the pump zone, and a script's taps on the battle map show their rhythm bonus in the dump.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Command.h"
#include "app/CommandRunner.h"
#include "app/GameHost.h"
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

namespace {

std::filesystem::path FreshFolder(const std::string& name) {
    auto folder = std::filesystem::temp_directory_path() / ("gymgame-walk-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

constexpr const char* kToTheGym = "frames 1\ntap btnAgree\nwait 7\n";
// The first tutorial steps done, so that the lobby HUD shows its close button.
constexpr const char* kFullHud = "pref set IdTutLifting0 int 1\npref set IdTutLifting1 int 1\npref set IdTutLifting2 int 1\n"
                                 "pref set IdTutLifting3 int 1\npref set IdTutLifting4 int 1\n";

TEST(WalkScriptTest, TheFigureWalksOutOfTheGymIntoThePumpZoneAndTheMatchingMapLoads) {
    if (!std::getenv("GYMGAME_BIN")) GTEST_SKIP() << "GYMGAME_BIN is not set (run through ctest)";
    e2e::TempFolder lifting("walk-lifting");
    const e2e::RunResult blocked = e2e::RunGymgame(std::string(kToTheGym) +
                                                       "expect scenes.1.name == Gym\n"
                                                       "expect input.joystick.shown == false\n"
                                                       "stick 0 1 0.5\n"  // no joystick while lifting
                                                       "expect map == Lifting\n",
                                                   lifting.path(), "--seed 3");
    EXPECT_NE(blocked.exitCode, 0) << "stick fails while the joystick is hidden";
    EXPECT_NE(blocked.err.find("no joystick is shown"), std::string::npos) << blocked.err;

    e2e::TempFolder out("walk-out");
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
    PumpScriptTest() : folder(FreshFolder("pump")), host(Options()), runner(host, out, err) { host.Boot(); }
    ~PumpScriptTest() override { std::filesystem::remove_all(folder); }

    app::HostOptions Options() const {
        app::HostOptions options;
        options.dataDir = folder;
        options.seed = 3;
        return options;
    }
    app::CommandResult Run(const std::string& script) {
        std::istringstream lines(script);
        std::string text;
        app::CommandResult result = app::CommandResult::Ok;
        while (std::getline(lines, text) && result == app::CommandResult::Ok)
            if (auto command = app::ParseCommand(text, ++line)) result = runner.Run(*command);
        return result;
    }
    static game::BalloonRacingController* Mode() {
        const game::LevelManager* level = game::LevelManager::Instance();
        return level ? level->balloonRacing.get() : nullptr;
    }

    std::filesystem::path folder;
    app::GameHost host;
    std::ostringstream out, err;
    app::CommandRunner runner;
    int line = 0;
};

TEST_F(PumpScriptTest, TapsOnThePumpShowTheirRhythmBonusInTheDump) {
    ASSERT_EQ(Run(kToTheGym), app::CommandResult::Ok) << err.str();
    game::battles_test::StoreOpponents(1);
    game::GameManager::Instance->LoadLevelRacing();
    for (int i = 0; i < 120 && !(Mode() && Mode()->typeMap == game::TypeMap::BalloonRacing); ++i) host.StepFrames(1);
    game::BalloonRacingController* mode = Mode();
    ASSERT_TRUE(mode && mode->typeMap == game::TypeMap::BalloonRacing);
    engine::GameObject* figure = engine::GameObject::Create("PlayerBattle");
    mode->playerBattle = figure->AddComponent<game::Player>();
    figure->AddComponent<game::PumpBalloon>();
    mode->isPump = true;
    mode->isInGame = true;
    game::ButtonHold* reader = nullptr;
    for (game::ButtonHold* found : engine::FindObjectsOfType<game::ButtonHold>())
        if (found->typeMap == game::TypeMap::BalloonRacing) reader = found;
    ASSERT_NE(reader, nullptr);
    reader->gameObject()->SetActive(false);  // takes the battle figure when enabled again
    reader->gameObject()->SetActive(true);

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
