// Touch input of the play modes: the hold reader of the gym, the pump phase and the race with
// its first-touch rules and rhythm bonus, the camera pad and the PK tags' tap reader.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battles/PumpBalloon.h"
#include "battles/StoredOpponents.h"
#include "economy/ShopCharacter.h"
#include "engine/core/Debug.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/AndroidVibrator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/ButtonHandler.h"
#include "gameplay/ButtonHold.h"
#include "gameplay/GymFixture.h"
#include "gameplay/Player.h"
#include "gameplay/RotationJoystick.h"
#include "screens/UICanvas.h"
#include "screens/UiController.h"

namespace game {
namespace {

using engine::TouchPhase;
using engine::Vector2;

// Where a touch lands unless a test names another point. Press and release share it, so a tap has
// no movement.
constexpr Vector2 kPoint{540, 700};

// Counts only pulses of the hold reader's own length, so a vibration of another length does not
// disturb the count.
std::size_t HoldPulses() {
    std::size_t count = 0;
    for (const engine::VibrationPulse& pulse : engine::AndroidVibrator::Pulses())
        count += pulse.milliseconds == ButtonHold::kVibrateMs;
    return count;
}

TEST(RhythmBonusTest, PressesWithinHalfASecondEarnMoreTheCloserTheyAre) {
    // Up to half a second the expected bonus lies on 0.75 - 1.5 x gap: a gap of 0.3 s gives 0.75 -
    // 0.45 = 0.3. Past that it stays 0 and does not go negative, even after 12 s.
    const struct {
        float gap, bonus;
    } cases[] = {{0.0f, 0.75f}, {0.1f, 0.6f}, {0.3f, 0.3f}, {0.5f, 0.0f}, {0.50001f, 0.0f}, {0.8f, 0.0f}, {12.0f, 0.0f}};
    for (const auto& c : cases) EXPECT_NEAR(ButtonHold::RhythmBonus(c.gap), c.bonus, 1e-6f) << "gap " << c.gap;
}

// The game's own master scene and gym; the battle map on request.
class HoldTest : public gym_test::GymTest {
protected:
    // The hold flag is static and outlives a test, so each one starts by clearing it.
    HoldTest() { ButtonHold::isHold = false; }
    // The time scale is global as well. It is put back here so that a test which freezes time
    // cannot freeze the next one.
    ~HoldTest() override { engine::Time::SetTimeScale(1); }

    // Injects one touch event and runs the frame in which the readers see it. Every call therefore
    // costs one frame, which the rhythm test has to subtract from its gaps.
    void Touch(TouchPhase phase, int finger = 0, Vector2 at = kPoint) {
        engine::Input::InjectTouch(finger, phase, at);
        Frames(1);
    }
    void Tap() {
        Touch(TouchPhase::Began);
        Touch(TouchPhase::Ended);
    }
    // Finds the reader that serves one map, or null while no such reader is in the loaded scenes.
    // EnterPumpPhase polls it for that reason.
    static ButtonHold* Reader(TypeMap type) {
        for (ButtonHold* reader : engine::FindObjectsOfType<ButtonHold>())
            if (reader->typeMap == type) return reader;
        return nullptr;
    }
    // Marks the first tutorial step as done before booting, since an open step 0 keeps the gym's
    // reader quiet. Pulses made while booting are dropped, so tests count from zero.
    void BootGym() {
        engine::PlayerPrefs::SetInt("IdTutLifting0", 1);
        Boot();
        engine::AndroidVibrator::Reset();
    }
    // The battle map in its pump phase, in game, with a pumping battle figure standing in for the
    // battle's own (the reader takes it when enabled).
    PumpBalloon* EnterPumpPhase() {
        battles_test::StoreOpponents(1);
        GameManager::Instance->LoadLevelRacing();
        // Waits at most 120 frames for both the battle map's reader and the controller's switch to
        // that map. If the reader never turns up, the caller gets null.
        for (int i = 0; i < 120 && !(Reader(TypeMap::BalloonRacing) && controller()->typeMap == TypeMap::BalloonRacing); ++i)
            Frames(1);
        ButtonHold* reader = Reader(TypeMap::BalloonRacing);
        if (!reader) return nullptr;
        engine::GameObject* figure = engine::GameObject::Create("PlayerBattle");
        controller()->playerBattle = figure->AddComponent<Player>();
        auto* pump = figure->AddComponent<PumpBalloon>();
        controller()->isPump = true;
        controller()->isInGame = true;
        // Switching the reader off and on makes it pick up the figure, so playerBattle and the
        // pump component must be in place before this.
        reader->gameObject()->SetActive(false);
        reader->gameObject()->SetActive(true);
        Frames(1);
        engine::AndroidVibrator::Reset();
        return pump;
    }
};

TEST_F(HoldTest, AGymTouchHoldsAndGrowsOnlyWhenTheGymReaderRuns) {
    BootGym();
    ButtonHold* reader = Reader(TypeMap::Lifting);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->gameObject(), GameManager::Instance->btnWeightLifting->gameObject())
        << "the gym's reader sits on the lift button";
    EXPECT_EQ(reader->ActiveReader(), ButtonHold::Reader::Lifting);
    Touch(TouchPhase::Began);
    EXPECT_TRUE(ButtonHold::isHold);
    EXPECT_EQ(HoldPulses(), 1u);
    Touch(TouchPhase::Ended);
    EXPECT_FALSE(ButtonHold::isHold);

