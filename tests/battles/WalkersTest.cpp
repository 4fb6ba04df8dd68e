// World walkers and the PK challenge: identity windows, random points on the mesh, the trigger
// and PK tag, the answer's timing and odds, the stored one-bot list, the status notice and the
// answers that are dropped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "battles/AiMove.h"
#include "battles/BotGirlController.h"
#include "battles/DrawCircle.h"
#include "battles/MobManager.h"
#include "battles/NotifyStatusPk.h"
#include "battles/PopupInfoPk.h"
#include "economy/DataGacha.h"
#include "economy/DataUpgrade.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"
#include "framework/Calculation.h"
#include "framework/Helper.h"
#include "gameplay/DataMuscleUp.h"
#include "gameplay/PlayerController.h"
#include "screens/UiMainLobby.h"
#include "tests/battles/BattleFixture.h"

namespace game::battles_test {
namespace {
using engine::PlayerPrefs;
using engine::Vector3;

const std::string kSent = "Sent a challenge letter to <color=#00C1FF>";

// The fixture loads no map by itself, so a test can store a finished first challenge before
// EnterWorld or load another map altogether.
class WalkersTest : public BattleTest {
protected:
    void EnterWorld() {
        Boot();
        SwitchTo(&GameManager::LoadSceneAll, TypeMap::MapAll);
        Frames(1);
    }
    // With this key at 1 the answer comes after 0.5 to 1 s and is a matter of chance. Without it
    // the walker answers after 0.2 s and accepts, so tests about the odds store it before they
    // enter the world.
    static void FirstChallengeDone() { PlayerPrefs::SetInt("IdTutLifting14", 1); }
    static bool StepRecorded() { return PlayerPrefs::GetInt("IdTutLifting14", 0) == 1; }
    static MobManager& Mobs() { return *MobManager::Instance; }
    // This reads aiMoveTut at each call, so a test that points that field elsewhere must take its
    // reference first. After a map load it has to be called again to get the new world's walker.
    static AiMove& Standing() { return *Mobs().aiMoveTut; }
    static NotifyStatusPk& Notice() { return *GameManager::Screens()->notifyStatusPk->GetComponent<NotifyStatusPk>(); }
    // A hidden notice reads as an empty string, whatever its text field still holds, so comparing
    // with "" checks that the notice is gone.
    static std::string NoticeText() { return Notice().gameObject()->activeSelf() ? Notice().txtContent->text : ""; }
    static PopupInfoPk& Popup() { return *GameManager::Screens()->popupInfoPk->GetComponent<PopupInfoPk>(); }
    static const DataMuscleUp& Weights() { return *GameManager::Instance->DataMuscleUp; }
    static const DataUpgrade& Upgrades() { return *GameManager::Instance->DataUpgrade; }
    // Challenges through the PK tag's popup, as the player does.
    static void Challenge(AiMove& walker) {
        // The popup is shared by the walkers: OnClickInfo binds it to this one, and OnClickBattle
        // then sends to whichever walker was bound last.
        walker.OnClickInfo();
        Popup().OnClickBattle();
    }
    // Frames until the walker has answered; -1 when it has not within two seconds.
    int FramesToAnswer(const AiMove& walker) {
        // isAccept is true while an answer is pending, so a challenge must have been sent first;
        // otherwise this returns 1. The flag is read after each frame, which makes the result the
        // number of frames run, and 120 frames are the two seconds.
        for (int frame = 1; frame <= 120; ++frame) {
            Frames(1);
            if (!walker.isAccept) return frame;
        }
        return -1;
    }
    static bool OnMesh(const Vector3& point) {
        engine::NavMeshHit hit;
        // SamplePosition looks for the nearest mesh point within 0.05, so a point that differs
        // from the mesh by rounding or a slight height still counts. The hit itself is not needed.
        return engine::NavMesh::SamplePosition(point, hit, 0.05f, MobManager::kWalkableArea);
    }
};

TEST_F(WalkersTest, AWalkerDrawsItsWeightAndPowerNearThePlayersAndItsCpFromThem) {
    EnterWorld();
    AiMove& walker = *Mobs().aiMoves.front();
    const int weights = Weights().Count(), airLevels = static_cast<int>(Upgrades().GetXAir().value.size());
    // The bounds are inclusive indices. In the middle the window runs from five below the player's
    // level to four above: weight 20 gives 15 to 24, air 12 gives 7 to 16. Level 5 and a new
    // player both get the first five entries, and a player two or three short of a table's length
    // gets the last five.
    struct Case {
        const char* name;
        int weight, air;
        int firstWeight, lastWeight, firstAir, lastAir;
    } cases[] = {
        {"a new player", 0, 0, 0, 4, 0, 4},
        {"the low window's edge", 5, 5, 0, 4, 0, 4},
        {"the middle", 20, 12, 15, 24, 7, 16},
        {"near the tables' ends", weights - 3, airLevels - 2, weights - 5, weights - 1, airLevels - 5, airLevels - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Data().SetDataIdItemWeightUse(c.weight);
        Data().SetDataUpgrade("Air", c.air);
        std::set<int> items, airs;
        // Both ends of the window must turn up, not merely bound the draws. With ten equally
        // likely values, 200 draws miss a given end with a chance of 0.9^200, less than one in a
        // billion.
        for (int draw = 0; draw < 200; ++draw) {
            walker.Init();
            items.insert(walker.indexItem);
            airs.insert(walker.idAir);
            EXPECT_GE(walker.PetId, -1);
            EXPECT_LT(walker.PetId, GameManager::Instance->DataGacha->CountPets());
            const float multiplier = Upgrades().GetXAir().value[static_cast<std::size_t>(walker.idAir)];
            // The CP is a decimal text, not a number. The multiplier has to go through the same
            // FormatGeneral text as in the walker for the two strings to be equal.
            EXPECT_EQ(walker.cp, Calculation::MultiplyDecimal(Weights().GetItemWeight(walker.indexItem).numberMuscleUp,
                                                              Helper::FormatGeneral(multiplier)));
            EXPECT_FALSE(walker.name.empty());
        }
        // The sets are ordered, so begin holds the lowest index drawn and rbegin the highest.
        EXPECT_EQ(*items.begin(), c.firstWeight);
        EXPECT_EQ(*items.rbegin(), c.lastWeight);
        EXPECT_EQ(*airs.begin(), c.firstAir);
        EXPECT_EQ(*airs.rbegin(), c.lastAir);
    }
}

TEST_F(WalkersTest, RandomPointsLandOnTheMeshClearOfPropsEvenOverAHoleOrOffTheMesh) {
    EnterWorld();
    MobManager& mobs = Mobs();
    for (int draw = 0; draw < 300; ++draw) {
        const Vector3 point = mobs.GetPointRandom();
        // Off the mesh the clearance check would say nothing useful, so this one ends the test at
        // the first bad point and prints where it fell.
        ASSERT_TRUE(OnMesh(point)) << point.x << "," << point.z;
        EXPECT_FALSE(engine::Physics::CheckSphere(point, MobManager::kWalkerClearance, mobs.layer));
    }
    const Vector3 standing = mobs.objPointRandoms.front()->transform()->position();
    for (int draw = 0; draw < 100; ++draw) {
        const Vector3 point = mobs.GetPointLobbyRandom();
        EXPECT_TRUE(OnMesh(point));
        EXPECT_LE(Vector3::Distance(point, standing), mobs.objPointRandoms.front()->radius + 0.01f);
    }

    // An area centred on a prop: its points fall around the hole, never in it.
    auto* overProp = engine::GameObject::Create("overProp")->AddComponent<DrawCircle>();
    // The prop's hole covers x from 6.5 to 9.5 and z from 2.5 to 5.5. Its corners lie about 2.1
    // from the centre, so a radius of 3.5 leaves walkable ground around it for the points to land
    // on.
    overProp->transform()->SetPosition({8, 0, 4});
    overProp->radius = 3.5f;
    // Replacing the whole list leaves this as the one area to draw from; with the world's own
    // areas still in it, most draws would miss the case under test.
    mobs.objPoints = {overProp};
    for (int draw = 0; draw < 200; ++draw) {
        const Vector3 point = mobs.GetPointRandom();
        ASSERT_TRUE(OnMesh(point));
        EXPECT_FALSE(std::abs(point.x - 8) < 1.5f && std::abs(point.z - 4) < 1.5f) << point.x << "," << point.z;
    }
    // An area off the mesh falls back to the mesh point nearest it, not a failed sample or the origin.
    overProp->transform()->SetPosition({45, 0, 0});
    overProp->radius = 2;
    const Vector3 fallback = mobs.GetPointRandom();
    EXPECT_TRUE(OnMesh(fallback));
    // The area spans x from 43 to 47. A result at the origin would have x = 0 and fail here even
    // though it might lie on the mesh.
    EXPECT_GT(fallback.x, 30);
}

TEST_F(WalkersTest, TheFigureMeetingAWalkerShowsItsTagUnlessAGuideHoldsItBack) {
    EnterWorld();
    PlayerController& figure = *Mobs().character;
    // The reference is taken before aiMoveTut is pointed at another walker below; calling
    // Standing() later would return that other one.
    AiMove& walker = Standing();
    const auto meet = [&] {
        // Moving the figure shows nothing by itself: frames have to run before the trigger reports
        // the meeting. The one-unit offset keeps the two bodies from sharing a spot.
        figure.transform()->SetPosition(walker.transform()->position() + Vector3{0, 0, -1});
        Frames(2);
    };
    // Leaving between the phases makes each meeting a fresh entry under the flags set just before
    // it.
    const auto leave = [&] {
        figure.transform()->SetPosition({-20, 0, -20});
        Frames(2);
    };
    meet();
    EXPECT_TRUE(walker.objPk->activeSelf());
    leave();
    EXPECT_FALSE(walker.objPk->activeSelf());

    Mobs().isTutPlay = true;
    meet();
    EXPECT_FALSE(walker.objPk->activeSelf());
    leave();
    Mobs().isTutPlay = false;

    // The battle guide: only its walker counts, and it holds the figure there.
    Mobs().aiMoveTut = Mobs().aiMoves.front();
    // The guide starts while aiMoveTut names a different walker, so this meeting is with the wrong
    // one. Pointing the field back afterwards, with the guide still running, makes the same
    // meeting count.
    Mobs().StartTutBattle();
    meet();
    EXPECT_FALSE(walker.objPk->activeSelf());
    EXPECT_FALSE(figure.isOpenZone);
    leave();
    Mobs().aiMoveTut = &walker;
    meet();
    EXPECT_TRUE(walker.objPk->activeSelf());
    EXPECT_TRUE(figure.isOpenZone);
    EXPECT_TRUE(Mobs().UiObjTutBattle->activeSelf());
}

TEST_F(WalkersTest, WalkersRunToPointsOfTheirAreasAndStandWithinReachOfThem) {
    EnterWorld();
    AiMove& walker = *Mobs().aiMoves.front();
    BotGirlController* girl = engine::FindObjectOfType<BotGirlController>();
    ASSERT_NE(girl, nullptr);
    EXPECT_TRUE(walker.isStop);
    EXPECT_GE(walker.timeIdle, 0.5f);
    EXPECT_LE(walker.timeIdle, 2.0f);
    bool walkerRan = false, girlWalked = false;
    float idleOnArrival = -1;  // read as the walker stands again: the girl may stop much later
    // The loop gives both walkers at most 2400 frames, 40 s, to have moved and stopped again. The
    // two flags latch, because a walker that stands now may either have arrived or not have set
    // out yet.
    for (int frame = 0; frame < 60 * 40 && !(walkerRan && walker.isStop && girlWalked && !girl->isMove); ++frame) {
        Frames(1);
        walkerRan = walkerRan || !walker.isStop;
        if (walkerRan && walker.isStop && idleOnArrival < 0) idleOnArrival = walker.timeIdle;
        girlWalked = girlWalked || girl->isMove;
        if (!walker.isStop) {
            EXPECT_TRUE(OnMesh(walker.transform()->position()));
        }
    }
    ASSERT_TRUE(walkerRan && walker.isStop) << "ran and stood again";
    // A walker stops once it is within reach of its destination rather than exactly on it, so the
    // distance is compared with the reach constant.
    EXPECT_LE(Vector3::Distance(walker.transform()->position(), walker.navMeshAgent->destination()), AiMove::kReachWorld);
    // The wait after a run is far longer than the 0.5 to 2 s before the first one; the bound sits
    // a little below the value read on the frame of arrival, as time may already have been taken
    // off it.
    EXPECT_GE(idleOnArrival, 19.0f);
    EXPECT_FALSE(walker.animator->GetBool("Run"));
    ASSERT_TRUE(girlWalked && !girl->isMove);
    EXPECT_LE(Vector3::Distance(girl->transform()->position(), girl->navMeshAgent->destination()), BotGirlController::kReach);
    EXPECT_TRUE(girl->navMeshAgent->isStopped);
}

TEST_F(WalkersTest, MatchingMapWalkersRoamAroundTheMapsGoalOnItsMesh) {
    Boot();
    SwitchTo(&GameManager::LoadLevelMatching, TypeMap::Matching);
    Seconds(2.6);  // the first bots arrive
    AiMove* walker = Controller()->aiMoves.front().get();
    ASSERT_TRUE(walker && walker->gameObject()->activeInHierarchy());
    EXPECT_FALSE(walker->IsWorld());
    bool ran = false;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        Frames(1);
        // The destination is checked while the walker runs to it. Since standing frames are
        // skipped, a walker that never moved would pass the loop, which is why the run is asserted
        // after it.
        if (walker->isStop) continue;
        ran = true;
        EXPECT_LE(Vector3::Distance(walker->navMeshAgent->destination(), {2.17f, 0, -6.33f}), 25.5f);
        EXPECT_TRUE(OnMesh(walker->transform()->position()));
    }
    EXPECT_TRUE(ran);
    EXPECT_TRUE(walker->cp.empty()) << "a matching walker keeps no CP";
}

TEST_F(WalkersTest, TheFirstChallengeIsAnsweredAfterAFifthOfASecondAndAcceptedWithTheOneBotList) {
    EnterWorld();
    AiMove& walker = Standing();  // stands still, and answers all the same
    Mobs().StartTutBattle();
    Seconds(1.1);
    EXPECT_TRUE(Mobs().objTutBattle->activeSelf());
    // The two clicks are made apart here instead of through Challenge, so the popup can be
    // examined between them.
    walker.OnClickInfo();
    EXPECT_FALSE(Mobs().isTutBattle) << "opening the popup ends the guide";
    EXPECT_EQ(Popup().txtName->text, walker.name);
    EXPECT_EQ(Popup().txtCp->text, "CP: " + Calculation::FormatValue(walker.cp));
    Popup().OnClickBattle();
    EXPECT_FALSE(Popup().gameObject()->activeSelf());
    EXPECT_EQ(NoticeText(), kSent + walker.name + "</color>");
    EXPECT_FLOAT_EQ(walker.timeAcceptPk, 0.2f);
    const int frames = FramesToAnswer(walker);
    EXPECT_TRUE(frames == 12 || frames == 13) << frames;  // 12 frames of 1/60 s may fall short of 0.2 in floats
    EXPECT_TRUE(StepRecorded());

    const std::vector<DataOpponent> records = Stored();
    ASSERT_EQ(records.size(), 2u);
    // The bot's record comes first and the player's last; readers of the list depend on that
    // order.
    const DataOpponent &bot = records[0], &player = records[1];
    EXPECT_EQ(bot.nameOpponent, walker.name);
    EXPECT_EQ(bot.powerSizeText, walker.cp);
    EXPECT_FLOAT_EQ(bot.powerAir, Upgrades().GetXAir().value[static_cast<std::size_t>(walker.idAir)]);
    EXPECT_FLOAT_EQ(bot.powerSize, Weights().GetItemWeight(walker.indexItem).sizeBalloon);
    EXPECT_EQ(player.powerSizeText, Weights().GetItemWeight(Data().GetDataIdItemUse()).numberMuscleUp);
    // NumberAi counts the bots without the player, so it is 1, while the view counts both and
    // gives 2.
    EXPECT_EQ(PlayerPrefs::GetInt("NumberAi", 0), 1);
    EXPECT_EQ(View().GetNumber(), 2);
    EXPECT_EQ(GameManager::Instance->skins.size(), 1u);
    EXPECT_TRUE(GameManager::Screens()->UiMainLobby->btnPush->gameObject()->activeSelf());
    EXPECT_TRUE(GameManager::Instance->IsLevelLoading());
    // Both conditions are needed: the map type alone does not show that the load has ended.
    EXPECT_TRUE(RunUntil([] { return Map() == TypeMap::BalloonRacing && !GameManager::Instance->IsLevelLoading(); }));
}

TEST_F(WalkersTest, TheOneBotListsLimitsSitAStepBelowThePlayersDrawnOne) {
    FirstChallengeDone();
    EnterWorld();
    AiMove& walker = Standing();
    std::set<float> playerLimits;
    for (int draw = 0; draw < 200; ++draw) {
        // InitOpponent writes the list directly, so the limits can be drawn 200 times without a
        // challenge, an answer or a map load.
        walker.InitOpponent();
        const std::vector<DataOpponent> records = Stored();
        ASSERT_EQ(records.size(), 2u);
        const float bot = records[0].sizeMaxBalloon, player = records[1].sizeMaxBalloon;
        playerLimits.insert(player);
        // Limits move in steps of 10. A player drawn at 390 needs a bot at 380 or less; at 370,
        // the lowest step, the two may be equal.
        EXPECT_TRUE(bot <= player - 10 || (bot == 370 && player == 370)) << bot << " against " << player;
    }
    // The player's limit is 370 + 10r, so r = 0 gives 370 and r = 4 gives 410. Both ends must
    // appear among the draws.
    EXPECT_EQ(*playerLimits.begin(), 370);  // MaxSizeBalloon level 0: r from 0 to 4
    EXPECT_EQ(*playerLimits.rbegin(), 410);
}

TEST_F(WalkersTest, LaterChallengesAnswerInHalfToOneSecondAndAcceptThreeInTen) {
    FirstChallengeDone();
    EnterWorld();
    // The starting values are the opposite ends, so the first draws replace them. If the delay is
    // uniform, 100 draws leave the lowest or highest tenth of the range empty about once in 38,000
    // runs.
    float earliest = 1, latest = 0;
    for (int send = 0; send < 100; ++send) {
        Standing().SendPk();
        earliest = std::min(earliest, Standing().timeAcceptPk);
        latest = std::max(latest, Standing().timeAcceptPk);
    }
    EXPECT_GE(earliest, 0.5f);
    EXPECT_LT(earliest, 0.55f);
    EXPECT_LE(latest, 1.0f);
    EXPECT_GT(latest, 0.95f);

    // Answered on the frame its delay runs out.
    Challenge(Standing());
    // A delay of 0.51 s is 30.6 frames, so the answer is due on frame 31. One frame more is
    // allowed because the summed frame times may fall just short in floats.
    const int due = static_cast<int>(std::ceil(Standing().timeAcceptPk * 60));
    const int frames = FramesToAnswer(Standing());
    EXPECT_GE(frames, due);
    EXPECT_LE(frames, due + 1);
    // This answer was left to chance. If it was a yes, the race is loading, and the world has to
    // be entered again before the next challenge.
    if (GameManager::Instance->IsLevelLoading()) {
        ASSERT_TRUE(RunUntil([] { return Map() == TypeMap::BalloonRacing && !GameManager::Instance->IsLevelLoading(); }));
        SwitchTo(&GameManager::LoadSceneAll, TypeMap::MapAll);
        Frames(1);
    }

    // The answer's one draw of R(0, 100): below 30 accepts.
    int accepted = 0, declined = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        // The walker is fetched again for every seed, since an accepted challenge leaves the map
        // and the world is loaded anew. Its name is copied for the same reason: it is compared
        // after the answer.
        AiMove& walker = Standing();
        const std::string name = walker.name;
        Challenge(walker);
        // Sending draws the delay, so the seed is set after the challenge. It is set twice: once
        // to predict the draw, and again so that Accept makes that same draw first. Accept is
        // called directly, without waiting for the delay.
        engine::Random::InitState(seed);
        const bool yes = engine::Random::Range(0, 100) < AiMove::kAcceptBelow;
        engine::Random::InitState(seed);
        walker.Accept();
        EXPECT_FALSE(walker.isAccept);
        ASSERT_EQ(GameManager::Instance->IsLevelLoading(), yes) << "seed " << seed;
        if (!yes) {
            ++declined;
            // The notice still shows the sent letter; its new text takes 0.2 s to appear.
            Seconds(0.25);
            EXPECT_EQ(NoticeText(), "<color=#00C1FF>" + name + "</color> has declined your challenge letter.");
            continue;
        }
        ++accepted;
        EXPECT_EQ(Stored().front().nameOpponent, name);
        ASSERT_TRUE(RunUntil([] { return Map() == TypeMap::BalloonRacing && !GameManager::Instance->IsLevelLoading(); }));
        SwitchTo(&GameManager::LoadSceneAll, TypeMap::MapAll);
        Frames(1);
    }
    // At three in ten, 40 seeds give about 12 acceptances and 28 refusals; the bounds leave room
    // on both sides. The seeds are fixed, so the counts repeat from run to run.
    EXPECT_GE(accepted, 6);
    EXPECT_GE(declined, 20);
}

TEST_F(WalkersTest, AnAnswerArrivingAfterTheMapChangedOrDuringALoadIsDropped) {
    EnterWorld();
    // The first challenge is not recorded here, so an answer that got through would accept,
    // replace this marker and record the step. Both staying as they were shows that the answer was
    // dropped.
    PlayerPrefs::SetString("DataOpponent", "kept");
    // Sent, then the gym loads: the answer comes while the load runs and is dropped.
    Challenge(Standing());
    GameManager::Instance->LoadSceneLifting();
    Frames(1);
    EXPECT_TRUE(RunUntil([] { return Map() == TypeMap::Lifting && !GameManager::Instance->IsLevelLoading(); }));
    EXPECT_FALSE(StepRecorded());
    EXPECT_EQ(PlayerPrefs::GetString("DataOpponent", ""), "kept");

    // Back in the open world, a walker enabled again has no pending challenge; a new one is answered.
    SwitchTo(&GameManager::LoadSceneAll, TypeMap::MapAll);
    AiMove& walker = Standing();
    Challenge(walker);
    // Disabling the walker clears the pending challenge; otherwise an old answer could arrive
    // after it is enabled again.
    walker.gameObject()->SetActive(false);
    walker.gameObject()->SetActive(true);
    EXPECT_FALSE(walker.isAccept);
    Challenge(walker);
    // 15 frames are 0.25 s, just past the first challenge's delay of 0.2 s.
    Frames(15);
    EXPECT_TRUE(StepRecorded());
}

TEST_F(WalkersTest, TheNoticeReplacesItsTextAfterAFifthOfASecondAndKeepsItTwoSeconds) {
    EnterWorld();
    NotifyStatusPk& notice = Notice();
    // A hidden notice shows its text at once. While one is showing, a new text waits 0.2 s, 12
    // frames: after 11 the old one still stands, after 13 the new one does.
    notice.ShowContent("first");
    EXPECT_EQ(NoticeText(), "first");
    EXPECT_FLOAT_EQ(notice.timer, 2);
    Seconds(1.0);
    notice.ShowContent("second");
    Frames(11);
    EXPECT_EQ(NoticeText(), "first");
    Frames(2);
    EXPECT_EQ(NoticeText(), "second");
    Seconds(1.9);
    EXPECT_EQ(NoticeText(), "second");
    Seconds(0.2);
    EXPECT_EQ(NoticeText(), "") << "hidden 2 s after the change";

    // A change arriving as the old text runs out still shows.
    notice.ShowContent("third");
    // The third text would run out at 2.0 s and the fourth is due at 2.1 s. The pending change has
    // to keep the notice alive across that gap.
    Seconds(1.9);
    notice.ShowContent("fourth");
    Seconds(0.3);
    EXPECT_EQ(NoticeText(), "fourth");
    // Hiding the notice drops a pending change.
    notice.ShowContent("fifth");
    notice.gameObject()->SetActive(false);
    // The wait runs past the 0.2 s at which the fifth text was due, so a change that survived the
    // hiding would show up here.
    Seconds(0.3);
    EXPECT_EQ(NoticeText(), "");
}

}  // namespace
}  // namespace game::battles_test
