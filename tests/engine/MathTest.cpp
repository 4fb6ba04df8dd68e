// Rotations and the transform hierarchy.
#include <cmath>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Checks rotations by what they do to vectors and transforms by the world poses they produce,
// using turns of 90 degrees where results can be worked out by hand. Near compares two points by
// distance and reports both when they differ, and SameRotation builds on it by turning three basis
// vectors. The quaternion tests need no engine, while the transform tests use the engine fixture
// because they create game objects. Angles are in degrees, with y up and z forward, and a turn of
// 90 about y takes forward to right.
testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    if ((actual - expected).magnitude() <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Same rotation when the basis vectors land within about 0.006 degrees of each other.
testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b) {
    // Turning vectors avoids comparing components, which would fail for q and -q although both are
    // the same rotation. The first axis that differs is the one reported.
    for (const Vector3& axis : {Vector3::forward(), Vector3::up(), Vector3::right()})
        if (auto near = Near(a * axis, b * axis); !near) return near;
    return testing::AssertionSuccess();
}

// Measures the short way round the circle: 359 and 1 differ by 358, and 360 - 358 gives 2. It also
// lets an angle of -30 match its read-back of 330.
float AngleDifference(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    struct Case {
        Vector3 euler, input, expected;
    };
    // The last three cases combine two turns and would give another vector in the reverse order.
    // For 0,90,90 the z turn takes up to left and the y turn takes left to forward; with y first,
    // up would stay put and end as left.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{0, 90, 90}, Vector3::up(), Vector3::forward()},  // z first, then y
        {{90, 90, 0}, Vector3::up(), Vector3::right()},    // x before y
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},  // z before x
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << " " << c.euler.y << " " << c.euler.z);
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected));
    }
}

TEST(QuaternionTest, EulerAnglesReadBackTheRotation) {
    struct Case {
        Vector3 euler;
        bool sameAngles;  // false where another triple names the same rotation
    };
    // At a pitch of 90 the y and z turns share an axis, so just their combined effect can be read
    // back: 90,30,0 returns as it was, 90,30,20 does not. A pitch beyond 90 also has another name,
    // as 100,0,0 is the same rotation as 80,180,180.
    const Case cases[] = {
        {{0, 0, 0}, true},      {{30, 45, 60}, true},    {{-30, 200, -10}, true}, {{10, 359.5f, 0}, true},
        {{45, -45, 170}, true}, {{89, 10, 20}, true},    {{89.5f, 30, 20}, true}, {{-89.5f, 30, 20}, true},
        {{89.9f, 30, 20}, true}, {{90, 30, 0}, true},    {{-90, 30, 0}, true},    {{90, 30, 20}, false},
        {{100, 0, 0}, false},   {{-120, 70, 250}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << " " << c.euler.y << " " << c.euler.z);
        Quaternion q = Quaternion::Euler(c.euler);
        Vector3 back = q.eulerAngles();
        for (float angle : {back.x, back.y, back.z}) {
            EXPECT_GE(angle, 0.0f);
            EXPECT_LT(angle, 360.0f);
        }
        // Holds for every case, including those whose angles come back as another triple.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q));
        if (c.sameAngles) {
            EXPECT_LT(AngleDifference(back.x, c.euler.x), 0.01f);
            EXPECT_LT(AngleDifference(back.y, c.euler.y), 0.01f);
            EXPECT_LT(AngleDifference(back.z, c.euler.z), 0.01f);
        }
    }
}

TEST(QuaternionTest, LookRotationFacesTheDirectionAndKeepsUpUp) {
    const Vector3 directions[] = {Vector3::forward(), Vector3::back(), Vector3::right(), {1, 1, 1}, {-3, 0, -4},
                                  {0, -1, 0.2f}};
    for (const Vector3& direction : directions) {
        SCOPED_TRACE(testing::Message() << direction.x << " " << direction.y << " " << direction.z);
        Quaternion q = Quaternion::LookRotation(direction);
        // The directions need not have unit length: -3,0,-4 has length 5, so forward must land on
        // -0.6,0,-0.8.
        EXPECT_TRUE(Near(q * Vector3::forward(), direction.normalized()));
        EXPECT_NEAR((q * Vector3::right()).y, 0.0f, 1e-5f);  // no roll
        EXPECT_GT((q * Vector3::up()).y, 0.0f);
    }
    // Looking straight up leaves the roll undefined, so just the forward vector is checked. A zero
    // direction has nothing to face and gives the identity.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up()));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity()));
}

using TransformTest = enginetest::EngineTest;

