// The pump balloons of the battle map: growth per stroke with the rhythm bonus, the leak at, below
// and above the limit, the pop after 1.5 s over it and the bot's revive, the shield, the boosts,
// the first battle's rigging and the end of all pumping once the countdown has ended.
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "tests/battles/PumpBattleFixture.h"

namespace game::battles_test {
namespace {

using engine::Vector3;

class PumpBalloonTest : public PumpBattleTest {};

// ScalePump is called directly, with size, power and bonus set by hand, so no frame passes in
// which pressure could leak or the balloon move.
TEST_F(PumpBalloonTest, AStrokeAddsItsPowerAndBonusToTheVolumeAndItsPressure) {
    StartPumping();
    PumpBalloon& pump = PlayerPump();
    const struct {
        // The third case has neither power nor bonus: the target stays at 3 and the step is 0, yet
        // the pressure still rises.
        float size, power, bonus;
    } cases[] = {{1.0f, 1.1f, 0.0f}, {2.0f, 1.1f, 0.45f}, {3.0f, 0.0f, 0.0f}, {1.5f, 4.0f, 0.75f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << ", power " << c.power << ", bonus " << c.bonus);
        pump.pos->SetLocalScale(Vector3::one() * c.size);
        pump.powerSize = c.power;
        pump.bonus = c.bonus;
        const float pressure = pump.valueSize;
        pump.ScalePump();
        // Power and bonus are added to the cube of the size, not to the size itself. Size 2 with
        // power 1.1 and bonus 0.45 gives the cube root of 9.55, about 2.12, so the same stroke
        // adds less to a larger balloon.
        const float grown = std::cbrt(c.power + c.size * c.size * c.size + c.bonus);
        EXPECT_NEAR(pump.target.x, grown, 1e-4f);
        EXPECT_NEAR(pump.step, grown - c.size, 1e-4f);
        EXPECT_FLOAT_EQ(pump.valueSize, pressure + pump.sizeUp) << "the pressure grows by sizeUp either way";
    }
    pump.isPump = false;
    const float pressure = pump.valueSize;
    pump.ScalePump();
    EXPECT_EQ(pump.valueSize, pressure) << "no stroke while pumping is off";
}

TEST_F(PumpBalloonTest, EachPressOnThePumpIsOneStrokeThroughThePumpClipAndBotsPumpOnTheirOwn) {
    StartPumping();
    PumpBalloon& pump = PlayerPump();
    Frames(1);
    EXPECT_EQ(pump.valueSize, 0.0f) << "no stroke without a press";
    for (int press = 0; press < 3; ++press) {
        // A stroke belongs to the start of a touch, so each press is ended before the next begins.
        // The frames in between let the pump clip run and deliver the stroke.
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, {540, 300});
        Frames(3);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {540, 300});
        Frames(3);
    }
    // The three presses take 18 frames, or 0.3 s. At 5 % a second the leak is at most about 1.5 %,
    // inside the 2 % allowed.
    EXPECT_NEAR(pump.valueSize, 3 * pump.sizeUp, 0.02f * 3 * pump.sizeUp) << "three strokes, a little leaked";
    EXPECT_GT(pump.target.x, 1.0f);
    EXPECT_GT(BotPump(0).valueSize, 0.0f) << "the bots pump on their own rhythm";
    EXPECT_GT(BotPump(0).target.x, 1.0f);
}

TEST_F(PumpBalloonTest, TheBalloonMovesTowardItsTargetAndTheTargetDeflatesToOne) {
    StartPumping();
    PumpBalloon& pump = PlayerPump();
    pump.pos->SetLocalScale(Vector3::one());
    pump.powerSize = 7.0f;  // 1 + 7: the target is 2
    pump.ScalePump();
    Seconds(1.0 / 10);  // step x 10 per second along the scale's diagonal: a tenth of a second covers 1 / sqrt(3) an axis
    // The step is 1, so the balloon covers 10 units a second along the diagonal, 1 unit in this
    // tenth of a second. Shared over three axes that is 0.577 each, for a size of about 1.58.
    EXPECT_NEAR(pump.SizeBalloon(), 1.0f + 1.0f / std::sqrt(3.0f), 0.02f);
    Seconds(2);
    // The target has been shrinking since the stroke, 2.1 s in all, from 2 to about 1.79. By now
    // the balloon has caught up and follows it down.
    EXPECT_NEAR(pump.target.x, 2.0f - 0.1f * 2.1f, 0.02f) << "the target shrinks by 0.1 a second";
    EXPECT_NEAR(pump.SizeBalloon(), pump.target.x, 1e-3f);
}

