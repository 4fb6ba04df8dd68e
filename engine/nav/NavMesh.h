#pragma once
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

// Queries of the running engine's navigation mesh. Area masks: bit 0 is the walkable area.
class NavMesh {
public:
    static constexpr int AllAreas = -1;

    // The nearest point of the mesh within `maxDistance` of `source`.
    static bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask);
    // The corners of the shortest path between the mesh points nearest `from` and `to`.
    static bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path);
};

}  // namespace engine
