#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/RecentLog.h"

namespace engine {

// One pulse asked of the vibrator: when (frame and scaled time, 0 with no engine running) and how long.
struct VibrationPulse {
    std::int64_t frame;
    double time;
    std::int64_t milliseconds;
};

// Android's vibrator service, headless: each pulse is recorded rather than felt. One service per
// process, as the device has one vibrator.
class AndroidVibrator {
public:
    // The service an activity's getSystemService gives for `name`; null for any name but "vibrator".
    static AndroidVibrator* GetSystemService(std::string_view name);

    void Vibrate(std::int64_t milliseconds);

    // The recent pulses, oldest first, and a count of all.
    static const RecentLog<VibrationPulse>& Pulses();
    static void Reset();  // forgets every pulse (tests)

private:
    AndroidVibrator() = default;
};

}  // namespace engine
