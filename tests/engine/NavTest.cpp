// Navigation: the mesh built from walkable surfaces and obstacles, sampling, paths and agents.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavMeshWorld.h"

namespace {

using namespace enginetest;
using engine::GameObject;
using engine::NavMesh;
using engine::NavMeshAgent;
using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;
using engine::Vector3;

// Builds small worlds from flat floors and box pillars and asks the navigation code for nearest
// points, paths and walking agents. Surfaces and obstacles are components on ordinary game
// objects, and queries made right after creating, hiding or destroying one already see the change,
// without a frame in between. Agents differ: a destination gives them a path at once, but they
// move along it as frames run. OnMesh ties the tests together by sampling with a tiny radius,
// which turns a nearest-point query into a yes or no.
class NavTest : public EngineTest {
protected:
    GameObject* Floor(const Vector3& at, const Vector3& size) {
        GameObject* floor = GameObject::Create("floor");
        floor->transform()->SetPosition(at);
        floor->AddComponent<engine::NavMeshSurface>()->size = size;
        return floor;
    }
    GameObject* Pillar(const Vector3& at, const Vector3& size) {
        GameObject* pillar = GameObject::Create("pillar");
        pillar->transform()->SetPosition(at);
        pillar->AddComponent<engine::NavMeshObstacle>()->size = size;
        return pillar;
    }
    NavMeshAgent* Agent(const Vector3& at) {
        GameObject* walker = GameObject::Create("walker");
        walker->transform()->SetPosition(at);
        return walker->AddComponent<NavMeshAgent>();
    }
    // The radius counts in all directions, so a point floating more than 0.05 above the mesh is
    // not on it either.
    static bool OnMesh(const Vector3& point) {
        NavMeshHit hit;
        return NavMesh::SamplePosition(point, hit, 0.05f, NavMesh::AllAreas);
    }
};

TEST_F(NavTest, NoSurfaceMeansNoMeshAndFailedQueries) {
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3::zero(), hit, 10, NavMesh::AllAreas));
    // A failed sample still writes the hit: the flag is false and the position infinite, so a
    // caller that skips the return value does not get a plausible point.
    EXPECT_FALSE(hit.hit);
    EXPECT_TRUE(std::isinf(hit.position.x));
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath(Vector3::zero(), {1, 0, 1}, NavMesh::AllAreas, path));
    EXPECT_TRUE(path.corners.empty());
}

TEST_F(NavTest, SamplesFindTheNearestMeshPointWithinTheRadiusAndArea) {
    Floor(Vector3::zero(), {20, 0, 20});
    struct Case {
        const char* name;
        Vector3 source;
        float radius;
        int mask;
        bool found;
    } cases[] = {
        {"on the floor", {2, 0, 3}, 0.5f, -1, true},
        {"above it, within reach", {2, 1.5f, 3}, 2, -1, true},
        {"above it, out of reach", {2, 3, 3}, 1, -1, false},
        {"beside it, within reach", {11.5f, 0, 0}, 3, -1, true},
        {"far beside it", {30, 0, 0}, 5, -1, false},
        {"an area mask without the walkable area", {2, 0, 3}, 2, 2, false},
        {"a negative radius", {2, 0, 3}, -1, -1, false},
    };
    // The floor reaches 10 from the centre, so 11.5 is 1.5 outside and within a radius of 3, while
    // 30 is 20 outside and beyond a radius of 5. A mask of -1 has all bits set, and a mask of 2
    // lacks the bit of the walkable area.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.source, hit, c.radius, c.mask), c.found);
        EXPECT_EQ(hit.hit, c.found);
        if (!c.found) continue;
        EXPECT_LE(Vector3::Distance(c.source, hit.position), c.radius + 1e-4f);
        EXPECT_NEAR(hit.position.y, 0, 0.25f);
        // Feeds the result back in: a point returned by a sample must itself count as being on the
        // mesh.
        EXPECT_TRUE(OnMesh(hit.position));
    }
}

TEST_F(NavTest, ObstaclesCutHolesThatSamplesAndPathsGoAround) {
    Floor(Vector3::zero(), {20, 0, 20});
    Pillar(Vector3::zero(), {4, 3, 4});
    EXPECT_FALSE(OnMesh(Vector3::zero()));
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition(Vector3::zero(), hit, 5, NavMesh::AllAreas));
    // The pillar covers -2 to 2 on both axes. A point is outside that square as soon as one of its
    // two coordinates reaches 2, hence the larger one is tested.
    EXPECT_GE(std::max(std::abs(hit.position.x), std::abs(hit.position.z)), 2.0f);

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GT(path.corners.size(), 2u);  // not straight through the pillar
    // Corners outside the pillar do not prove that the lines between them are, so each segment is
    // checked in steps of a twentieth. The strict comparison lets a path touch the pillar's edge.
    for (std::size_t i = 1; i < path.corners.size(); ++i)
        for (float t = 0; t <= 1; t += 0.05f) {
            const Vector3 p = Vector3::Lerp(path.corners[i - 1], path.corners[i], t);
            EXPECT_FALSE(std::abs(p.x) < 2 && std::abs(p.z) < 2) << p.x << "," << p.z;
        }
}

