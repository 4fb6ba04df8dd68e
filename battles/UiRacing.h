#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace game {

// The race HUD. Only the tap hint's answer to the battle map's touch reader is here; the
// buttons, boosts and cooldowns come with the race.
class UiRacing : public engine::Component {
public:
    static constexpr float kPressSeconds = 0.1f;
    static constexpr float kReleaseSeconds = 0.25f;
    static constexpr float kReleaseScale = 1.2f;

    engine::Ref<engine::GameObject> objTextTap;  // the pulsing tap hint text
    engine::Tween tween;                         // its pulse

    // A touch began (true): the pulse stops and the text settles at scale 1; it ended (false):
    // the text swells to 1.2, then the pulse starts over.
    void TapTapTap(bool isZoomIn);
};

}  // namespace game
