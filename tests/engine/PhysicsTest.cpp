// Physics: trigger events, rigid bodies, character controllers and scene queries.
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace enginetest;
using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::CharacterController;
using engine::Collider;
using engine::CollisionFlags;
using engine::ControllerColliderHit;
using engine::ForceMode;
using engine::GameObject;
using engine::LayerMask;
using engine::Object;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::Quaternion;
using engine::Ray;
using engine::RaycastHit;
using engine::Rigidbody;
using engine::SphereCollider;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Notes each trigger call as "<receiver> <Enter|Stay|Exit> <other>".
class TriggerLog : public engine::Component {
public:
    // Keeps only a reference, so the Trace must outlive the component. Sharing one Trace between
    // objects is what lets a test check the order of calls across receivers.
    explicit TriggerLog(Trace& trace) : trace(trace) {}
    void OnTriggerEnter(Collider* other) override { Note("Enter", other); }
    void OnTriggerStay(Collider* other) override { Note("Stay", other); }
    void OnTriggerExit(Collider* other) override { Note("Exit", other); }

private:
    // The receiver is named through its component and the other side through its collider, so a
    // collider on a child object is noted under the child's name and not the name of the body's
    // object.
    void Note(const char* phase, Collider* other) { trace.Add(name() + " " + phase + " " + other->name()); }
    Trace& trace;
};

// Throws from its Enter hook, so a test can check that the exception is logged and the remaining
// hooks still get their call.
class Thrower : public engine::Component {
public:
    void OnTriggerEnter(Collider*) override { throw std::runtime_error("boom"); }
};

// Drives the controller once per Update. It needs a CharacterController on the same object before
// the first Update, because the looked-up pointer is used directly.
class Walker : public engine::Component {
public:
    Vector3 speed;
    void Update() override { GetComponent<CharacterController>()->SimpleMove(speed); }
};

// Stores a copy of each hit, so a test can read them after the frames that produced them are over.
class HitLog : public engine::Component {
public:
    std::vector<ControllerColliderHit> hits;
    void OnControllerColliderHit(const ControllerColliderHit& hit) override { hits.push_back(hit); }
};

// One fixed step per frame.
class PhysicsTest : public EngineTest {
protected:
    // With the physics step as long as a frame, Frames(n) advances n steps. The expected values
    // that use dt and the exact Enter and Stay counts rest on this.
    PhysicsTest() { engine::Time::SetFixedDeltaTime(static_cast<float>(kFrame)); }

    // An object at `position` that notes the trigger calls it gets.
    GameObject* Place(const std::string& name, const Vector3& position, engine::Transform* parent = nullptr) {
        // The position is set after the parent is attached and before the caller adds a collider,
        // so the shape starts out where the test wants it.
        GameObject* object = GameObject::Create(name, parent);
        object->transform()->SetPosition(position);
        object->AddComponent<TriggerLog>(trace);
        return object;
    }
    // The default radius of 0.5 makes the ball as wide as the default unit box, so a ball and a
    // box in line along x overlap while their centres are less than 1 apart.
    static SphereCollider* Ball(GameObject* object, bool trigger, float radius = 0.5f) {
        auto* sphere = object->AddComponent<SphereCollider>();
        sphere->isTrigger = trigger;
        sphere->radius = radius;
        return sphere;
    }
    // The size is the full edge length, not the half extent: a size of 2 centred at z = 5 has its
    // near face at z = 4.
    static BoxCollider* Box(GameObject* object, bool trigger, const Vector3& size = Vector3::one()) {
        auto* box = object->AddComponent<BoxCollider>();
        box->isTrigger = trigger;
        box->size = size;
        return box;
    }
    static Rigidbody* Body(GameObject* object, bool kinematic) {
        auto* body = object->AddComponent<Rigidbody>();
        body->isKinematic = kinematic;
        return body;
    }
    // An upright controller whose feet are at the object's position.
    static CharacterController* Controller(GameObject* object) {
        auto* controller = object->AddComponent<CharacterController>();
        // Raising the centre by 1 puts the lowest point of a capsule 2 units tall at the object's
        // origin.
        controller->center = {0, 1, 0};
        return controller;
    }
    // Reads the lowest point from the bounds and not from the transform, so the result includes
    // the gap of skinWidth that a grounded controller keeps.
    static float Feet(const CharacterController* c) { return c->bounds().min().y; }
};

