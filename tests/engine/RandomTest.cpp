// The seedable generator and its range rules.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

namespace {

using engine::Random;

// Each case compares the set of values drawn with the set allowed, so a value outside the range
// fails and so does one that never comes up.
TEST(RandomTest, IntegerRangesExcludeTheUpperBound) {
    struct Case {
        int min, max;
        std::set<int> values;  // every value that may come out
    };
    const Case cases[] = {
        {0, 3, {0, 1, 2}},
        {-2, 1, {-2, -1, 0}},
        {5, 6, {5}},
        {4, 4, {4}},      // equal bounds give that bound
        {3, 0, {3, 2, 1}},  // reversed bounds count down from the first
    };
    // The fixed seed makes the draws repeat from run to run, so finding the whole set in 500 draws
    // does not depend on luck.
    Random::InitState(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        std::set<int> seen;
        for (int i = 0; i < 500; ++i) seen.insert(Random::Range(c.min, c.max));
        EXPECT_EQ(seen, c.values);
    }
    // INT_MAX - INT_MIN is 4294967295, which does not fit in an int, so this range fails if its
    // width is worked out in int.
    for (int i = 0; i < 1000; ++i) {
        int extreme = Random::Range(INT_MIN, INT_MAX);
        EXPECT_LT(extreme, INT_MAX);
    }
}

TEST(RandomTest, FloatRangesStayWithinBothBounds) {
    struct Case {
        float min, max;
    };
    const Case cases[] = {{0.0f, 1.0f}, {-5.5f, 2.25f}, {0.1f, 0.3f}, {1e6f, 1e6f + 1.0f}, {-3.0f, -3.0f}};
    Random::InitState(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        // Each tracker starts at the opposite bound, so the first draw can move both. With -3..-3
        // they simply stay at -3.
        float low = c.max, high = c.min;
        for (int i = 0; i < 2000; ++i) {
            float v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LE(v, c.max);
            low = std::min(low, v);
            high = std::max(high, v);
        }
        // spread over the range, not stuck at one end
        EXPECT_LT(low, c.min + (c.max - c.min) * 0.05f + 1e-6f);
        // For 0..1 some draw must exceed about 0.95 and some draw must fall below about 0.05. The
        // extra 1e-6 lets the case with equal bounds pass, where the 5% margin is zero and the
        // comparison is strict.
        EXPECT_GT(high, c.max - (c.max - c.min) * 0.05f - 1e-6f);
    }
    for (int i = 0; i < 1000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-6f);
        ASSERT_LE(Random::insideUnitSphere().magnitude(), 1.0f + 1e-6f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
    }
}

// Integer and float draws alternate, so equal results show that both overloads advance the same
// seeded sequence.
std::vector<float> Draws() {
    std::vector<float> draws;
    for (int i = 0; i < 20; ++i) {
        draws.push_back(static_cast<float>(Random::Range(0, 1000)));
        draws.push_back(Random::Range(-1.0f, 1.0f));
    }
    return draws;
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    Random::InitState(123);
    std::vector<float> first = Draws();
    Random::InitState(123);
    EXPECT_EQ(Draws(), first);
    Random::InitState(124);
    EXPECT_NE(Draws(), first);
    {
        // The generator was left partway through the sequence of seed 124, so matching the first
        // draws proves that building the runtime seeded it again.
        engine::Runtime runtime({.seed = 123});  // a runtime seeds the generator from its options
        EXPECT_EQ(Draws(), first);
    }
}

}  // namespace