TEST_F(PumpBalloonTest, ThePressureLeaksFasterAboveTheLimitAndHalfAsFastWithDoubleSize) {
    StartPumping();
    PumpBalloon& pump = PlayerPump();
    pump.isShieldBalloon = true;  // so that no case ends the pump phase
    // The rate is the share of the current pressure lost per second. At 150 over a limit of 100
    // one frame takes 150 * 0.125 / 60, about 0.31. A pressure of exactly 100 still leaks at the
    // slow rate, and double size halves both rates.
    const struct {
        float pressure;
        bool doubleSize;
        float rate;
    } cases[] = {{50, false, 0.05f}, {100, false, 0.05f}, {150, false, 0.125f},
                 {50, true, 0.025f}, {100, true, 0.025f}, {150, true, 0.0625f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pressure " << c.pressure << (c.doubleSize ? " with double size" : ""));
        pump.maxSizeBalloon = 100;
        pump.isDoubleSizeBalloon = c.doubleSize;
        pump.valueSize = c.pressure;
        Frames(1);
        EXPECT_NEAR(pump.valueSize, c.pressure * (1 - static_cast<float>(kFrame) * c.rate), 1e-3f);
        EXPECT_FLOAT_EQ(Clock().valueSize, pump.valueSize) << "the clock's bar follows the player's pressure";
        EXPECT_FLOAT_EQ(pump.timeCheckExplosion, PumpBalloon::kExplosionSeconds) << "shielded or not over: the timer holds";
    }
}

TEST_F(PumpBalloonTest, ABalloonAtItsLimitIsNotOverIt) {
    StartPumping();
    PumpBalloon& pump = BotPump(0);
    pump.maxSizeBalloon = 1e9f;  // its own strokes keep it under
    Frames(1);
    pump.maxSizeBalloon = pump.valueSize = 100;
    // Bots stroke on their own rhythm. With sizeUp at 0 a stroke in the measured frame adds no
    // pressure, so the balloon stays at its limit and only the leak shows.
    pump.sizeUp = 0;
    Frames(1);
    EXPECT_NEAR(pump.valueSize, 100 * (1 - static_cast<float>(kFrame) * 0.05f), 1e-3f);
    EXPECT_FLOAT_EQ(pump.timeCheckExplosion, PumpBalloon::kExplosionSeconds);
}

TEST_F(PumpBalloonTest, ABotsBalloonPopsAfterOneAndAHalfSecondsOverItsLimitAndIsBackLater) {
    StartPumping();
    PumpBalloon& pump = BotPump(0);
    pump.maxSizeBalloon = 1e9f;
    Frames(1);
    // The gap is wide on purpose: above the limit the pressure loses 12.5 % a second, so after 1.5
    // s about 829 of the 1000 is left, still far over 10. The timer therefore runs through without
    // a break.
    pump.maxSizeBalloon = 10;
    pump.valueSize = 1000;
    // One frame short of the 90 that make 1.5 s. The two frames after the checks carry it past the
    // mark.
    Frames(89);
    EXPECT_TRUE(pump.isPump) << "not yet 1.5 s over the limit";
    EXPECT_FALSE(Bot(0).isDie);
    Frames(2);
    ASSERT_FALSE(pump.isPump) << "popped";
    EXPECT_TRUE(Bot(0).isDie);
    EXPECT_TRUE(pump.rbBalloon->isKinematic);
    EXPECT_FALSE(pump.rbBalloon->transform()->GetChild(0)->gameObject()->activeSelf()) << "the visible balloon hides";
    EXPECT_TRUE(pump.particle[0]->isPlaying());
    EXPECT_TRUE(Bot(0).GetAnimator()->GetBool("Lose"));
    EXPECT_GT(pump.ReviveLeft(), 1.4f);
    EXPECT_TRUE(Controller()->isInGame) << "a bot's pop does not end the level";

    // The revive time is counted from the pop, and the two extra frames make sure it has run out.
    Seconds(PumpBalloon::kBotReviveSeconds);
    Frames(2);
    EXPECT_TRUE(pump.isPump) << "back and pumping";
    EXPECT_FALSE(Bot(0).isDie);
    EXPECT_FALSE(pump.rbBalloon->isKinematic);
    EXPECT_TRUE(pump.rbBalloon->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(Bot(0).GetAnimator()->GetBool("Lose"));
    // A pressure kept through the pop would still be in the hundreds. The room up to 200 is for
    // strokes the bot has made since coming back.
    EXPECT_LT(pump.valueSize, 200.0f) << "it starts again from pressure 0";
}

TEST_F(PumpBalloonTest, AShieldedBalloonOverItsLimitShowsNoFadeAndNeverPops) {
    StartPumping();
    PumpBalloon& pump = PlayerPump();
    pump.isShieldBalloon = true;
    // Three times the limit leaks to about twice the limit in 3 s. The balloon is thus over it for
    // the whole wait, twice the time an unshielded one needs to pop.
    pump.valueSize = pump.maxSizeBalloon * 3;
    Seconds(3);
    EXPECT_TRUE(pump.isPump);
    EXPECT_EQ(Clock().colorFade.a, 0.0f);
    EXPECT_FALSE(Clock().isStartRacing) << "a shielded balloon does not cut the pump phase short";
    EXPECT_EQ(LevelManager::Instance()->Result, LevelResult::NotDecided);
}

TEST_F(PumpBalloonTest, ThePlayersBalloonOverItsLimitStartsTheCountdownAndItsPopLosesTheLevel) {
    StartPumping();
    PumpBalloon& pump = PlayerPump();
    // The fade runs from 0 at 80 % of the limit to 1 at the limit, so 90 % gives (0.9 - 0.8) / 0.2
    // = 0.5. The balloon is not over its limit yet, so the pump phase goes on.
    pump.valueSize = pump.maxSizeBalloon * 0.9f;
    Frames(1);
    EXPECT_NEAR(Clock().colorFade.a, 0.5f, 0.01f) << "the danger fade runs from 80 % of the limit";
    EXPECT_FALSE(Clock().isStartRacing);

    pump.valueSize = pump.maxSizeBalloon * 2;
    Frames(1);
    EXPECT_TRUE(Clock().isStartRacing) << "the countdown starts at once";
    EXPECT_TRUE(Clock().isExplosion);
    EXPECT_FALSE(Clock().txtTime->transform()->parent()->gameObject()->activeSelf());
    // Together with the frame already played this is just over the 1.5 s a balloon may spend above
    // its limit.
    Seconds(1.5);
    EXPECT_FALSE(pump.isPump) << "popped";
    EXPECT_FALSE(Controller()->isInGame);
    EXPECT_EQ(LevelManager::Instance()->Result, LevelResult::Lose);
    EXPECT_TRUE(Clock().objExplosion->activeSelf());
    const float frozen = Clock().timerStartRacing;
    Seconds(0.3);
    EXPECT_EQ(Clock().timerStartRacing, frozen) << "the countdown stands still once the level is lost";
}

TEST_F(PumpBalloonTest, AfterARevivePlayersBalloonWarnsButNeverPops) {
    StartPumping();
    Controller()->isBalloonNotExplosion = true;
    PumpBalloon& pump = PlayerPump();
    pump.valueSize = pump.maxSizeBalloon * 2;
    // Longer than the 1.5 s to a pop. After the leak the pressure is still about one and a half
    // times the limit, so it is the flag that holds the balloon and not a fall in pressure.
    Seconds(2);
    EXPECT_TRUE(Clock().isStartRacing);
    EXPECT_TRUE(pump.isPump);
    EXPECT_EQ(LevelManager::Instance()->Result, LevelResult::NotDecided);
}

TEST_F(PumpBalloonTest, TheFirstBattleNeverPopsThePlayerAndRecordsItAtTwiceTheLargest) {
    // Has to come before StartPumping, which loads the battle map, so that the map is entered with
    // the first win unrecorded.
    OpenFirstBattle();
    StartPumping();
    PumpBalloon& pump = PlayerPump();
    EXPECT_TRUE(pump.isExplosion);
    EXPECT_EQ(pump.typePump, TypePump::Pump_Hand);
    pump.valueSize = pump.maxSizeBalloon * 5;
    Seconds(3);
    EXPECT_TRUE(pump.isPump) << "never pops";
    EXPECT_FALSE(Clock().isStartRacing) << "no warning, so the pump phase runs on";
    EXPECT_GT(Clock().colorFade.a, 0.0f) << "the danger fade still shows";

    // The 3 s above and these 7 make up the ten-second pump clock. The countdown follows, with 0.1
    // s to spare for the sizes to be recorded.
    Seconds(7 + UiBattleTime::kStartSeconds + 0.1);
    const std::vector<SizeBalloon>& sizes = GameManager::Instance->sizeBalloon;
    ASSERT_EQ(sizes.size(), 1 + Controller()->aiPlayerBattles.size());
    float largest = 0;
    // Entry 0 is the player's, so the search starts at 1. With bots at 1.4 and 1.9 the player is
    // recorded at 3.8. The player made no stroke here, so its own balloon counts as 1, the least
    // that is doubled.
    for (std::size_t i = 1; i < sizes.size(); ++i) largest = std::max(largest, sizes[i].balloon);
    EXPECT_FLOAT_EQ(sizes.front().balloon, 2 * std::max(largest, 1.0f)) << "twice the largest recorded, its own included";
    EXPECT_FLOAT_EQ(pump.SizeBalloon(), sizes.front().balloon);
}

TEST_F(PumpBalloonTest, ABigBalloonHidesTheLabelsAndShowsThePlayersYouMarker) {
    StartPumping();
    PumpBalloon& pump = PlayerPump();
    Frames(1);
    EXPECT_TRUE(pump.objCanvas->gameObject()->activeSelf());
    EXPECT_FALSE(pump.objYou->gameObject()->activeSelf());
    const float big = pump.sizeShowYou + 1;
    pump.SetSizeBalloonTut(big);
    // The target is set along with the size, because the balloon moves toward its target and would
    // otherwise start to shrink in the next frame.
    pump.target = Vector3::one() * big;
    Frames(1);
    EXPECT_FALSE(pump.objCanvas->gameObject()->activeSelf());
    ASSERT_TRUE(pump.objYou->gameObject()->activeSelf());
    // The marker grows in proportion to the balloon: at size 10 its scale is 0.033.
    EXPECT_NEAR(pump.objYou->localScale().x, 0.0033f * pump.SizeBalloon(), 1e-5f);
}

TEST_F(PumpBalloonTest, TheBoostsTakeOnceEach) {
    StartPumping();
    PumpBalloon& pump = PlayerPump();
    const float limit = pump.maxSizeBalloon;
    pump.SetX2SizeBalloon();
    // A second call leaves the limit alone: 100 becomes 200 and not 400.
    pump.SetX2SizeBalloon();
    EXPECT_FLOAT_EQ(pump.maxSizeBalloon, 2 * limit);
    const int balloons = pump.pos->childCount();
    pump.CreateBalloon();
    pump.CreateBalloon();
    EXPECT_EQ(pump.pos->childCount(), balloons + 1) << "one second balloon on the same anchor";
    ASSERT_TRUE(pump.rbBalloon2);
    EXPECT_NE(pump.rbBalloon2.get(), pump.rbBalloon.get());
}

TEST_F(PumpBalloonTest, AStrokePushesTheBalloonWhichItsCordPullsBack) {
    StartPumping();
    PumpBalloon& pump = PlayerPump();
    const Vector3 rest = pump.rbBalloon->transform()->position();
    pump.ScalePump();
    Frames(3);
    EXPECT_GT(pump.rbBalloon->transform()->position().y, rest.y) << "pushed upward";
    // Time for the swing to die down, after which the balloon is back on its anchor within 0.05
    // units.
    Seconds(4);
    EXPECT_NEAR(engine::Vector3::Distance(pump.rbBalloon->transform()->position(), pump.pos->position()), 0.0f, 0.05f);
}

TEST_F(PumpBalloonTest, NoBalloonPopsOnceTheCountdownHasEnded) {
    StartPumping();
    // Stops one second before the countdown ends. A pop needs 1.5 s over the limit, so balloons
    // put over it now still have about half a second left when pumping stops.
    Seconds(10 + UiBattleTime::kStartSeconds - 1.0);
    PumpBalloon& pump = PlayerPump();
    PumpBalloon& bot = BotPump(0);
    pump.valueSize = pump.maxSizeBalloon * 2;
    bot.maxSizeBalloon = 1;
    bot.valueSize = 100;
    Seconds(1.05);  // the countdown ends with the balloons over their limits for a second
    ASSERT_FALSE(Shown(Clock()));
    // Well past that last half second, so a timer that went on running would have popped both
    // balloons by now.
    Seconds(2);
    EXPECT_EQ(LevelManager::Instance()->Result, LevelResult::NotDecided) << "the walk goes on";
    EXPECT_FALSE(Bot(0).isDie);
    EXPECT_FALSE(pump.isPump);
    EXPECT_FALSE(bot.isPump);
    // Read after the hand-over: an equal value half a second later rules out both a stroke and a
    // leak.
    const float pressure = bot.valueSize;
    Seconds(0.5);
    EXPECT_EQ(bot.valueSize, pressure) << "no strokes and no leak after the hand-over";
}

TEST_F(PumpBalloonTest, TheWalkSwapsEachPumpForACarriedBalloonAtHalfItsSize) {
    StartPumping();
    PumpBalloon& pump = BotPump(0);
    Seconds(10 + UiBattleTime::kStartSeconds + 0.1);
    ASSERT_GE(GameManager::Instance->sizeBalloon.size(), 2u);
    // Index 0 is the player's, so bot 0 has entry 1.
    const float size = GameManager::Instance->sizeBalloon[1].balloon;
    ASSERT_TRUE(pump.posHold);
    // The holder takes half the size and the balloon in it has scale 2, so the product is the
    // recorded size again: 3 gives a holder at 1.5 and a balloon of 1.5 * 2 = 3.
    EXPECT_FLOAT_EQ(pump.posHold->parent()->localScale().x, size / 2);
    ASSERT_EQ(pump.posHold->childCount(), 1);
    EXPECT_FLOAT_EQ(pump.posHold->GetChild(0)->localScale().x, 2.0f);
    EXPECT_TRUE(pump.posHold1->gameObject()->activeSelf()) << "the cord shows";
    EXPECT_FALSE(pump.modelPumpHand->parent()->parent()->gameObject()->activeSelf()) << "the pump is put away";
    // Passing sizeShowYou is what hides the labels and brings up the marker, so raising it this
    // far keeps the carried balloon from setting that off.
    EXPECT_EQ(pump.sizeShowYou, 9999.0f);
}

TEST_F(PumpBalloonTest, APlayersCarriedBalloonOverTwoAndAHalfKeepsItsLookWithTheHolderAtTwoAndAHalf) {
    StartPumping();
    PumpBalloon& pump = PlayerPump();
    // Adds the second balloon, so that the check covers both children of the holder.
    pump.CreateBalloon();
    // Half of 8 is 4, which is over the holder's maximum of 2.5. The balloons make up the rest
    // with a scale of 2 * 4 / 2.5 = 3.2, and 2.5 * 3.2 is 8 again.
    pump.SetSizeBalloonTut(8.0f);
    pump.SetBeforeWalk();
    engine::Transform* holder = pump.posHold->parent();
    EXPECT_FLOAT_EQ(holder->localScale().x, PumpBalloon::kHolderMax);
    ASSERT_EQ(pump.posHold->childCount(), 2);
    EXPECT_FLOAT_EQ(pump.posHold->GetChild(0)->localScale().x, 2 * (4.0f / 2.5f));
    EXPECT_FLOAT_EQ(pump.posHold->GetChild(1)->localScale().x, 2 * (4.0f / 2.5f));
    EXPECT_FLOAT_EQ(pump.posHold1->localScale().y, PumpBalloon::kHolderMax);
}

}  // namespace
}  // namespace game::battles_test
