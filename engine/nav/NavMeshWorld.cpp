/*
 * Keeps the lists of live surfaces, obstacles and agents, and answers position and path queries
 * with Detour over one mesh. A surface or obstacle that joins or leaves just edits its list and
 * sets the dirty flag; the build waits until a query or a frame start calls EnsureBuilt, so a
 * batch of changes costs one rebuild. Both queries go through hasMesh, which builds when needed
 * and is false when there is no usable mesh.
 */
#include "engine/nav/NavMeshWorld.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <limits>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine {
namespace {

constexpr int kMaxSearchNodes = 4096;
// Sizes the stack buffers in CalculatePath, for polygons and for corners; a longer route is cut
// short.
constexpr int kMaxPathPolys = 512;
// How far off the mesh a path's ends may be.
constexpr float kPathEndReach[3] = {2.0f, 4.0f, 2.0f};

template <class T>
Bounds WorldBox(const T& part) {
    // The object's rotation moves the centre but does not turn the box.
    const Transform* at = part.transform();
    return Bounds(at->TransformPoint(part.center), Vector3::Scale(part.size, at->lossyScale()));
}

template <class T>
void Join(std::vector<Ref<T>>& list, T& item, bool& dirty) {
    // Compared by identity, so joining twice neither duplicates the entry nor forces a rebuild.
    if (std::any_of(list.begin(), list.end(), [&](const Ref<T>& entry) { return entry.get() == &item; })) return;
    list.emplace_back(&item);
    dirty = true;
}

template <class T>
void Leave(std::vector<Ref<T>>& list, T& item, bool& dirty) {
    // Entries whose object is gone are swept out along with the item.
    std::erase_if(list, [&](const Ref<T>& entry) { return !entry || entry.get() == &item; });
    dirty = true;
}

dtQueryFilter Filter(int areaMask) {
    dtQueryFilter filter;
    // Detour polygon flags are 16 bits wide, and a polygon passes when it shares a bit with the
    // mask: -1 becomes 0xffff and accepts any flagged polygon, 0 accepts none.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    return filter;
}

}  // namespace

NavMeshWorld::NavMeshWorld() = default;
NavMeshWorld::~NavMeshWorld() = default;

// Detour allocated the query, so Detour must free it; a plain delete would bypass its allocator.
void NavMeshWorld::FreeQuery::operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }

void NavMeshWorld::Add(NavMeshSurface& surface) { Join(surfaces, surface, dirty); }
void NavMeshWorld::Remove(NavMeshSurface& surface) { Leave(surfaces, surface, dirty); }
void NavMeshWorld::Add(NavMeshObstacle& obstacle) { Join(obstacles, obstacle, dirty); }
void NavMeshWorld::Remove(NavMeshObstacle& obstacle) { Leave(obstacles, obstacle, dirty); }
void NavMeshWorld::Add(NavMeshAgent& agent) {
    // Agents do not shape the mesh, so their coming and going must not mark it dirty.
    bool unused = false;
    Join(agents, agent, unused);
}
void NavMeshWorld::Remove(NavMeshAgent& agent) {
    bool unused = false;
    Leave(agents, agent, unused);
}

void NavMeshWorld::EnsureBuilt() {
    if (!dirty) return;
    // Cleared before the build, so a build that fails is not repeated by every query; the next
    // join or leave sets it again.
    dirty = false;
    // The query points into the mesh, so it must go before the mesh is replaced.
    query.reset();
    std::vector<Bounds> ground, holes;
    for (const auto& surface : surfaces)
        if (surface) ground.push_back(WorldBox(*surface));
    for (const auto& obstacle : obstacles)
        if (obstacle) holes.push_back(WorldBox(*obstacle));
    mesh = NavMeshBuilder::Build(ground, holes, settings);
    if (!mesh) return;
    query.reset(dtAllocNavMeshQuery());
    // A query that failed to initialise is dropped, which makes hasMesh false.
    if (!query || dtStatusFailed(query->init(mesh.get(), kMaxSearchNodes))) query.reset();
}

bool NavMeshWorld::hasMesh() {
    EnsureBuilt();
    return query != nullptr;
}

void NavMeshWorld::OnFrameStart() { EnsureBuilt(); }

void NavMeshWorld::OnAfterRoutines() {
    const float dt = Time::deltaTime();
    moving = agents;  // an agent's move may add or drop others
    // An agent destroyed or disabled by an earlier one's move is skipped; one added meanwhile
    // waits for the next frame.
    for (const auto& agent : moving)
        if (agent && agent->enabled()) agent->Advance(dt);
}

bool NavMeshWorld::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    hit = NavMeshHit{{inf, inf, inf}, inf, false};
    // Written as a negation so that a NaN distance is refused too.
    if (!hasMesh() || !(maxDistance >= 0)) return false;
    const dtQueryFilter filter = Filter(areaMask);
    const float center[3] = {source.x, source.y, source.z}, extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour reports success even when the box holds no polygon; the zero reference tells.
    if (dtStatusFailed(query->findNearestPoly(center, extents, &filter, &ref, nearest)) || ref == 0) return false;
    const Vector3 found{nearest[0], nearest[1], nearest[2]};
    const float distance = Vector3::Distance(source, found);
    // The search covers a box, whose corners lie beyond the radius: with maxDistance 1, a point
    // off by 0.8 in both x and z is in the box but about 1.13 away.
    if (distance > maxDistance) return false;
    hit = NavMeshHit{found, distance, true};
    return true;
}

bool NavMeshWorld::CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path) {
    path.ClearCorners();
    if (!hasMesh()) return false;
    const dtQueryFilter filter = Filter(areaMask);
    const float start[3] = {from.x, from.y, from.z}, end[3] = {to.x, to.y, to.z};
    // Zero means no polygon, so a search that finds nothing is caught by the test below without
    // reading its status.
    dtPolyRef startRef = 0, endRef = 0;
    float startAt[3], endAt[3];
    query->findNearestPoly(start, kPathEndReach, &filter, &startRef, startAt);
    query->findNearestPoly(end, kPathEndReach, &filter, &endRef, endAt);
    if (startRef == 0 || endRef == 0) return false;
    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    if (dtStatusFailed(query->findPath(startRef, endRef, startAt, endAt, &filter, polys, &polyCount, kMaxPathPolys)) ||
        polyCount == 0)
        return false;
    float corners[kMaxPathPolys * 3];
    int cornerCount = 0;
    // Reduces the corridor of polygons to the points where the path has to turn, plus its two
    // ends.
    query->findStraightPath(startAt, endAt, polys, polyCount, corners, nullptr, nullptr, &cornerCount, kMaxPathPolys);
    if (cornerCount == 0) return false;
    path.corners.reserve(static_cast<std::size_t>(cornerCount));  // one growth at most, kept for the next path
    for (int i = 0; i < cornerCount; ++i) path.corners.push_back({corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]});
    // When the goal cannot be reached, findPath still succeeds with a route to the closest polygon
    // it found, so only the last polygon tells complete from partial.
    path.status = polys[polyCount - 1] == endRef ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return true;
}

}  // namespace engine