    // The gates are closed one at a time and opened again at the end of each pass, so each must
    // silence the reader alone.
    UiController* screens = GameManager::Instance->UiController.get();
    const struct {
        const char* name;
        // Called with true to close the gate and false to open it. The tutorial entry negates its
        // argument because its flag means done.
        std::function<void(bool)> set;
    } gates[] = {
        {"tutorial step 0 open", [&](bool on) { player->isTutDone = !on; }},
        {"offer popup up", [&](bool on) { controller()->isShowPopup = on; }},
        {"game paused", [&](bool on) { GameManager::Instance->isPauseGame = on; }},
        {"cosmetics shop shown", [&](bool on) { screens->ShopCharacter->Show(on, true); }},
    };
    for (const auto& gate : gates) {
        SCOPED_TRACE(gate.name);
        gate.set(true);
        engine::AndroidVibrator::Reset();
        EXPECT_EQ(reader->ActiveReader(), ButtonHold::Reader::None);
        Tap();
        EXPECT_FALSE(ButtonHold::isHold);
        // After a whole tap the hold flag would be false in any case. The missing pulse is what
        // shows that the press was never read.
        EXPECT_EQ(HoldPulses(), 0u);
        gate.set(false);
    }
}

TEST_F(HoldTest, OnlyTheFirstTouchCounts) {
    BootGym();
    Touch(TouchPhase::Began, 0);
    Touch(TouchPhase::Began, 1, {200, 300});
    Touch(TouchPhase::Ended, 1, {200, 300});
    EXPECT_TRUE(ButtonHold::isHold) << "a second finger neither presses nor releases";
    EXPECT_EQ(HoldPulses(), 1u);
    Touch(TouchPhase::Ended, 0);
    EXPECT_FALSE(ButtonHold::isHold);

    // The same check with the fingers swapped: the order of landing decides which touch counts,
    // not the finger number. One pulse from before and one from finger 1 make the 2 expected
    // below.
    Touch(TouchPhase::Began, 1);
    Touch(TouchPhase::Began, 0);  // second down, so touch 1: ignored
    EXPECT_EQ(HoldPulses(), 2u);
    Touch(TouchPhase::Ended, 1);
    EXPECT_FALSE(ButtonHold::isHold);
    Touch(TouchPhase::Ended, 0);
}

TEST_F(HoldTest, ACancelledTouchOrAFingerGoneUnseenReleasesTheHold) {
    BootGym();
    Touch(TouchPhase::Began);
    Touch(TouchPhase::Canceled);
    EXPECT_FALSE(ButtonHold::isHold);

    Touch(TouchPhase::Began);
    GameManager::Instance->isPauseGame = true;  // the end falls while the reader is quiet
    Touch(TouchPhase::Ended);
    // Frames alone do not clear the hold: while the pause lasts, the reader does not run and
    // cannot notice that its finger is gone.
    Frames(2);
    EXPECT_TRUE(ButtonHold::isHold);
    GameManager::Instance->isPauseGame = false;
    Frames(1);
    EXPECT_FALSE(ButtonHold::isHold) << "the reader sees its finger gone and lets go";
    Tap();
    // One pulse each for the cancelled touch, the touch whose end went unseen, and this last tap.
    EXPECT_EQ(HoldPulses(), 3u) << "later touches read as usual";
}

TEST_F(HoldTest, PumpPressesMeasureTheRhythmAndShowThePressedButton) {
    BootGym();
    PumpBalloon* pump = EnterPumpPhase();
    ASSERT_NE(pump, nullptr);
    ButtonHold* reader = Reader(TypeMap::BalloonRacing);
    EXPECT_EQ(reader->ActiveReader(), ButtonHold::Reader::Pump);

    // Moves the clock more than half a second past 0, the pump's initial press time. An earlier
    // first press would earn a bonus against a press that never happened.
    Seconds(1);
    Touch(TouchPhase::Began);
    EXPECT_EQ(pump->bonus, 0.0f) << "the first press compares with the pump's initial time, 0";
    EXPECT_FLOAT_EQ(pump->lastClickTime, engine::Time::time());
    // The first sprite shows the button pressed, the second released. They are told apart by name.
    EXPECT_EQ(reader->imgHold->sprite.name, reader->sprites[0].name);
    EXPECT_EQ(HoldPulses(), 1u);
    Touch(TouchPhase::Ended);
    EXPECT_EQ(reader->imgHold->sprite.name, reader->sprites[1].name);

    // At 60 frames a second the gaps are 0.1, 0.5, 0.7 and 0.2 s. The last row checks that a bonus
    // can be earned again after two presses without one: 0.75 - 0.3 = 0.45.
    const struct {
        int frames;
        float bonus;
    } gaps[] = {{6, 0.6f}, {30, 0.0f}, {42, 0.0f}, {12, 0.45f}};
    for (const auto& gap : gaps) {
        SCOPED_TRACE(testing::Message() << gap.frames << " frames after the previous press");
        // For a gap of 6: press in frame 0, release in frame 1, four idle frames, next press in
        // frame 6.
        Frames(gap.frames - 2);  // the previous press and release took a frame each
        Touch(TouchPhase::Began);
        EXPECT_NEAR(pump->bonus, gap.bonus, 1e-4f);
        Touch(TouchPhase::Ended);
    }

    // Each stroke stamps this time, so an unchanged value shows that none was made. The frozen
    // clock already stands a frame past the last press, so a stroke in frozen time would show too.
    const float before = pump->lastClickTime;
    engine::Time::SetTimeScale(0);
    EXPECT_EQ(reader->ActiveReader(), ButtonHold::Reader::None);
    Tap();
    engine::Time::SetTimeScale(1);
    controller()->isInGame = false;
    EXPECT_EQ(reader->ActiveReader(), ButtonHold::Reader::None);
    Tap();
    EXPECT_EQ(pump->lastClickTime, before) << "no stroke while frozen or out of game";

    // The game is still marked as not running here, so unlike the pump reader the race reader does
    // not depend on that flag.
    controller()->isPump = false;
    EXPECT_EQ(reader->ActiveReader(), ButtonHold::Reader::Race) << "after the pump phase the same reader serves the race";
    Touch(TouchPhase::Began);
    EXPECT_TRUE(ButtonHold::isHold);
    Touch(TouchPhase::Ended);
}

// The camera pad alone, on a 1080 x 1920 screen.
class PadTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    // The turn lock is static, so it is cleared before the pad exists and again after the test,
    // which may have left it set.
    PadTest() {
        RotationJoystick::isLockRotate = false;
        pad = engine::GameObject::Create("RotationJoystick")->AddComponent<RotationJoystick>();
    }
    ~PadTest() override { RotationJoystick::isLockRotate = false; }

