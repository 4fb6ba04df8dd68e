/*
 * Runs whole races on the battle map and checks flight time, speed, tap bursts, boosts, distance
 * boxes and the end of the level. A test enters the start line or starts the race through the
 * fixture, acts through the HUD, the controller or a balloon, lets game time pass with Seconds or
 * Frames, and then reads the balloons' fields. Stored levels and recorded sizes have to be in
 * place before OnClickFight, because the start turns them into speeds and flight times.
 */
#include <gtest/gtest.h>

#include <string>

#include "battles/BoxPointTarget.h"
#include "battles/CheckPoint.h"
#include "battles/MapMove.h"
#include "engine/core/Random.h"
#include "framework/LevelManager.h"
#include "tests/battles/RaceFixture.h"

namespace game::battles_test {
namespace {

constexpr float kBase = 5.0f;  // the scene's base race speed

// ---- Flight time and speed ----

struct FlightCase {
    std::string name;
    int lvSpeed;
    float gacha;
    float size;
    bool doubleBalloon, doubleSize;
    float speed, flightTime;
};

class RaceFlightTest : public RaceTest, public testing::WithParamInterface<FlightCase> {};

// The speed is the base plus the gacha bonus plus one unit for each five full levels, doubled by a
// second balloon. Level 10 with 1.5 gives 5 + 1.5 + 2 = 8.5, and level 5 with a second balloon
// gives (5 + 1) * 2 = 12. The flight time depends only on the recorded size: 3.0 gives 8 s.
TEST_P(RaceFlightTest, ThePlayersFlightLastsItsSizePlusFiveAtItsUpgradedSpeed) {
    const FlightCase& c = GetParam();
    engine::PlayerPrefs::SetInt("LvSpeed", c.lvSpeed);
    EnterStartLine(2, c.size);
    // Set after the map is entered and before the fight starts, since the start adds it to the
    // speed.
    Own().speedGacha = c.gacha;
    if (c.doubleBalloon) PlayerPump().CreateBalloon();
    // The size was recorded on the way to the start line, so doubling the balloon now does not
    // lengthen the flight: size 2 still gives 7 s, not 9.
    if (c.doubleSize) PlayerPump().SetX2SizeBalloon();
    Hud().OnClickFight();
    EXPECT_FLOAT_EQ(Own().speed, c.speed);
    EXPECT_FLOAT_EQ(Own().speedSetting, c.speed);
    EXPECT_FLOAT_EQ(Own().timeMoveSetting, c.flightTime);
    EXPECT_FLOAT_EQ(Rival(0).timeMoveSetting, 7.0f) << "a bot flies its recorded size plus 5";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RaceFlightTest,
    testing::Values(FlightCase{"Base", 0, 0, 1.0f, false, false, kBase, 6.0f},
                    FlightCase{"LevelsBelowFiveAddNothing", 4, 0, 1.0f, false, false, kBase, 6.0f},
                    FlightCase{"FiveLevelsAUnit", 12, 0, 2.5f, false, false, kBase + 2, 7.5f},
                    FlightCase{"PetAndWing", 10, 1.5f, 3.0f, false, false, kBase + 1.5f + 2, 8.0f},
                    FlightCase{"SecondBalloonDoubles", 5, 0, 2.0f, true, false, (kBase + 1) * 2, 7.0f},
                    FlightCase{"DoubleSizeDoesNot", 0, 0, 2.0f, false, true, kBase, 7.0f}),
    [](const testing::TestParamInfo<FlightCase>& info) { return info.param.name; });

TEST_F(RaceTest, ThreeBotsInTenTakeAnUpgradeBonusAndNoneGrowsInARaceOfTwoOrFewer) {
    engine::PlayerPrefs::SetInt("LvSpeed", 7);
    StartRace(2);
    int bonus = 0;
    // Enough draws for a stable share: 400 * 0.3 * 13 / 17 is about 92, and the check allows 24
    // either way.
    constexpr int kDraws = 400;
    for (int i = 0; i < kDraws; ++i) {
        // Init reads the recorded size at this index and moves on. Index 0 is the player's, so
        // going back to 1 gives this bot its own 2.0 on every round.
        GameManager::Instance->indexsize = 1;
        // Init leaves the raised speed in speedSetting, so without this reset the bonuses would
        // pile up from round to round.
        Rival(0).speedSetting = kBase;
        Rival(0).Init();
        const float gained = Rival(0).speed - kBase;
        ASSERT_TRUE(gained == 0 || gained == 1 || gained == 2 || gained == 3) << gained;  // at most (7 + 9) / 5
        // The size must not change here, since growth needs a race of three or more.
        ASSERT_FLOAT_EQ(Rival(0).startScale.x, 2.0f);
        if (gained > 0) ++bonus;
    }
    // 30 % take a draw in [0, 17) / 5, which gives 0 for four of its seventeen values.
    EXPECT_NEAR(bonus, kDraws * 0.3 * 13 / 17, kDraws * 0.06);
}

TEST_F(RaceTest, InAMatchingRaceOfThreeOrMoreABotSometimesGrowsByLessThanHalf) {
    StartRace(3);
    // The bots come from a stored list, not from a matching, so the count that allows growth is
    // set by hand.
    Screens().uiMatching->number = 3;
    int grown = 0;
    for (int i = 0; i < 300; ++i) {
        GameManager::Instance->indexsize = 1;
        Rival(0).speedSetting = kBase;
        Rival(0).Init();
        const float scale = Rival(0).startScale.x;
        ASSERT_GE(scale, 2.0f);
        // Growth of less than half keeps a size of 2 below 3.
        ASSERT_LE(scale, 3.0f);
        // The flight follows the grown size, not the recorded one: a scale of 2.5 flies for 7.5 s.
        ASSERT_FLOAT_EQ(Rival(0).timeMoveSetting, scale + 5);
        if (scale > 2.0f) ++grown;
    }
    // About 51 of the 300 rounds should grow. The wide bounds leave room for chance and still
    // catch a bot that never grows or grows far too often.
    EXPECT_GT(grown, 0);
    EXPECT_LT(grown, 100);  // x < y with y in [10, 25]: about 17 in 100
}

// ---- Bursts ----

TEST_F(RaceTest, ATapBurstsForAFifthOfASecondAndATapDuringABurstDoesNothing) {
    StartRace();
    Hud().OnClickFree();
    EXPECT_TRUE(Own().isTap);
    // A tap is worth 1.3 times the speed, here 6.5.
    EXPECT_FLOAT_EQ(Own().speedTap, kBase * 1.3f);
    Frames(3);
    // Some of the burst has already run by now, so a tap that restarted it would show as a larger
    // value.
    const float left = Own().cooldown;
    Own().AddTimeFree();
    EXPECT_FLOAT_EQ(Own().cooldown, left);
    // With the three frames before it, this passes the end of the 0.2 s burst.
    Seconds(0.2);
    EXPECT_FALSE(Own().isTap);
    EXPECT_FALSE(Hud().isBuffFree) << "the tap button is ready again";
}

TEST_F(RaceTest, SpeedVipReplacesATapBurstWithOneSecondAtDoubleSpeed) {
    StartRace();
    Own().AddTimeFree();
    Own().SpeedVIP();
    EXPECT_FLOAT_EQ(Own().speedTap, kBase * 2);
    // Far beyond the 0.2 s of the tap, so the burst still running has to be the one-second one.
    Seconds(0.9);
    EXPECT_TRUE(Own().isTap);
    // The stronger burst must also refuse a tap, which would otherwise cut the speed from 10 to
    // 6.5.
    Own().AddTimeFree();
    EXPECT_FLOAT_EQ(Own().speedTap, kBase * 2);
    Seconds(0.2);
    EXPECT_FALSE(Own().isTap);
}

// The flight clock stands still during the freeze and the cost is taken at the thaw: half a second
// frozen takes nothing, then one second goes at once.
TEST_F(RaceTest, AFrozenRacerNeitherMovesNorLosesFlightAndLosesASecondWhenItThaws) {
    StartRace();
    Seconds(0.5);
    Rival(0).IceBound(true);
    const float left = Rival(0).timeMove;
    const engine::Vector3 at = Rival(0).transform()->position();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Rival(0).timeMove, left);
    EXPECT_EQ(Rival(0).transform()->position(), at);
    Rival(0).IceBound(false);
    EXPECT_FLOAT_EQ(Rival(0).timeMove, left - 1);
}

// ---- Race boosts ----

struct BoostCase {
    TypeShowBuff type;
    std::string notice;  // "%" stands for the burst rival's name
};

class RaceBoostButtonTest : public RaceTest, public testing::WithParamInterface<BoostCase> {
protected:
    // Counts the rivals whose race is over. It is called right after the boost, long before a
    // bot's 7 s flight ends, so whatever it finds was burst by the boost.
    static int Burst() {
        int burst = 0;
        for (const auto& balloon : Controller()->balloonAi)
            if (balloon->characterRacing->isRacingDone) ++burst;
        return burst;
    }
};

TEST_P(RaceBoostButtonTest, ABoostActsPaysFiveGemsAndTellsWhatItDid) {
    const BoostCase& c = GetParam();
    EnterStartLine(3);
    // Taking a boost at the start line also starts the race, so no OnClickFight follows.
    Hud().SetReward(c.type);
    ASSERT_TRUE(Hud().isRacing) << "a boost taken at the start line starts the race";
    Frames(1);
    const int gems = Gems();
    Hud().OnClickReward();
    EXPECT_EQ(Gems(), gems + UiRacing::kGems);
    EXPECT_TRUE(Hud().isBuffReward);
    // A copy, because the placeholder is replaced below by a name known only after the boost has
    // chosen its rival.
    std::string notice = c.notice;
    const bool bursts = c.type == TypeShowBuff::Lightning || c.type == TypeShowBuff::Meteorite;
    EXPECT_EQ(Burst(), bursts ? 1 : 0);
    for (const auto& balloon : Controller()->balloonAi) {
        if (!balloon->characterRacing->isRacingDone) continue;
        // A case for a bursting boost must contain "%": without it find returns npos and replace
        // throws.
        notice.replace(notice.find('%'), 1, balloon->characterRacing->name);
        EXPECT_FALSE(balloon->IsFlying());
    }
    EXPECT_EQ(Hud().isNotify, !notice.empty());
    if (!notice.empty()) {
        EXPECT_EQ(Hud().txtNotify->text, notice);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Rival(i).isSlow, c.type == TypeShowBuff::Slow);
        EXPECT_EQ(Rival(i).isIceBound, c.type == TypeShowBuff::Ice_Bound);
    }
    // Both sides are plain truth values, so this also proves that the other four boosts do not put
    // the player at double speed. Doubling a float is exact, so == is fine here.
    EXPECT_EQ(Own().isTap && Own().speedTap == Own().speed * 2, c.type == TypeShowBuff::SpeedVIP);
    // Past the 2 s notice and the 1 s effects, yet well within the player's 6 s flight.
    Seconds(2.1);
    EXPECT_FALSE(Hud().isNotify) << "a notice lasts 2 s";
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Rival(i).isSlow || Rival(i).isIceBound) << "1 s only";
}

