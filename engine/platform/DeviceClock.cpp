/*
 * Computes the device time as a base plus an offset. The base is the system clock, or a start
 * point plus the runtime's unscaled time once FollowRuntime is called; Advance only changes the
 * offset, so its steps add up and survive a switch of base.
 */
#include "engine/platform/DeviceClock.h"

#include <optional>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct ClockState {
    std::optional<DeviceClock::TimePoint> followStart;  // set while the clock follows the runtime
    std::chrono::seconds moved{0};
};

ClockState& State() {
    static ClockState state;
    return state;
}

DeviceClock::TimePoint RuntimeTime(DeviceClock::TimePoint start) {
    const Runtime* runtime = Runtime::Current();
    if (!runtime) return start;
    const std::chrono::duration<double> elapsed(runtime->clock.unscaledTime);
    return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
}

}  // namespace

DeviceClock::TimePoint DeviceClock::Now() {
    const ClockState& state = State();
    const TimePoint base = state.followStart ? RuntimeTime(*state.followStart) : std::chrono::system_clock::now();
    return base + state.moved;
}

void DeviceClock::Advance(std::chrono::seconds step) { State().moved += step; }

// The start stands for unscaled time zero, not for this call: made at 30 seconds, the clock reads
// start plus 30.
void DeviceClock::FollowRuntime(TimePoint start) { State().followStart = start; }

void DeviceClock::Reset() { State() = {}; }

}  // namespace engine
