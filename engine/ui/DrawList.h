#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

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
// hierarchy order. Built fresh for each query (it lays the rectangles out on the way, one visit
// per rectangle), valid until the hierarchy changes.
class DrawList {
public:
    static DrawList Build();
    // Builds it again in place, keeping the buffers.
    void Rebuild();

    const std::vector<UiNode>& nodes() const { return list; }
    // The canvases that sort on their own, in drawing order.
    const std::vector<Canvas*>& sortingRoots() const { return roots; }
    const UiNode* Find(const GameObject& object) const;
    // The raycast-target graphics under a screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint) const;
    // The topmost of them, if any.
    std::optional<RaycastResult> RaycastTop(const Vector2& screenPoint) const;
    // Shown: not faded out, and on screen inside its masks (an object without a rectangle
    // counts as shown when its node is).
    static bool IsShown(const UiNode& node);
    // Its screen area, when it has a rectangle in front of its camera.
    static std::optional<Rect> ScreenArea(const UiNode& node);

private:
    // The object above in the walk: its rectangle (null for none), that one's frame and size.
    struct Above {
        const RectTransform* rect = nullptr;
        RectTransform::Frame frame;
        Vector2 size;
        bool sortingRoot = false;
    };
    // Adds the object and its subtree; `inherited` holds what the objects above it make of it,
    // `above` the walk's parent (null at a sorting root).
    void Walk(GameObject& object, const UiNode& inherited, const Above* above);
    static void SyncInWalk(const RectTransform& rect, const Above* above, Above& here);
    // Calls `hit` for each raycast-target graphic under the point, topmost first.
    template <class Hit>
    void Raycast(const Vector2& screenPoint, Hit&& hit) const;

    std::vector<UiNode> list;
    std::vector<Canvas*> roots;
    struct Root {
        Canvas* canvas;
        std::size_t created;
    };
    std::vector<Root> found;  // the roots as found, before sorting

    // The objects of the loaded scenes that have a canvas, in scene and creation order, found
    // again only when the scenes' structure changed.
    const std::vector<GameObject*>& CanvasObjects();
    std::vector<GameObject*> canvasObjects;
    std::uint64_t scannedAt = 0;
    bool scanned = false;
};

}  // namespace engine
