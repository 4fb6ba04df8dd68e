// The bot bodies in their roles: the open world's lifters (weight, pace, growth and
// its shrinking back, the pace flips), the open world's pumpers (a whole balloon size, their
// rhythm, no pressure), and the pump type, a hand pump until the first win.
#include <set>

#include "battles/AiPlayer.h"
#include "battles/PumpBalloon.h"
#include "engine/anim/Animator.h"
#include "gameplay/Player.h"
#include "tests/battles/BattleFixture.h"
#include "tests/battles/StoredOpponents.h"

namespace game::battles_test {
namespace {

using engine::Vector3;

// Boots into the gym, loads the open world or the race scene, and reads the bots' fields from the
// controller, which keeps lifters and pumpers in separate lists. Boot has to come first, because
// the scene switch goes through the running game manager. Rather than wait for slow events, the
// tests write a bot's timers and scales directly and then run single frames to trigger the change
// they want.
class BotBodiesTest : public BattleTest {
protected:
    void EnterOpenWorld() {
        Boot();
        SwitchTo(&GameManager::LoadSceneAll, TypeMap::MapAll);
    }
};

TEST_F(BotBodiesTest, LiftersHoldAWeightLiftOnTheirPaceAndGrowWithinTheirRoom) {
    EnterOpenWorld();
    const auto& lifters = Controller()->aiPlayers;
    // Stops the test here, since front() on an empty list further down would be undefined.
    ASSERT_FALSE(lifters.empty());
    for (const auto& bot : lifters) {
        SCOPED_TRACE(bot->gameObject()->name);
        EXPECT_TRUE(bot->itemWeights[0]) << "a weight of its list in hand";
        EXPECT_GE(bot->timeSettingLifting, 0.1f);
        EXPECT_LE(bot->timeSettingLifting, 0.3f);
        EXPECT_GE(bot->timeChangSpeedLifting, 0.0f);
        // The upper limit is relative to each bot's own starting scale, so bots of different sizes
        // get the same room to grow.
        EXPECT_FLOAT_EQ(bot->scaleAiMax, bot->scaleAiStart + AiPlayer::kGrowthRoom);
        EXPECT_EQ(bot->GetMuscle(), Data().GetDataMuscle());
        EXPECT_FALSE(bot->GetName().empty());
        // Lifters carry no pump, so a caller must test this pointer before using it on a bot of
        // unknown role.
        EXPECT_EQ(PumpBalloon::Of(*bot), nullptr);
    }
    AiPlayer& bot = *lifters.front();
    const std::string muscle = bot.GetMuscle();
    Seconds(1);
    EXPECT_NE(bot.GetMuscle(), muscle) << "it lifts on its own";
    EXPECT_GT(bot.GetScaleTarget(), bot.scaleAiStart);

    // Puts the bot at its limit with a target one unit beyond it, the state in which the next
    // update has to reset the target.
    bot.transform()->SetLocalScale(Vector3::one() * bot.scaleAiMax);
    bot.scaleTarget = Vector3::one() * (bot.scaleAiMax + 1);
    bot._timeAutoClick = 10;  // no lift in that frame, which would raise the target again
    Frames(1);
    EXPECT_FLOAT_EQ(bot.GetScaleTarget(), bot.scaleAiStart) << "at its top it shrinks back";
}

TEST_F(BotBodiesTest, ALiftersPaceFlipsBetweenFastAndSlow) {
    EnterOpenWorld();
    AiPlayer& bot = *Controller()->aiPlayers.front();
    bot.timeSettingLifting = 0.2f;
    // An expired countdown makes the flip due on the very next frame.
    bot.timeChangSpeedLifting = 0;
    Frames(1);
    EXPECT_GE(bot.timeSettingLifting, 1.0f) << "a fast lifter turns slow";
    EXPECT_LE(bot.timeSettingLifting, 3.0f);
    EXPECT_GE(bot.GetAnimator()->speed, 0.3f);
    EXPECT_LE(bot.GetAnimator()->speed, 0.7f);
    EXPECT_GE(bot.timeChangSpeedLifting, 19.0f);
    // Adding a half and flooring returns the same value only for whole numbers. It holds because
    // the countdown was drawn in this frame and nothing has been taken off it yet.
    EXPECT_EQ(bot.timeChangSpeedLifting, std::floor(bot.timeChangSpeedLifting + 0.5f)) << "a whole number of seconds";

    // Relies on the slow pace left by the first flip; expiring the countdown again sends the bot
    // the other way.
    bot.timeChangSpeedLifting = 0;
    Frames(1);
    EXPECT_GE(bot.timeSettingLifting, 0.15f) << "a slow one turns fast";
    EXPECT_LE(bot.timeSettingLifting, 0.3f);
    EXPECT_EQ(bot.GetAnimator()->speed, 1.0f);
}

TEST_F(BotBodiesTest, TheOpenWorldsPumpersPumpAWholeSizedBalloonWithoutPressure) {
    EnterOpenWorld();
    const auto& pumpers = Controller()->aiPlayerBattles;
    ASSERT_FALSE(pumpers.empty());
    EXPECT_FALSE(Controller()->aiPlayers.empty()) << "the open world has lifters too";
    for (const auto& bot : pumpers) {
        SCOPED_TRACE(bot->gameObject()->name);
        const PumpBalloon& pump = *PumpBalloon::Of(*bot);
        const float size = pump.SizeBalloon();
        EXPECT_GE(size, 3.0f);
        EXPECT_LE(size, 6.0f);
        // Together with the bounds above, this leaves 3, 4, 5 or 6 as the possible sizes.
        EXPECT_EQ(size, std::floor(size));
        EXPECT_TRUE(pump.isPump);
        EXPECT_GE(bot->timePump, 0.1f);
        EXPECT_LE(bot->timePump, 0.3f);
    }
    const PumpBalloon& pump = *PumpBalloon::Of(*pumpers.front());
    const float size = pump.SizeBalloon();
    bool pressed = false;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // The cooldown may be over by the last frame, so one sighting in any of the 60 frames is
        // remembered.
        pressed = pressed || pump.isCooldown;
    }
    EXPECT_TRUE(pressed) << "it strokes on its rhythm";
    EXPECT_EQ(pump.valueSize, 0.0f) << "no pressure in the open world";
    EXPECT_EQ(pump.SizeBalloon(), size);
}

TEST_F(BotBodiesTest, PumpsAreHandPumpsUntilTheFirstWinAndEitherKindAfter) {
    Boot();
    // The fixture records this step for every test; deleting it returns the game to the state
    // before the first win.
    engine::PlayerPrefs::DeleteKey("IdTutLifting13");
    StoreOpponents(5);
    SwitchTo(&GameManager::LoadLevelRacing, TypeMap::BalloonRacing);
    for (const auto& bot : Controller()->aiPlayerBattles)
        EXPECT_EQ(PumpBalloon::Of(*bot)->typePump, TypePump::Pump_Hand);
    EXPECT_EQ(PumpBalloon::Of(*Controller()->playerBattle)->typePump, TypePump::Pump_Hand);

    engine::PlayerPrefs::SetInt("IdTutLifting13", 1);
    std::set<TypePump> kinds;
    // The kind is drawn at random, so up to four battles are loaded, and the loop stops as soon as
    // both kinds have been seen.
    for (int battle = 0; battle < 4 && kinds.size() < 2; ++battle) {
        StoreOpponents(5);
        // From the second pass on the map type is the same before and after the load, so only the
        // manager's loading flag makes the switch wait for the new scene.
        SwitchTo(&GameManager::LoadLevelRacing, TypeMap::BalloonRacing);
        for (const auto& bot : Controller()->aiPlayerBattles) {
            const PumpBalloon& pump = *PumpBalloon::Of(*bot);
            kinds.insert(pump.typePump);
            // The animator layer follows from the pump type's value plus one, so reordering the
            // enum would also move the animations.
            EXPECT_EQ(pump.GetLayer(), static_cast<int>(pump.typePump) + 1);
            EXPECT_EQ(bot->GetAnimator()->GetLayerWeight(pump.GetLayer()), 1.0f);
        }
    }
    EXPECT_EQ(kinds.size(), 2u) << "both kinds come up once the first win is recorded";
}

}  // namespace
}  // namespace game::battles_test
