#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// Sets how many canvas units a screen pixel of the canvas on the same object is worth.
class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;                 // ConstantPixelSize
    Vector2 referenceResolution{1080, 1920};  // ScaleWithScreenSize: the layout's design size
    float matchWidthOrHeight = 0.0f;          // 0 follows the screen's width, 1 its height

    // Screen pixels per canvas unit for the current screen size.
    float Factor() const;

private:
    // The last blend and what it was made of: layout asks for the factor many times a frame.
    struct Blend {
        int width = 0, height = 0;
        Vector2 reference;
        float match = 0;
        float factor = 1;
    };
    mutable Blend last;
};

}  // namespace engine
