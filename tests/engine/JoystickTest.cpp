// The on-screen joystick: axes from presses and drags, dead zone, release, show and hide, injection.
#include <cmath>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace enginetest;
using namespace engine;

// Checks an on-screen stick from both ends: the input that goes in and the axes and handle
// position that come out. Touches injected through Input take effect when a frame runs, while
// calls to EventSystem::Pointer and Joystick::InjectInput show in the axes at once, so those tests
// mostly run no frames. The stick is 300 wide, so an axis is the offset from its centre divided by
// 150, and an offset longer than 150 is shortened to that circle. This constant is the share each
// axis gets on a full diagonal, one over the square root of two.
constexpr float kDiagonal = 0.70710678f;

// What a walking figure reads in its Update.
class AxisReader : public Component {
public:
    // Gains one pair per Update, so back() is what a figure read in the latest frame.
    std::vector<Vector2> seen;
    void Update() override {
        seen.emplace_back(Joystick::GetHorizontalAxis("Movement"), Joystick::GetVerticalAxis("Movement"));
    }
};

// A 300 x 300 stick centred at (200, 300) on a screen-space canvas, with a 100 x 100 handle.
class JoystickTest : public EngineTest {
protected:
    JoystickTest() {
        GameObject* canvasObject = GameObject::Create("JoystickCanvas");
        RectTransform::Of(*canvasObject);
        canvasObject->AddComponent<Canvas>();
        joystick = MakeJoystick("Joystick", canvasObject->transform());
    }

    // The name is that of the game object. Each stick made here answers to the joystick name
    // "Movement", which the lookup test relies on to get two sticks with one name.
    static Joystick* MakeJoystick(const std::string& name, Transform* parent) {
        GameObject* object = GameObject::Create(name, parent);
        RectTransform* area = RectTransform::Of(*object);
        // With both anchors in the parent's lower left corner, the size delta is the size itself
        // and the anchored position is counted from that corner, which puts the centre at 200,300
        // in screen pixels.
        area->SetAnchorMin({0, 0});
        area->SetAnchorMax({0, 0});
        area->SetSizeDelta({300, 300});
        area->SetAnchoredPosition({200, 300});
        object->AddComponent<Image>();
        GameObject* knob = GameObject::Create("handle", object->transform());
        RectTransform::Of(*knob)->SetSizeDelta({100, 100});
        knob->AddComponent<Image>();
        auto* made = object->AddComponent<Joystick>();
        made->joystickName = "Movement";
        // The handle is assigned after AddComponent, so the component exists for a moment without
        // one.
        made->handle = knob->GetComponent<RectTransform>();
        return made;
    }

    Vector2 Axes() const { return {joystick->GetHorizontalAxis(), joystick->GetVerticalAxis()}; }
    // Reads the world position, which on this canvas is in the same pixels as the pointer
    // positions, so the two can be compared directly.
    Vector2 Handle() const {
        Vector3 at = joystick->handle->transform()->position();
        return {at.x, at.y};
    }
    EventSystem& events() { return EventSystem::current(); }

    Joystick* joystick = nullptr;
};

