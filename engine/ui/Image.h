#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A sprite drawn in the rectangle; a Filled image shows only `fillAmount` of it (bars, cooldowns).
class Image : public Graphic {
public:
    Sprite sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    bool preserveAspect = false;

    float fillAmount() const { return fill; }
    void SetFillAmount(float value);  // clamped to [0, 1]

    // The rectangle takes the sprite's size (its anchors closed up); nothing without a sprite.
    void SetNativeSize();
    // Where the sprite shows in local space: the rectangle, or with preserveAspect the largest
    // part of it, centred, that keeps the sprite's proportions.
    Rect DrawnRect() const;

private:
    float fill = 1.0f;
};

}  // namespace engine
