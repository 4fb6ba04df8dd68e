// The gacha collection script, then a second run on the same save folder: the pet levelled on the
// roll screen and the wing levelled on the collection screen are still equipped and levelled, and
// the figure wears them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/json/Json.h"
#include "tests/e2e/GymgameRun.h"

namespace {

// Beside this file, as the build lists the scripts.
std::string ScriptText(const std::string& name) {
    std::ifstream file(std::filesystem::path(__FILE__).parent_path() / "scripts" / name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(GachaScriptTest, RolledAndLevelledItemsAreEquippedAndWornInTheNextRun) {
    if (!std::getenv("GYMGAME_BIN")) GTEST_SKIP() << "GYMGAME_BIN is not set (run through ctest)";
    const e2e::TempFolder folder("gacha");
    const e2e::RunResult first = e2e::RunGymgame(ScriptText("gacha_collection.gym") + "dump gacha.equipped\nquit\n", folder.path());
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    const engine::Json before = e2e::LastDump(first.out);
    ASSERT_TRUE(before.is_object()) << first.out;

    const e2e::RunResult second = e2e::RunGymgame("frames 1\n"
                                                  "wait 7\n"
                                                  "expect map == Lifting\n"
                                                  "expect gacha.equipped.pet.entry.level == 1\n"
                                                  "expect gacha.equipped.wing.id == 0\n"
                                                  "expect gacha.equipped.wing.entry.level == 1\n"
                                                  "expect gacha.figure.wing == 0\n"
                                                  "expect gacha.figure.wingModel ~ Wing00\n"
                                                  "dump gacha\n",
                                                  folder.path());
    ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
    const engine::Json after = e2e::LastDump(second.out);
    ASSERT_TRUE(after.is_object()) << second.out;
    EXPECT_EQ(after["equipped"], before);
    EXPECT_EQ(after["figure"]["pet"], before["pet"]["id"]);
}

}  // namespace
