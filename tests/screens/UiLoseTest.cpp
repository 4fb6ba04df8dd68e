/*
 * Checks what the lose screen gives for a revive and what a retry cancels. The boost draw is
 * sampled directly, while the fixture tests open the screen over a pump battle or a race, press
 * its buttons or pay its reward, and let simulated time run until the battle or the gym is back.
 * The drawn boost links the steps: it is held in typeShowBuff, matched by a copy in GameManager
 * for the race revive, and read back at the end as a flag on the player's pump balloon.
 */
#include <gtest/gtest.h>

#include <set>

#include "battles/PumpBalloon.h"
#include "engine/core/Random.h"
#include "framework/GameFSM.h"
#include "tests/screens/EndScreenFixture.h"

namespace game::screens_test {
namespace {

// The boost a revive applied to the player's pump balloon.
bool Applied(TypeShowBuff boost, const PumpBalloon& pump) {
    switch (boost) {
        case TypeShowBuff::X2_Balloon: return pump.isDoubleBalloon;
        case TypeShowBuff::X2_SizeBalloon: return pump.isDoubleSizeBalloon;
        // Any boost other than the two above is judged by the shield flag, so a new boost needs
        // its own case here.
        default: return pump.isShieldBalloon;
    }
}

TEST(UiLoseDraw, RevivesDrawTheThreePumpBoostsButNeverASecondBalloonTwice) {
    engine::Random::InitState(3);
    std::set<TypeShowBuff> free, taken;
    // With a fixed seed the 300 draws repeat from run to run, and they are plenty for each allowed
    // boost to turn up in its set.
    for (int i = 0; i < 300; ++i) {
        free.insert(UiLose::DrawBoost(false));
        taken.insert(UiLose::DrawBoost(true));
    }
    EXPECT_EQ(free, (std::set{TypeShowBuff::X2_Balloon, TypeShowBuff::X2_SizeBalloon, TypeShowBuff::Shield_Balloon}));
    EXPECT_EQ(taken, (std::set{TypeShowBuff::X2_SizeBalloon, TypeShowBuff::Shield_Balloon}));
}

TEST_F(EndScreenTest, OpeningDrawsTheBoostForARaceRevive) {
    StartPumping();
    PlayerPump().isDoubleBalloon = true;
    // One opening could miss the double balloon by luck. If it were still drawn one time in three,
    // twenty openings would all miss it in only about 0.03% of runs.
    for (int i = 0; i < 20; ++i) {
        Screens().OpenUiLose();
        EXPECT_NE(Lose().typeShowBuff, TypeShowBuff::X2_Balloon);
        EXPECT_EQ(GameManager::Instance->typeBuffReiveRacing, Lose().typeShowBuff);
        EXPECT_TRUE(Lose().btnRevive->gameObject()->activeSelf());
        Lose().Show(false, true);
    }
}

TEST_F(EndScreenTest, PumpReviveResumesTheBattleWithItsBoost) {
    StartPumping();
    Screens().OpenUiLose();
    const int gems = Gems();
    Lose().OnClickBtnRevive();
    Seconds(kAdvert);
    EXPECT_EQ(Gems(), gems + UiLose::kReviveGems);
    // The gems are paid when the video ends, but the battle resumes only after the pause, so the
    // clock goes 0.1 s past it.
    Seconds(UiLose::kRevivePause + 0.1);
    EXPECT_FALSE(Lose().IsShow());
    EXPECT_EQ(GameManager::Instance->GameStateController().CurrentGameState(), GameState::LOBBY);
    EXPECT_TRUE(Controller()->isPump);
    EXPECT_TRUE(Controller()->isBalloonNotExplosion);
    EXPECT_TRUE(Shown(Clock()));
    EXPECT_TRUE(Applied(Lose().typeShowBuff, PlayerPump()));
}

TEST_F(EndScreenTest, RaceReviveReloadsTheBattleMapWithItsBoost) {
    StartRace();
    // With isPump false the revive reloads the map instead of resuming in place.
    Controller()->isPump = false;
    Screens().OpenUiLose();
    // Copied before the reload, because the comparison comes after the map has been loaded again.
    const TypeShowBuff boost = Lose().typeShowBuff;
    Lose().OnReward();
    EXPECT_FALSE(Lose().IsShow());
    EXPECT_TRUE(GameManager::Instance->isReviveRacing);
    ASSERT_TRUE(RunUntil([] { return !GameManager::Instance->IsLevelLoading() && Controller()->isPump; }));
    EXPECT_FALSE(GameManager::Instance->isReviveRacing);
    EXPECT_TRUE(Applied(boost, PlayerPump()));
}

TEST_F(EndScreenTest, RetryReturnsToTheGymAndALatePaymentIsIgnored) {
    StartPumping();
    Screens().OpenUiLose();
    const int gems = Gems();
    Lose().OnClickBtnRevive();
    Lose().OnClickBtnRetry();
    EXPECT_TRUE(Logged("inter_lose_pump"));
    // The retry came while the video was still running, so its full length must pass before the
    // unchanged gems prove anything.
    Seconds(kAdvert);
    EXPECT_EQ(Gems(), gems) << "the revive's video paid after the retry";
    ASSERT_TRUE(RunUntil([] { return !GameManager::Instance->IsLevelLoading() && Map() == TypeMap::Lifting; }));
}

}  // namespace
}  // namespace game::screens_test
