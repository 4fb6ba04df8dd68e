// The ground guide line: its corners along the navigation mesh around what stands between the guide
// and its target, the ends lifted over the mesh, the search's rate, and a lost path.
#include <gtest/gtest.h>

#include "battles/MMapGuide.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "tests/support/GameFixture.h"

namespace game::battles_test {
namespace {
using engine::GameObject;
using engine::Vector3;

// Builds a small navigation scene by hand: a floor, a wall across the straight way, a guide on one
// side and a target on the other. The tests hand the target to the guide, run frames and read the
// corners from its line renderer. The line's ends are refreshed every frame, while the corners
// between them come from a slower path search, so the two can briefly disagree.
class MMapGuideTest : public gametest::GameTest {
protected:
    MMapGuideTest() {
        GameObject* floor = GameObject::Create("floor");
        floor->AddComponent<engine::NavMeshSurface>()->size = {30, 0, 30};
        GameObject* wall = GameObject::Create("wall");
        // Centred on the origin, the wall reaches from -5 to 5 along z, the bounds the corner
        // checks use.
        wall->AddComponent<engine::NavMeshObstacle>()->size = {2, 2, 10};
        GameObject* object = GameObject::Create("guide");
        object->transform()->SetPosition({-8, 0, 0});
        guide = object->AddComponent<MMapGuide>();
        guide->groundGuide = GameObject::Create("groundGuide", object->transform())->AddComponent<engine::LineRenderer>();
        target = GameObject::Create("target")->transform();
        // The z of 1 makes the positive end of the wall the shorter way round, so moving the
        // target to -10 later must change sides.
        target->SetPosition({8, 0, 1});
    }
    const std::vector<Vector3>& Line() const { return guide->groundGuide->GetPositions(); }

    MMapGuide* guide = nullptr;
    engine::Transform* target = nullptr;
};

TEST_F(MMapGuideTest, TheLineRunsAroundTheWallFromTheGuideToItsTargetLiftedOverTheMesh) {
    // Without a target the guide still has to get through its updates, leaving the line empty.
    Frames(2);
    EXPECT_TRUE(Line().empty()) << "no target, no line";
    EXPECT_FALSE(guide->havePath);

    guide->posCharacter = target;
    Frames(1);
    ASSERT_TRUE(guide->havePath);
    // Two points are the ends, so a third means at least one corner.
    ASSERT_GE(Line().size(), 3u) << "a straight line would cross the wall";
    EXPECT_FLOAT_EQ(Line().front().x, -8);
    EXPECT_FLOAT_EQ(Line().front().z, 0);
    EXPECT_NEAR(Line().front().y, MMapGuide::kLift, 0.2f);
    EXPECT_FLOAT_EQ(Line().back().x, 8);
    EXPECT_FLOAT_EQ(Line().back().z, 1);
    // Visits the inner corners only. Writing i + 1 avoids size() - 1, which would wrap around on
    // an empty line.
    for (std::size_t i = 1; i + 1 < Line().size(); ++i)
        EXPECT_GE(std::abs(Line()[i].z), 5.0f) << "corner " << i << " goes round the wall's end";

    // The ends follow the target every frame; the path is searched ten times a second.
    target->SetPosition({8, 0, -10});
    Frames(1);
    EXPECT_FLOAT_EQ(Line().back().z, -10);
    // One frame moved only the end; these give the search time to run again and lead the corners
    // round the other side.
    Frames(6);
    EXPECT_TRUE(guide->havePath);
    for (std::size_t i = 1; i + 1 < Line().size(); ++i) EXPECT_LE(Line()[i].z, -5.0f) << "now round the near end";
}

TEST_F(MMapGuideTest, APathLostKeepsTheOldCornersAndTheLineFollowsTheEnds) {
    guide->posCharacter = target;
    Frames(1);
    const std::size_t corners = Line().size();
    // Far outside the floor, whose edge lies at 15, so no path can reach it.
    target->SetPosition({200, 0, 0});
    Frames(7);
    EXPECT_FALSE(guide->havePath);
    // The count is unchanged because only the end points move; havePath is what tells a caller
    // that the corners are out of date.
    EXPECT_EQ(Line().size(), corners);
    EXPECT_FLOAT_EQ(Line().back().x, 200);
}

}  // namespace
}  // namespace game::battles_test