    void Frames(int count) { runtime.RunFrames(count, kFrame); }
    void Touch(int finger, TouchPhase phase, Vector2 at) {
        engine::Input::InjectTouch(finger, phase, at);
        Frames(1);
    }
    // Runs the lock's 8 s as 480 frames and one more, so that the pad is past the lock and not
    // just at its edge.
    void PastStartLock() { Frames(static_cast<int>(RotationJoystick::kStartLockSeconds * 60) + 1); }
    // A finger put down at `from` and moved 54 px right, one move a frame.
    void Drive(int finger, Vector2 from) {
        // Leaves the finger down, 54 px right of its start: from {700, 900} it rests at {754,
        // 900}. The caller has to end the touch.
        Touch(finger, TouchPhase::Began, from);
        Touch(finger, TouchPhase::Moved, from + Vector2{54, 0});
    }

    // Members are built before the constructor body runs, so the runtime is there when the body
    // creates the pad's object.
    engine::Runtime runtime;
    RotationJoystick* pad = nullptr;
};

TEST_F(PadTest, ARightHalfFingerTurnsInScreenSizesPerSecondOnceUnlocked) {
    EXPECT_EQ(RotationJoystick::Instance.get(), pad);
    EXPECT_TRUE(pad->isLock);
    Drive(0, {700, 900});
    EXPECT_FALSE(RotationJoystick::isPointerDown) << "locked for the first 8 s";
    // Lifts the finger of the locked attempt, so that the drive after the lock begins with a new
    // press.
    Touch(0, TouchPhase::Ended, {754, 900});

    PastStartLock();
    EXPECT_FALSE(pad->isLock);
    Drive(0, {700, 900});
    ASSERT_TRUE(RotationJoystick::isPointerDown);
    EXPECT_EQ(RotationJoystick::delta, Vector2::zero()) << "the frame that picks the driver turns nothing";
    // From 754 to 808 is 54 px in one frame: 54 x 60 / 1080 = 3 screen widths a second.
    Touch(0, TouchPhase::Moved, {808, 900});
    EXPECT_NEAR(RotationJoystick::delta.x, 54 * 60 / 1080.0f, 1e-3f);
    EXPECT_NEAR(RotationJoystick::delta.y, 0, 1e-6f);
    // One pixel a frame is 60 / 1080, about 0.06 widths a second, under the threshold and so read
    // as no turn.
    Touch(0, TouchPhase::Moved, {809, 900});
    EXPECT_EQ(RotationJoystick::delta, Vector2::zero()) << "below a tenth of a screen per second";
    RotationJoystick::isLockRotate = true;
    // 91 px in a frame is about 5 widths a second, far above the threshold, so only the lock can
    // make the turn zero.
    Touch(0, TouchPhase::Moved, {900, 900});
    EXPECT_EQ(RotationJoystick::delta, Vector2::zero()) << "a covering screen locks the turn";
}

