// The shop through the program over two runs on one save folder: the shop script buys a weight
// and unlocks a skin, a hat and a mask; the next run finds them owned and equipped, the gym
// figure in the skin and holding the weight, and the shop showing them in use.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/e2e/GymgameRun.h"

namespace {

// Beside this file, as the build lists the scripts.
std::string ShopScript() {
    std::ifstream file(std::filesystem::path(__FILE__).parent_path() / "scripts" / "shop_cosmetics_weights.gym");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(ShopScriptTest, WhatTheShopSoldIsOwnedAndEquippedInTheNextRun) {
    if (!std::getenv("GYMGAME_BIN")) GTEST_SKIP() << "GYMGAME_BIN is not set (run through ctest)";
    const e2e::TempFolder folder("shop");
    const e2e::RunResult first = e2e::RunGymgame(ShopScript() + "quit\n", folder.path());
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;

    const e2e::RunResult second = e2e::RunGymgame("wait 8\n"
                                                  "expect map == Lifting\n"
                                                  "expect player.skinTexture == skin_04_boxer\n"
                                                  "expect player.weights.inHand == 1\n"
                                                  "expect player.weights.gainPerLift == 2\n"
                                                  "expect pets.0.object == Pet02\n"
                                                  "tap btnSkin\n"
                                                  "expect shop.inUse == Item_1\n"
                                                  "expect shop.grid.cells.1.badge == use\n"
                                                  "tap tabSkin\n"
                                                  "expect shop.inUse == Item_3\n"
                                                  "expect shop.grid.cells.3.badge == use\n"
                                                  "tap tabHat\n"
                                                  "expect shop.grid.cells.1.badge == use\n"
                                                  "tap tabMask\n"
                                                  "expect shop.grid.cells.2.badge == use\n"
                                                  "expect shop.preview.mask ~ Mask03\n"
                                                  "expect prefs.GEM == 15\n"
                                                  "expect prefs.MONEY == \"970\"\n",
                                                  folder.path());
    EXPECT_EQ(second.exitCode, 0) << second.out << second.err;
}

}  // namespace
