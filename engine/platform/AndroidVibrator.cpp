/*
 * Keeps vibration requests in one process-wide log that Vibrate appends to, Pulses exposes by
 * reference and Reset empties. The log is separate from the service object, so it can be read or
 * cleared without asking for the service.
 */
#include "engine/platform/AndroidVibrator.h"

#include "engine/core/Runtime.h"

namespace engine {
namespace {
RecentLog<VibrationPulse>& Recorded() {
    static RecentLog<VibrationPulse> pulses;
    return pulses;
}
}  // namespace

AndroidVibrator* AndroidVibrator::GetSystemService(std::string_view name) {
    static AndroidVibrator service;
    return name == "vibrator" ? &service : nullptr;
}

void AndroidVibrator::Vibrate(std::int64_t milliseconds) {
    const Runtime* runtime = Runtime::Current();
    Recorded().push_back({runtime ? runtime->clock.frameCount : 0, runtime ? runtime->clock.time : 0.0, milliseconds});
}

const RecentLog<VibrationPulse>& AndroidVibrator::Pulses() { return Recorded(); }

void AndroidVibrator::Reset() { Recorded().clear(); }

}  // namespace engine
