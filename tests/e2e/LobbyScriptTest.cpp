// The lobby HUD through the program: a player with the full HUD reads the weight panel, walks to
// the open world with the home button and back with the gym button, and leaves for the matching
// map with the battle button.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using testing::HasSubstr;
using testing::Not;

class LobbyScriptTest : public testing::Test {
protected:
    LobbyScriptTest() : folder(std::filesystem::temp_directory_path() / ("gymgame-lobby-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~LobbyScriptTest() override { std::filesystem::remove_all(folder); }

    // Runs the script on a fresh save folder; the exit status and what the program printed.
    int Run(const std::string& script, std::string& output) {
        std::ofstream(folder / "script.txt") << script;
        const std::string command = std::string(program) + " run --seed 5 --data-dir " + (folder / "data").string() + " " +
                                    (folder / "script.txt").string() + " >" + (folder / "out.txt").string() + " 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream file(folder / "out.txt");
        output.assign(std::istreambuf_iterator<char>(file), {});
        return status;
    }

    // The recorded tutorial steps of a player who has the full HUD with its home button.
    static std::string FullHud() {
        std::ostringstream lines;
        for (int step : {0, 1, 2, 3, 4, 5, 11, 12, 13, 15}) lines << "pref set IdTutLifting" << step << " int 1\n";
        return lines.str();
    }

    const char* program = std::getenv("GYMGAME_BIN");
    std::filesystem::path folder;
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
