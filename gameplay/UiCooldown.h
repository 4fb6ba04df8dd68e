#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// The countdown icon of a running gym boost: its label counts the seconds down, and at 0 the icon
// (and its frame) hide.
class UiCooldown : public engine::Component {
public:
    engine::Ref<engine::Text> txtTime;
    float timer = 0.0f;          // seconds left
    float timerSetting = 30.0f;  // shown at a restart; set per icon with the scene

    // Back to its full time, shown.
    void ResetCooldown();
    void Update() override;

private:
    void SetShown(bool shown) const;
};

}  // namespace game
