#pragma once
#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"

namespace engine {

// A collider's volume in world space: an axis-aligned box, or a sphere swept along a segment
// (a sphere when both ends meet, else a capsule).
struct PhysicsShape {
    enum class Kind { Box, Capsule };

    // How a capsule lies against a shape: the push that separates them points along `normal`.
    struct Contact {
        Vector3 normal;      // from the shape toward the capsule's axis
        Vector3 point;       // on the shape's surface
        float separation{};  // from the capsule's axis to that surface; negative when the axis is inside
    };

    Kind kind = Kind::Box;
    Vector3 center;      // box centre
    Vector3 extents;     // box half size
    Vector3 start, end;  // capsule axis
    float radius = 0;

    static PhysicsShape Box(const Vector3& center, const Vector3& extents);
    static PhysicsShape Capsule(const Vector3& start, const Vector3& end, float radius);

    Bounds bounds() const;
    PhysicsShape Translated(const Vector3& delta) const;
    // Touching counts as overlapping.
    bool Overlaps(const PhysicsShape& other) const;
    // The distance along a unit direction at which a ray enters the shape; a ray that starts
    // inside does not hit it.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance, Vector3& normal) const;
    // The contact of `capsule` (a Capsule shape) against this shape.
    Contact ContactWith(const PhysicsShape& capsule) const;
};

}  // namespace engine
