#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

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

    static const std::vector<VibrationPulse>& Pulses();  // oldest first
    static void Reset();                                  // forgets every pulse (tests)

private:
    AndroidVibrator() = default;
};

}  // namespace engine
