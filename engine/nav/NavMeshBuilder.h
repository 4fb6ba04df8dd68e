#pragma once
#include <memory>
#include <vector>

#include "engine/nav/NavMeshSettings.h"
#include "engine/physics/Bounds.h"

class dtNavMesh;

namespace engine {

// Builds a single-tile Detour mesh with Recast from walkable ground boxes (their top faces) and
// boxes cut out of it. Every polygon is of area 0 (area mask bit 0).
class NavMeshBuilder {
public:
    struct Free {
        void operator()(dtNavMesh* mesh) const;
    };
    using Mesh = std::unique_ptr<dtNavMesh, Free>;

    // Null when nothing is walkable.
    static Mesh Build(const std::vector<Bounds>& ground, const std::vector<Bounds>& holes, const NavMeshSettings& settings);
};

}  // namespace engine
