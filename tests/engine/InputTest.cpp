// Touches as the front ends inject them: phases over frames, and the pointer events they make.
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace enginetest;
using namespace engine;

// What a component sees of the touches in its Update, one line a frame: "id:phase@x,y+dx,dy".
class TouchWatcher : public Component {
public:
    // Holds one entry per Update, a "-" where there was no touch, so tests can assert on empty
    // frames as well as busy ones.
    std::vector<std::string> frames;
    // Polls Input::touches() as game code would and joins the touches with spaces, in the order
    // Input lists them. The expected strings therefore pin that order too.
    void Update() override {
        std::string line;
        for (const Touch& t : Input::touches()) {
            if (!line.empty()) line += " ";
            line += std::to_string(t.fingerId) + ":" + Name(t.phase) + "@" + Num(t.position.x) + "," +
                    Num(t.position.y) + "+" + Num(t.deltaPosition.x) + "," + Num(t.deltaPosition.y);
        }
        frames.push_back(line.empty() ? "-" : line);
    }

private:
    // The cast drops the fraction and moves toward zero, so 19.9 would print as 19. The tests use
    // whole pixels to keep the text exact.
    static std::string Num(float v) { return std::to_string(static_cast<int>(v)); }
    static const char* Name(TouchPhase phase) {
        switch (phase) {
            case TouchPhase::Began: return "Began";
            case TouchPhase::Moved: return "Moved";
            case TouchPhase::Stationary: return "Stationary";
            case TouchPhase::Ended: return "Ended";
            case TouchPhase::Canceled: return "Canceled";
        }
        return "?";
    }
};

// Reads the touches from a pointer-down handler.
class PressReader : public Component, public IPointerDownHandler {
public:
    // Starts at -1 so that a handler that did not run can be told from one that ran and saw no
    // touches.
    int touchesSeen = -1;
    void OnPointerDown(PointerEventData&) override { touchesSeen = Input::touchCount(); }
};

class InputTest : public EngineTest {
protected:
    // The watcher needs a frame to start, and that frame logs a "-". Clearing the log afterwards
    // makes the first entry of a test belong to its own first frame.
    InputTest() {
        watcher = GameObject::Create("watcher")->AddComponent<TouchWatcher>();
        Frames(1);  // started; its first line is the empty frame
        watcher->frames.clear();
    }

    // Takes the log and leaves an empty one behind, so a second call would return just the frames
    // run since the first.
    std::vector<std::string> Seen() { return std::exchange(watcher->frames, {}); }

    TouchWatcher* watcher = nullptr;
};

TEST_F(InputTest, ATouchBeginsMovesHoldsEndsAndIsGoneTheFrameAfter) {
    Input::InjectTouch(3, TouchPhase::Began, {100, 200});
    EXPECT_EQ(Input::touchCount(), 0);  // not before the next frame
    Frames(2);
    Input::InjectTouch(3, TouchPhase::Moved, {110, 200});
    Input::InjectTouch(3, TouchPhase::Moved, {130, 190});  // moves within a frame add up
    Frames(2);
    // The lift carries a position of its own, and the distance from the last move counts as a
    // delta: 135 - 130 gives the +5 on the Ended line.
    Input::InjectTouch(3, TouchPhase::Ended, {135, 190});
    Frames(2);
    EXPECT_EQ(Seen(), (Calls{"3:Began@100,200+0,0", "3:Stationary@100,200+0,0", "3:Moved@130,190+30,-10",
                             "3:Stationary@130,190+0,0", "3:Ended@135,190+5,0", "-"}));
}

// Five changes are injected with no frame between them. They wait in order and each takes a frame
// of its own, so the sixth frame is the first one without a touch.
TEST_F(InputTest, AFingerChangesPhaseOnceAFrameSoNoChangeIsLost) {
    Input::InjectTouch(0, TouchPhase::Began, {10, 10});
    Input::InjectTouch(0, TouchPhase::Moved, {20, 10});
    Input::InjectTouch(0, TouchPhase::Ended, {20, 10});
    Input::InjectTouch(0, TouchPhase::Began, {50, 50});  // a second tap straight after
    Input::InjectTouch(0, TouchPhase::Ended, {50, 50});
    Frames(6);
    EXPECT_EQ(Seen(), (Calls{"0:Began@10,10+0,0", "0:Moved@20,10+10,0", "0:Ended@20,10+0,0", "0:Began@50,50+0,0",
                             "0:Ended@50,50+0,0", "-"}));
}