TEST_F(PadTest, ATouchThatBeganOnTheLeftNeverDrives) {
    PastStartLock();
    // The screen's middle is at x = 540, so this finger starts left and then crosses over. Where
    // it began decides, not where it is now.
    Touch(0, TouchPhase::Began, {300, 900});
    Touch(0, TouchPhase::Moved, {700, 900});
    Touch(0, TouchPhase::Moved, {800, 900});
    EXPECT_FALSE(RotationJoystick::isPointerDown);
    // Finger 0 is still down while finger 1 lands on the right half: a finger that may not drive
    // does not block one that may.
    Drive(1, {700, 1200});
    EXPECT_TRUE(RotationJoystick::isPointerDown);
    EXPECT_EQ(pad->fingerId, 1);
}

TEST_F(PadTest, ADriverThatLiftsIsCancelledOrGoesUnseenGivesThePadUp) {
    PastStartLock();
    const struct {
        const char* name;
        std::function<void()> end;
    } endings[] = {
        {"lifted", [&] { Touch(0, TouchPhase::Ended, {754, 900}); }},
        {"cancelled", [&] { Touch(0, TouchPhase::Canceled, {754, 900}); }},
        {"gone while a screen covers the world",
         [&] {
             // With the pad locked the end of the touch passes unread. The first frame after
             // unlocking must find the finger gone and free the pad.
             RotationJoystick::isLockRotate = true;
             Touch(0, TouchPhase::Ended, {754, 900});
             Frames(2);
             RotationJoystick::isLockRotate = false;
             Frames(1);
         }},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        Drive(0, {700, 900});
        ASSERT_TRUE(RotationJoystick::isPointerDown);
        ending.end();
        EXPECT_FALSE(RotationJoystick::isPointerDown);
        // A different finger number shows that the pad really let go of finger 0 and did not just
        // pick the same one up again.
        Drive(2, {700, 900});
        EXPECT_TRUE(RotationJoystick::isPointerDown) << "another finger can drive";
        EXPECT_EQ(pad->fingerId, 2);
        // Leaves no finger down and no driver, so that the next ending starts from the same state.
        Touch(2, TouchPhase::Ended, {754, 900});
        Frames(1);
    }
}

