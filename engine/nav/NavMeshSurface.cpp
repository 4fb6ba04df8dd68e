/*
 * Registers the surface with the navigation world while it is enabled, skipping the removal when
 * no runtime is left.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/core/Runtime.h"
#include "engine/nav/NavMeshWorld.h"

namespace engine {

void NavMeshSurface::OnEnable() { Runtime::Get().Module<NavMeshWorld>().Add(*this); }

void NavMeshSurface::OnDisable() {
    if (Runtime* runtime = Runtime::Current()) runtime->Module<NavMeshWorld>().Remove(*this);
}

}  // namespace engine
