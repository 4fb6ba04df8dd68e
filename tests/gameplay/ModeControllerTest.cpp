// The mode controller on hand-built scenes: the walk to the start line with its dolly camera, the
// race boosts against the rivals, the bubble timer of the gym and the open world.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battles/Balloon.h"
#include "battles/CharacterRacing.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/DollyPath.h"
#include "engine/render/TrackedDolly.h"
#include "engine/render/VirtualCamera.h"
#include "gameplay/BalloonRacingController.h"
#include "tests/support/GameFixture.h"

namespace game::gameplay_test {
namespace {

using engine::GameObject;
using engine::Vector3;

class ModeControllerTest : public gametest::GameTest {
protected:
    ModeControllerTest() : GameTest(11) {
        controller = GameObject::Create("BalloonRacingController")->AddComponent<BalloonRacingController>();
    }

    // A walker at `from`, its start spot at `to`, and a walk camera on a straight dolly path of `length`.
    void BuildWalk(const Vector3& from, const Vector3& to, float length, float seconds) {
        GameObject* walker = GameObject::Create("characterLookat");
        walker->transform()->SetPosition(from);
        controller->characterLookat = walker->transform();
        // There is one start spot and, below, one path, so 0 is the only index that fits.
        controller->posRacing = {{to, false}};
        auto* track = GameObject::Create("path")->AddComponent<engine::DollyPath>();
        // The path runs along x at height 2 while the tests walk along z, so its length is
        // independent of the walk's. Dolly positions therefore show the proportion between the
        // two, not a copied coordinate.
        track->waypoints = {{0, 2, 0}, {length, 2, 0}};
        controller->path = {track};
        GameObject* camera = GameObject::Create("cameraWalk");
        controller->cameraWalk = camera->AddComponent<engine::VirtualCamera>();
        camera->AddComponent<engine::TrackedDolly>();
        // The camera starts switched off so that a test can see StartMove switch it on.
        camera->SetActive(false);
        controller->timeMove = seconds;
        controller->indexPath = 0;
    }
    // BuildWalk does not set walk.cameraFollow, so read this only after a walk has started.
    float Dolly() const { return controller->walk.cameraFollow->pathPosition; }
    Vector3 Walker() const { return controller->characterLookat->position(); }

