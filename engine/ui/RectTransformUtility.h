#pragma once
#include <optional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Rect.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points and rectangles. `camera` is the one the rectangle's canvas is
// seen through: null for a screen-space canvas, whose world units are screen pixels.
class RectTransformUtility {
public:
    // The screen point taken onto the rectangle's plane, in its local space. False when the
    // point's ray runs along the plane or, seen through a camera, meets it behind the camera.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                             const Camera* camera = nullptr);
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world);
    // The screen area the rectangle covers (bounds of its corners); none when seen through a
    // camera and a corner is behind it.
    static std::optional<Rect> ScreenRect(const RectTransform& rect, const Camera* camera);
};

}  // namespace engine