INSTANTIATE_TEST_SUITE_P(Boosts, RaceBoostButtonTest,
                         testing::Values(BoostCase{TypeShowBuff::Slow, "All opponents have been slowed"},
                                         BoostCase{TypeShowBuff::Ice_Bound, "All opponents have been frozen"},
                                         BoostCase{TypeShowBuff::Lightning, "<color=red>%</color> has been defeated"},
                                         BoostCase{TypeShowBuff::Meteorite, "<color=red>%</color> has been defeated"},
                                         BoostCase{TypeShowBuff::SpeedVIP, ""}),
                         [](const testing::TestParamInfo<BoostCase>& info) {
                             return std::string(TypeShowBuffName(info.param.type));
                         });

TEST_F(RaceTest, SlowedRivalsGoAtAThirdAndGetTheirSpeedsBack) {
    StartRace(2);
    // A boost can be chosen only at the start line, so the slow below is called on the controller
    // directly.
    Hud().SetReward(TypeShowBuff::Slow);  // ignored: the race runs
    EXPECT_EQ(Hud().typeBuff, TypeShowBuff::NONE);
    const float base = Rival(0).speedSetting;
    Controller()->BuffSlow();
    EXPECT_FLOAT_EQ(Rival(0).speedSetting, base / 3);
    Seconds(1.1);
    EXPECT_FLOAT_EQ(Rival(0).speedSetting, base);
}

