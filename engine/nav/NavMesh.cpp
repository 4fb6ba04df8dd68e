/*
 * Forwards both queries to the NavMeshWorld module of the running engine and returns its answer
 * unchanged; no state is kept here, and a Runtime must be available.
 */
#include "engine/nav/NavMesh.h"

#include "engine/core/Runtime.h"
#include "engine/nav/NavMeshWorld.h"

namespace engine {

bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    return Runtime::Get().Module<NavMeshWorld>().SamplePosition(source, hit, maxDistance, areaMask);
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path) {
    return Runtime::Get().Module<NavMeshWorld>().CalculatePath(from, to, areaMask, path);
}

}  // namespace engine
