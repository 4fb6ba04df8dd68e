/*
 * Counts a boost's time down on a label and hides icon and frame at the end. ResetCooldown starts
 * or restarts it and must come from outside, as a hidden icon gets no updates.
 */
#include "gameplay/UiCooldown.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "framework/Helper.h"
#include "screens/UiSwitch.h"

namespace game {

void UiCooldown::ResetCooldown() {
    UiSwitch::SetText(txtTime, Helper::FormatGeneral(timerSetting) + "s");
    timer = timerSetting;
    SetShown(true);
}

void UiCooldown::Update() {
    timer -= engine::Time::deltaTime();
    // Rounded to the nearest second: 29.6 shows "30s", and the last moments show "0s" until the
    // timer runs out.
    UiSwitch::SetText(txtTime, std::to_string(engine::Mathf::RoundToInt(timer)) + "s");
    if (timer <= 0) SetShown(false);
}

void UiCooldown::SetShown(bool shown) const {
    if (engine::Transform* frame = transform()->parent()) frame->gameObject()->SetActive(shown);
    gameObject()->SetActive(shown);
}

}  // namespace game