// The second use comes at 0.6 s and moves the end to 1.6 s. The checks at 1.4 s and 1.8 s lie on
// either side of it. A second slow that took the slowed speed as its base would give base / 9 now
// or restore base / 3 later.
TEST_F(RaceTest, ASecondSlowOrFreezeWhileOneRunsLengthensItAndRestoresTheSpeedsFromBefore) {
    StartRace(2);
    const float base = Rival(0).speedSetting;
    Controller()->BuffSlow();
    Controller()->BuffIceBound();
    Seconds(0.6);
    Controller()->BuffSlow();
    Controller()->BuffIceBound();
    // Flight left at 0.6 s. By 1.8 s the rival has flown the 0.2 s since the thaw and lost one
    // second, 1.2 in all; two thaws would cost 2.2.
    const float frozenLeft = Rival(0).timeMove;
    EXPECT_FLOAT_EQ(Rival(0).speedSetting, base / 3);
    Seconds(0.8);
    EXPECT_TRUE(Rival(0).isSlow && Rival(0).isIceBound) << "a second from the second use";
    Seconds(0.4);
    EXPECT_FALSE(Rival(0).isSlow || Rival(0).isIceBound);
    EXPECT_FLOAT_EQ(Rival(0).speedSetting, base);
    EXPECT_NEAR(Rival(0).timeMove, frozenLeft - 1.2f, 0.05) << "one thaw, one second lost";
}

