/*
 * Registers the obstacle with the navigation world while it is enabled, skipping the removal when
 * no runtime is left.
 */
#include "engine/nav/NavMeshObstacle.h"

#include "engine/core/Runtime.h"
#include "engine/nav/NavMeshWorld.h"

namespace engine {

void NavMeshObstacle::OnEnable() { Runtime::Get().Module<NavMeshWorld>().Add(*this); }

void NavMeshObstacle::OnDisable() {
    if (Runtime* runtime = Runtime::Current()) runtime->Module<NavMeshWorld>().Remove(*this);
}

}  // namespace engine
