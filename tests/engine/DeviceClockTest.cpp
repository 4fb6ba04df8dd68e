/*
 * Checks that the device clock can follow a runtime's unscaled time from a fixed start, be moved
 * by hand, and return to the system clock. The clock is static state shared by the whole process,
 * so each test sets it up and the fixture resets it.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/DeviceClock.h"

namespace engine::device_clock_test {
using namespace std::chrono;

class DeviceClockTest : public ::testing::Test {
protected:
    void TearDown() override { DeviceClock::Reset(); }
    static constexpr DeviceClock::TimePoint kStart{sys_days{year{2026} / 3 / 1} + hours{12}};
};

TEST_F(DeviceClockTest, FollowsTheRuntimesUnscaledTimeAndTheStepsItIsMovedBy) {
    DeviceClock::FollowRuntime(kStart);
    EXPECT_EQ(DeviceClock::Now(), kStart) << "no runtime: the start";
    Runtime runtime;
    // Frames of 0.5 s are capped, so the expected time is read from the runtime's clock instead of
    // being taken as 60 * 0.5 = 30 s.
    runtime.RunFrames(60, 0.5);  // capped frames still count as the unscaled time they make
    const auto ranFor = duration_cast<system_clock::duration>(duration<double>(runtime.clock.unscaledTime));
    EXPECT_EQ(DeviceClock::Now(), kStart + ranFor);
    Time::SetTimeScale(0);
    runtime.RunFrames(60, 1.0 / 60);
    EXPECT_GT(DeviceClock::Now(), kStart + ranFor) << "a paused game's device time goes on";
    const DeviceClock::TimePoint before = DeviceClock::Now();
    // Steps add up: -2 h and then +3 h leave the clock 1 h ahead.
    DeviceClock::Advance(hours{-2});
    EXPECT_EQ(DeviceClock::Now(), before - hours{2});
    DeviceClock::Advance(hours{3});
    EXPECT_EQ(DeviceClock::Now(), before + hours{1});
}

TEST_F(DeviceClockTest, ResetGoesBackToTheSystemClockUnmoved) {
    DeviceClock::FollowRuntime(kStart);
    DeviceClock::Advance(hours{24 * 400});
    DeviceClock::Reset();
    // The two clocks are read one after the other, so a second's difference is allowed; a leftover
    // step of 400 days would stand far outside it.
    const auto lag = DeviceClock::Now() - system_clock::now();
    EXPECT_LT(lag, seconds{1});
    EXPECT_GT(lag, seconds{-1});
}

}  // namespace engine::device_clock_test
