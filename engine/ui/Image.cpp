/*
 * Sizes an image to its sprite and fits the sprite into the rectangle, leaving both untouched
 * where a sprite or rectangle is missing.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float value) { fill = Mathf::Clamp01(value); }

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (sprite.empty() || !rect) return;
    // Closing the anchors makes the size delta below the full size instead of an addition to the
    // anchors' span.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(sprite.size);
}

Rect Image::DrawnRect() const {
    const RectTransform* rect = rectTransform();
    if (!rect) return {};
    Rect area = rect->rect();
    // These tests also keep the divisions below from dividing by zero.
    if (!preserveAspect || sprite.empty() || sprite.size.x <= 0 || sprite.size.y <= 0 || area.area() <= 0) return area;
    float spriteRatio = sprite.size.x / sprite.size.y;
    Rect drawn = area;
    // Too wide an area loses width, and the pivot splits the spare room: a square sprite in 200 x
    // 100 is drawn 100 wide, moved 50 by a pivot of 0.5 and not at all by 0.
    if (area.width / area.height > spriteRatio) {
        drawn.width = area.height * spriteRatio;
        drawn.x += (area.width - drawn.width) * rect->pivot().x;
    } else {
        drawn.height = area.width / spriteRatio;
        drawn.y += (area.height - drawn.height) * rect->pivot().y;
    }
    return drawn;
}

}  // namespace engine