TEST_F(TransformTest, WorldPoseComposesParentPositionRotationAndScale) {
    Transform* parent = GameObject::Create("parent")->transform();
    parent->SetLocalPosition({1, 2, 3});
    parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    Transform* child = GameObject::Create("child", parent)->transform();
    child->SetLocalPosition({1, 0, 0});
    child->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    Transform* grandchild = GameObject::Create("grandchild", child)->transform();
    grandchild->SetLocalPosition({0, 0, 1});

    // Scale comes first, then rotation, then position: 1,0,0 doubles to 2,0,0, turns to 0,0,-2 and
    // moves to 1,2,1. The two yaws add up to 180, which is why the child faces back.
    EXPECT_TRUE(Near(child->position(), {1, 2, 1}));
    EXPECT_TRUE(Near(child->forward(), Vector3::back()));
    EXPECT_TRUE(Near(child->lossyScale(), {2, 2, 2}));
    // The child's own yaw takes 0,0,1 to 1,0,0, and its offset makes that 2,0,0 in the parent's
    // space. The parent then scales, turns and moves it to 1,2,-1.
    EXPECT_TRUE(Near(grandchild->position(), {1, 2, -1}));
    EXPECT_TRUE(Near(parent->InverseTransformPoint(parent->TransformPoint({4, -5, 6})), {4, -5, 6}));

    child->SetPosition({5, 5, 5});
    // Setting a world position runs the parent backwards: 5,5,5 less 1,2,3 is 4,3,2, turned back
    // by 90 it is -2,3,4, and halved it is -1,1.5,2.
    EXPECT_TRUE(Near(child->localPosition(), {-1, 1.5f, 2}));
    EXPECT_TRUE(Near(child->position(), {5, 5, 5}));
    child->SetRotation(Quaternion::Euler(10, 20, 30));
    EXPECT_TRUE(SameRotation(child->rotation(), Quaternion::Euler(10, 20, 30)));
    // The parent's yaw of 90 is taken off the wanted 20, leaving -70.
    EXPECT_TRUE(SameRotation(child->localRotation(), Quaternion::Euler(10, -70, 30)));
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseUnlessAskedNotTo) {
    Transform* parent = GameObject::Create("parent")->transform();
    parent->SetLocalPosition({1, 2, 3});
    parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    Transform* object = GameObject::Create("object")->transform();
    object->SetLocalPosition({3, 0, 0});
    object->SetLocalRotation(Quaternion::Euler(0, 45, 0));

    // Keeping the world pose means the local values change: under a parent scaled by 2 the local
    // scale has to become 0.5.
    object->SetParent(parent);
    EXPECT_TRUE(Near(object->position(), {3, 0, 0}));
    EXPECT_TRUE(SameRotation(object->rotation(), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(Near(object->lossyScale(), Vector3::one()));
    EXPECT_TRUE(Near(object->localScale(), {0.5f, 0.5f, 0.5f}));

    object->SetParent(nullptr);
    EXPECT_TRUE(Near(object->position(), {3, 0, 0}));
    EXPECT_TRUE(Near(object->localScale(), Vector3::one()));

    // With false the local values stay and the world pose moves instead: 3,0,0 doubles to 6,0,0,
    // turns to 0,0,-6 and lands at 1,2,-3.
    object->SetParent(parent, false);
    EXPECT_TRUE(Near(object->localPosition(), {3, 0, 0}));
    EXPECT_TRUE(Near(object->position(), {1, 2, -3}));

    // The target is a world position, so the object must end up facing world forward in spite of
    // its parent's yaw.
    object->LookAt(object->position() + Vector3{0, 0, 5});
    EXPECT_TRUE(Near(object->forward(), Vector3::forward()));
}

TEST_F(TransformTest, ChildrenKeepTheirSiblingOrder) {
    Transform* parent = GameObject::Create("parent")->transform();
    Transform* a = GameObject::Create("a", parent)->transform();
    Transform* b = GameObject::Create("b", parent)->transform();
    Transform* c = GameObject::Create("c", parent)->transform();
    // A grandchild, there to show that childCount and GetChild deal with direct children and to
    // give Find a path of two steps.
    GameObject::Create("deep", b);
    auto order = [&] {
        std::string names;
        for (int i = 0; i < parent->childCount(); ++i) names += parent->GetChild(i)->gameObject()->name;
        return names;
    };
    EXPECT_EQ(order(), "abc");
    EXPECT_EQ(c->GetSiblingIndex(), 2);
    c->SetSiblingIndex(0);
    EXPECT_EQ(order(), "cab");
    a->SetAsLastSibling();
    EXPECT_EQ(order(), "cba");
    a->SetAsFirstSibling();
    EXPECT_EQ(order(), "acb");
    // An index past the end is cut to the last place, whereas GetChild with such an index returns
    // null.
    a->SetSiblingIndex(99);
    EXPECT_EQ(order(), "cba");
    EXPECT_EQ(parent->GetChild(3), nullptr);

    EXPECT_EQ(parent->Find("b/deep")->gameObject()->name, "deep");
    EXPECT_EQ(parent->Find("b/none"), nullptr);
    EXPECT_EQ(b->Find("deep")->parent(), b);

    Transform* other = GameObject::Create("other")->transform();
    // Moving b closes the gap it leaves, and it becomes the first child of its new parent.
    b->SetParent(other);
    EXPECT_EQ(order(), "ca");
    EXPECT_EQ(b->GetSiblingIndex(), 0);
    EXPECT_EQ(b->root(), other);

    // The new parent is a child of the one being moved. The call must leave both links as they
    // were.
    parent->SetParent(a);  // a cycle is refused
    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_TRUE(a->IsChildOf(parent));
}

}  // namespace