TEST_F(InputTest, FingersAreIndependentAndOddChangesAreSafe) {
    Input::InjectTouch(1, TouchPhase::Began, {10, 10});
    Input::InjectTouch(2, TouchPhase::Moved, {900, 10});  // a move with no press puts the finger down
    Input::InjectTouch(5, TouchPhase::Ended, {0, 0});     // a lift with no press is ignored
    Frames(1);
    Input::InjectTouch(1, TouchPhase::Ended, {10, 10});
    Input::InjectTouch(2, TouchPhase::Moved, {950, 10});
    Frames(1);
    // Finger 2 is still down at 950,10, so the press is split over two frames: an Ended at the old
    // position, then the Began at 300,300. The last of the three frames holds still.
    Input::InjectTouch(2, TouchPhase::Began, {300, 300});  // down again without a lift: the old touch ends first
    Frames(3);
    EXPECT_EQ(Seen(), (Calls{"1:Began@10,10+0,0 2:Began@900,10+0,0", "1:Ended@10,10+0,0 2:Moved@950,10+50,0",
                             "2:Ended@950,10+0,0", "2:Began@300,300+0,0", "2:Stationary@300,300+0,0"}));
    // The argument is an index into the current touches, not a finger id. Finger 2 is the sole
    // touch left, so it sits at index 0 and index 1 is out of range.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
    EXPECT_THROW(Input::GetTouch(-1), std::out_of_range);
}

TEST_F(InputTest, DeltaTimeIsTheTimeSinceTheTouchLastChanged) {
    Input::InjectTouch(0, TouchPhase::Began, {0, 0});
    // The first frame delivers the press and the next two hold it, which leaves two frames since
    // the change.
    Frames(3);
    EXPECT_NEAR(Input::GetTouch(0).deltaTime, 2 * kFrame, 1e-5);
    Input::InjectTouch(0, TouchPhase::Moved, {5, 0});
    // On a frame that brings a change, deltaTime still measures back to the previous one: three
    // frames after the press here, then one frame for the move that follows.
    Frames(1);
    EXPECT_NEAR(Input::GetTouch(0).deltaTime, 3 * kFrame, 1e-5);
    Input::InjectTouch(0, TouchPhase::Moved, {9, 0});
    Frames(1);
    EXPECT_NEAR(Input::GetTouch(0).deltaTime, kFrame, 1e-5);
}

TEST_F(InputTest, InjectedTouchesAlsoPressButtonsOnTheSameFrames) {
    GameObject* canvasObject = GameObject::Create("Canvas");
    RectTransform::Of(*canvasObject);
    canvasObject->AddComponent<Canvas>();
    GameObject* lift = GameObject::Create("btnLift", canvasObject->transform());
    RectTransform::Of(*lift)->SetSizeDelta({300, 300});  // centred on the screen
    lift->AddComponent<Image>();
    auto* button = lift->AddComponent<Button>();
    auto* reader = lift->AddComponent<PressReader>();
    int clicks = 0;
    // Captures clicks by reference, so the counter has to outlive the frames in which the button
    // can fire.
    button->onClick.AddListener([&] { ++clicks; });

    // Press and lift are queued together but take a frame each. The button is therefore held for
    // the whole first frame and clicks on the second.
    Input::InjectTouch(0, TouchPhase::Began, {540, 960});
    Input::InjectTouch(0, TouchPhase::Ended, {540, 960});
    Frames(1);
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(reader->touchesSeen, 1);  // handlers see the frame's touches
    EXPECT_EQ(clicks, 0);
    Frames(1);
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Seen(), (Calls{"0:Began@540,960+0,0", "0:Ended@540,960+0,0"}));
}

TEST(InputRuntimeTest, ANewRuntimeStartsWithNoTouches) {
    {
        // The inner block destroys this runtime before the second one is built. Touches are
        // reached through static calls, so two fingers still down here would show up in the next
        // runtime if they outlived their own.
        Runtime first;
        Input::InjectTouch(0, TouchPhase::Began, {1, 1});
        Input::InjectTouch(1, TouchPhase::Began, {2, 2});
        first.Step(1.0 / 60);
        EXPECT_EQ(Input::touchCount(), 2);
    }
    Runtime second;
    second.Step(1.0 / 60);
    EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
