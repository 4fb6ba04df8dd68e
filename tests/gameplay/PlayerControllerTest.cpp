// The walking figure: the joystick's direction and speed, the smooth turn, the walk out of the
// gym and the zones that switch scenes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Joystick.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/GymFixture.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerController.h"

namespace game {
namespace {

using engine::Vector3;

// Repeat wraps the difference into 0 to 360, and anything over 180 is measured the other way
// round. Both 350 to 10 and 10 to 350 give 20, so headings on either side of north compare
// correctly.
float AngleBetween(float a, float b) {
    float delta = engine::Mathf::Repeat(b - a, 360.0f);
    return delta > 180.0f ? 360.0f - delta : delta;
}

// A figure on open ground with its own joystick "Movement", no game around it.
class WalkTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr float kSpeed = 4.0f;

    WalkTest() {
        engine::Debug::SetLogEnabled(true);
        engine::Debug::Clear();
        stick = engine::GameObject::Create("Stick")->AddComponent<engine::Joystick>();
        // The stick has to carry the name the controller looks for, or injected input would not
        // reach the figure.
        stick->joystickName = PlayerController::kJoystickName;

        engine::GameObject* figure = engine::GameObject::Create("Figure");
        auto* body = figure->AddComponent<engine::CharacterController>();
        // The body is centred 1 above the figure's origin; the walk test expects that origin to
        // stay at ground height.
        body->center = {0, 1, 0};
        walker = figure->AddComponent<PlayerController>();
        walker->character = body;
        walker->speed = kSpeed;
        auto controller = std::make_shared<engine::AnimatorController>("Figure");
        // The walker reports walking through this parameter, so it is declared even though the
        // only state here is "Idle".
        controller->AddParameter("Run", engine::AnimatorControllerParameterType::Bool);
        controller->AddLayer("Base Layer", "Idle").AddState("Idle", 1.0f, true);
        controller->Validate();
        animator = engine::GameObject::Create("Model", figure->transform())->AddComponent<engine::Animator>(controller);
        // One frame lets the new components start before a test injects input.
        Frames(1);
    }
    // Injected input is set through static calls and belongs to no single stick, so it is released
    // here to keep it from steering the next test's figure.
    ~WalkTest() override { engine::Joystick::ReleaseInjectedInput(); }

    void Frames(int count) { runtime.RunFrames(count, kFrame); }

