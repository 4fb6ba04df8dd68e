#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

// The root of a UI tree. A screen-space canvas covers the screen, one canvas unit per pixel
// unless a CanvasScaler on it says otherwise, and draws over every world-space canvas; a
// world-space canvas is a rectangle in the scene seen through a camera. Canvases draw in
// ascending sorting order (ties: the one created later on top); within one, in hierarchy order.
// A canvas object carries a RectTransform (added on Awake when the builder gave it none).
class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;  // a nested canvas sorts on its own instead of with its parent's
    Ref<Camera> worldCamera;       // world space: the camera it is seen through; null: the main camera

    // The nearest canvas on the object or above it, or null.
    static Canvas* Above(const GameObject& object);
    bool isRootCanvas() const;  // no canvas above it
    Canvas* rootCanvas() const;
    bool isSortingRoot() const { return isRootCanvas() || overrideSorting; }

    // Screen pixels per canvas unit of a root screen-space canvas.
    float scaleFactor() const;
    // The size of a root screen-space canvas in its own units.
    Vector2 screenSize() const;
    // The camera its elements are seen through: null for screen space; for world space the
    // world camera, else the main camera (null when there is none).
    Camera* eventCamera() const;
    // Puts a root screen-space canvas on the screen: its centre at the screen's, so that world
    // units under it are screen pixels.
    void PlaceOnScreen() const;

    // A root screen-space canvas takes its place at once, so that world positions set under it
    // are screen positions from the start.
    void Awake() override;
    void OnEnable() override;
};

}  // namespace engine
