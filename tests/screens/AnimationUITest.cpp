/*
 * Steps a wiggling button through simulated time and samples its scale, height and tilt at chosen
 * moments. The component counts down a timer, then squashes, rises, tilts and settles, and the
 * tests read the result from the element's transform. Restarting, stopping and disabling are
 * checked for leaving the element at its resting height.
 */
#include <gtest/gtest.h>

#include "screens/AnimationUI.h"
#include "tests/screens/ScreenFixture.h"

namespace game::screens_test {
namespace {

class AnimationUITest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        element = Element("btnPlay");
        // Placed before the component is added, which takes this height as its resting posY.
        element->transform()->SetLocalPosition({10, 100, 0});
        wiggle = element->AddComponent<AnimationUI>();
    }
    engine::Vector3 Scale() const { return element->transform()->localScale(); }
    float Height() const { return element->transform()->localPosition().y; }
    // Euler angles run from 0 to 360, so a small tilt the other way reads as, say, 358; this turns
    // it into -2.
    float Tilt() const {
        float z = element->transform()->localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }

    engine::GameObject* element = nullptr;
    AnimationUI* wiggle = nullptr;
};

TEST_F(AnimationUITest, SquashesRisesWigglesAndSettlesEveryThreeSeconds) {
    EXPECT_FLOAT_EQ(wiggle->posY, 100.0f);
    Seconds(3.0);
    EXPECT_EQ(Scale(), (engine::Vector3{1, 1, 1}));  // not yet: the timer must drop below 0
    Frames(1);
    EXPECT_EQ(Scale(), (engine::Vector3{1.075f, 0.925f, 1}));
    EXPECT_FLOAT_EQ(wiggle->timer, 3.0f);
    Seconds(0.1);  // past the first squash
    EXPECT_EQ(Scale(), (engine::Vector3{1.15f, 0.85f, 1}));
    // The waits add up: this sample is about 0.35 seconds into the wiggle, the next about 0.8.
    Seconds(0.25);  // back to size and rising
    EXPECT_EQ(Scale(), (engine::Vector3{1, 1, 1}));
    EXPECT_GT(Height(), 100.0f);
    Seconds(0.45);  // into the tilt, at the top
    EXPECT_NEAR(Height(), 115.0f, 1e-3f);
    EXPECT_GT(std::abs(Tilt()), 0.1f);
    Seconds(0.5);  // lowered and squashed again
    EXPECT_NEAR(Height(), 100.0f, 1e-3f);
    EXPECT_NEAR(Tilt(), 0.0f, 1e-3f);
    Seconds(0.4);
    EXPECT_NEAR(Scale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(Scale().y, 1.0f, 1e-4f);
}

TEST_F(AnimationUITest, RestartPutsTheElementBackAtRest) {
    wiggle->RestartAnimation();
    Seconds(0.8);  // up and tilting
    ASSERT_GT(Height(), 105.0f);
    wiggle->RestartAnimation();
    EXPECT_FLOAT_EQ(Height(), 100.0f);
    EXPECT_NEAR(Tilt(), 0.0f, 1e-4f);
    EXPECT_EQ(Scale(), (engine::Vector3{1.075f, 0.925f, 1}));
    // A tween left over from the first run would move the height within these frames.
    Frames(2);  // the old tweens are gone
    EXPECT_FLOAT_EQ(Height(), 100.0f);
}

TEST_F(AnimationUITest, StoppedOrDisabledElementsStayStill) {
    wiggle->isStop = true;
    Seconds(4.0);
    EXPECT_EQ(Scale(), (engine::Vector3{1, 1, 1}));
    EXPECT_FLOAT_EQ(wiggle->timer, 3.0f);

    wiggle->isStop = false;
    wiggle->RestartAnimation();
    Seconds(0.5);
    // Disabled in mid-wiggle: the element must return to rest at once, as no later frame will
    // bring it there.
    element->SetActive(false);
    EXPECT_FLOAT_EQ(Height(), 100.0f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(Height(), 100.0f);
}

}  // namespace
}  // namespace game::screens_test
