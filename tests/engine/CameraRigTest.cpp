// Virtual cameras filmed by a brain: which camera is live, blends, the dolly path, noise, extensions.
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/DollyPath.h"
#include "engine/render/TrackedDolly.h"
#include "engine/render/Transposer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/VirtualCameraExtension.h"

namespace {

using namespace enginetest;
using namespace engine;

// Compares by component, so a failure names the axis that is off. The default tolerance suits
// poses that are set; blended or path positions pass a wider one or are compared directly.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Pins the raw height after the body stage and notes every stage it sees.
class PinHeight : public VirtualCameraExtension {
public:
    float height = 10.0f;
    std::vector<std::string> seen;
    Vector3 bodyPosition;

    // The stage's number picks its name, so kNames must keep the order of the CameraStage values.
    // The name is noted before the early return, which lets a test see the stages this extension
    // leaves alone.
    void PostPipelineStage(VirtualCamera&, CameraStage stage, CameraState& state, float) override {
        static const char* const kNames[] = {"Body", "Aim", "Noise", "Finalize"};
        seen.emplace_back(kNames[static_cast<int>(stage)]);
        if (stage != CameraStage::Body) return;
        // Taken before the height is overwritten, so a test can tell the body's own result from
        // the pinned one.
        bodyPosition = state.rawPosition;
        state.rawPosition.y = height;
    }
};

// Throws at whatever stage it is called for, to show that an extension's exception is logged and
// does not end the frame.
class Throwing : public VirtualCameraExtension {
public:
    void PostPipelineStage(VirtualCamera&, CameraStage, CameraState&, float) override {
        throw std::runtime_error("bad extension");
    }
};

class CameraRigTest : public EngineTest {
protected:
    // The brain sits on the same object as the real camera. Tests read the outcome from that
    // camera's transform and field of view, not from the rigs.
    CameraRigTest() {
        GameObject* object = GameObject::Create("Main Camera");
        object->tag = "MainCamera";
        camera = object->AddComponent<Camera>();
        brain = object->AddComponent<CameraBrain>();
    }

    // Position and active flag are set before the component is added, so a rig asked for as
    // inactive does not go live for a moment first. That matters where equal priorities are
    // settled by who went live last. The priority can follow later because the brain reads it on
    // each frame.
    static VirtualCamera* Rig(const std::string& name, int priority, Vector3 position, bool active = true) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        if (!active) object->SetActive(false);
        auto* rig = object->AddComponent<VirtualCamera>();
        rig->priority = priority;
        return rig;
    }

    // Gives a name even when no camera is live, so a failed comparison prints something readable
    // instead of dereferencing null.
    std::string Active() const {
        VirtualCamera* rig = brain->activeVirtualCamera();
        return rig ? rig->name() : "none";
    }
    Vector3 Filmed() const { return camera->transform()->position(); }

    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

// Walks through one chain of changes, each building on the last: a higher priority wins, a
// deactivated winner hands over, equal priorities go by who went live last, and a changed priority
// counts from the next frame.
TEST_F(CameraRigTest, TheLiveCameraOfHighestPriorityIsFilmedAndHandsOverWhenItGoes) {
    brain->defaultBlend.time = 0;  // cuts, to read each choice at once
    VirtualCamera* low = Rig("camLow", 5, {1, 0, 0});
    VirtualCamera* high = Rig("camHigh", 20, {2, 0, 0});
    VirtualCamera* twin = Rig("camTwin", 20, {3, 0, 0}, false);
    Frames(1);
    EXPECT_EQ(Active(), "camHigh");
    ExpectNear(Filmed(), {2, 0, 0});

    high->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_EQ(Active(), "camLow");
    ExpectNear(Filmed(), {1, 0, 0});

    // Equal priorities: the one that went live last.
    twin->gameObject()->SetActive(true);
    // The twin was activated just before, so the high rig is now the later of the two with
    // priority 20 and wins the tie.
    high->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(Active(), "camHigh");
    // Switching the component off and on makes the twin the latest to go live. This also decides
    // the later step where the low rig is destroyed and the tie comes up again.
    twin->SetEnabled(false);
    twin->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Active(), "camTwin");

    low->priority = 30;  // read every frame
    Frames(1);
    EXPECT_EQ(Active(), "camLow");
    Object::Destroy(low->gameObject());
    Frames(2);
    EXPECT_EQ(Active(), "camTwin");

