#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RuntimeModule.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/NavMeshSettings.h"

class dtNavMeshQuery;

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;

// The navigation of the running engine (Runtime::Module<NavMeshWorld>()): one mesh built from
// the surfaces and obstacles in play, rebuilt at the next frame start or query after any of them
// joined or left (so a loaded scene's mesh is there for its first frame), and the agents, moved
// after each frame's routines.
class NavMeshWorld : public RuntimeModule {
public:
    NavMeshSettings settings;  // a change applies at the next rebuild

    NavMeshWorld();
    ~NavMeshWorld() override;

    void OnFrameStart() override;
    void OnAfterRoutines() override;

    bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask);
    bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path);
    bool hasMesh();

private:
    friend class NavMeshAgent;
    friend class NavMeshObstacle;
    friend class NavMeshSurface;
    struct FreeQuery {
        void operator()(dtNavMeshQuery* query) const;
    };

    void Add(NavMeshSurface& surface);
    void Remove(NavMeshSurface& surface);
    void Add(NavMeshObstacle& obstacle);
    void Remove(NavMeshObstacle& obstacle);
    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    void EnsureBuilt();

    std::vector<Ref<NavMeshSurface>> surfaces;
    std::vector<Ref<NavMeshObstacle>> obstacles;
    std::vector<Ref<NavMeshAgent>> agents;
    std::vector<Ref<NavMeshAgent>> moving;  // the frame's copy of agents, kept to reuse its buffer
    bool dirty = false;
    NavMeshBuilder::Mesh mesh;
    std::unique_ptr<dtNavMeshQuery, FreeQuery> query;
};

}  // namespace engine