TEST_F(RaceTest, ABurstingBoostWithNoRivalInFlightIsNotSpent) {
    EnterStartLine(2);
    Hud().SetReward(TypeShowBuff::Lightning);
    // With both seated rivals burst, the boost has no target, so it must neither pay gems nor
    // start its cooldown.
    for (int i = 0; i < 2; ++i) Rival(i).Explosion();
    const int gems = Gems();
    Hud().OnClickReward();
    EXPECT_EQ(Gems(), gems);
    EXPECT_FALSE(Hud().isBuffReward);
    EXPECT_FALSE(Rival(3).IsFlying()) << "an empty seat's balloon never flies";
}

TEST_F(RaceTest, DuringTheCooldownABoostCostsAnAdvertAndRestartsTheCooldownOnlyWhenItPays) {
    // The steps below take 9.5 s in all, more than the 6 s flight of the default size, so the
    // larger balloon keeps the race running.
    EnterStartLine(3, 8.0f);  // a flight of 13 s
    Hud().SetReward(TypeShowBuff::Slow);
    Hud().OnClickReward();
    Seconds(1);
    const int gems = Gems();
    // Without an advert the press changes nothing: 1 s after the free use, 4 s of the 5 s cooldown
    // are left.
    sdk::AdsSdk::SetMode(sdk::AdsMode::None);
    Hud().OnClickReward();
    EXPECT_EQ(Gems(), gems);
    EXPECT_NEAR(Hud().timeCooldownReward, 4.0f, 0.05f) << "no advert: the cooldown runs on";
    sdk::AdsSdk::SetMode(sdk::AdsMode::Video);
    Hud().OnClickReward();
    EXPECT_EQ(Gems(), gems);
    // The advert pays 3 s after the press and only then restarts the cooldown, so about 4.5 s are
    // left. The first cooldown would be down to 0.5 s.
    Seconds(3.5);
    EXPECT_EQ(Gems(), gems + UiRacing::kGems);
    EXPECT_GT(Hud().timeCooldownReward, 4.4f) << "the paid advert restarted it";
    Seconds(5);
    EXPECT_FALSE(Hud().isBuffReward);
    Hud().OnClickReward();
    EXPECT_EQ(Gems(), gems + 2 * UiRacing::kGems) << "free again after the cooldown";
}

// ---- Starting once ----

TEST_F(RaceTest, TheRaceStartsOnceAndALatePickerPaymentStartsNothing) {
    EnterStartLine(2);
    // The payment is still on its way when the race starts and comes in during the flight, where
    // it must not set a boost.
    Picker().OnReward(0);  // the advert plays for 3 s
    Hud().OnClickFight();
    // The index moves on once per racer that takes its recorded size: the player and two bots make
    // 3. A second start would push it further.
    const int seated = GameManager::Instance->indexsize;
    EXPECT_EQ(seated, 3);
    Hud().OnClickFight();
    Seconds(3.5);
    EXPECT_EQ(GameManager::Instance->indexsize, seated);
    EXPECT_EQ(Hud().typeBuff, TypeShowBuff::NONE);
    EXPECT_FALSE(Hud().btnBuffReward->gameObject()->activeSelf());
}

TEST_F(RaceTest, HidingTheRaceHudOffersNothing) {
    EnterStartLine(2);
    Hud().OnClickFight();
    // Opening the HUD at the start line brings up the offers; the same call with false must not,
    // and it must leave the race running.
    Screens().OpenUiRacing(false);
    EXPECT_FALSE(Screens().UiShowBuff->activeSelf());
    EXPECT_TRUE(Hud().isRacing);
}

// ---- Distance boxes ----

