#pragma once
#include <cstdint>

namespace engine {
class AndroidVibrator;
}

namespace game {

// Short haptic pulses (30 ms a lift, 40 ms an upgrade or a hold tap, 60 ms a sale), suppressed
// while vibration is not allowed.
class Vibra {
public:
    static void Vibrate(std::int64_t milliseconds);

    // Vibration allowed; false until set. The game manager sets it from the stored vibration
    // setting when it is created, and the settings panel when the player toggles it.
    static void SetVibrationAllowed(bool allowed) { isVibration = allowed; }
    static bool IsVibrationAllowed() { return isVibration; }

private:
    static engine::AndroidVibrator* Vibrator();  // obtained once, on first use

    static inline bool isVibration = false;
};

}  // namespace game