    // One rig goes through its object and the other through its component, so both ways of leaving
    // are covered before the brain is left with nothing to film.
    twin->gameObject()->SetActive(false);
    high->SetEnabled(false);
    camera->transform()->SetPosition({9, 9, 9});
    Frames(1);
    EXPECT_EQ(Active(), "none");
    ExpectNear(Filmed(), {9, 9, 9});  // nothing live: the camera stays
}

// The default blend takes 2 s, or 120 frames, so 30 frames add 0.25 to the progress. The eased
// share is 3t² - 2t³: at t = 0.25 it is 0.1875 - 0.03125 = 0.15625, which puts x at 1.5625 of the
// 10 units between the cameras.
TEST_F(CameraRigTest, AChangeOfCameraBlendsOverTheBlendTimeWithEaseInOut) {
    Rig("camA", 10, {0, 0, 0});
    Frames(1);  // the first camera is cut to
    EXPECT_FALSE(brain->isBlending());
    VirtualCamera* b = Rig("camB", 20, {10, 0, 0});
    b->transform()->SetEulerAngles({0, 90, 0});
    b->fieldOfView = 40;

    Frames(1);  // the blend begins where the previous camera is
    EXPECT_EQ(Active(), "camB");
    EXPECT_TRUE(brain->isBlending());
    EXPECT_FLOAT_EQ(brain->blendProgress(), 0);
    ExpectNear(Filmed(), {0, 0, 0});

    struct Step {
        int frames;
        float progress, x;
    };
    for (const Step& step : {Step{30, 0.25f, 1.5625f}, Step{30, 0.5f, 5}, Step{30, 0.75f, 8.4375f}}) {
        Frames(step.frames);
        EXPECT_NEAR(brain->blendProgress(), step.progress, 1e-4f);
        EXPECT_NEAR(Filmed().x, step.x, 1e-3f) << "at " << step.progress;
    }
    // At t = 0.75 the eased share is 1.6875 - 0.84375 = 0.84375. Turn and field of view use the
    // same share as the position, giving about 75.9 degrees and 43.125.
    EXPECT_NEAR(camera->transform()->eulerAngles().y, 90 * 0.84375f, 0.01f);
    EXPECT_NEAR(camera->fieldOfView, 60 - 20 * 0.84375f, 1e-3f);

    Time::SetTimeScale(0);  // blends run on game time
    Frames(30);
    EXPECT_NEAR(brain->blendProgress(), 0.75f, 1e-4f);
    Time::SetTimeScale(1);
    Frames(30);
    EXPECT_FALSE(brain->isBlending());
    ExpectNear(Filmed(), {10, 0, 0});
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40);
}

// Linear over 2 s, so the share shown equals the progress and each position below can be worked
// out directly.
TEST_F(CameraRigTest, ABlendFollowsTheOutgoingCameraWhileItIsLiveAndAChangeMidBlendStartsFromTheShownPose) {
    brain->defaultBlend = {BlendStyle::Linear, 2.0f};
    VirtualCamera* a = Rig("camA", 10, {0, 0, 0});
    Frames(1);
    VirtualCamera* b = Rig("camB", 20, {10, 0, 0});
    Frames(1);
    // Halfway between -10 and 10 is 0. Had the blend kept the place the outgoing camera started
    // from, x would be 5.
    a->transform()->SetPosition({-10, 0, 0});  // still live: followed
    Frames(60);
    EXPECT_NEAR(Filmed().x, 0, 1e-3f);

    // The move to -30 comes after the deactivation and must not show: from the frozen -10 the
    // blend reaches -10 + 20 * 0.75 = 5, while following the rig would give -30 + 40 * 0.75 = 0.
    a->gameObject()->SetActive(false);  // no longer live: frozen where it was
    a->transform()->SetPosition({-30, 0, 0});
    Frames(30);
    EXPECT_NEAR(Filmed().x, -10 + 20 * 0.75f, 1e-3f);

    // Mid-blend the choice goes back: a new blend from the pose shown, x = 5.
    b->priority = 0;
    // With the other rig down to priority 0, this one's 10 wins again. It now stands at -30, so
    // half of the new 2 s blend leads from 5 to -12.5.
    a->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(Active(), "camA");
    EXPECT_FLOAT_EQ(brain->blendProgress(), 0);
    EXPECT_NEAR(Filmed().x, 5, 1e-3f);
    Frames(60);
    EXPECT_NEAR(Filmed().x, (5 - 30) / 2.0f, 1e-3f);

    // The blend time is still 2 s here; the Cut style alone makes the change immediate.
    brain->defaultBlend.style = BlendStyle::Cut;
    b->priority = 50;
    Frames(1);
    EXPECT_FALSE(brain->isBlending());
    ExpectNear(Filmed(), {10, 0, 0});
}