// ---------------------------------------------------------------- triggers

TEST_F(PhysicsTest, TriggerSphereMovingThroughABoxEntersStaysThenExitsOnBothSides) {
    // The box spans x from -0.5 to 0.5 and the ball has radius 0.5, so they overlap while the
    // ball's x lies strictly between -1 and 1.
    Box(Place("box", Vector3::zero()), false);
    GameObject* ball = Place("ball", {-2.1f, 0, 0});
    Ball(ball, true);
    // The ball is moved by hand, so its body is kinematic. The box has none, which shows that a
    // body on one side is enough for events on both.
    Body(ball, true);

    std::vector<std::string> expected;
    for (int step = 0; step <= 12; ++step) {
        // Steps of 0.3 from -2.1 pass through -1.2, -0.9, 0.9 and 1.2 and never land on the limits
        // at -1 and 1, so float rounding cannot change the outcome.
        const float x = -2.1f + 0.3f * static_cast<float>(step);
        ball->transform()->SetPosition({x, 0, 0});
        Frames(1);
        // The previous state is worked out again from the position one step earlier. At step 0
        // that is x = -2.4, which is outside, as it should be before the first frame.
        const bool inside = x > -1.0f && x < 1.0f, wasInside = x - 0.3f > -1.0f && x - 0.3f < 1.0f;
        const char* phase = inside ? (wasInside ? "Stay" : "Enter") : (wasInside ? "Exit" : nullptr);
        // Nothing is expected while the ball is outside and was outside before.
        if (!phase) continue;
        expected.push_back(std::string("box ") + phase + " ball");  // the box joined first
        expected.push_back(std::string("ball ") + phase + " box");
    }
    // Guards the expectation itself: one Enter at x = -0.9, six Stays from -0.6 to 0.9 and one
    // Exit at 1.2 make 8 phases, each noted by both sides, so 16 lines.
    ASSERT_EQ(expected.size(), 16u);
    EXPECT_EQ(trace.Take(), expected);
}