// Compares with a small tolerance because the diagonal cases go through a square root and a
// division.
void ExpectAxes(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(JoystickTest, AFingerMovesTheStickWithinTheCircleAndItsReleaseCentresIt) {
    auto* reader = GameObject::Create("player")->AddComponent<AxisReader>();
    // 75 pixels right of the centre is half the radius, hence an axis of 0.5.
    Input::InjectTouch(0, TouchPhase::Began, {275, 300});
    Frames(1);
    ExpectAxes(reader->seen.back(), {0.5f, 0});  // read in the Update of the frame the touch began
    EXPECT_TRUE(joystick->IsHeld());
    ExpectAxes(Handle(), {275, 300});

    struct Move {
        Vector2 to, axes, handle;
    };
    // The first target is 300 above the centre and is cut to 150, leaving the handle at 450. The
    // second is 150 off on both axes, about 212 away, so each axis shrinks to 0.707. The third
    // lies far to the right and stops at full deflection.
    for (const Move& move : {Move{{200, 600}, {0, 1}, {200, 450}},
                             Move{{350, 450}, {kDiagonal, kDiagonal}, {200 + 150 * kDiagonal, 300 + 150 * kDiagonal}},
                             Move{{900, 300}, {1, 0}, {350, 300}}}) {  // off its rectangle: still held
        Input::InjectTouch(0, TouchPhase::Moved, move.to);
        Frames(1);
        ExpectAxes(reader->seen.back(), move.axes);
        ExpectAxes(Handle(), move.handle);
    }
    Input::InjectTouch(0, TouchPhase::Ended, {900, 300});
    Frames(1);
    ExpectAxes(reader->seen.back(), {0, 0});
    EXPECT_FALSE(joystick->IsHeld());
    ExpectAxes(Handle(), {200, 300});
}

TEST_F(JoystickTest, TheStickFollowsMovesSmallerThanTheDragThreshold) {
    Input::InjectTouch(0, TouchPhase::Began, {200, 300});
    Frames(1);
    Input::InjectTouch(0, TouchPhase::Moved, {203, 300});  // 3 px: under the event system's 10 px threshold
    Frames(1);
    // 3 / 150 gives 0.02. The handle moves along too, so a slow push is not held back until it
    // counts as a drag.
    ExpectAxes(Axes(), {0.02f, 0});
    ExpectAxes(Handle(), {203, 300});
}

TEST_F(JoystickTest, AnAxisUnderTheDeadZoneReadsZero) {
    joystick->deadZone = 0.2f;
    struct Case {
        Vector2 offset, axes;
    };
    // A dead zone of 0.2 is 30 pixels and applies to each axis by itself: 45,-15 gives 0.3 and
    // -0.1, and just the second becomes 0. What passes is not rescaled, so 0.3 stays 0.3. The
    // offset of 29 falls just short, and the last case is cut to the circle.
    for (const Case& c : {Case{{15, 0}, {0, 0}}, Case{{45, -15}, {0.3f, 0}}, Case{{-60, 60}, {-0.4f, 0.4f}},
                          Case{{0, -29}, {0, 0}}, Case{{-120, -120}, {-kDiagonal, -kDiagonal}}}) {
        events().Pointer(PointerAction::Down, Vector2{200, 300} + c.offset);
        ExpectAxes(Axes(), c.axes);
        // Lifts the finger after each case so that the next press finds the stick free.
        events().Pointer(PointerAction::Up, Vector2{200, 300} + c.offset);
    }
}

TEST_F(JoystickTest, OnlyAPressOnItTakesTheStickAndOneFingerHoldsItAtATime) {
    events().Pointer(PointerAction::Down, {600, 300}, 0);  // beside it
    EXPECT_FALSE(joystick->IsHeld());
    events().Pointer(PointerAction::Up, {600, 300}, 0);

    events().Pointer(PointerAction::Down, {200, 375}, 0);  // on the handle, which passes it up
    // A second finger lands on the stick while the first holds it. Its press, move and lift must
    // all leave the axes at the first finger's 75 / 150 = 0.5.
    events().Pointer(PointerAction::Down, {125, 300}, 1);
    events().Pointer(PointerAction::Move, {100, 200}, 1);
    events().Pointer(PointerAction::Up, {100, 200}, 1);
    EXPECT_TRUE(joystick->IsHeld());
    ExpectAxes(Axes(), {0, 0.5f});
    events().Pointer(PointerAction::Up, {200, 375}, 0);
    EXPECT_FALSE(joystick->IsHeld());
}

TEST_F(JoystickTest, HidingLetsGoShowingTakesPressesAgainAndActivateDropsAHold) {
    events().Pointer(PointerAction::Down, {275, 300}, 0);
    // Hiding drops the hold while finger 0 is still down. Its later move must not count, and its
    // lift has to be sent before the finger can press again.
    joystick->DisableJoystick();
    EXPECT_FALSE(joystick->IsActive());
    EXPECT_FALSE(joystick->gameObject()->activeSelf());
    EXPECT_FALSE(joystick->IsHeld());
    ExpectAxes(Axes(), {0, 0});
    ExpectAxes(Handle(), {200, 300});

    joystick->EnableJoystick();
    EXPECT_TRUE(joystick->IsActive());
    events().Pointer(PointerAction::Move, {350, 300}, 0);  // the finger that was let go does not take it back
    ExpectAxes(Axes(), {0, 0});
    events().Pointer(PointerAction::Up, {350, 300}, 0);

    events().Pointer(PointerAction::Down, {200, 225}, 0);
    ExpectAxes(Axes(), {0, -0.5f});
    // Activate on a stick that is already showing still resets it, so the hold is lost although
    // the stick stays active.
    joystick->Activate();
    EXPECT_TRUE(joystick->IsActive());
    EXPECT_FALSE(joystick->IsHeld());
    ExpectAxes(Axes(), {0, 0});
    events().Pointer(PointerAction::Up, {200, 225}, 0);

    events().Pointer(PointerAction::Down, {125, 300}, 0);
    joystick->SetEnabled(false);  // disabling lets go too
    ExpectAxes(Axes(), {0, 0});
    events().Pointer(PointerAction::Up, {125, 300}, 0);
    joystick->EnableJoystick();
    EXPECT_TRUE(joystick->IsActive());
}

TEST_F(JoystickTest, InjectedInputHoldsTheStickLikeAFingerUntilReleased) {
    EXPECT_TRUE(Joystick::InjectInput(1, 0));
    // No further injection is needed to keep the value: it stays for 30 frames until it is
    // replaced or released.
    Frames(30);
    ExpectAxes(Axes(), {1, 0});
    EXPECT_TRUE(Joystick::InjectInput(1, 1));  // kept within the circle
    ExpectAxes(Axes(), {kDiagonal, kDiagonal});
    ExpectAxes(Handle(), {200 + 150 * kDiagonal, 300 + 150 * kDiagonal});
    events().Pointer(PointerAction::Down, {125, 300}, 0);  // held: a finger cannot take it
    events().Pointer(PointerAction::Up, {125, 300}, 0);
    ExpectAxes(Axes(), {kDiagonal, kDiagonal});
    Joystick::ReleaseInjectedInput();
    EXPECT_FALSE(joystick->IsHeld());
    ExpectAxes(Handle(), {200, 300});

    events().Pointer(PointerAction::Down, {125, 300}, 0);
    EXPECT_TRUE(Joystick::InjectInput(0, -0.5f));  // takes it from a finger
    events().Pointer(PointerAction::Up, {125, 300}, 0);
    ExpectAxes(Axes(), {0, -0.5f});
    // One component that is not a number zeroes both axes, so the valid 1 is dropped as well.
    EXPECT_TRUE(Joystick::InjectInput(NAN, 1));
    ExpectAxes(Axes(), {0, 0});

    joystick->DisableJoystick();  // hidden: let go, and nothing to push
    EXPECT_FALSE(Joystick::InjectInput(1, 0));
    joystick->EnableJoystick();
    EXPECT_FALSE(joystick->IsHeld());
}

TEST_F(JoystickTest, JoysticksAreFoundByNameTheLatestFirst) {
    EXPECT_EQ(Joystick::Get("Movement"), joystick);
    EXPECT_EQ(Joystick::Get("Camera"), nullptr);
    EXPECT_EQ(Joystick::GetHorizontalAxis("Camera"), 0);
    int warnings = 0;
    // Two lookups above used the unknown name, yet the log must hold a single warning for it.
    for (const auto& entry : Debug::Entries())
        warnings += entry.type == LogType::Warning && entry.message == "No joystick is named 'Camera'";
    EXPECT_EQ(warnings, 1);

    // Both sticks share the name now, and the one made last wins the lookup.
    Joystick* later = MakeJoystick("Joystick2", joystick->transform()->parent());
    EXPECT_EQ(Joystick::Get("Movement"), later);
    joystick->DisableJoystick();
    // InjectInput takes no name. With the first stick hidden, the push has to reach the later one.
    EXPECT_TRUE(Joystick::InjectInput(0, 1));  // the first one shown
    EXPECT_EQ(Joystick::GetVerticalAxis("Movement"), 1);
    Object::Destroy(later->gameObject());
    // Destroy takes effect with the frame, so the lookup is repeated after one has run. The first
    // stick is found again by name although it is still hidden, and its axis reads 0.
    Frames(1);
    EXPECT_EQ(Joystick::Get("Movement"), joystick);
    EXPECT_EQ(Joystick::GetVerticalAxis("Movement"), 0);
}

}  // namespace
