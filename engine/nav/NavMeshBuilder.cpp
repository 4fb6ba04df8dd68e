/*
 * Turns boxes into a navigation mesh through Recast's pipeline. Ground tops become triangles,
 * which are voxelised, cut by the holes and shrunk by the agent's radius; the remaining cells are
 * grouped into regions, traced as contours and split into polygons. Detour then packs the polygons
 * into one tile. Each stage reads the output of the one before, so their order is fixed, and a
 * failure at any of them yields a null mesh.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Six is also the most vertices Detour accepts per polygon.
constexpr int kVertsPerPoly = 6;
// The region sides are in cells and get squared: isolated regions under 8 x 8 = 64 cells are
// dropped, and those under 20 x 20 = 400 are merged into a neighbour where possible.
constexpr int kMinRegionSide = 8;
constexpr int kMergeRegionSide = 20;
// In world units; Config converts it to cells.
constexpr float kMaxEdgeLength = 12.0f;
// In cells: how far a simplified contour may stray from the traced edge.
constexpr float kMaxSimplificationError = 1.3f;
// At a cell height of 0.1, a top 0.99 above the lower bound spans 9.9 cells and rounds up to 10.
// At exactly 1.0, rounding noise could make it 11.
constexpr float kBelowBoundary = 0.01f;

// Deleter that carries the matching Recast free function in its type, so each early return below
// releases what was allocated.
template <class T, void (*F)(T*)>
struct RecastFree {
    void operator()(T* p) const { F(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastFree<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield, RecastFree<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, RecastFree<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastFree<rcPolyMesh, rcFreePolyMesh>>;
using Detail = std::unique_ptr<rcPolyMeshDetail, RecastFree<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// The top faces as triangles facing up.
struct Geometry {
    std::vector<float> verts;
    std::vector<int> tris;
    float bmin[3], bmax[3];
};

Geometry TopFaces(const std::vector<Bounds>& ground, float headroom) {
    Geometry g;
    // Inverted bounds let the first box set them. `ground` must not be empty, or they would stay
    // infinite; Build checks that.
    std::fill(g.bmin, g.bmin + 3, INFINITY);
    std::fill(g.bmax, g.bmax + 3, -INFINITY);
    for (const Bounds& box : ground) {
        const Vector3 lo = box.min(), hi = box.max();
        const int base = static_cast<int>(g.verts.size() / 3);
        g.verts.insert(g.verts.end(), {lo.x, hi.y, lo.z, lo.x, hi.y, hi.z, hi.x, hi.y, hi.z, hi.x, hi.y, lo.z});
        // Indices count from this box's first vertex. The winding makes the normals point to +y;
        // reversed, the triangles would face down and not be marked walkable.
        g.tris.insert(g.tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        // A top just under a cell boundary rasterises onto it rather than one cell higher.
        const float lower[3] = {lo.x, hi.y - 1.0f + kBelowBoundary, lo.z}, upper[3] = {hi.x, hi.y + headroom, hi.z};
        rcVmin(g.bmin, lower);
        rcVmax(g.bmax, upper);
    }
    return g;
}

rcConfig Config(const NavMeshSettings& s, const Geometry& g) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    // Rounding goes against the agent, so the mesh does not promise room it lacks. With 0.3 cells,
    // a height of 2 needs 6.67 and becomes 7, while a climb of 0.4 is 1.33 and becomes 1.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(kMaxEdgeLength / s.cellSize);
    cfg.maxSimplificationError = kMaxSimplificationError;
    cfg.minRegionArea = kMinRegionSide * kMinRegionSide;
    cfg.mergeRegionArea = kMergeRegionSide * kMergeRegionSide;
    cfg.maxVertsPerPoly = kVertsPerPoly;
    cfg.detailSampleDist = s.cellSize * 6;
    cfg.detailSampleMaxError = s.cellHeight;
    rcVcopy(cfg.bmin, g.bmin);
    rcVcopy(cfg.bmax, g.bmax);
    // Needs the bounds and cell size set above; the grid's width runs along x and its height along
    // z.
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

// The compact heightfield of the ground with the holes cut out and the clearance eroded.
Compact Voxelise(rcContext& ctx, const rcConfig& cfg, const Geometry& g, const std::vector<Bounds>& holes) {
    Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return nullptr;
    const int nverts = static_cast<int>(g.verts.size() / 3), ntris = static_cast<int>(g.tris.size() / 3);
    // Starts as not walkable, as the marking call only sets the triangles that are flat enough.
    std::vector<unsigned char> areas(ntris, RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, g.verts.data(), nverts, g.tris.data(), ntris, areas.data());
    if (!rcRasterizeTriangles(&ctx, g.verts.data(), nverts, g.tris.data(), areas.data(), ntris, *solid, cfg.walkableClimb))
        return nullptr;
    // Removes floors with too little clearance below the next span. It must run before the compact
    // field is built from the remaining spans.
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
    Compact chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return nullptr;
    for (const Bounds& hole : holes) {
        const Vector3 lo = hole.min(), hi = hole.max();
        const float bmin[3] = {lo.x, lo.y, lo.z}, bmax[3] = {hi.x, hi.y, hi.z};
        // Cuts only floors whose height lies within the box, so a hole hanging above the ground
        // leaves it walkable. Holes are not rasterised and do not count as ceilings either.
        rcMarkBoxArea(&ctx, bmin, bmax, RC_NULL_AREA, *chf);
    }
    // Comes after the holes so that the margin of the agent's radius is kept around them as well
    // as along the outer edges. The agent can then be treated as a point on the mesh.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return nullptr;
    return chf;
}

// Packs the polygons into Detour's tile format and loads them as a mesh, or returns null.
NavMeshBuilder::Mesh ToDetour(const rcPolyMesh& pmesh, const rcPolyMeshDetail& dmesh, const NavMeshSettings& s) {
    dtNavMeshCreateParams params{};
    params.verts = pmesh.verts;
    params.vertCount = pmesh.nverts;
    params.polys = pmesh.polys;
    params.polyAreas = pmesh.areas;
    params.polyFlags = pmesh.flags;
    params.polyCount = pmesh.npolys;
    params.nvp = pmesh.nvp;
    params.detailMeshes = dmesh.meshes;
    params.detailVerts = dmesh.verts;
    params.detailVertsCount = dmesh.nverts;
    params.detailTris = dmesh.tris;
    params.detailTriCount = dmesh.ntris;
    // World units here, unlike the cell counts in rcConfig.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, pmesh.bmin);
    rcVcopy(params.bmax, pmesh.bmax);
    params.cs = pmesh.cs;
    params.ch = pmesh.ch;
    // The bounding volume tree speeds up finding polygons near a point.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return nullptr;
    NavMeshBuilder::Mesh mesh(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh takes over `data` once init succeeds; until then it has to
    // be freed here.
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    return mesh;
}

}  // namespace

void NavMeshBuilder::Free::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

// Null stands both for nothing walkable and for a failed step, so callers cannot tell them apart.
NavMeshBuilder::Mesh NavMeshBuilder::Build(const std::vector<Bounds>& ground, const std::vector<Bounds>& holes,
                                           const NavMeshSettings& settings) {
    if (ground.empty()) return nullptr;
    // False turns off Recast's logging and timers.
    rcContext ctx(false);
    const Geometry g = TopFaces(ground, settings.agentHeight + 1.0f);
    const rcConfig cfg = Config(settings, g);
    Compact chf = Voxelise(ctx, cfg, g, holes);
    // The regions grow from the distance field, so it must be built first. The 0 is the border
    // size, which a single tile does not need.
    if (!chf || !rcBuildDistanceField(&ctx, *chf) || !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return nullptr;
    Contours contours(rcAllocContourSet());
    PolyMesh pmesh(rcAllocPolyMesh());
    Detail dmesh(rcAllocPolyMeshDetail());
    if (!contours || !pmesh || !dmesh || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh) ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh) || pmesh->npolys == 0)
        return nullptr;
    for (int i = 0; i < pmesh->npolys; ++i) {
        // Detour's query filters pass only polygons that have an included flag, so walkable ones
        // need a nonzero value. The flag is read from the area and must be set before the next
        // line overwrites it.
        pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? 1 : 0;
        pmesh->areas[i] = 0;
    }
    return ToDetour(*pmesh, *dmesh, settings);
}

}  // namespace engine
