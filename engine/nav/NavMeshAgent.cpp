/*
 * Walks an object along a list of path corners. SetDestination fills the route, and Advance spends
 * each frame's travel distance on it, with `nextCorner` marking the first corner not yet reached.
 * Reaching the end keeps the route, so hasPath stays true until the path is reset or replaced.
 * Being enabled is what registers the agent with NavMeshWorld.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshWorld.h"

namespace engine {

bool NavMeshAgent::SetDestination(const Vector3& target) {
    ResetPath();
    if (!NavMesh::CalculatePath(transform()->position(), target, areaMask, route) ||
        route.status == NavMeshPathStatus::PathInvalid) {
        // A failed search may have left corners behind, and hasPath judges by them alone.
        route.ClearCorners();
        return false;
    }
    transform()->SetPosition(route.corners.front());  // an agent stands on the mesh
    // Corner 0 is where the agent now stands, so walking starts at corner 1.
    nextCorner = 1;
    return true;
}

void NavMeshAgent::ResetPath() {
    route.ClearCorners();
    nextCorner = 0;
    moved = Vector3::zero();
}

bool NavMeshAgent::Warp(const Vector3& position) {
    NavMeshHit hit;
    // The agent's height is the search radius; beyond it the warp fails and the old path is kept.
    if (!NavMesh::SamplePosition(position, hit, Runtime::Get().Module<NavMeshWorld>().settings.agentHeight, areaMask))
        return false;
    ResetPath();
    transform()->SetPosition(hit.position);
    return true;
}

Vector3 NavMeshAgent::destination() const { return hasPath() ? route.corners.back() : transform()->position(); }

float NavMeshAgent::remainingDistance() const {
    if (!hasPath()) return 0;
    float total = 0;
    Vector3 from = transform()->position();
    for (std::size_t i = nextCorner; i < route.corners.size(); ++i) {
        total += Vector3::Distance(from, route.corners[i]);
        from = route.corners[i];
    }
    return total;
}

void NavMeshAgent::Advance(float deltaTime) {
    moved = Vector3::zero();
    if (!hasPath() || isStopped || deltaTime <= 0) return;
    // The stopping distance caps the step: at speed 3.5 for 0.1 s the agent could go 0.35, but
    // with 2.1 left and a stopping distance of 2 it goes 0.1.
    float budget = std::min(speed * deltaTime, std::max(0.0f, remainingDistance() - stoppingDistance));
    const Vector3 start = transform()->position();
    Vector3 at = start;
    while (budget > 0 && nextCorner < route.corners.size()) {
        const Vector3 corner = route.corners[nextCorner];
        const float step = Vector3::Distance(at, corner);
        // Distance left over at a corner carries on to the next leg, so corners cost no speed. The
        // other branch has step > budget > 0 and cannot divide by zero.
        if (step <= budget) {
            at = corner;
            budget -= step;
            ++nextCorner;
        } else {
            at = at + (corner - at) * (budget / step);
            budget = 0;
        }
    }
    // Velocity comes from the straight line between start and end, so it is below `speed` when a
    // corner is cut or the agent halts.
    moved = (at - start) / deltaTime;
    // Height is left out so that the agent does not tilt on slopes.
    const Vector3 facing{at.x - start.x, 0, at.z - start.z};
    transform()->SetPosition(at);
    // Below 1e-4 of movement the direction is unreliable, and the old facing is kept.
    if (facing.sqrMagnitude() > 1e-8f) transform()->LookAt(at + facing);
}

void NavMeshAgent::OnEnable() { Runtime::Get().Module<NavMeshWorld>().Add(*this); }

void NavMeshAgent::OnDisable() {
    // Does nothing when there is no current runtime to unregister from.
    if (Runtime* runtime = Runtime::Current()) runtime->Module<NavMeshWorld>().Remove(*this);
}

}  // namespace engine
