// The gym through the program, over two runs on one save folder: lift by button and idle timer,
// grow, sell, buy the next weight, quit; the next run finds the body, the money and the weight.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/json/Json.h"

namespace {

struct Run {
    int status = -1;
    std::string output;
    std::string errors;
};

class GymScriptTest : public testing::Test {
protected:
    GymScriptTest() : folder(std::filesystem::temp_directory_path() / ("gymgame-gym-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~GymScriptTest() override { std::filesystem::remove_all(folder); }

    Run Play(const std::string& name, const std::string& script) {
        std::ofstream(folder / (name + ".txt")) << script;
        const std::string command = std::string(program) + " run --seed 5 --data-dir " + (folder / "data").string() + " " +
                                    (folder / (name + ".txt")).string() + " >" + (folder / (name + ".out")).string() +
                                    " 2>" + (folder / (name + ".err")).string();
        Run run;
        run.status = std::system(command.c_str());
        run.output = Read(name + ".out");
        run.errors = Read(name + ".err");
        return run;
    }

    std::string Read(const std::string& name) const {
        std::ifstream file(folder / name);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    static std::string Lifts(int count) {
        std::ostringstream lines;
        for (int i = 0; i < count; ++i) lines << "tap btnWeightLifting\nwait 1.05\n";
        return lines.str();
    }

    const char* program = std::getenv("GYMGAME_BIN");
    std::filesystem::path folder;
};

TEST_F(GymScriptTest, LiftSellBuyQuitAndTheNextRunFindsItSaved) {
    if (!program) GTEST_SKIP() << "GYMGAME_BIN is not set (run through ctest)";
    const Run first = Play("first", "frames 2\n"
                                    "tap btnAgree\n"
                                    "wait 8\n"
                                    "expect scenes.1.name == Gym\n"
                                    "expect player.weights.gainPerLift == 1\n"
                                    "wait 7\n"
                                    "expect player.muscle != 0\n"  // the idle timer lifts on its own
                                    "expect player.scale > 1\n" +
                                        Lifts(35) +
                                        "expect player.scale > 1.3\n"
                                        "expect player.height.ft > 8\n"
                                        "expect player.height.label ~ ft\n"
                                        "tap btnSellMuscle\n"
                                        "expect player.muscle == 0\n"
                                        "expect player.money != 0\n"
                                        "expect prefs.Muscle == 0\n"
                                        "expect player.height.label ==  5.38ft\n"
                                        "wait 1\n"
                                        "expect player.scale == 1\n"
                                        "tap btnBuy\n"
                                        "expect player.weights.best == 1\n"
                                        "expect player.weights.inHand == 1\n"
                                        "expect player.weights.gainPerLift == 2\n" +
                                        Lifts(3) +
                                        "expect player.muscle != 0\n"
                                        "dump player\n"
                                        "quit\n");
    ASSERT_EQ(first.status, 0) << first.output << first.errors;
    const std::optional<engine::Json> before = engine::ParseJson(first.output);
    ASSERT_TRUE(before) << first.output;

    const Run second = Play("second", "wait 8\n"
                                      "expect scenes.1.name == Gym\n"
                                      "expect player.weights.inHand == 1\n"
                                      "expect player.weights.gainPerLift == 2\n"
                                      "dump player\n");
    ASSERT_EQ(second.status, 0) << second.output << second.errors;
    const std::optional<engine::Json> after = engine::ParseJson(second.output);
    ASSERT_TRUE(after) << second.output;
    EXPECT_EQ((*after)["money"], (*before)["money"]);
    EXPECT_EQ((*after)["height"]["record"], (*before)["height"]["record"]);
    EXPECT_GE(std::stoll((*after)["muscle"].get<std::string>()), std::stoll((*before)["muscle"].get<std::string>()))
        << "the muscle left unsold is kept (the idle timer may have added to it)";
    EXPECT_EQ((*after)["weights"], (*before)["weights"]);
}

}  // namespace