    engine::Runtime runtime;
    engine::Joystick* stick = nullptr;
    PlayerController* walker = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(WalkTest, TheStickSetsTheDirectionAndAnyPushWalksAtFullSpeed) {
    struct Case {
        float horizontal, vertical;
        Vector3 direction;  // (0, 0, 0): no walking
    };
    const Case cases[] = {
        {1, 0, {-1, 0, 0}},          // right and up walk toward world -x and -z
        {0, 1, {0, 0, -1}},
        {-1, 0, {1, 0, 0}},
        {0.6f, -0.8f, {-0.6f, 0, 0.8f}},
        {0.05f, 0, {-1, 0, 0}},      // normalised before the rest test: a light push walks at full speed
        {0, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stick " << c.horizontal << ", " << c.vertical);
        // Each case starts from the origin, so the position read afterwards is the distance
        // walked.
        walker->transform()->SetPosition(Vector3::zero());
        ASSERT_TRUE(engine::Joystick::InjectInput(c.horizontal, c.vertical));
        // Sixty frames of 1/60 s make one second, so the distance equals the speed: the push of
        // (0.6, -0.8) ends at x = -2.4, z = 3.2.
        Frames(60);
        const Vector3 at = walker->transform()->position();
        EXPECT_NEAR(at.x, c.direction.x * kSpeed, 0.01f);
        EXPECT_NEAR(at.z, c.direction.z * kSpeed, 0.01f);
        EXPECT_NEAR(at.y, 0.0f, 0.1f) << "the figure stays on the ground";
        // Only the resting stick has a zero direction. It must leave "Run" off, and it has no
        // heading to compare.
        const bool walks = c.direction.magnitude() > 0;
        EXPECT_EQ(animator->GetBool("Run"), walks);
        if (walks) {
            // With x first and z second, 0 degrees faces +z and 90 faces +x. Walking toward -x
            // gives -90 here where eulerAngles may report 270; AngleBetween treats the two as
            // equal.
            const float heading = std::atan2(c.direction.x, c.direction.z) * engine::Mathf::Rad2Deg;
            EXPECT_LT(AngleBetween(walker->transform()->eulerAngles().y, heading), 0.5f);
        }
    }
}

TEST_F(WalkTest, TheTurnIsSmoothedTowardTheHeadingTheShortWayRound) {
    // This settles the figure at 180 first, so the turn below starts from a known angle.
    ASSERT_TRUE(engine::Joystick::InjectInput(0, 1));  // heading 180
    Frames(60);
    ASSERT_LT(AngleBetween(walker->transform()->eulerAngles().y, 180.0f), 0.5f);

    ASSERT_TRUE(engine::Joystick::InjectInput(-1, 0));  // heading 90: a quarter turn back
    Frames(1);
    const float first = walker->transform()->eulerAngles().y;
    // Above 90 means the turn did not snap to its goal in one frame; below 180 means it did not
    // set off the long way round.
    EXPECT_GT(first, 90.0f);
    EXPECT_LT(first, 180.0f) << "one frame turns part of the way, through the nearer side";
    Frames(30);  // three smoothing times
    EXPECT_LT(AngleBetween(walker->transform()->eulerAngles().y, 90.0f), 3.0f);
}

// The game's own gym and open world.
class WalkGameTest : public gym_test::GymTest {
protected:
    ~WalkGameTest() override { engine::Joystick::ReleaseInjectedInput(); }

    PlayerController* Walker() const {
        const Player* figure = controller()->player.get();
        // Without a player in the scene the result is null, so callers check it before use.
        return figure ? figure->GetComponent<PlayerController>() : nullptr;
    }
    // If there is no movement joystick this does nothing, and the walk that follows would then
    // fail its own check.
    void ShowStick() {
        if (engine::Joystick* movement = PlayerController::MovementJoystick()) movement->EnableJoystick();
    }
};

TEST_F(WalkGameTest, LeavingTheGymSellsTheMuscleWalksOutAndThePumpZoneLoadsTheMatchingMap) {
    // The name is stored before Boot so that it is there when the game starts and the label is
    // filled.
    engine::PlayerPrefs::SetString("NameYou", "Ada");
    Boot();
    PlayerController* walker = Walker();
    ASSERT_NE(walker, nullptr);
    EXPECT_FALSE(player->enabled()) << "the mode controller drives the figure";
    EXPECT_EQ(walker->txtName->text, "Ada");
    const engine::Joystick* movement = PlayerController::MovementJoystick();
    ASSERT_NE(movement, nullptr);
    EXPECT_FALSE(movement->IsActive()) << "no joystick while lifting";

    Seconds(1);
    // Muscle, size and lifting skin are all moved off their resting values, so that each change
    // made by ExitZone can be seen.
    player->SetMuscle("40");
    player->transform()->SetLocalScale(Vector3::one() * 1.6f);
    GameManager::Instance->skinLifting = {"skin_gym"};
    walker->ExitZone();
    // No frame has run since ExitZone, so the checks from here to the UI one cover what it does at
    // once; the shrinking and the walk take time.
    EXPECT_TRUE(player->isOutGym);
    EXPECT_EQ(player->GetMuscle(), "0") << "the muscle is sold before the figure walks out";
    EXPECT_NE(player->GetMoney(), "0");
    EXPECT_TRUE(GameManager::Instance->skinLifting.empty());
    EXPECT_TRUE(walker->objUI->activeSelf());

    // By 1.55 s the figure is back to scale 1 from 1.6, but it is still on its way out, so the
    // joystick stays hidden.
    Seconds(1.55);
    EXPECT_NEAR(player->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_FALSE(movement->IsActive());
    Seconds(1.05);
    // About 2.6 s after leaving, the figure stands at posOut, and only then does the player get
    // control.
    EXPECT_LT((player->transform()->position() - walker->posOut->position()).magnitude(), 1e-3f);
    EXPECT_TRUE(movement->IsActive()) << "the joystick shows outside";
    // This guards the index used on the next line.
    ASSERT_GT(controller()->objZones.size(), 1u);
    EXPECT_TRUE(controller()->objZones[1]->activeSelf()) << "the walk-to-play step is not done";

    ASSERT_TRUE(engine::Joystick::InjectInput(0, 1));  // toward the pump zone at -z
    EXPECT_TRUE(UntilMap(TypeMap::Matching, 3));
}

TEST_F(WalkGameTest, TheOpenWorldsZonesSwitchToTheGymOrTheMatchingMap) {
    struct Case {
        const char* name;
        float horizontal, vertical;
        TypeMap loads;
    };
    // Pushing up walks toward -z and pushing right toward -x, so from the middle the gym zone lies
    // at -z and the pump zone at -x. The third case walks toward +z and must stay on the map.
    const Case cases[] = {{"gym zone ahead", 0, 1, TypeMap::Lifting},
                          {"pump zone to the side", 1, 0, TypeMap::Matching},
                          {"no zone behind", 0, -1, TypeMap::MapAll}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first pass boots the game; later passes reuse the running one.
        if (!LevelManager::Instance()) Boot();
        GameManager* manager = GameManager::Instance;
        // The gym case leaves this flag set, and the next two expect it to be false, so it is
        // reset for each case.
        manager->isChangeToMapLifting = false;
        manager->LoadSceneAll();
        ASSERT_TRUE(UntilMap(TypeMap::MapAll, 2));
        // The figure is looked up again after each load instead of keeping a pointer from an
        // earlier scene.
        ASSERT_NE(Walker(), nullptr);
        // The figure enters at a random standing point: the zones' directions are taken from the middle.
        Walker()->transform()->SetPosition(engine::Vector3::zero());
        Frames(1);
        ShowStick();
        ASSERT_TRUE(engine::Joystick::InjectInput(c.horizontal, c.vertical));
        bool switched = false;
        // The loop allows up to 180 frames and stops as soon as a load begins, so the figure walks
        // no further than the zone.
        for (int i = 0; i < 180 && !switched; ++i) {
            Frames(1);
            switched = manager->IsLevelLoading();
        }
        EXPECT_EQ(switched, c.loads != TypeMap::MapAll);
        EXPECT_EQ(manager->isChangeToMapLifting, c.loads == TypeMap::Lifting) << "only the gym zone shrinks the figure back";
        // The stick is let go before waiting for the next map, so the figure there does not walk
        // off by itself. For the third case the wait confirms that the open world is still the
        // current map.
        engine::Joystick::ReleaseInjectedInput();
        EXPECT_TRUE(UntilMap(c.loads, 2));
    }
}

}  // namespace
}  // namespace game
