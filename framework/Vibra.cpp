/*
 * Sends vibration pulses to the Android vibrator service, after checking the game manager's
 * setting on each call.
 */
#include "framework/Vibra.h"

#include "engine/platform/AndroidVibrator.h"
#include "framework/GameManager.h"

namespace game {

engine::AndroidVibrator* Vibra::Vibrator() {
    static engine::AndroidVibrator* const vibrator = engine::AndroidVibrator::GetSystemService("vibrator");
    return vibrator;
}

bool Vibra::IsVibrationAllowed() { return GameManager::Instance && GameManager::Instance->isVibration; }

void Vibra::Vibrate(std::int64_t milliseconds) {
    if (!IsVibrationAllowed()) return;
    // With no vibrator to be had, the pulse is silently dropped.
    if (engine::AndroidVibrator* vibrator = Vibrator()) vibrator->Vibrate(milliseconds);
}

}  // namespace game