TEST_F(RaceTest, ABoxGivesItsDistanceSwitchesTheNextOnAndTheEndBoxSlowsTheRacer) {
    StartRace();
    const MapMove& track = *Controller()->MapMove;
    CheckPoint& own = *Controller()->characterRacing->GetComponent<CheckPoint>();
    BoxPointTarget& box = *track.boxPointTargets[20];
    // Passing the box directly avoids flying there. Box 20 at 50 m a box gives 1000 m.
    own.Pass(box);
    EXPECT_FLOAT_EQ(Controller()->characterRacing->distance, 1000.0f);
    EXPECT_EQ(Controller()->characterRacing->distanceString, "1000m");
    EXPECT_EQ(Controller()->characterRacing->index, 20);
    EXPECT_TRUE(box.imgPoint->activeSelf()) << "the player's marker";
    EXPECT_TRUE(box.boxNew->gameObject()->activeSelf());
    BoxPointTarget& end = *track.boxPointTargets[99];
    // Makes sure box 99 really is an end box, as the slowing below belongs to that kind.
    ASSERT_TRUE(end.isBaseEnd);
    own.Pass(end);
    // The slowed speed lies between 2 and 4, below the base of 5, and the slowing lasts at most
    // 0.8 s.
    EXPECT_GE(Own().speed, 2.0f);
    EXPECT_LE(Own().speed, 4.0f);
    EXPECT_LE(Own().timeSlow, 0.8f);
}

TEST_F(RaceTest, AStoppedRacerKeepsItsDistanceAndLabel) {
    StartRace();
    CheckPoint& rival = *Controller()->aiRacing[0]->GetComponent<CheckPoint>();
    const MapMove& track = *Controller()->MapMove;
    rival.Pass(*track.boxPointTargets[10]);
    Rival(0).Explosion();
    // Box 11 would give 550 m, but a racer that has burst keeps the 500 m of box 10.
    rival.Pass(*track.boxPointTargets[11]);
    EXPECT_FLOAT_EQ(Controller()->aiRacing[0]->distance, 500.0f);
    EXPECT_EQ(Controller()->aiRacing[0]->distanceString, "500m");
}

TEST_F(RaceTest, ARacerThatReachesTheLastBoxStopsOnTheNextFrame) {
    StartRace();
    // Switched off so that no racer meets a box in flight during the frame below; only the direct
    // pass counts.
    for (const auto& box : Controller()->MapMove->boxPointTargets) box->gameObject()->SetActive(false);
    Controller()->aiRacing[0]->GetComponent<CheckPoint>()->Pass(*Controller()->MapMove->boxPointTargets.back());
    // The pass only marks the arrival. The balloon itself stops on its next frame, so it still
    // moves here.
    EXPECT_TRUE(Rival(0).isMove);
    Frames(1);
    EXPECT_FALSE(Rival(0).isMove);
    EXPECT_TRUE(Controller()->aiRacing[0]->isRacingDone);
    EXPECT_TRUE(Rival(1).isMove);
}

// ---- The end of the race ----

TEST_F(RaceTest, TheLevelEndsOneSecondAfterThePlayersStopWhileBotsFlyOn) {
    // The player flies 1 + 5 = 6 s and the bot 4 + 5 = 9 s, so the bot is still in the air when
    // the player stops.
    StartRace(1, 1.0f, 4.0f);
    // Twice the base speed puts the bot ahead, which makes the player second of two and the result
    // a loss.
    Rival(0).speed = Rival(0).speedSetting = 2 * kBase;
    ASSERT_TRUE(RunUntil([] { return !Own().isMove; }, 60 * 8));
    EXPECT_TRUE(Rival(0).isMove) << "a bigger balloon flies on";
    EXPECT_EQ(engine::PlayerPrefs::GetString("DataDistanceYou", ""), Controller()->characterRacing->distanceString);
    // The board replaces the HUD as soon as the player stops; only the level's result waits for
    // the second to pass.
    EXPECT_TRUE(Board().obj->activeSelf());
    EXPECT_FALSE(Screens().UiRacing->activeSelf());
    Seconds(0.9);
    EXPECT_EQ(LevelManager::Instance()->Result, LevelResult::NotDecided);
    Seconds(0.2);
    EXPECT_EQ(LevelManager::Instance()->Result, LevelResult::Lose) << "second of two";
    EXPECT_FALSE(Controller()->isInGame);
}

}  // namespace
}  // namespace game::battles_test
