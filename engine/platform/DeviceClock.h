#pragma once
#include <chrono>

namespace engine {

// The device's calendar clock, which its user can set. By default the system clock; a run on
// the manual frame clock can have it follow the running engine's unscaled time from a start
// point instead, so that the device time moves as the run's frames do. Either way it can be
// moved forward or back, as a user setting the device's time would.
class DeviceClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    // Moves the clock by `step` from now on (negative turns it back).
    static void Advance(std::chrono::seconds step);
    // From now on the clock reads `start` plus the current runtime's unscaled time (the start
    // when no runtime runs), plus the steps it is moved by.
    static void FollowRuntime(TimePoint start);
    // The system clock again, not moved.
    static void Reset();
};

}  // namespace engine
