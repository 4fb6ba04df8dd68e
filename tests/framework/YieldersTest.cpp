// The shared wait cache: rounding of lengths, sharing, and waiting on a shared wait.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "framework/Yielders.h"

namespace game::yielders_test {

// A length given to Get and the length its wait must hold. The two are compared exactly, so the
// rounded value has to be the same float as the literal.
struct RoundingCase {
    float asked;
    float waited;
};

class YieldersRounding : public testing::TestWithParam<RoundingCase> {};

TEST_P(YieldersRounding, WaitsTheLengthRoundedToHundredths) {
    EXPECT_EQ(Yielders::Get(GetParam().asked).seconds, GetParam().waited);
}

// 0.125 and 0.375 are exact in binary, so they are true halves: 12.5 hundredths goes to the even
// 12, 37.5 to the even 38.
INSTANTIATE_TEST_SUITE_P(Lengths, YieldersRounding,
                         testing::Values(RoundingCase{0.333f, 0.33f}, RoundingCase{0.004f, 0.0f},
                                         RoundingCase{0.125f, 0.12f},  // exact half: to even
                                         RoundingCase{0.375f, 0.38f}, RoundingCase{2.0f, 2.0f},
                                         RoundingCase{1.999f, 2.0f}, RoundingCase{-0.256f, -0.26f}));

TEST(Yielders, LengthsThatRoundAlikeShareOneWait) {
    // Addresses are compared, not lengths: one rounded length must give one cached object.
    EXPECT_EQ(&Yielders::Get(0.333f), &Yielders::Get(0.33f));
    EXPECT_EQ(&Yielders::Get(0.004f), &Yielders::Get(0.0f));
    EXPECT_EQ(&Yielders::Get(-0.001f), &Yielders::Get(0.0f));  // -0 is 0
    EXPECT_NE(&Yielders::Get(0.33f), &Yielders::Get(0.34f));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN never equals itself, so a lookup by plain equality would add a new entry at each call.
    EXPECT_EQ(&Yielders::Get(nan), &Yielders::Get(-nan));
}

// Waits a shared wait twice in a row and notes the frame after each.
class Waiter : public engine::Component {
public:
    std::vector<std::int64_t> resumedAt;
    engine::Routine WaitTwice(float seconds) {
        // The same cached object is awaited again below, so a finished wait must be usable anew.
        co_await Yielders::Get(seconds);
        resumedAt.push_back(engine::Time::frameCount());
        co_await Yielders::Get(seconds);
        resumedAt.push_back(engine::Time::frameCount());
    }
};

TEST(Yielders, RoutinesSharingAWaitEachWaitFromTheirOwnStart) {
    engine::Runtime runtime;
    Waiter* early = engine::GameObject::Create("early")->AddComponent<Waiter>();
    Waiter* late = engine::GameObject::Create("late")->AddComponent<Waiter>();
    early->StartCoroutine(early->WaitTwice(0.104f));  // waits 0.1 s: 6 frames
    // The second routine starts at frame 3, while the first is still halfway through its 6 frames.
    // Counting from its own start it resumes at 9 and 15, not at 6 and 12.
    runtime.RunFrames(3, 1.0 / 60.0);
    late->StartCoroutine(late->WaitTwice(0.1f));
    runtime.RunFrames(20, 1.0 / 60.0);
    EXPECT_EQ(early->resumedAt, (std::vector<std::int64_t>{6, 12}));
    EXPECT_EQ(late->resumedAt, (std::vector<std::int64_t>{9, 15}));
}

}  // namespace game::yielders_test