TEST_F(NavTest, AFloorAddedOrRemovedRebuildsTheMesh) {
    GameObject* floor = Floor(Vector3::zero(), {10, 0, 10});
    EXPECT_TRUE(OnMesh({1, 0, 1}));
    GameObject* far = Floor({40, 0, 0}, {10, 0, 10});
    EXPECT_TRUE(OnMesh({40, 0, 1}));
    NavMeshPath path;
    // The floors end at x = 5 and start again at x = 35. The call still succeeds for a goal that
    // cannot be reached, so callers have to look at the status to tell.
    ASSERT_TRUE(NavMesh::CalculatePath({1, 0, 1}, {40, 0, 1}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);  // two islands
    far->SetActive(false);
    EXPECT_FALSE(OnMesh({40, 0, 1}));
    // The second floor is inactive by now, so this removes the last surface in use and the mesh
    // has to go with it.
    engine::Object::DestroyImmediate(floor);
    EXPECT_FALSE(runtime.Module<engine::NavMeshWorld>().hasMesh());
}

TEST_F(NavTest, AgentsArriveWithinTheirStoppingDistanceAtTheirSpeed) {
    Floor(Vector3::zero(), {30, 0, 30});
    Pillar({0, 0, 0}, {3, 3, 8});
    struct Case {
        const char* name;
        float stopping;
    } cases[] = {{"to the end", 0}, {"half a unit short", 0.5f}, {"two units short", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Start and goal are 16 apart in a straight line, but the pillar reaches from -4 to 4 in z
        // and forces a detour.
        NavMeshAgent* agent = Agent({-8, 0, 0});
        agent->speed = 6;
        agent->stoppingDistance = c.stopping;
        const Vector3 goal{8, 0, 0};
        ASSERT_TRUE(agent->SetDestination(goal));
        EXPECT_TRUE(agent->hasPath());
        EXPECT_FALSE(agent->pathPending());
        const float length = agent->remainingDistance();
        EXPECT_GT(length, 16.0f);  // around the pillar
        Frames(30);                // half a second: 3 units
        EXPECT_NEAR(length - agent->remainingDistance(), 3.0f, 0.05f);
        EXPECT_NEAR(agent->velocity().magnitude(), 6.0f, 0.05f);
        // Five more seconds allow for 30 units at full speed, more than the detour needs, so the
        // agent has come to rest.
        Frames(300);
        // The remaining distance is measured to the end of the path, not to the place where the
        // agent halts, so it settles at the stopping distance instead of 0.
        EXPECT_NEAR(agent->remainingDistance(), c.stopping, 0.01f);
        EXPECT_LE(Vector3::Distance(agent->transform()->position(), agent->destination()), c.stopping + 0.01f);
        // The destination is a point on the mesh near the requested goal, so it may differ from it
        // slightly.
        EXPECT_NEAR(Vector3::Distance(agent->destination(), goal), 0, 0.3f);
        EXPECT_EQ(agent->velocity(), Vector3::zero());
        // Removes the walker at once so that the next case starts with an empty floor. The agent
        // pointer must not be used after this.
        engine::Object::DestroyImmediate(agent->gameObject());
    }
}

TEST_F(NavTest, AStoppedAgentHoldsItsPathAndAResetOneHasNone) {
    Floor(Vector3::zero(), {20, 0, 20});
    NavMeshAgent* agent = Agent({-5, 0.3f, 0});
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    EXPECT_NEAR(agent->transform()->position().y, 0, 0.05f) << "put on the mesh";
    // Stopping is a pause: the path is kept, and clearing the flag resumes the walk without a new
    // destination.
    agent->isStopped = true;
    Frames(30);
    EXPECT_NEAR(agent->transform()->position().x, -5, 1e-4f);
    EXPECT_TRUE(agent->hasPath());
    agent->isStopped = false;
    Frames(1);
    EXPECT_GT(agent->transform()->position().x, -5);
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0);
    // Without a path the destination falls back to the agent's own position, in line with the
    // remaining distance of 0.
    EXPECT_EQ(agent->destination(), agent->transform()->position());
    EXPECT_FALSE(agent->SetDestination({60, 0, 0}));  // nowhere near the mesh
    EXPECT_FALSE(agent->hasPath());
    // The target is 1 above the floor, and the agent must land on the mesh and not at that height.
    EXPECT_TRUE(agent->Warp({3, 1, 3}));
    EXPECT_NEAR(agent->transform()->position().y, 0, 0.25f);
}

TEST_F(NavTest, RandomSamplesOverAFloorWithHolesAlwaysLandOnTheMesh) {
    Floor(Vector3::zero(), {30, 0, 30});
    Pillar({-5, 0, -5}, {4, 3, 4});
    Pillar({6, 0, 4}, {6, 3, 2});
    // A fixed seed gives the same 300 points in each run, so a failure can be repeated.
    engine::Random::InitState(7);
    int found = 0;
    for (int i = 0; i < 300; ++i) {
        const Vector3 source{engine::Random::Range(-20.0f, 20.0f), 0, engine::Random::Range(-20.0f, 20.0f)};
        NavMeshHit hit;
        // Sources reach 20 from the centre but the floor just 15, so some lie too far out for a
        // radius of 4. Those misses are expected and skipped.
        if (!NavMesh::SamplePosition(source, hit, 4, 1)) continue;
        ++found;
        EXPECT_TRUE(OnMesh(hit.position));
        // Each pillar is tested by half its size around its centre: 2 by 2 at -5,-5 and 3 by 1 at
        // 6,4.
        EXPECT_FALSE(std::abs(hit.position.x + 5) < 2 && std::abs(hit.position.z + 5) < 2);
        EXPECT_FALSE(std::abs(hit.position.x - 6) < 3 && std::abs(hit.position.z - 4) < 1);
    }
    // Without this the test would pass even if each sample failed, since the checks in the loop
    // run for hits alone.
    EXPECT_GT(found, 200);
}

}  // namespace
