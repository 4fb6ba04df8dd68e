/*
 * Moves a Vector3 along straight segments. Startup builds the path from the getter's value and,
 * when no segment times were given, derives them from the lengths; Seek finds the segment for a
 * fraction and the point within it. Seek and ResetValues read path, so Startup has to come first.
 */
#include "engine/tween/WaypointTween.h"

#include <algorithm>

namespace engine {

void WaypointTween::Release() {
    TweenCore::Release();
    getter = nullptr;
    setter = nullptr;
}

void WaypointTween::Startup() {
    const Vector3 start = getter();
    path.assign(1, start);
    for (const Vector3& point : points) path.push_back(relative ? start + point : point);
    if (!ends.empty() || points.empty()) return;
    // Constant speed: each segment's share of the time is its share of the length.
    double length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += Vector3::Distance(path[i - 1], path[i]);
    double reached = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        reached += Vector3::Distance(path[i - 1], path[i]);
        // Lengths 3 and 1 give ends 0.75 and 1. When all points coincide, the segments share the
        // time equally.
        ends.push_back(length > 0 ? reached / length : double(i) / double(points.size()));
    }
    ends.back() = 1.0;
}

void WaypointTween::Seek(std::int64_t, double fraction, bool) {
    if (points.empty()) {
        setter(path.front());
        return;
    }
    const double t = easeEachSegment ? fraction : Easing::Evaluate(ease, static_cast<float>(fraction), overshootOrAmplitude, period);
    // Picks the first segment ending at or after t: with ends 0.75 and 1, t 0.875 is halfway
    // through segment 1. The cap covers an ease that overshoots past 1.
    const std::size_t segment = std::min<std::size_t>(std::lower_bound(ends.begin(), ends.end(), t) - ends.begin(), ends.size() - 1);
    const double begin = segment == 0 ? 0.0 : ends[segment - 1];
    const double width = ends[segment] - begin;
    // A segment of zero width goes straight to its end point.
    double local = width > 0 ? (t - begin) / width : 1.0;
    if (easeEachSegment) local = Easing::Evaluate(ease, static_cast<float>(local), overshootOrAmplitude, period);
    if (local >= 1.0) {
        setter(path[segment + 1]);
    } else if (local <= 0.0) {
        setter(path[segment]);
    } else {
        setter(Vector3::LerpUnclamped(path[segment], path[segment + 1], static_cast<float>(local)));
    }
}

}  // namespace engine