// Waypoints (0,0,0) (10,0,0) (10,0,10): two segments, 20 long; the path object sits at y = 5.
class DollyPathTest : public EngineTest {
protected:
    // Waypoints are local to the path object, so its height of 5 is added to the positions the
    // path returns.
    DollyPathTest() {
        GameObject* object = GameObject::Create("path");
        object->transform()->SetPosition({0, 5, 0});
        path = object->AddComponent<DollyPath>();
        path->waypoints = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    }
    DollyPath* path = nullptr;
};

// In path units the whole part picks the segment and the fraction the place in it, so 1.5 is the
// middle of the second segment. Distance 15 is the same point, 5 past the 10 of the first segment,
// and normalized 0.25 is a quarter of 20, or 5 along the first.
TEST_F(DollyPathTest, PositionsAlongThePathInEachUnitClampedOrWrapped) {
    EXPECT_FLOAT_EQ(path->PathLength(), 20);
    EXPECT_FLOAT_EQ(path->MaxUnit(), 2);
    struct Case {
        bool looped;
        PathPositionUnits units;
        float position;
        Vector3 expected;
    };
    const auto Units = PathPositionUnits::PathUnits, Distance = PathPositionUnits::Distance,
               Normalized = PathPositionUnits::Normalized;
    // An open path clamps: -1 gives the start and 7 the end, and NaN gives the start too. A looped
    // one wraps: 3.5 path units come round to 0.5, and distance -5 lies 5 before the start on the
    // diagonal, 5 / sqrt(2) = 3.5355 from it in x and z.
    const Case cases[] = {
        {false, Units, 0.5f, {5, 5, 0}},        {false, Units, 1.5f, {10, 5, 5}},
        {false, Units, -1, {0, 5, 0}},          {false, Units, 7, {10, 5, 10}},
        {false, Distance, 15, {10, 5, 5}},      {false, Distance, 20, {10, 5, 10}},
        {false, Distance, 100, {10, 5, 10}},    {false, Normalized, 0.25f, {5, 5, 0}},
        {false, Units, std::nanf(""), {0, 5, 0}},
        // Looped: a third segment back to the start, 10 * sqrt(2) long.
        {true, Units, 2.5f, {5, 5, 5}},         {true, Units, 3.5f, {5, 5, 0}},
        {true, Distance, -5, {3.5355f, 5, 3.5355f}},  // 5 before the end, on the way back        {true, Units, INFINITY, {0, 5, 0}},
    };
    for (const Case& c : cases) {
        path->looped = c.looped;
        SCOPED_TRACE(testing::Message() << "looped " << c.looped << " units " << static_cast<int>(c.units) << " at "
                                        << c.position);
        ExpectNear(path->EvaluatePosition(c.position, c.units), c.expected, 1e-3f);
    }
    // The last case left the path looped, so its length includes the closing segment.
    EXPECT_NEAR(path->PathLength(), 20 + 10 * std::sqrt(2.0f), 1e-3f);

    // With one waypoint any position gives that point, and with none the path object's own place,
    // so callers get a usable position either way.
    path->waypoints = {{1, 2, 3}};
    ExpectNear(path->EvaluatePosition(4), {1, 7, 3});
    path->waypoints.clear();
    ExpectNear(path->EvaluatePosition(4, Distance), {0, 5, 0});
    EXPECT_FLOAT_EQ(path->PathLength(), 0);
}

