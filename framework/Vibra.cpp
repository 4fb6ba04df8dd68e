#include "framework/Vibra.h"

#include "engine/platform/AndroidVibrator.h"

namespace game {

engine::AndroidVibrator* Vibra::Vibrator() {
    static engine::AndroidVibrator* const vibrator = engine::AndroidVibrator::GetSystemService("vibrator");
    return vibrator;
}

void Vibra::Vibrate(std::int64_t milliseconds) {
    if (!isVibration) return;
    if (engine::AndroidVibrator* vibrator = Vibrator()) vibrator->Vibrate(milliseconds);
}

}  // namespace game
