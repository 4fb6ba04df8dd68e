#pragma once
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/Rect.h"

namespace engine {

class Camera;
class Canvas;
class GameObject;

// One object of a canvas tree, with what the canvases and groups above it make of it.
struct UiNode {
    GameObject* object = nullptr;
    Canvas* canvas = nullptr;  // the canvas it sorts with
    Camera* camera = nullptr;  // the camera that canvas is seen through; null for screen space
    float alpha = 1.0f;        // product of the canvas groups on and above it
    bool blocksRaycasts = true;
    bool interactable = true;  // the groups let selectables act
    std::optional<Rect> clip;  // screen area of the masks above it
};

// Every active object of every enabled canvas in the loaded scenes, back to front: screen-space
// canvases over world-space ones, then by sorting order, then creation order; within a canvas,
// hierarchy order. Built fresh for each query (it lays the rectangles out on the way), valid
// until the hierarchy changes.
class DrawList {
public:
    static DrawList Build();

    const std::vector<UiNode>& nodes() const { return list; }
    const UiNode* Find(const GameObject& object) const;
    // The raycast-target graphics under a screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint) const;
    // Shown: not faded out, and on screen inside its masks (an object without a rectangle
    // counts as shown when its node is).
    static bool IsShown(const UiNode& node);
    // Its screen area, when it has a rectangle in front of its camera.
    static std::optional<Rect> ScreenArea(const UiNode& node);

private:
    // Adds the object and its subtree; `inherited` holds what the objects above it make of it.
    void Walk(GameObject& object, UiNode inherited, bool sortingRoot);

    std::vector<UiNode> list;
};

}  // namespace engine
