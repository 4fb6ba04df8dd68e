#pragma once
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// A tween of a Vector3 along straight segments from its start through a list of points: a path
// (absolute points at constant speed, eased as a whole) or a punch (offsets from the start with
// their own segment times, each segment eased on its own).
class WaypointTween final : public TweenCore {
public:
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    std::vector<Vector3> points;  // after the start
    std::vector<double> ends;     // each segment's end as a fraction of the loop; empty for constant speed
    bool relative = false;        // points are offsets from the start
    bool easeEachSegment = false;

    void Release() override;

protected:
    void Startup() override;
    void Seek(std::int64_t loop, double fraction, bool fire) override;
    void ResetValues() override { setter(path.front()); }

private:
    std::vector<Vector3> path;  // the start, then the points
};

}  // namespace engine
