#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Color.h"

namespace engine {

class Canvas;
class RectTransform;

// Something a canvas draws in its object's rectangle. A raycast target takes taps over its
// whole rectangle, whatever its colour's alpha.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
};

}  // namespace engine
