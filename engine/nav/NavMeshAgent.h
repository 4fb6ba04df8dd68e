#pragma once
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

// Moves its object along the navigation mesh toward a destination at `speed`, after the frame's
// routines, halting `stoppingDistance` short of the end (along the path). Paths are found at
// once, so a path is never pending.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;
    float stoppingDistance = 0;
    int areaMask = NavMesh::AllAreas;
    bool isStopped = false;  // keeps the path but does not move

    // Puts the agent on the mesh point nearest it and finds the path; false, keeping no path,
    // when either end is not near the mesh.
    bool SetDestination(const Vector3& target);
    void ResetPath();
    // Moves the agent to the mesh point nearest `position`, dropping its path.
    bool Warp(const Vector3& position);

    Vector3 destination() const;  // the path's end, or the agent's position without one
    bool hasPath() const { return !route.corners.empty(); }
    bool pathPending() const { return false; }
    NavMeshPathStatus pathStatus() const { return route.status; }
    const NavMeshPath& path() const { return route; }
    // Along the path from the agent; 0 without a path.
    float remainingDistance() const;
    Vector3 velocity() const { return moved; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshWorld;
    void Advance(float deltaTime);

    NavMeshPath route;
    std::size_t nextCorner = 0;
    Vector3 moved;
};

}  // namespace engine
