/*
 * Relates screen points to rectangles, either by casting a ray onto the rectangle's plane or by
 * projecting its corners. Without a camera, world x and y serve directly as screen pixels. The
 * containment test builds on the ray conversion and compares its local point with the rectangle's
 * own bounds.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    // The world transform read below depends on the ancestors too, so pending layout has to be
    // applied first.
    rect.Sync();
    const Transform& t = *rect.transform();
    Vector3 scale = t.lossyScale();
    // A rectangle flattened to zero scale has no usable inverse transform.
    if (scale.x == 0 || scale.y == 0) return false;
    Ray ray = camera ? camera->ScreenPointToRay(screenPoint)
                     : Ray({screenPoint.x, screenPoint.y, -100.0f}, Vector3::forward());
    Vector3 normal = t.rotation() * Vector3::forward();
    float along = Vector3::Dot(ray.direction, normal);
    // Also keeps the division below from blowing up when the ray is almost parallel to the plane.
    if (std::fabs(along) < 1e-6f) return false;
    float distance = Vector3::Dot(t.position() - ray.origin, normal) / along;
    // Without a camera a negative distance is fine: the starting depth of -100 is arbitrary, and a
    // plane at z -150 is still hit, at distance -50.
    if (camera && distance < 0) return false;
    Vector3 local = t.InverseTransformPoint(ray.GetPoint(distance));
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& world) {
    if (!camera) return {world.x, world.y};
    Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

std::optional<Rect> RectTransformUtility::ScreenRect(const RectTransform& rect, const Camera* camera) {
    constexpr float kFar = std::numeric_limits<float>::infinity();
    // The bounds start inside out, so the first corner sets all four.
    float x0 = kFar, y0 = kFar, x1 = -kFar, y1 = -kFar;
    for (const Vector3& corner : rect.GetWorldCorners()) {
        Vector3 p = camera ? camera->WorldToScreenPoint(corner) : corner;
        if (camera && p.z <= 0) return std::nullopt;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

}  // namespace engine
