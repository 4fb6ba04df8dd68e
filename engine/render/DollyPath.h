#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

// How a position along a path is measured: waypoint index (1.5 = half way from waypoint 1 to 2),
// distance from the start in world units, or a fraction of the whole length.
enum class PathPositionUnits { PathUnits, Distance, Normalized };

// A track for a dolly camera: waypoints in the path object's local space, joined by straight
// segments; a looped path also joins the last waypoint back to the first. Positions past the
// ends are clamped on an open path and wrap around on a looped one.
class DollyPath : public Component {
public:
    std::vector<Vector3> waypoints;
    bool looped = false;

    // World length of the whole path.
    float PathLength() const;
    // The path-units position at the end: the last waypoint's index, or the count when looped.
    float MaxUnit() const;
    // `position` in `units` as a path-units position on the path (clamped or wrapped).
    float ToPathUnits(float position, PathPositionUnits units) const;
    // The world point at a path-units position; the path object's position when it has no waypoints.
    Vector3 EvaluatePosition(float pathUnits) const;
    Vector3 EvaluatePosition(float position, PathPositionUnits units) const {
        return EvaluatePosition(ToPathUnits(position, units));
    }

private:
    int SegmentCount() const;
    Vector3 WorldPoint(int index) const;  // waypoint `index`, wrapping on a looped path
    bool Unusable(float position) const;
    float Standardize(float pathUnits) const;
};

}  // namespace engine
