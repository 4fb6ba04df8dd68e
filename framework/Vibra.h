#pragma once
#include <cstdint>

namespace engine {
class AndroidVibrator;
}

namespace game {

// Short haptic pulses (30 ms a lift, 40 ms an upgrade or a hold tap, 60 ms a sale), suppressed
// while the game manager's vibration setting (GameManager::isVibration) is off or there is no
// game manager: the settings toggle takes effect at the next pulse.
class Vibra {
public:
    static void Vibrate(std::int64_t milliseconds);
    static bool IsVibrationAllowed();

private:
    static engine::AndroidVibrator* Vibrator();  // obtained once, on first use
};

}  // namespace game
