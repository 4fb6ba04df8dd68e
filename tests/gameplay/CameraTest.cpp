// The camera movers and billboards: the world pivot's turning and its locks, the battle camera's
// trailing, the pinned height, the glide, the shake behind an object, the labels that face the way
// the camera looks, and which virtual camera films each map of the game.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/Transposer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/CamDollyTrackController.h"
#include "gameplay/CameraFollow.h"
#include "gameplay/CameraRotate.h"
#include "gameplay/GymFixture.h"
#include "gameplay/LockCameraY.h"
#include "gameplay/ObjectBlur.h"
#include "gameplay/Player.h"
#include "gameplay/RotationJoystick.h"
#include "gameplay/SetCameraBattle.h"
#include "gameplay/UiLookAtCamera.h"
#include "gameplay/UiLookAtCameraBattle.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LiveCamera.h"

namespace game::camera_test {
namespace {

using engine::GameObject;
using engine::TouchPhase;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// Compares component by component. A tolerance of 0 demands equal values, which tests use where
// the camera must land exactly on its target.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The open world's pivot with the camera pad, on a 1080 x 1920 screen, in game.
class WorldPivotTest : public gametest::GameTest {
protected:
    // Sets the pad, the controller and the pivot up in the state where turning is allowed, apart
    // from the pad's start-up lock. The tests then take away one condition at a time.
    WorldPivotTest() {
        RotationJoystick::isLockRotate = false;
        pad = GameObject::Create("RotationJoystick")->AddComponent<RotationJoystick>();
        controller = GameObject::Create("BalloonRacingController")->AddComponent<BalloonRacingController>();
        controller->isInGame = true;
        pivot = GameObject::Create("CameraRotate")->AddComponent<CameraRotate>();
        pivot->racingController = controller;
    }
    ~WorldPivotTest() override { RotationJoystick::isLockRotate = false; }

    void Touch(TouchPhase phase, Vector2 at) {
        engine::Input::InjectTouch(0, phase, at);
        Frames(1);
    }
    // A finger on the right half that moves 54 px right and 200 px up a frame for `moves` frames
    // after the one that picks it: 3 screen widths a second, 9 degrees a frame.
    void Swipe(int moves) {
        Vector2 at{700, 900};
        Touch(TouchPhase::Began, at);
        // Runs one move more than asked, because the move that picks the driver turns nothing.
        // Swipe(3) thus sends four moves and turns for three frames.
        for (int i = 0; i <= moves; ++i) Touch(TouchPhase::Moved, at += Vector2{54, 200});
        Touch(TouchPhase::Ended, at);
    }

    RotationJoystick* pad = nullptr;
    BalloonRacingController* controller = nullptr;
    CameraRotate* pivot = nullptr;
};

TEST_F(WorldPivotTest, ThePadTurnsThePivotAboutTheUpAxisOnlyInGameAndUnlocked) {
    Swipe(3);
    EXPECT_EQ(pivot->x, 0) << "the pad's 8-second start-up lock";
    // The swipe before has already used some frames of the lock, so running its full length from
    // here ends past it.
    Frames(static_cast<int>(RotationJoystick::kStartLockSeconds * 60));

    controller->isInGame = false;
    Swipe(3);
    EXPECT_EQ(pivot->x, 0) << "out of game";
    controller->isInGame = true;
    RotationJoystick::isLockRotate = true;
    Swipe(3);
    EXPECT_EQ(pivot->x, 0) << "a covering screen locks the pad";
    RotationJoystick::isLockRotate = false;

    Swipe(3);
    // 3 widths a second x 3 = 9 degrees a frame, and 3 frames make 27.
    EXPECT_NEAR(pivot->x, 27, 1e-3f) << "three frames of 3 screen widths a second, times the sensitivity of 3";
    // The finger also climbs 200 px a frame, yet the expected rotation has yaw only: vertical
    // movement must not tilt the pivot.
    ExpectNear(pivot->transform()->forward(), engine::Quaternion::Euler(0, 27, 0) * Vector3::forward());
    Swipe(40);
    // 40 more frames add 360 degrees: 27 + 360 = 387. The value is not wrapped back to 27, though
    // the pivot faces the same way.
    EXPECT_NEAR(pivot->x, 387, 1e-2f) << "the yaw adds up past a whole turn";
}

class BattleCameraTest : public gametest::GameTest {};

TEST_F(BattleCameraTest, ItSitsOnItsTargetUntilItTrailsItAtSixtyUnitsASecond) {
    auto* mover = GameObject::Create("cameraBattle")->AddComponent<SetCameraBattle>();
    mover->obj = mover->transform();
    Transform* target = GameObject::Create("cameraObj")->transform();
    mover->Target = target;
    // Before SetMoveCamera one frame is enough to reach the target however far it jumped, here
    // compared exactly.
    for (const Vector3& at : {Vector3{3, 2, 1}, Vector3{-5, 4, 9}}) {
        target->SetPosition(at);
        Frames(1);
        ExpectNear(mover->transform()->position(), at, 0);
    }

    // The target is now 100 units away along x. After 1 s at 60 units a second the camera stands
    // at -5 + 60 = 55. The 40 units left take less than the next second, and it must stop on the
    // target without passing it.
    mover->SetMoveCamera();
    target->SetPosition({95, 4, 9});
    Seconds(1);
    ExpectNear(mover->transform()->position(), {55, 4, 9}, 1e-2f);
    Seconds(1);
    ExpectNear(mover->transform()->position(), {95, 4, 9}, 0);
}

// A brain on a camera tagged as the main one, as the master scene holds it.
class RigTest : public gametest::GameTest {
protected:
    RigTest() {
        GameObject* object = GameObject::Create("Main Camera");
        // The tag is what lets Camera::main find this camera.
        object->tag = "MainCamera";
        main = object->AddComponent<engine::Camera>();
        object->AddComponent<engine::CameraBrain>();
    }
    static engine::VirtualCamera* Rig(const char* name) { return GameObject::Create(name)->AddComponent<engine::VirtualCamera>(); }

