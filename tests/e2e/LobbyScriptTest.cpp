// The lobby HUD through the program: a player with the full HUD reads the weight panel, walks to
// the open world with the home button and back with the gym button, and leaves for the matching
// map with the battle button.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/e2e/GymgameRun.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class LobbyScriptTest : public testing::Test {
protected:
    // Runs the script on a fresh save folder; the exit status and what the program printed.
    int Run(const std::string& script, std::string& output) {
        e2e::TempFolder data("lobby");
        const e2e::RunResult run = e2e::RunGymgame(script, data.path(), "--seed 5");
        output = run.out + run.err;
        return run.exitCode;
    }

    // A player who has done the tutorial has the full HUD with its home button.
    static std::string FullHud() { return "preset tutorial-done\n"; }

    const char* program = std::getenv("GYMGAME_BIN");
};

TEST_F(LobbyScriptTest, HomeToTheOpenWorldGymBackAndBattleToTheMatchingMap) {
    if (!program) GTEST_SKIP() << "GYMGAME_BIN is not set (run through ctest)";
    std::string output;
    const int status = Run(FullHud() +
                               "frames 1\n"
                               "tap btnAgree\n"
                               "wait 7\n"
                               "expect map == Lifting\n"
                               "expect texts.txtNameItemUse == \"PINK DUMBBELL\"\n"
                               "expect texts.txtNameItemBuy == \"BLUE DUMBBELL\"\n"
                               "expect texts.txtNumberCoinBuy == 30\n"
                               "expect texts.txtNumberMuscleUp == 2\n"
                               "expect texts.txtNumberMuscleUpUse == 1\n"
                               "expect texts.txtHighScore ~ ft\n"
                               "ui\n"
                               "tap btnHome\n"
                               "wait 2\n"
                               "expect map == MapAll\n"
                               "expect scenes.1.name == OpenWorld\n"
                               "expect screens.UiMainLobby.visible == false\n"
                               "tap btnLifting\n"
                               "wait 2\n"
                               "expect map == Lifting\n"
                               "expect scenes.1.name == Gym\n"
                               "expect screens.UiMainLobby.visible == true\n"
                               "tap btnBattle\n"
                               "wait 2\n"
                               "expect map == Matching\n"
                               "expect scenes.1.name == Matching\n"
                               "expect prefs.IdTutLifting5 == 1\n",
                           output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_THAT(output, HasSubstr("[")) << "the ui listing numbers the HUD's buttons";
    EXPECT_THAT(output, HasSubstr("btnHome \"HOME\""));
    EXPECT_THAT(output, HasSubstr("txtNumberCoinBuy \"30\""));
}

TEST_F(LobbyScriptTest, ANewPlayerSeesTheWeightPanelButNoWayOutOfTheGym) {
    if (!program) GTEST_SKIP() << "GYMGAME_BIN is not set (run through ctest)";
    std::string output;
    const int status = Run("frames 1\n"
                           "tap btnAgree\n"
                           "wait 7\n"
                           "expect texts.txtNameItemBuy == \"BLUE DUMBBELL\"\n"
                           "ui\n",
                           output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_THAT(output, HasSubstr("txtNumberCoinBuy \"30\""));
    EXPECT_THAT(output, Not(HasSubstr("btnHome")));
    EXPECT_THAT(output, Not(HasSubstr("btnBattle")));
    EXPECT_THAT(output, Not(HasSubstr("btnPlay")));
}

}  // namespace
