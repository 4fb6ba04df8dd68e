// The gym through the program, over two runs on one save folder: lift by button and idle timer,
// grow, sell, buy the next weight, quit; the next run finds the body, the money and the weight.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "engine/json/Json.h"
#include "tests/e2e/GymgameRun.h"

namespace {

// Script text for `count` lifts, each a tap and a wait, so Lifts(3) gives six lines and 3 x 1.05 =
// 3.15 of waiting. The text ends with a newline, which lets it stand between other script lines.
std::string Lifts(int count) {
    std::ostringstream lines;
    for (int i = 0; i < count; ++i) lines << "tap btnWeightLifting\nwait 1.05\n";
    return lines.str();
}

// The expectations inside the script do most of the checking: a lift gains 1 with the first weight
// and 2 after the purchase. The sale must come before btnTutBuy, since it brings in the money.
// Muscle is checked right after the sale, player.scale only after a further `wait 1`.
TEST(GymScriptTest, LiftSellBuyQuitAndTheNextRunFindsItSaved) {
    // Without the binary the helpers return exit code -1, which would count as a failure here, so
    // the test is skipped first.
    if (!std::getenv("GYMGAME_BIN")) GTEST_SKIP() << "GYMGAME_BIN is not set (run through ctest)";
    // One folder serves both runs and must outlive them: its destructor deletes the save that the
    // second run reads.
    const e2e::TempFolder folder("gym");
    // A player at the tutorial's buy step: the weight panel shows, and the gym's offers and
    // bubbles wait for the tutorial, so none covers the lift button; the step's own button buys.
    const e2e::RunResult first = e2e::RunGymgame("preset tutorial-done\n"
                                                 "pref delete IdTutLifting2\n"
                                                 "frames 2\n"
                                                 "tap btnAgree\n"
                                                 "wait 8\n"
                                                 "expect scenes.1.name == Gym\n"
                                                 "expect player.weights.gainPerLift == 1\n"
                                                 "wait 7\n"
                                                 "expect player.muscle != 0\n"  // the idle timer lifts on its own
                                                 "expect player.scale > 1\n" +
                                                     Lifts(35) +
                                                     "expect player.scale > 1.2\n"
                                                     "expect player.height.ft > 8\n"
                                                     "expect player.height.label ~ ft\n"
                                                     "tap btnSellMuscle\n"
                                                     "expect player.muscle == 0\n"
                                                     "expect player.money != 0\n"
                                                     "expect prefs.Muscle == 0\n"
                                                     "expect player.height.label ~ 5.38ft\n"
                                                     "wait 1\n"
                                                     "expect player.scale == 1\n"
                                                     "tap btnTutBuy\n"
                                                     "expect player.weights.best == 1\n"
                                                     "expect player.weights.inHand == 1\n"
                                                     "expect player.weights.gainPerLift == 2\n" +
                                                     Lifts(3) +
                                                     "expect player.muscle != 0\n"
                                                     "dump player\n"
                                                     "quit\n",
                                                 folder.path(), "--seed 5");
    // The ASSERT ends the test here, so a failed first run is reported with its output instead of
    // as a confusing mismatch later.
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    // All of standard output goes to the parser, with no search for the last object as in
    // LastDump. A second dump, or another command that prints, would therefore become part of the
    // parsed text.
    const std::optional<engine::Json> before = engine::ParseJson(first.out);
    ASSERT_TRUE(before) << first.out;

    // No preset, lift or purchase appears in this script, so the weight in hand and the gain of 2
    // have to come from the save folder.
    const e2e::RunResult second = e2e::RunGymgame("wait 8\n"
                                                  "expect scenes.1.name == Gym\n"
                                                  "expect player.weights.inHand == 1\n"
                                                  "expect player.weights.gainPerLift == 2\n"
                                                  "dump player\n",
                                                  folder.path(), "--seed 5");
    ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
    const std::optional<engine::Json> after = engine::ParseJson(second.out);
    ASSERT_TRUE(after) << second.out;
    // Exact equality fits money because the second script neither sells nor buys.
    EXPECT_EQ((*after)["money"], (*before)["money"]);
    EXPECT_EQ((*after)["height"]["record"], (*before)["height"]["record"]);
    // Muscle is dumped as text and compared as a number: as strings, "9" would rank above "10".
    EXPECT_GE(std::stoll((*after)["muscle"].get<std::string>()), std::stoll((*before)["muscle"].get<std::string>()))
        << "the muscle left unsold is kept (the idle timer may have added to it)";
    // Compares the whole weights object, so a field added to it later is covered as well.
    EXPECT_EQ((*after)["weights"], (*before)["weights"]);
}

}  // namespace