// Two PK tags and a lobby element on a canvas of the running game.
class PkTagTest : public gym_test::GymTest {
protected:
    engine::Image* Element(const std::string& name, const std::string& tag, Vector2 at) {
        engine::GameObject* element = engine::GameObject::Create(name, canvas->transform());
        element->tag = tag;
        auto* rect = engine::RectTransform::Of(*element);
        rect->SetSizeDelta({200, 100});
        // Screen points are turned into offsets from the centre of a 1080 x 1920 canvas: {300,
        // 960} becomes {-240, 0}. At 200 px wide, the two tags cover x from 200 to 400 and from
        // 600 to 800 and do not overlap.
        rect->SetAnchoredPosition(at - Vector2{540, 960});
        return element->AddComponent<engine::Image>();
    }
    // The listener keeps a reference to the counter, so the counter must outlive the handler's
    // use. The fixture passes its own members.
    ButtonHandler* Tag(const std::string& name, Vector2 at, int& clicks) {
        engine::Image* image = Element(name, ButtonHandler::kTagPk, at);
        auto* handler = image->gameObject()->AddComponent<ButtonHandler>();
        handler->imgFade = {image};
        handler->OnClick.AddListener([&clicks] { ++clicks; });
        return handler;
    }
    void Touch(TouchPhase phase, Vector2 at) {
        engine::Input::InjectTouch(0, phase, at);
        Frames(1);
    }
    void SetUpTags() {
        Boot();
        canvas = engine::GameObject::Create("PkCanvas");
        engine::RectTransform::Of(*canvas);
        canvas->AddComponent<engine::Canvas>()->sortingOrder = 10;
        // The order of creation matters: the press test expects the tag created first to update
        // first and so to claim the press.
        first = Tag("TagA", {300, 960}, clicksFirst);
        second = Tag("TagB", {700, 960}, clicksSecond);
        Frames(1);
    }

    engine::GameObject* canvas = nullptr;
    ButtonHandler* first = nullptr;
    ButtonHandler* second = nullptr;
    int clicksFirst = 0;
    int clicksSecond = 0;
};

TEST_F(PkTagTest, APressOnAnyPkElementIsClaimedByTheFirstTagAndItsReleaseClicksIt) {
    SetUpTags();
    GameManager* manager = GameManager::Instance;
    Touch(TouchPhase::Began, {700, 960});  // on the second tag's element
    EXPECT_EQ(manager->objAiPk.get(), first->gameObject()) << "the tag updated first claims the press";
    // The claiming tag fades, although the finger is on the other one.
    EXPECT_EQ(first->imgFade[0]->color, first->cFade);
    Touch(TouchPhase::Ended, {700, 960});
    EXPECT_EQ(clicksFirst, 1);
    EXPECT_EQ(clicksSecond, 0);
    EXPECT_EQ(first->imgFade[0]->color, engine::Color::white());
    EXPECT_EQ(manager->objAiPk.get(), first->gameObject()) << "the claim stays until the PK popup closes";

    // Cleared by hand, as no popup is closed in this test. The next press then starts without a
    // claim.
    manager->objAiPk = nullptr;
    Touch(TouchPhase::Began, {300, 960});
    Touch(TouchPhase::Canceled, {300, 960});
    EXPECT_EQ(clicksFirst, 1) << "a cancelled press is no tap";
    // A cancelled press gives its claim back, while a completed tap keeps it.
    EXPECT_EQ(manager->objAiPk.get(), nullptr);

    Element("LobbyCover", ButtonHandler::kTagLobby, {300, 960});  // drawn above the first tag
    Touch(TouchPhase::Began, {300, 960});
    EXPECT_EQ(manager->objAiPk.get(), nullptr) << "a lobby element above the tag takes the press";
    Touch(TouchPhase::Ended, {300, 960});
    EXPECT_EQ(clicksFirst, 1);
}

}  // namespace
}  // namespace game