TEST_F(PhysicsTest, EventsNeedATriggerAndABodyOrController) {
    enum class Side { None, Kinematic, Controller };
    // Each case pairs a box without a body with a ball that may have a body or be a controller.
    // Events are expected only if one of the two is a trigger and the ball side has a body or
    // controller.
    struct Case {
        const char* name;
        bool ballTrigger, boxTrigger;
        Side ballSide;
        bool events;
    } cases[] = {
        {"trigger and collider, no body", true, false, Side::None, false},
        {"two triggers, no body", true, true, Side::None, false},
        {"two solids with a body", false, false, Side::Kinematic, false},
        {"trigger with a kinematic body", true, false, Side::Kinematic, true},
        {"controller in a trigger zone", false, true, Side::Controller, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* box = Place("box", Vector3::zero());
        Box(box, c.boxTrigger);
        GameObject* ball = Place("ball", Vector3::zero());
        if (c.ballSide == Side::Controller) {
            // Centred on the object's origin, the controller overlaps the box at once. It takes
            // part in events as a collider itself, so no sphere is added.
            Controller(ball)->center = Vector3::zero();
        } else {
            Ball(ball, c.ballTrigger);
        }
        if (c.ballSide == Side::Kinematic) Body(ball, true);
        // Two frames give one Enter and one Stay from each side, and would also show a pair that
        // wrongly reports late.
        Frames(2);
        if (c.events) {
            EXPECT_THAT(trace.Take(), ElementsAre("box Enter ball", "ball Enter box", "box Stay ball", "ball Stay box"));
        } else {
            EXPECT_THAT(trace.Take(), IsEmpty());
        }
        // Both objects go before the next case, since leftovers at the same spot would add their
        // own events to its trace.
        Object::DestroyImmediate(box);
        Object::DestroyImmediate(ball);
    }
}

TEST_F(PhysicsTest, LeavingTheWorldSendsNoExitAndComingBackEntersAgain) {
    GameObject* box = Place("box", Vector3::zero());
    Box(box, false);
    GameObject* ball = Place("ball", Vector3::zero());
    SphereCollider* sphere = Ball(ball, true);
    Body(ball, true);
    Frames(1);
    EXPECT_THAT(trace.Take(), ElementsAre("box Enter ball", "ball Enter box"));

    // The sphere is out of the world for one whole step. That drops the pair silently, so the
    // trace holds a new Enter from each side with no Exit before it.
    sphere->SetEnabled(false);
    Frames(1);
    sphere->SetEnabled(true);
    Frames(1);
    EXPECT_THAT(trace.Take(), ElementsAre("box Enter ball", "ball Enter box"));

    // Deactivating the whole object works like disabling the collider: the pair is forgotten
    // without an Exit.
    box->SetActive(false);
    Frames(1);
    EXPECT_THAT(trace.Take(), IsEmpty());
    box->SetActive(true);
    Frames(1);
    EXPECT_THAT(trace.Take(), ElementsAre("ball Enter box", "box Enter ball"));  // the box joined again, after the ball

    // Destroying the collider while it overlaps is silent too. The second frame shows that no late
    // Exit or Stay follows.
    Object::DestroyImmediate(sphere);
    Frames(2);
    EXPECT_THAT(trace.Take(), IsEmpty());
}

TEST_F(PhysicsTest, ChildCollidersReportToTheirBodysObjectButNotToEachOther) {
    GameObject* rig = Place("rig", Vector3::zero());
    // The rig has a body but no collider of its own, so the calls it gets come from its children's
    // colliders.
    Body(rig, true);
    Ball(Place("hand", Vector3::zero(), rig->transform()), true);
    // The hand is a trigger and overlaps the foot, yet the two share one body and so report
    // nothing about each other.
    Box(Place("foot", Vector3::zero(), rig->transform()), false);
    Box(Place("zone", Vector3::zero()), true);
    Frames(1);
    // For each child collider the order is the child, then the body's object, then the zone. The
    // zone is told of the child collider and never of the rig, so it gets one call for each child.
    EXPECT_THAT(trace.Take(), ElementsAre("hand Enter zone", "rig Enter zone", "zone Enter hand",  //
                                          "foot Enter zone", "rig Enter zone", "zone Enter foot"));
}

TEST_F(PhysicsTest, AThrowingHookIsLoggedAndTheOthersStillRun) {
    GameObject* box = GameObject::Create("box");
    // Added before the TriggerLog, so the exception comes first. The "box Enter ball" line then
    // proves that a later component on the same object still runs, and "ball Enter box" that the
    // other side does too.
    box->AddComponent<Thrower>();
    box->AddComponent<TriggerLog>(trace);
    Box(box, true);
    GameObject* ball = Place("ball", Vector3::zero());
    Ball(ball, false);
    Body(ball, true);
    Frames(1);
    EXPECT_THAT(trace.Take(), ElementsAre("box Enter ball", "ball Enter box"));
    EXPECT_TRUE(Logged(engine::LogType::Error, "boom in OnTriggerEnter"));
}

// ---------------------------------------------------------------- bodies

TEST_F(PhysicsTest, KinematicBodyStaysAndIgnoresForcesUntilReleased) {
    GameObject* object = GameObject::Create("body");
    object->transform()->SetPosition({0, 10, 0});
    Rigidbody* body = Body(object, true);
    // Given while the body is kinematic, the impulse must have no effect now and must not be saved
    // up for the release below.
    body->AddForce({0, 100, 0}, ForceMode::Impulse);
    Frames(10);
    EXPECT_EQ(object->transform()->position(), Vector3(0, 10, 0));
    EXPECT_EQ(body->velocity, Vector3::zero());

    // One step after the release the body has gained just one step of gravity. The velocity is
    // updated before the position, so the body has already moved by 9.81 * dt * dt.
    body->isKinematic = false;
    Frames(1);
    const float dt = static_cast<float>(kFrame);
    EXPECT_NEAR(body->velocity.y, -9.81f * dt, 1e-5f);  // the impulse given while kinematic is gone
    EXPECT_NEAR(object->transform()->position().y, 10 - 9.81f * dt * dt, 1e-5f);
}

TEST_F(PhysicsTest, ForceModesChangeVelocityByMassAndStep) {
    const float dt = static_cast<float>(kFrame);
    // A push of 6 on a mass of 2 with dt = 1/60 gives 0.05 for Force (divided by mass, times dt),
    // 0.1 for Acceleration (times dt only), 3 for Impulse (divided by mass) and 6 for
    // VelocityChange. Drag of 3 divides the new velocity by 1 + 3 * dt, so 6 becomes about 5.71.
    struct Case {
        ForceMode mode;
        float drag, velocity;
    } cases[] = {
        {ForceMode::Force, 0, 6 / 2.0f * dt},
        {ForceMode::Acceleration, 0, 6 * dt},
        {ForceMode::Impulse, 0, 6 / 2.0f},
        {ForceMode::VelocityChange, 0, 6},
        {ForceMode::VelocityChange, 3, 6 / (1 + 3 * dt)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        GameObject* object = GameObject::Create("body");
        Rigidbody* body = Body(object, false);
        body->mass = 2;
        body->drag = c.drag;
        // Gravity is off so that the push is the only thing that changes the velocity.
        body->useGravity = false;
        body->AddForce({6, 0, 0}, c.mode);
        Frames(1);
        EXPECT_NEAR(body->velocity.x, c.velocity, 1e-5f);
        // The position moves with the velocity reached in this same step, drag included.
        EXPECT_NEAR(object->transform()->position().x, c.velocity * dt, 1e-6f);
        // With drag the velocity would fall further in a second step, so only the cases without
        // drag can expect it to stay the same.
        if (c.drag == 0) {
            Frames(1);  // the force acted once
            EXPECT_NEAR(body->velocity.x, c.velocity, 1e-5f);
        }
        Object::DestroyImmediate(object);
    }
}

TEST_F(PhysicsTest, ForceAtAPositionSpinsTheBodyAboutItsCentre) {
    GameObject* object = GameObject::Create("body");
    Rigidbody* body = Body(object, false);
    body->useGravity = false;
    // An upward push of 2 applied 1 unit to the right of the centre gives a torque of (1,0,0) x
    // (0,2,0) = (0,0,2), so the body both rises and spins about z.
    body->AddForceAtPosition({0, 2, 0}, {1, 0, 0}, ForceMode::Impulse);
    Frames(1);
    const float dt = static_cast<float>(kFrame);
    EXPECT_NEAR(body->velocity.y, 2, 1e-5f);
    // The expected value stands for a moment of inertia of 1 and an angular drag of 0.05, applied
    // as a divisor in the same way as linear drag.
    EXPECT_NEAR(body->angularVelocity.z, 2 / (1 + 0.05f * dt), 1e-5f);
    EXPECT_NEAR(body->angularVelocity.x, 0, 1e-6f);
    EXPECT_GT(object->transform()->eulerAngles().z, 0);

    // The spin is cleared first, so that whatever is found after the next step must come from the
    // second push.
    body->angularVelocity = Vector3::zero();
    // The centre is asked for afresh because the first push has moved the body. A force through
    // the centre has no lever arm, hence the exact comparison with zero.
    body->AddForceAtPosition({0, 2, 0}, body->worldCenterOfMass(), ForceMode::Impulse);
    Frames(1);
    EXPECT_EQ(body->angularVelocity, Vector3::zero());
}

TEST_F(PhysicsTest, FallingBodyRestsOnTheGroundUnlessItIsOnlyATrigger) {
    GameObject* solid = GameObject::Create("solid");
    solid->transform()->SetPosition({0, 5, 0});
    Box(solid, false);
    Rigidbody* body = Body(solid, false);
    GameObject* ghost = GameObject::Create("ghost");
    // Ten units to the side, so the ghost's fall cannot be affected by the solid box.
    ghost->transform()->SetPosition({10, 5, 0});
    Box(ghost, true);
    Body(ghost, false);
    // Three seconds, more than both need: the solid box settles with its centre half its height
    // above the ground at y = 0, while free fall covers about 44 units and takes the ghost from 5
    // to far below -20.
    Frames(180);
    EXPECT_NEAR(solid->transform()->position().y, 0.5f, 1e-4f);
    EXPECT_EQ(body->velocity.y, 0);
    EXPECT_LT(ghost->transform()->position().y, -20);
}

// ---------------------------------------------------------------- controllers

TEST_F(PhysicsTest, SimpleMoveFallsUnderGravityAndLandsOnTheGroundOrABoxTop) {
    GameObject* object = GameObject::Create("walker");
    object->transform()->SetPosition({0, 3, 0});
    CharacterController* controller = Controller(object);
    // The vertical speed of 7 would lift the walker if SimpleMove used it. The heights below show
    // that gravity alone decides y.
    object->AddComponent<Walker>()->speed = {2, 7, 0};  // y is ignored
    const float dt = static_cast<float>(kFrame);

    Frames(1);
    EXPECT_FALSE(controller->isGrounded());
    EXPECT_NEAR(object->transform()->position().y, 3 - 9.81f * dt * dt, 1e-5f);
    EXPECT_NEAR(object->transform()->position().x, 2 * dt, 1e-5f);
    Frames(1);
    // The first step falls by 9.81 * dt * dt and the second by twice that, which makes three in
    // all.
    EXPECT_NEAR(object->transform()->position().y, 3 - 3 * 9.81f * dt * dt, 1e-5f);  // the fall speeds up

    Frames(88);  // 1.5 s: landed after about 0.77 s
    EXPECT_TRUE(controller->isGrounded());
    // The controller comes to rest hovering by skinWidth and does not touch the surface.
    EXPECT_NEAR(Feet(controller), controller->skinWidth, 1e-4f);
    // Falling and landing cost no sideways speed: 90 frames at 2 units per second give x = 3.
    EXPECT_NEAR(object->transform()->position().x, 2 * 90 * dt, 1e-3f);
    EXPECT_NEAR(controller->velocity().x, 2, 1e-3f);
    EXPECT_NEAR(controller->velocity().y, 0, 1e-3f);

    // The box is 1 high with its centre at 0.5, so its top is at y = 1. It covers x from 8 to 12,
    // beyond where the first walk ended.
    Box(GameObject::Create("step"), false, {4, 1, 4})->transform()->SetPosition({10, 0.5f, 0});
    // The object is moved through its transform, so the controller must pick up the new place,
    // lose contact with the old ground and fall again.
    object->transform()->SetPosition({10, 3, 0});
    // With no sideways speed the walker stays over the box top.
    object->GetComponent<Walker>()->speed = Vector3::zero();
    Frames(90);
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(Feet(controller), 1 + controller->skinWidth, 1e-4f);
}

TEST_F(PhysicsTest, ControllerStopsAtAWallAndReportsTheHit) {
    // The wall is 1 thick and centred at x = 3, so the face towards the walker is at x = 2.5.
    BoxCollider* wall = Box(GameObject::Create("wall"), false, {1, 4, 4});
    wall->transform()->SetPosition({3, 2, 0});
    GameObject* object = GameObject::Create("walker");
    CharacterController* controller = Controller(object);
    auto* log = object->AddComponent<HitLog>();
    object->AddComponent<Walker>()->speed = {5, 0, 0};
    // Without the wall, 60 frames at speed 5 would take the walker to x = 5, so it has pushed
    // against the wall for a good part of the run.
    Frames(60);

    EXPECT_NEAR(object->transform()->position().x, 2.5f - controller->radius - controller->skinWidth, 1e-4f);
    EXPECT_TRUE(controller->isGrounded());
    // SimpleMove presses down as well as forward, so a single move touches both the wall and the
    // ground.
    EXPECT_EQ(controller->collisionFlags(), CollisionFlags::Sides | CollisionFlags::Below);
    ASSERT_FALSE(log->hits.empty());
    // Ground contacts may be in the list too. The last hit is the one tested, and the checks that
    // follow require it to be the wall.
    const ControllerColliderHit& hit = log->hits.back();
    EXPECT_EQ(hit.collider.get(), wall);
    EXPECT_EQ(hit.gameObject(), wall->gameObject());
    EXPECT_EQ(hit.normal, Vector3(-1, 0, 0));
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
    EXPECT_GT(hit.point.y, object->transform()->position().y);  // a wall, not the ground

    // A disabled controller must refuse to move: Move returns no flags and logs an error instead
    // of throwing.
    controller->SetEnabled(false);
    EXPECT_EQ(controller->Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_TRUE(Logged(engine::LogType::Error, "CharacterController.Move called on inactive controller"));
}

// ---------------------------------------------------------------- queries

class PhysicsQueryTest : public PhysicsTest {
protected:
    // The names are set through static calls and not kept in the fixture, so the destructor blanks
    // them again for the tests that follow.
    PhysicsQueryTest() {
        LayerMask::SetLayerName(8, "Enemy");
        LayerMask::SetLayerName(9, "Wall");
    }
    ~PhysicsQueryTest() override {
        LayerMask::SetLayerName(8, "");
        LayerMask::SetLayerName(9, "");
    }
    // Keeps the order of the query's result, which lets the tests check order as well as content.
    static std::vector<std::string> Names(const std::vector<Collider*>& found) {
        std::vector<std::string> names;
        for (Collider* c : found) names.push_back(c->name());
        return names;
    }
};

TEST_F(PhysicsQueryTest, LayerNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    // An empty name finds no layer, even though layers without a name read back as empty.
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    EXPECT_EQ(LayerMask::GetMask("Default"), 1);
    // Unknown names are skipped and do not spoil the mask: the result is 256 + 512 = 768.
    EXPECT_EQ(LayerMask::GetMask("Enemy", "Nope", "Wall"), (1 << 8) | (1 << 9));
    EXPECT_EQ(LayerMask::GetMask({}), 0);
    // A mask has 32 bits, so layers run from 0 to 31 and 32 is the first index to be refused.
    LayerMask::SetLayerName(32, "Beyond");
    EXPECT_TRUE(Logged(engine::LogType::Error, "Layer index out of bounds: 32"));
}

TEST_F(PhysicsQueryTest, OverlapSphereFiltersByLayerAndTrigger) {
    auto place = [](const char* name, int layer, const Vector3& position) {
        GameObject* object = GameObject::Create(name);
        object->layer = layer;
        object->transform()->SetPosition(position);
        return object;
    };
    // For the query of radius 1 at the origin, the enemy's surface starts 0.5 away and that of
    // "far" 4.5 away. The zone contains the origin, and "off" would as well if it were enabled.
    Ball(place("enemy", 8, {1, 0, 0}), false);
    Box(place("wall", 9, {0, 0, 1.2f}), false);  // near face 0.7 away
    Ball(place("far", 8, {5, 0, 0}), false);
    Box(place("zone", 0, Vector3::zero()), true);
    SphereCollider* off = Ball(place("off", 8, Vector3::zero()), false);
    off->SetEnabled(false);

    // The result follows the order in which the colliders were added, not their distance.
    EXPECT_THAT(Names(Physics::OverlapSphere(Vector3::zero(), 1)), ElementsAre("enemy", "wall", "zone"));
    EXPECT_THAT(Names(Physics::OverlapSphere(Vector3::zero(), 1, LayerMask::GetMask("Enemy"))), ElementsAre("enemy"));
    EXPECT_THAT(Names(Physics::OverlapSphere(Vector3::zero(), 1, Physics::AllLayers, QueryTriggerInteraction::Ignore)),
                ElementsAre("enemy", "wall"));
    // The global setting applies only when a call names no trigger mode. The explicit Collide
    // below still finds the zone.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_THAT(Names(Physics::OverlapSphere(Vector3::zero(), 1)), ElementsAre("enemy", "wall"));
    EXPECT_THAT(Names(Physics::OverlapSphere(Vector3::zero(), 1, Physics::AllLayers, QueryTriggerInteraction::Collide)),
                ElementsAre("enemy", "wall", "zone"));
    // The wall's layer is in the mask, but its near face at 0.7 is beyond the radius of 0.3.
    EXPECT_THAT(Physics::OverlapSphere(Vector3::zero(), 0.3f, LayerMask::GetMask("Wall")), IsEmpty());
    EXPECT_TRUE(Physics::CheckSphere({5, 0, 0}, 0.1f, LayerMask::GetMask("Enemy")));
    EXPECT_FALSE(Physics::CheckSphere({5, 0, 0}, 0.1f, LayerMask::GetMask("Wall")));
}

TEST_F(PhysicsQueryTest, RaycastFindsTheEntryDistanceOfEachShape) {
    // Each shape sits at z = 5, so the distance is 5 minus its reach towards the origin. The
    // scaled sphere takes the largest scale, 0.5 * 2 = 1, even though the ray runs along an
    // unscaled axis. The capsule reaches 0.5 when lying across and half its height, 2, when lying
    // along the ray. The turned box meets the ray with an edge, and the expected normal points
    // straight back between the two faces.
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*build)(GameObject*);
        float distance;
        Vector3 normal;
    } cases[] = {
        {"box", [](GameObject* o) { Box(o, false, {2, 2, 2}); }, 4, {0, 0, -1}},
        {"sphere", [](GameObject* o) { Ball(o, false, 1); }, 4, {0, 0, -1}},
        {"scaled sphere", [](GameObject* o) { o->transform()->SetLocalScale({1, 2, 1}); Ball(o, false, 0.5f); }, 4, {0, 0, -1}},
        {"capsule across", [](GameObject* o) { auto* c = o->AddComponent<CapsuleCollider>(); c->direction = 0; c->height = 4; }, 4.5f, {0, 0, -1}},
        {"capsule along", [](GameObject* o) { auto* c = o->AddComponent<CapsuleCollider>(); c->direction = 2; c->height = 4; }, 3, {0, 0, -1}},
        {"turned box", [](GameObject* o) { o->transform()->SetRotation(Quaternion::Euler(0, 45, 0)); Box(o, false); }, 5 - 0.70710678f, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = GameObject::Create(c.name);
        object->transform()->SetPosition({0, 0, 5});
        c.build(object);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Ray(Vector3::zero(), Vector3::forward()), hit));
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_EQ(hit.normal, c.normal);
        EXPECT_EQ(hit.point, Vector3(0, 0, c.distance));
        EXPECT_EQ(hit.transform(), object->transform());
        // The next shape takes the same place, so this one must be gone before the next ray.
        Object::DestroyImmediate(object);
    }
}