// The fixture has a path but no camera, so the test builds its own brain and rig. The dolly's
// fields are changed between frames and must take effect on the next one. Positions are compared
// with the path's own answer, whose values the test above pins down.
TEST_F(DollyPathTest, ATrackedDollySetFromCodeCarriesTheFilmedCamera) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    Camera* camera = cameraObject->AddComponent<Camera>();
    cameraObject->AddComponent<CameraBrain>();
    GameObject* rigObject = GameObject::Create("camWalk");
    rigObject->AddComponent<VirtualCamera>();
    auto* dolly = rigObject->AddComponent<TrackedDolly>();
    Frames(1);
    ExpectNear(camera->transform()->position(), {0, 0, 0});  // no path yet: its own place

    dolly->path = path;
    dolly->positionUnits = PathPositionUnits::Distance;
    for (float distance : {0.0f, 5.0f, 12.5f, 20.0f}) {
        dolly->pathPosition = distance;
        Frames(1);
        ExpectNear(camera->transform()->position(), path->EvaluatePosition(distance, PathPositionUnits::Distance));
    }
    ExpectNear(rigObject->transform()->position(), {10, 5, 10});  // the rig object moves with it

    Object::Destroy(path->gameObject());  // a path that goes away leaves the camera where it was
    Frames(2);
    ExpectNear(camera->transform()->position(), {10, 5, 10});
}

// The shift is measured from the rig's fixed place. With 0.2 each in x and y and 0 in z it can
// reach at most 0.2 * sqrt(2), about 0.283. The lower bounds make sure that something shook at
// all.
TEST_F(CameraRigTest, NoiseShakesAroundTheRawPoseAndAGainOfZeroStopsIt) {
    VirtualCamera* rig = Rig("camMain", 10, {0, 2, -5});
    auto* noise = rig->gameObject()->AddComponent<CameraNoise>();
    noise->positionAmplitude = {0.2f, 0.2f, 0};
    EXPECT_EQ(rig->noise(), noise);

    float largestTurn = 0, largestShift = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        largestTurn = std::max(largestTurn, Quaternion::Angle(camera->transform()->rotation(), Quaternion::identity()));
        largestShift = std::max(largestShift, Vector3::Distance(Filmed(), {0, 2, -5}));
        ExpectNear(rig->transform()->position(), {0, 2, -5});  // the rig itself does not shake
    }
    EXPECT_GT(largestTurn, 0.1f);
    EXPECT_GT(largestShift, 0.01f);
    EXPECT_LE(largestShift, 0.2f * std::sqrt(2.0f) + 1e-4f);

    // Equality is exact from here on: with no gain the noise must add nothing, not just very
    // little.
    noise->amplitudeGain = 0;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        ASSERT_EQ(Filmed(), Vector3(0, 2, -5));
        ASSERT_EQ(camera->transform()->rotation(), Quaternion::identity());
    }
    // The gain goes back to 1 first, so that disabling the component is what keeps the camera
    // still.
    noise->amplitudeGain = 1;
    noise->SetEnabled(false);  // a disabled stage does nothing either
    Frames(5);
    EXPECT_EQ(Filmed(), Vector3(0, 2, -5));
}

// The body puts the camera at the player plus the offset, (4, 0, 0) + (0, 3, -10) = (4, 3, -10).
// The pin then lifts it to y = 10, and the aim runs after that, so it looks along (0, -10, 10)
// from the raised place.
TEST_F(CameraRigTest, ExtensionsAdjustTheStateAfterEachStageStartingWithTheBody) {
    GameObject* player = GameObject::Create("player");
    player->transform()->SetPosition({4, 0, 0});
    VirtualCamera* rig = Rig("camFollow", 10, {0, 0, 0});
    rig->follow = player->transform();
    rig->lookAt = player->transform();
    rig->gameObject()->AddComponent<Transposer>()->followOffset = {0, 3, -10};
    auto* pin = rig->gameObject()->AddComponent<PinHeight>();
    Frames(1);

    ExpectNear(pin->bodyPosition, {4, 3, -10});  // it saw the body's work
    ExpectNear(Filmed(), {4, 10, -10});          // and what it changed is filmed, aimed from there
    ExpectNear(camera->transform()->forward(), Vector3(0, -10, 10).normalized());
    EXPECT_EQ(pin->seen, (std::vector<std::string>{"Body", "Aim", "Noise", "Finalize"}));

    // The pin has four entries from the first frame, one per stage. The count staying at 4 shows
    // that it is not called while disabled, and the height of 3 that the body's result survives
    // the throwing extension.
    rig->gameObject()->AddComponent<Throwing>();
    pin->SetEnabled(false);
    player->transform()->SetPosition({6, 0, 0});
    Frames(1);
    EXPECT_TRUE(Logged(LogType::Error, "bad extension in a virtual camera extension"));
    ExpectNear(Filmed(), {6, 3, -10});  // the pipeline went on without the disabled pin
    EXPECT_EQ(pin->seen.size(), 4u);
}

}  // namespace
