/*
 * Gives the screen pixels per canvas unit, either the fixed scaleFactor or a blend of the screen's
 * width and height ratios to the reference resolution, reused until one of its inputs changes.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/Screen.h"

namespace engine {

float CanvasScaler::Factor() const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    const int width = Screen::width(), height = Screen::height();
    if (width == last.width && height == last.height && referenceResolution.x == last.reference.x &&
        referenceResolution.y == last.reference.y && matchWidthOrHeight == last.match)
        return last.factor;
    // Blend the two ratios in log space, so that half-way between 2x and 0.5x is 1x.
    float byWidth = std::log2(static_cast<float>(width) / referenceResolution.x);
    float byHeight = std::log2(static_cast<float>(height) / referenceResolution.y);
    // A 2160x1920 screen with a 1080x1920 reference has logs 1 and 0: match 0 gives 2, match 1
    // gives 1, and 0.5 gives about 1.41.
    last = {width, height, referenceResolution, matchWidthOrHeight,
            std::exp2(Mathf::Lerp(byWidth, byHeight, matchWidthOrHeight))};
    return last.factor;
}

}  // namespace engine