TEST_F(PhysicsQueryTest, RaycastTakesTheNearestWithinReachAndMask) {
    GameObject* nearBox = GameObject::Create("near");
    // Along the ray, "near" spans z from 4 to 6, "far" from 9 to 11 and "hidden" from 1.5 to 2.5.
    // Each expected hit follows from these spans and the mask.
    nearBox->transform()->SetPosition({0, 0, 5});
    nearBox->layer = 9;
    Box(nearBox, false, {2, 2, 2});
    GameObject* farBox = GameObject::Create("far");
    farBox->transform()->SetPosition({0, 0, 10});
    Box(farBox, false, {2, 2, 2});
    GameObject* hidden = GameObject::Create("hidden");
    hidden->transform()->SetPosition({0, 0, 2});
    hidden->layer = 2;  // Ignore Raycast
    Ball(hidden, false);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), {0, 0, 3}, hit));  // any length of direction
    EXPECT_EQ(hit.collider->name(), "near");
    // The reach ends 0.1 short of the near box's face at 4.
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3::zero(), Vector3::forward()), 3.9f));
    // Taking layer 9 out of the mask lets the ray pass through "near" and go on to "far".
    ASSERT_TRUE(Physics::Raycast(Ray(Vector3::zero(), Vector3::forward()), hit, 100, Physics::DefaultRaycastLayers & ~LayerMask::GetMask("Wall")));
    EXPECT_EQ(hit.collider->name(), "far");
    EXPECT_NEAR(hit.distance, 9, 1e-4f);
    // A collider that contains the ray's origin is not reported, so the next one along the ray is
    // the hit.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 5}, Vector3::forward()), hit));  // starts inside "near"
    EXPECT_EQ(hit.collider->name(), "far");
    // AllLayers includes layer 2, which the default mask leaves out, so the closest ball is found
    // now.
    ASSERT_TRUE(Physics::Raycast(Ray(Vector3::zero(), Vector3::forward()), hit, 100, Physics::AllLayers));
    EXPECT_EQ(hit.collider->name(), "hidden");
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3::zero(), Vector3::back()), hit));
}

}  // namespace
