#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class Graphic;

// One UI element under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;    // the canvas it sorts with
    int sortingOrder = 0;  // of that canvas
    int depth = 0;         // place in the draw order of every element, later on top
    Vector2 screenPosition;

    bool isValid() const { return gameObject != nullptr; }
};

}  // namespace engine