    // Tests may replace this with a new controller; BuildWalk and the readers above use whichever
    // one is current.
    BalloonRacingController* controller = nullptr;
};

// ---- Walk to the start line ----

TEST_F(ModeControllerTest, TheWalkTakesItsTimeAndEndsOnTheSpotWithTheCameraAtThePathsEnd) {
    // Six units in 3 s make 2 units per second, and a 12-unit path over a 6-unit walk makes a
    // ratio of 2: the camera advances two path units for each unit walked.
    BuildWalk({0, 0, 0}, {0, 0, 6}, 12.0f, 3.0f);
    controller->StartMove();
    Frames(1);
    EXPECT_TRUE(controller->cameraWalk->gameObject()->activeSelf()) << "the walk camera is live from the start";
    EXPECT_FLOAT_EQ(controller->walk.ratio, 2.0f);
    Seconds(1.5);
    EXPECT_TRUE(controller->walk.isUpdate) << "the walk starts 1.5 s after the call";
    // At 60 frames a second one step is about 0.033 units, which fits under the 0.05 limit.
    EXPECT_LT(Walker().z, 0.05f) << "at most one frame's step so far";

    // Halfway through the 3 s the walker is at 3 of 6 and the camera at 6 of 12.
    Seconds(1.5);
    EXPECT_NEAR(Walker().z, 3.0f, 0.05f) << "2 units per second";
    EXPECT_NEAR(Dolly(), 6.0f, 0.1f) << "the camera keeps the walk's proportion of the path";
    // This reaches about 0.1 s past the end of the walk, so the final state is what gets checked.
    Seconds(1.6);
    EXPECT_FALSE(controller->walk.isUpdate);
    // An exact comparison: the last step has to land on the spot itself and not merely near it or
    // beyond it.
    EXPECT_EQ(Walker(), Vector3(0, 0, 6));
    EXPECT_FLOAT_EQ(Dolly(), 12.0f);
}

TEST_F(ModeControllerTest, AWalkOfNoDistanceOrNoTimeEndsAtOnceWithoutBreakingTheCamera) {
    struct Case {
        std::string name;
        Vector3 from;
        float seconds;
    };
    // These are the zero divisors: no distance would make the ratio 12 / 0, no time would make the
    // speed 6 / 0, and the last case would make the speed 0 / 0.
    for (const Case& c : {Case{"on the spot", {0, 0, 6}, 3.0f}, Case{"no time", {0, 0, 0}, 0.0f},
                          Case{"on the spot in no time", {0, 0, 6}, 0.0f}}) {
        SCOPED_TRACE(c.name);
        // A new controller for each case keeps the finished walk of the previous one from passing
        // the checks.
        controller = GameObject::Create("BalloonRacingController")->AddComponent<BalloonRacingController>();
        BuildWalk(c.from, {0, 0, 6}, 12.0f, c.seconds);
        controller->StartMove();
        Seconds(1.5);
        // The start delay has passed by now; two more frames let the walk begin and end.
        Frames(2);
        EXPECT_FALSE(controller->walk.isUpdate);
        EXPECT_EQ(Walker(), Vector3(0, 0, 6));
        // isfinite rejects both infinity and NaN, either of which would spread into the positions
        // computed from it.
        EXPECT_TRUE(std::isfinite(controller->walk.ratio));
        EXPECT_TRUE(std::isfinite(controller->walk.speedMove));
        EXPECT_FLOAT_EQ(Dolly(), 12.0f);
    }
}

TEST_F(ModeControllerTest, AWalkWithoutAPathForThePlayersSlotDoesNotStart) {
    BuildWalk({0, 0, 0}, {0, 0, 6}, 12.0f, 3.0f);
    // BuildWalk supplies a single path, so index 3 points past the list.
    controller->indexPath = 3;
    controller->StartMove();
    // Two seconds is longer than the 1.5 s delay, so a walk that did start would already have
    // moved the walker.
    Seconds(2);
    EXPECT_FALSE(controller->walk.isUpdate);
    EXPECT_EQ(Walker(), Vector3(0, 0, 0));
}

// ---- Race boosts ----

class RaceBoostTest : public ModeControllerTest {
protected:
    // The player at `flown` and one rival balloon per distance.
    void BuildRace(float flown, const std::vector<float>& rivals) {
        controller->characterRacing = GameObject::Create("characterRacing")->AddComponent<CharacterRacing>();
        controller->characterRacing->distance = flown;
        // The seed loops call this repeatedly on one controller; without the clear, rivals from
        // earlier rounds would still be in the list and counted as hits.
        controller->balloonAi.clear();
        for (float distance : rivals) {
            auto* figure = GameObject::Create("aiRacing")->AddComponent<CharacterRacing>();
            figure->distance = distance;
            auto* balloon = GameObject::Create("balloonAi")->AddComponent<Balloon>();
            balloon->characterRacing = figure;
            // Moving is the unhurt state. Burst takes a balloon that no longer moves as hit, so
            // each rival has to start with this set.
            balloon->isMove = true;
            controller->balloonAi.emplace_back(balloon);
        }
    }
    // Hit rivals are reported by their distance, which lets a test tell who was hit without
    // knowing list positions.
    std::vector<float> Burst() const {
        std::vector<float> burst;
        for (const auto& balloon : controller->balloonAi)
            if (!balloon->isMove) burst.push_back(balloon->characterRacing->distance);
        return burst;
    }
};

TEST_F(RaceBoostTest, ABurstingBoostHitsOneRivalAheadOfOrLevelWithThePlayerWhenThereIsOne) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        // With the player at 50, the rivals at 60 and 50 qualify and those at 10 and 20 do not.
        // The level one is there to show that a tie counts as ahead.
        BuildRace(50, {10, 60, 50, 20});
        // Odd seeds use the meteorite and even ones the lightning, so each boost gets ten draws
        // under the same rule.
        if (seed % 2) controller->BuffMeteorite(); else controller->BuffLightning();
        const std::vector<float> burst = Burst();
        ASSERT_EQ(burst.size(), 1u) << "seed " << seed;
        EXPECT_GE(burst.front(), 50) << "seed " << seed;
    }
}

