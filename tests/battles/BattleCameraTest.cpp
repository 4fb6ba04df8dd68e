// The battle map's cameras on the game's own scenes: the pump battle's camera trails the player's
// pump, the walk's camera takes over at the walk, the race's follows the player's balloon and
// shakes behind it; the name tags face the way the camera looks.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/CameraNoise.h"
#include "gameplay/SetCameraBattle.h"
#include "tests/battles/RaceFixture.h"
#include "tests/support/LiveCamera.h"

namespace game::battles_test {
namespace {

using engine::Vector3;

float Distance(const engine::Transform& a, const engine::Transform& b) { return Vector3::Distance(a.position(), b.position()); }

Vector3 CameraForward() { return engine::Camera::main()->transform()->forward(); }

TEST_F(PumpBattleTest, ThePumpBattleIsFilmedTrailingThePlayersPumpUntilTheWalkHidesItsCamera) {
    EnterBattle();
    const SetCameraBattle& mover = *Controller()->cameraBattle;
    EXPECT_EQ(mover.Target.get(), PlayerPump().posTargetCam.get());
    EXPECT_TRUE(mover.isUpdate);
    Frames(1);
    EXPECT_EQ(gametest::LiveCamera(), "camBattle");
    EXPECT_GT(Distance(*mover.obj, *mover.Target), 0.5f) << "placed at the figure's height, below its pump's camera point";
    Frames(10);
    EXPECT_LT(Distance(*mover.obj, *mover.Target), 1e-3f) << "two units reached at sixty a second";

    Seconds(2);  // the cut to the battle camera is long over
    ASSERT_TRUE(Shown(*PlayerPump().objCanvas));
    EXPECT_NEAR(Vector3::Dot(PlayerPump().objCanvas->forward(), CameraForward()), 1, 1e-4f)
        << "the player's tag faces the way the camera looks";
    EXPECT_EQ(PlayerPump().txtName->text, "Player");
    EXPECT_EQ(BotPump(0).txtName->text, Bot(0).GetName());

    Controller()->StartMove();
    Frames(1);
    EXPECT_EQ(gametest::LiveCamera(), "cameraWalk");
}

TEST_F(RaceTest, TheRaceIsFilmedFromBehindThePlayersBalloonWithTheWindsShake) {
    StartRace();
    Frames(1);
    EXPECT_EQ(gametest::LiveCamera(), "cameraRacing");
    const engine::VirtualCamera& camera = *Controller()->cameraRacing;
    EXPECT_EQ(camera.lookAt.get(), Own().transform());
    Seconds(2);
    const Vector3 balloon = Own().transform()->position();
    const Vector3 rig = Own().cameraFollow->position();
    EXPECT_NEAR(rig.x, balloon.x, 1e-4f);
    EXPECT_NEAR(rig.z, balloon.z, 1e-4f);
    EXPECT_EQ(camera.noise()->amplitudeGain, 1.0f) << "the camera is behind the balloon";
}

}  // namespace
}  // namespace game::battles_test