    engine::Camera* main = nullptr;
};

// The second position would put the body at y = 25 + 3 = 28. The lock replaces only the height
// with 10, while x = 4 and z = -2 + 6 = 4 still follow the figure.
TEST_F(RigTest, TheLockedHeightHoldsWhereverTheBodyPutsTheCamera) {
    Transform* figure = GameObject::Create("figure")->transform();
    engine::VirtualCamera* rig = Rig("camZoomOut");
    rig->follow = figure;
    rig->gameObject()->AddComponent<engine::Transposer>()->followOffset = {0, 3, 6};
    auto* lock = rig->gameObject()->AddComponent<LockCameraY>();
    EXPECT_EQ(lock->m_YPosition, 10.0f);
    for (const Vector3& at : {Vector3{0, 0, 0}, Vector3{4, 25, -2}}) {
        figure->SetPosition(at);
        Frames(1);
        ExpectNear(main->transform()->position(), {at.x, 10, at.z + 6});
    }
}

TEST_F(RigTest, TheGlideAdvancesAlongZAndKeepsXAndYOneFramesStepFromTheStart) {
    engine::VirtualCamera* rig = Rig("camMatching");
    rig->transform()->SetPosition({1, 2, 3});
    // The direction (0.6, 0.48, 0.64) has length 1 and a share on every axis, so each axis of the
    // glide can be checked.
    rig->transform()->SetRotation(engine::Quaternion::LookRotation({0.6f, 0.8f * 0.6f, 0.8f * 0.8f}));
    const Vector3 forward = rig->transform()->forward();
    rig->gameObject()->AddComponent<CameraFollow>()->speed = 12;
    Frames(60);
    const float step = 12.0f / 60.0f;
    // One frame's step is 0.2 units. Over 60 frames z gains 0.64 x 0.2 x 60 = 7.68, while x and y
    // stay a single step from the start: 1.12 and 2.096.
    ExpectNear(rig->transform()->position(), {1 + forward.x * step, 2 + forward.y * step, 3 + forward.z * step * 60}, 1e-3f);
    ExpectNear(main->transform()->position(), rig->transform()->position(), 1e-3f);
}

TEST_F(RigTest, TheCameraShakesOnlyWhileTheMainCameraIsBehindTheObject) {
    // The object faces +z. Each case puts the main camera before the frame; the object reads it
    // before the brain films.
    engine::VirtualCamera* rig = Rig("cameraRacing");
    auto* noise = rig->gameObject()->AddComponent<engine::CameraNoise>();
    GameObject* balloon = GameObject::Create("balloon");
    balloon->SetActive(false);  // created when its scene is built: its fields are set by then
    auto* blur = balloon->AddComponent<ObjectBlur>();
    blur->virtualCamera = rig;
    balloon->SetActive(true);
    // Only the side along the object's facing counts. A camera exactly level with it is not
    // behind, and one 50 units to the side but 1 unit back is.
    const struct {
        const char* name;
        Vector3 camera;
        float gain;
    } cases[] = {
        {"behind", {0, 3, -8}, 1},
        {"in front", {0, 3, 8}, 0},
        {"level with it, beside", {5, 0, 0}, 0},
        {"behind and far to a side", {50, 0, -1}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, because the brain moves the main camera when it films at the end
        // of the frame before.
        main->transform()->SetPosition(c.camera);
        Frames(1);
        EXPECT_EQ(noise->amplitudeGain, c.gain);
    }
}

// ---- On the game's own master scene and play maps ----

class SceneCameraTest : public gym_test::GymTest {
protected:
    static std::string Live() { return gametest::LiveCamera(); }
    // Fires the lift button's click directly, without a touch.
    void Lift() { GameManager::Instance->btnWeightLifting->onClick.Invoke(); }
};

TEST_F(SceneCameraTest, EachMapFilmsWithItsOwnCameraAndTheOpenWorldZoomsOutHalfASecondAfterRegistering) {
    Boot();
    Frames(1);
    EXPECT_EQ(Live(), "CameraLifting");
    ExpectNear(engine::Camera::main()->transform()->position(), player->mainCamera->transform()->position());
    // Gives the figure up to 120 frames to leave its click state, so that the lift below is not
    // asked for while one is in progress.
    for (int i = 0; i < 120 && player->isClick; ++i) Frames(1);
    Lift();
    Frames(1);
    EXPECT_EQ(Live(), "CameraMove") << "a lift hands over to the lifting camera";

    GameManager::Instance->LoadSceneAll();
    ASSERT_TRUE(UntilMap(TypeMap::MapAll, 10));
    Frames(1);
    EXPECT_EQ(Live(), "camZoomIn");
    const CamDollyTrackController* cameras = CamDollyTrackController::Instance.get();
    ASSERT_TRUE(cameras);
    // Starts at 1 for the frame already run since the map was reached.
    int frames = 1;
    // The limit of 120 frames lets the test fail on the time check below and not hang if the zoom
    // never comes.
    while (!cameras->camZoomOut->gameObject()->activeSelf() && frames < 120) {
        Frames(1);
        ++frames;
    }
    // 0.5 s is 30 frames, so 28 to 32 frames pass.
    EXPECT_NEAR(frames * kFrame, 0.5, 2 * kFrame);
    EXPECT_FALSE(cameras->camZoomIn->gameObject()->activeSelf());
    EXPECT_EQ(controller()->typeMap, TypeMap::MapAll);
    Frames(1);
    EXPECT_EQ(Live(), "camZoomOut");
    Frames(120);  // the blend is over
    EXPECT_NEAR(engine::Camera::main()->transform()->position().y, 10, 1e-3f) << "the zoomed-out camera's height is pinned";

    GameManager::Instance->LoadLevelMatching();
    ASSERT_TRUE(UntilMap(TypeMap::Matching, 10));
    Frames(1);
    EXPECT_EQ(Live(), "camMatching");
}

TEST_F(SceneCameraTest, LabelsFaceTheWayTheMainCameraLooksAndABattleTagReadsItsNameOnItsFirstFrame) {
    // Stored before booting, so the player's own name is known from the start.
    engine::PlayerPrefs::SetString("NameYou", "Ann");
    Boot();
    player->SetName("Bob");
    // The flag picks the source of the name: the stored player name for the player's tag, the
    // figure's name for others. The two names differ, so a wrong source shows.
    const struct {
        const char* name;
        bool isPlayer;
        const char* shown;
    } cases[] = {{"the player's tag", true, "Ann"}, {"a figure's tag", false, "Bob"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* tag = GameObject::Create("objCanvas")->AddComponent<UiLookAtCameraBattle>();
        tag->txtName = GameObject::Create("txtName", tag->transform())->AddComponent<engine::Text>();
        // The figure and the flag are set before any frame runs, as the tag reads its name on its
        // first one.
        tag->human = player;
        tag->isPlayer = c.isPlayer;
        auto* label = GameObject::Create("objCanvas")->AddComponent<UiLookAtCamera>();
        Frames(2);
        EXPECT_EQ(tag->txtName->text, c.shown);
        // Both sources change, so a tag that read either one again would show it.
        player->SetName("Carl");
        engine::PlayerPrefs::SetString("NameYou", "Dora");
        Frames(1);
        EXPECT_EQ(tag->txtName->text, c.shown) << "read once";
        // Puts both names back for the next case, whose new tag reads them afresh.
        player->SetName("Bob");
        engine::PlayerPrefs::SetString("NameYou", "Ann");

        const Vector3 view = engine::Camera::main()->transform()->forward();
        // An unturned label faces +z. With the view pointing towards -z, labels that never turned
        // could not pass the checks below.
        EXPECT_LT(view.z, -0.5f) << "the gym's camera looks at the figure from in front";
        ExpectNear(tag->transform()->forward(), view);
        ExpectNear(label->transform()->forward(), view);
    }
}

}  // namespace
}  // namespace game::camera_test