TEST_F(RaceBoostTest, WithEveryRivalBehindABurstingBoostHitsAnyOfThem) {
    std::vector<int> hits(3, 0);
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        BuildRace(50, {10, 20, 30});
        controller->BuffMeteorite();
        const std::vector<float> burst = Burst();
        // This has to stop the test on failure, because front() on an empty list is undefined.
        ASSERT_EQ(burst.size(), 1u);
        // Distances 10, 20 and 30 map to counters 0, 1 and 2. Over 40 seeds each has to be hit at
        // least once, so a fixed choice such as the nearest rival would fail.
        ++hits[static_cast<std::size_t>(burst.front() / 10 - 1)];
    }
    for (int count : hits) EXPECT_GT(count, 0);
}

TEST_F(RaceBoostTest, SlowAndIceLastOneSecondOnEveryRival) {
    BuildRace(0, {10, 20, 30});
    controller->BuffSlow();
    // Both effects start at the same moment, so one pair of checks, at 0.9 s and 1.1 s, brackets
    // the end of each.
    controller->BuffIceBound();
    for (const auto& balloon : controller->balloonAi) EXPECT_TRUE(balloon->isSlow && balloon->isIceBound);
    Seconds(0.9);
    for (const auto& balloon : controller->balloonAi) EXPECT_TRUE(balloon->isSlow && balloon->isIceBound);
    Seconds(0.2);
    for (const auto& balloon : controller->balloonAi) EXPECT_FALSE(balloon->isSlow || balloon->isIceBound);
}

// ---- Bubbles ----

struct BubbleCase {
    // It becomes the test's suffix, so it has to be unique and free of spaces and punctuation.
    std::string name;
    TypeMap map;
    bool tutorialOpen;
    float minWait, maxWait;  // the next wait after the first 15 s; 0 and 0 when the timer stands
};

class BubbleTimerTest : public ModeControllerTest, public testing::WithParamInterface<BubbleCase> {};

TEST_P(BubbleTimerTest, StartsAt15SecondsAndRunsOnlyWithTheTutorialGateOpen) {
    const BubbleCase& c = GetParam();
    controller->typeMap = c.map;
    controller->isInGame = true;
    controller->isTutLifting = c.tutorialOpen;
    EXPECT_FLOAT_EQ(controller->timeShowBubble, 15.0f);
    // Sixteen seconds at 60 frames each: the first 15 s run out, a new wait is drawn, and about
    // one second of it passes.
    for (int i = 0; i < 16 * 60; ++i) {
        Frames(1);
        controller->OnUpdate();
    }
    // With the tutorial open the timer must not have moved at all, so it still reads its starting
    // 15.
    if (c.maxWait == 0) {
        EXPECT_FLOAT_EQ(controller->timeShowBubble, 15.0f);
        return;
    }
    // Adding the second already spent recovers the drawn wait: a gym draw of 30 reads 29 here and
    // counts as 30, inside 25 to 35. The 0.05 margins allow about three frames of drift.
    const float sinceRedraw = 16.0f - 15.0f;
    EXPECT_GE(controller->timeShowBubble + sinceRedraw, c.minWait - 0.05f);
    EXPECT_LE(controller->timeShowBubble + sinceRedraw, c.maxWait + 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Maps, BubbleTimerTest,
                         testing::Values(BubbleCase{"Gym", TypeMap::Lifting, false, 25, 35},
                                         BubbleCase{"GymTutorial", TypeMap::Lifting, true, 0, 0},
                                         BubbleCase{"OpenWorld", TypeMap::MapAll, false, 20, 30},
                                         BubbleCase{"OpenWorldTutorial", TypeMap::MapAll, true, 0, 0}),
                         [](const testing::TestParamInfo<BubbleCase>& info) { return info.param.name; });

}  // namespace
}  // namespace game::gameplay_test
