/*
 * Sweeps a handle along a bar and reads the value it stands on. OnEnable starts an endless tween,
 * StopRunning pauses it so that GetValue can read a resting handle, and OnDisable ends it.
 */
#include "screens/ForceBar.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Splits the bar evenly: 5 values over 600 units take 120 each, so x = 250 gives index 2, the
// value 5. At x = 600 the index would be 5, which the clamp turns into 4.
int ForceBar::GetValue() const {
    if (values.empty()) return 1;
    const int count = static_cast<int>(values.size());
    const float width = (MaxPosition - MinPosition) / static_cast<float>(count);
    const float x = handle ? handle->anchoredPosition().x : 0.0f;
    const int index = width > 0 ? static_cast<int>(std::floor(x / width)) : 0;
    return values[static_cast<std::size_t>(std::clamp(index, 0, count - 1))];
}

void ForceBar::StopRunning() { handleAnimation.Pause(); }

// Each opening sweeps again from the left end.
void ForceBar::OnEnable() {
    if (!handle) return;
    engine::RectTransform* rect = handle.get();
    rect->SetAnchoredPosition({0, rect->anchoredPosition().y});
    handleAnimation = engine::Tweens::To<float>(
                          [rect] { return rect->anchoredPosition().x; },
                          [rect](float x) { rect->SetAnchoredPosition({x, rect->anchoredPosition().y}); },
                          MaxPosition - MinPosition, kSweepSeconds)
                          .SetEase(engine::Ease::Linear)
                          .SetLoops(-1, engine::LoopType::Yoyo)
                          .SetTarget(rect);
}

// The tween loops without end and its lambdas hold a raw pointer to the handle, so it is ended
// here.
void ForceBar::OnDisable() { handleAnimation.Kill(); }

}  // namespace game
