/*
 * Turns a position along a line of waypoints into a world point. Other units are first converted
 * to path units, whose whole part picks a segment and whose fraction is the place within it.
 * Waypoints are transformed at each use, so the results follow the path object when it moves.
 */
#include "engine/render/DollyPath.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

int DollyPath::SegmentCount() const {
    const int count = static_cast<int>(waypoints.size());
    if (count < 2) return 0;
    // Three waypoints make two segments on an open path and three on a looped one.
    return looped ? count : count - 1;
}

float DollyPath::MaxUnit() const { return static_cast<float>(SegmentCount()); }

Vector3 DollyPath::WorldPoint(int index) const {
    const int count = static_cast<int>(waypoints.size());
    // The index one past the last waypoint wraps to the first, which closes a loop. There must be
    // at least one waypoint, or this divides by zero.
    return transform()->TransformPoint(waypoints[static_cast<std::size_t>(index % count)]);
}

float DollyPath::PathLength() const {
    float length = 0;
    for (int i = 0; i < SegmentCount(); ++i) length += Vector3::Distance(WorldPoint(i), WorldPoint(i + 1));
    return length;
}

// NaN, and an infinite position on a looped path, read as the start.
bool DollyPath::Unusable(float position) const { return std::isnan(position) || (looped && std::isinf(position)); }

float DollyPath::Standardize(float pathUnits) const {
    const float end = MaxUnit();
    if (end <= 0 || Unusable(pathUnits)) return 0;
    if (looped) return Mathf::Repeat(pathUnits, end);
    return Mathf::Clamp(pathUnits, 0.0f, end);
}

float DollyPath::ToPathUnits(float position, PathPositionUnits units) const {
    if (units == PathPositionUnits::PathUnits) return Standardize(position);
    const float length = PathLength();
    if (length <= 0 || Unusable(position)) return 0;
    float distance = units == PathPositionUnits::Normalized ? position * length : position;
    distance = looped ? Mathf::Repeat(distance, length) : Mathf::Clamp(distance, 0.0f, length);
    for (int i = 0; i < SegmentCount(); ++i) {
        const float segment = Vector3::Distance(WorldPoint(i), WorldPoint(i + 1));
        // With segments 4 and 6 long, distance 7 leaves 3 after the first, and 3 / 6 gives 1.5. A
        // segment of no length reads as its start, which avoids 0 / 0.
        if (distance <= segment) return Standardize(static_cast<float>(i) + (segment > 0 ? distance / segment : 0));
        distance -= segment;
    }
    // Rounding in the subtractions can leave a sliver of distance beyond the last segment, which
    // reads as the end.
    return MaxUnit();
}

Vector3 DollyPath::EvaluatePosition(float pathUnits) const {
    if (waypoints.empty()) return transform()->position();
    if (SegmentCount() == 0) return WorldPoint(0);
    const float at = Standardize(pathUnits);
    // At the end of an open path the floor equals the segment count; the limit keeps the last
    // segment, mixed at 1.
    const int segment = std::min(static_cast<int>(std::floor(at)), SegmentCount() - 1);
    return Vector3::Lerp(WorldPoint(segment), WorldPoint(segment + 1), at - static_cast<float>(segment));
}

}  // namespace engine
