#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;

// One pointer (a finger) as the event system follows it from press to release.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;       // screen pixels from the bottom-left corner
    Vector2 delta;          // movement since the previous event
    Vector2 pressPosition;  // where the press began
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerPress;     // the object that took the press (or would take the click)
    Ref<GameObject> rawPointerPress;  // the element hit by the press
    Ref<GameObject> pointerDrag;      // the object that takes drags of this press
    bool dragging = false;
    bool useDragThreshold = true;  // false: the drag begins with the first move
    bool eligibleForClick = false;
    Camera* pressEventCamera = nullptr;  // the camera of the pressed canvas; null for screen space
};

}  // namespace engine
