#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

// A line drawn through its points, in world space, in order.
class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(positions.size()); }
    const std::vector<Vector3>& GetPositions() const { return positions; }
    // Replaces the points (and their count).
    void SetPositions(const std::vector<Vector3>& points) { positions = points; }

private:
    std::vector<Vector3> positions;
};

}  // namespace engine
