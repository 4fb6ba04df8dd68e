/*
 * Tests how an animator steps its controller through states, transitions and events, and how a
 * controller is read from JSON. A typical animator test edits the controller from Figure(), passes
 * it through Validated and gives it to Spawn, which adds a Receiver that counts events. It then
 * sets parameters and runs steps of 1/60 s, so states, times and counts can be worked out by hand.
 * The frame that takes a transition leaves the new state at time 0, so entering a state costs one
 * frame in these sums.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerJson.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine::animator_test {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Counts the events it receives; answers only the functions it knows, runs `action` on each.
class Receiver : public Component, public IAnimationEventReceiver {
public:
    // The transparent std::less<> lets Count look up a string_view without building a std::string.
    std::map<std::string, int, std::less<>> calls;
    std::function<void(std::string_view)> action;

    // The count goes up before action runs, so a call whose action throws is still counted. No
    // member is touched after action returns, which matters because an action may destroy the
    // object that owns this receiver.
    bool OnAnimationEvent(std::string_view functionName) override {
        if (functionName != "ScaleLifting" && functionName != "ScalePump") return false;
        calls[std::string(functionName)]++;
        if (action) action(functionName);
        return true;
    }
    int Count(std::string_view functionName) const {
        auto found = calls.find(functionName);
        return found == calls.end() ? 0 : found->second;
    }
};

// A receiver of other functions.
class Deaf : public Component, public IAnimationEventReceiver {
public:
    // A false answer means the function was not handled here, so this component does not count as
    // a receiver of the event.
    bool OnAnimationEvent(std::string_view) override { return false; }
};

// A lifter: Idle (loop) -> Lift on "Lifting", back at the end of the lift; Walk while "Walk";
// a pump layer (weight 0) that any state leaves for PumpDown on "PumpDown".
std::shared_ptr<AnimatorController> Figure() {
    // The order of adding matters, because tests edit by index: layers[0].states[1] is Lift,
    // layers[0].states[0].transitions[1] is Idle to Walk, and layers[1].states[1] is PumpDown.
    auto controller = std::make_shared<AnimatorController>("Figure");
    controller->AddParameter("SpeedLifting", Type::Float, 1.0f)
        .AddParameter("PumpType", Type::Int, 0)
        .AddParameter("Walk", Type::Bool)
        .AddParameter("Lifting", Type::Trigger)
        .AddParameter("PumpDown", Type::Trigger);
    AnimatorControllerLayer& base = controller->AddLayer("Base Layer", "Idle");
    base.AddState("Idle", 1.0f, true);
    base.AddState("Lift", 0.5f).speedParameter = "SpeedLifting";
    // Event times are fractions of the state's length, so this one is due 0.25 s into the lift, 15
    // frames after entry at normal speed.
    base.states.back().events.push_back({0.5f, "ScaleLifting"});
    base.AddState("Walk", 1.0f, true);
    base.AddTransition("Idle", "Lift").AddCondition(Mode::If, "Lifting");
    base.AddTransition("Idle", "Walk").AddCondition(Mode::If, "Walk");
    base.AddTransition("Walk", "Idle").AddCondition(Mode::IfNot, "Walk");
    AnimatorStateTransition& back = base.AddTransition("Lift", "Idle");
    back.hasExitTime = true;
    back.exitTime = 1.0f;
    // Weight 0 silences this layer's events but not its states: triggers still move it.
    AnimatorControllerLayer& pump = controller->AddLayer("Pump", "PumpIdle", 0.0f);
    pump.AddState("PumpIdle", 1.0f, true);
    pump.AddState("PumpDown", 0.25f).events.push_back({0.5f, "ScalePump"});
    // This also applies while PumpDown itself is playing. Whether the state may then restart is
    // decided by canTransitionToSelf, which is off unless a test sets it.
    pump.AddAnyStateTransition("PumpDown").AddCondition(Mode::If, "PumpDown");
    AnimatorStateTransition& up = pump.AddTransition("PumpDown", "PumpIdle");
    up.hasExitTime = true;
    return controller;
}

// An animator refuses a controller that failed validation, so edits come before this call. The
// check is an EXPECT: a bad controller is reported with its message and the test goes on. The
// result points to const, but the caller's own pointer can still change the controller.
std::shared_ptr<const AnimatorController> Validated(std::shared_ptr<AnimatorController> controller) {
    std::string error = controller->Validate();
    EXPECT_EQ(error, "");
    return controller;
}

class AnimatorTest : public ::testing::Test {
protected:
    // At this step the 0.5 s lift lasts 30 frames and a 1 s loop 60.
    static constexpr double kFrame = 1.0 / 60.0;

    // The log is static and shared, so it is emptied for Logged to see only this test's entries.
    // Members are constructed before this body runs, so anything logged while runtime is set up is
    // dropped too.
    AnimatorTest() {
        Debug::SetLogEnabled(true);
        Debug::Clear();
    }

    // An object with an animator playing `controller` and an event receiver, awoken and started.
    Animator* Spawn(std::shared_ptr<const AnimatorController> controller = Validated(Figure())) {
        GameObject* object = GameObject::Create("Figure");
        Animator* animator = object->AddComponent<Animator>(std::move(controller));
        // Moves receiver to the newest object; the counts of an earlier object are no longer
        // reached through it.
        receiver = object->AddComponent<Receiver>();
        return animator;
    }

    void Frames(int count) { runtime.RunFrames(count, kFrame); }

    // Matches a part of the message, and looks at all entries so far, so a test clears the log
    // before it expects a similar warning again.
    static bool Logged(LogType type, std::string_view text) {
        for (const LogEntry& entry : Debug::Entries())
            if (entry.type == type && entry.message.find(text) != std::string::npos) return true;
        return false;
    }

    Runtime runtime;
    Receiver* receiver = nullptr;
};

// Names and hashes reach the same parameter. A wrong name, or a set of the wrong type, logs a
// warning and changes nothing.
TEST_F(AnimatorTest, ParametersReadBackByNameOrIdAndUnknownNamesOnlyWarn) {
    Animator* animator = Spawn();
    EXPECT_FLOAT_EQ(animator->GetFloat("SpeedLifting"), 1.0f);  // the controller's default
    animator->SetFloat("SpeedLifting", 2.5f);
    animator->SetInteger(Animator::StringToHash("PumpType"), 2);
    animator->SetBool("Walk", true);
    EXPECT_FLOAT_EQ(animator->GetFloat(Animator::StringToHash("SpeedLifting")), 2.5f);
    EXPECT_EQ(animator->GetInteger("PumpType"), 2);
    EXPECT_TRUE(animator->GetBool(Animator::StringToHash("Walk")));
    EXPECT_TRUE(Debug::Entries().empty());

    animator->SetFloat("Nope", 1.0f);
    EXPECT_TRUE(Logged(LogType::Warning, "Parameter 'Nope' does not exist."));
    EXPECT_EQ(animator->GetFloat("Nope"), 0.0f);
    Debug::Clear();
    animator->SetFloat("Walk", 0.0f);  // a bool: the float call does not reach it
    EXPECT_TRUE(Logged(LogType::Warning, "Parameter 'Walk' does not exist."));
    EXPECT_TRUE(animator->GetBool("Walk"));
    Debug::Clear();
    animator->SetTrigger(Animator::StringToHash("Nope"));
    EXPECT_EQ(Debug::Entries().size(), 1u);

    // Without a controller there are no parameters: the set is dropped with a warning and the read
    // gives false.
    Animator* bare = GameObject::Create("Bare")->AddComponent<Animator>();
    bare->SetBool("Walk", true);
    EXPECT_FALSE(bare->GetBool("Walk"));
    EXPECT_TRUE(Logged(LogType::Warning, "Animator is not playing an AnimatorController"));
    Frames(2);  // nothing to play, nothing breaks
}

// A trigger reads like a bool and is cleared by the transition that uses it, not by the passing of
// frames.
TEST_F(AnimatorTest, TriggerIsUsedOnceAndWaitsUntilATransitionTakesIt) {
    Animator* animator = Spawn();
    Frames(1);
    animator->SetTrigger("Lifting");
    Frames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Lift"));
    EXPECT_FALSE(animator->GetBool("Lifting"));

    // Set during the lift, where nothing uses it: it stays set and restarts the lift afterwards.
    animator->SetTrigger("Lifting");
    Frames(10);
    EXPECT_TRUE(animator->GetBool("Lifting"));
    Frames(25);  // the lift ends (0.5 s) and Idle takes the trigger at once
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Lift"));
    EXPECT_FALSE(animator->GetBool("Lifting"));
    // The second lift began about 5 frames ago, so 35 more take it past its 30 frames; with the
    // trigger spent, Idle stays.
    Frames(35);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));  // not a third time

    animator->SetTrigger("Lifting");
    // Both calls come before a frame runs, so no transition sees the trigger.
    animator->ResetTrigger("Lifting");
    Frames(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, AnyStateTransitionRestartsItsDestinationOnlyWhenAllowed) {
    auto controller = Figure();
    controller->layers[1].states[1].length = 1.0f;  // a slow stroke
    Animator* animator = Spawn(Validated(controller));
    animator->SetTrigger("PumpDown");
    // One frame enters PumpDown and 29 play it, so the stroke stands at 29/60 = 0.483. The next
    // frame brings it to 0.5 unless it is restarted.
    Frames(30);
    animator->SetTrigger("PumpDown");
    Frames(1);
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.4f);  // not restarted
    EXPECT_TRUE(animator->GetBool("PumpDown"));                               // so still waiting

    controller->layers[1].anyStateTransitions[0].canTransitionToSelf = true;
    Animator* restarting = Spawn(Validated(controller));
    restarting->SetTrigger("PumpDown");
    Frames(30);
    restarting->SetTrigger("PumpDown");
    Frames(1);
    // Exactly 0, not 1/60: the frame that takes a transition does not also advance its
    // destination.
    EXPECT_EQ(restarting->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.0f);
    EXPECT_FALSE(restarting->GetBool("PumpDown"));
}

// A used trigger is cleared after the layers have looked at it, not by the first layer that takes
// it. Otherwise layer 1 would use up PumpDown and Hand, at index 2, would stay in Rest.
TEST_F(AnimatorTest, EveryLayerSeesATriggerInTheFrameItIsUsed) {
    auto controller = Figure();
    AnimatorControllerLayer& hand = controller->AddLayer("Hand", "Rest", 1.0f);
    hand.AddState("Rest", 1.0f, true);
    hand.AddState("Press", 1.0f);
    hand.AddTransition("Rest", "Press").AddCondition(Mode::If, "PumpDown");
    Animator* animator = Spawn(Validated(controller));
    animator->SetTrigger("PumpDown");
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateName(1), "PumpDown");
    EXPECT_EQ(animator->GetCurrentStateName(2), "Press");
    EXPECT_FALSE(animator->GetBool("PumpDown"));
}

struct ConditionCase {
    Mode mode;
    Type type;
    float threshold;
    float value;  // the parameter's value (cast for int and bool)
    bool taken;
};

// Greater and Less are strict: 0.5 against a threshold of 0.5 fails both. The value 0.5 is exact
// in float, so these rows do not hang on rounding.
TEST_F(AnimatorTest, ConditionsCompareTheirParameter) {
    const std::vector<ConditionCase> cases = {
        {Mode::If, Type::Bool, 0, 1, true},           {Mode::If, Type::Bool, 0, 0, false},
        {Mode::IfNot, Type::Bool, 0, 0, true},        {Mode::IfNot, Type::Bool, 0, 1, false},
        {Mode::Greater, Type::Float, 0.5f, 0.6f, true}, {Mode::Greater, Type::Float, 0.5f, 0.5f, false},
        {Mode::Less, Type::Float, 0.5f, 0.4f, true},    {Mode::Less, Type::Float, 0.5f, 0.5f, false},
        {Mode::Equals, Type::Int, 2, 2, true},          {Mode::Equals, Type::Int, 2, 3, false},
        {Mode::NotEqual, Type::Int, 2, 3, true},        {Mode::NotEqual, Type::Int, 2, 2, false},
        {Mode::Greater, Type::Int, 1, 2, true},         {Mode::Less, Type::Int, 1, 1, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const ConditionCase& c = cases[i];
        auto controller = std::make_shared<AnimatorController>();
        controller->AddParameter("p", c.type);
        // No default state is named, so the layer starts in the first one added, A.
        AnimatorControllerLayer& layer = controller->AddLayer("Base Layer");
        layer.AddState("A", 1.0f, true);
        layer.AddState("B", 1.0f, true);
        layer.AddTransition("A", "B").AddCondition(c.mode, "p", c.threshold);
        Animator* animator = Spawn(Validated(controller));
        if (c.type == Type::Float) animator->SetFloat("p", c.value);
        if (c.type == Type::Int) animator->SetInteger("p", static_cast<int>(c.value));
        if (c.type == Type::Bool) animator->SetBool("p", c.value != 0.0f);
        Frames(1);
        EXPECT_EQ(animator->GetCurrentStateName(0), c.taken ? "B" : "A") << "case " << i;
    }
}

// Unlike a trigger, a bool is not cleared by the transition that uses it: Walk goes on until the
// test sets it to false.
TEST_F(AnimatorTest, BoolTransitionsGoBothWays) {
    Animator* animator = Spawn();
    animator->SetBool("Walk", true);
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Walk");
    Frames(5);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Walk");
    animator->SetBool("Walk", false);
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
}

// The lift passes its exit time once. On a loop the exit time comes round in each cycle, here at
// 0.5, 1.5 and so on, and the condition counts only at those moments.
TEST_F(AnimatorTest, ExitTimeEndsAOneShotAndComesOncePerCycleOnALoop) {
    Animator* animator = Spawn();
    animator->SetTrigger("Lifting");
    Frames(1);
    Frames(28);  // 0.467 s of a 0.5 s lift
    EXPECT_EQ(animator->GetCurrentStateName(0), "Lift");
    Frames(3);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");

    // A loop that may leave at 0.5 of a cycle, only while "Walk": set after that point, it waits a cycle.
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Walk", Type::Bool);
    AnimatorControllerLayer& layer = controller->AddLayer("Base Layer");
    layer.AddState("Loop", 1.0f, true);
    layer.AddState("Out", 1.0f, true);
    AnimatorStateTransition& out = layer.AddTransition("Loop", "Out").AddCondition(Mode::If, "Walk");
    out.hasExitTime = true;
    out.exitTime = 0.5f;
    Animator* looping = Spawn(Validated(controller));
    Frames(36);  // 0.6 cycles
    looping->SetBool("Walk", true);
    Frames(50);  // 1.43 cycles
    EXPECT_EQ(looping->GetCurrentStateName(0), "Loop");
    Frames(6);  // 1.53
    EXPECT_EQ(looping->GetCurrentStateName(0), "Out");
}

// normalizedTime counts finished cycles as whole numbers and adds the progress of the current one,
// so 90 frames of a 1 s loop read 1.5 rather than 0.5.
TEST_F(AnimatorTest, NormalisedTimeGrowsPastOneAndFollowsTheSpeeds) {
    Animator* animator = Spawn();
    Frames(90);
    AnimatorStateInfo idle = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_NEAR(idle.normalizedTime, 1.5f, 1e-4f);
    EXPECT_TRUE(idle.IsName("Idle"));
    EXPECT_TRUE(idle.IsName("Base Layer.Idle"));
    EXPECT_FALSE(idle.IsName("Lift"));
    EXPECT_TRUE(idle.loop);
    EXPECT_FLOAT_EQ(idle.length, 1.0f);
    EXPECT_EQ(idle.shortNameHash, Animator::StringToHash("Idle"));

    animator->speed = 0.5f;
    animator->SetFloat("SpeedLifting", 2.0f);
    // Play puts the state at time 0 at once, so all 12 frames below advance it and none is spent
    // on entry.
    animator->Play("Lift", 0, 0.0f);
    Frames(12);  // 0.2 s x 0.5 x 2 = 0.2 s of a 0.5 s lift
    AnimatorStateInfo lift = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_NEAR(lift.normalizedTime, 0.4f, 1e-4f);
    // This is the parameter's value alone; the animator's own speed of 0.5 is not mixed in.
    EXPECT_FLOAT_EQ(lift.speedMultiplier, 2.0f);

    // A one-shot's time goes on past 1 while it stays (here a pump stroke with nothing to leave by).
    auto controller = Figure();
    // With its exit transition removed the stroke can run past its end: 30 frames are 0.5 s, twice
    // its 0.25 s length.
    controller->layers[1].states[1].transitions.clear();
    Animator* pumper = Spawn(Validated(controller));
    pumper->Play("PumpDown", 1, 0.0f);
    Frames(30);
    EXPECT_NEAR(pumper->GetCurrentAnimatorStateInfo(1).normalizedTime, 2.0f, 1e-3f);
}

TEST_F(AnimatorTest, EventsFireOncePerCrossingAndOncePerLoop) {
    auto controller = Figure();
    controller->layers[0].states[0].events.push_back({0.25f, "ScaleLifting"});  // on the Idle loop
    Animator* animator = Spawn(Validated(controller));
    // The checks stand on both sides of the event at 0.25: 14 frames reach 0.233 and 16 reach
    // 0.267.
    Frames(14);
    EXPECT_EQ(receiver->Count("ScaleLifting"), 0);
    Frames(2);
    EXPECT_EQ(receiver->Count("ScaleLifting"), 1);
    Frames(30);
    EXPECT_EQ(receiver->Count("ScaleLifting"), 1);
    Frames(120);  // 2.77 cycles: passed 0.25, 1.25, 2.25
    EXPECT_EQ(receiver->Count("ScaleLifting"), 3);

    // One long step over several cycles fires each of them.
    animator->Evaluate(3.0f);
    EXPECT_EQ(receiver->Count("ScaleLifting"), 6);

    // The one-shot lift fires its event once, however long it is held.
    receiver->calls.clear();
    controller = Figure();
    controller->layers[0].states[1].transitions.clear();
    // Spawn moves receiver to this object's component, so the count below starts from 0 and
    // belongs to the lift alone.
    Animator* holder = Spawn(Validated(controller));
    holder->SetTrigger("Lifting");
    // 119 frames of a 30-frame lift reach about 3.97, yet 1.5, 2.5 and 3.5 fire nothing, because
    // only a loop repeats its events.
    Frames(120);
    EXPECT_EQ(receiver->Count("ScaleLifting"), 1);
}

TEST_F(AnimatorTest, EventAtTheStartFiresOnEntry) {
    auto controller = Figure();
    // A time of 0 is never crossed from below, so the first step that advances the state has to
    // include its starting point. The entering frame itself fires nothing.
    controller->layers[0].states[1].events = {{0.0f, "ScaleLifting"}};
    Animator* animator = Spawn(Validated(controller));
    animator->SetTrigger("Lifting");
    Frames(1);
    EXPECT_EQ(receiver->Count("ScaleLifting"), 0);
    Frames(1);
    EXPECT_EQ(receiver->Count("ScaleLifting"), 1);
    Frames(10);
    EXPECT_EQ(receiver->Count("ScaleLifting"), 1);
}

TEST_F(AnimatorTest, EventsWithoutAReceiverOrThatThrowAreLogged) {
    Animator* animator = Spawn();
    // The exception must be caught for each receiver by itself: it ends up in the log as an error,
    // the second receiver is still called and the frames go on.
    receiver->action = [](std::string_view) { throw std::runtime_error("lift failed"); };
    Receiver* second = animator->gameObject()->AddComponent<Receiver>();
    animator->gameObject()->AddComponent<Deaf>();
    animator->SetTrigger("Lifting");
    Frames(20);
    EXPECT_TRUE(Logged(LogType::Error, "lift failed in the animation event 'ScaleLifting'"));
    EXPECT_EQ(second->Count("ScaleLifting"), 1);  // the next receiver still gets it
    EXPECT_FALSE(Logged(LogType::Error, "has no receiver"));

    Animator* lonely = GameObject::Create("Lonely")->AddComponent<Animator>(Validated(Figure()));
    lonely->gameObject()->AddComponent<Deaf>();
    lonely->SetTrigger("Lifting");
    Frames(20);
    EXPECT_TRUE(Logged(LogType::Error,
                       "'Lonely' AnimationEvent 'ScaleLifting' on animation 'Lift' has no receiver! Are you missing a component?"));
    EXPECT_EQ(second->Count("ScaleLifting"), 1);  // not another object's
}

TEST_F(AnimatorTest, SpeedZeroOrTimeScaleZeroFreezesTimeAndEvents) {
    Animator* animator = Spawn();
    animator->SetTrigger("Lifting");
    // Nine frames into the lift, at 0.3, the event at 0.5 is still ahead, so time that leaked
    // through the 60 frozen frames would fire it.
    Frames(10);
    animator->speed = 0.0f;
    float frozen = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    Frames(60);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, frozen);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Lift");
    EXPECT_EQ(receiver->Count("ScaleLifting"), 0);

    animator->speed = 1.0f;
    Time::SetTimeScale(0.0f);
    Frames(60);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, frozen);
    Time::SetTimeScale(1.0f);
    Frames(30);
    EXPECT_EQ(receiver->Count("ScaleLifting"), 1);
}

TEST_F(AnimatorTest, LayerWeightsAreKeptAndAZeroWeightLayerFiresNoEvents) {
    Animator* animator = Spawn();
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_EQ(animator->GetLayerIndex("Pump"), 1);
    EXPECT_EQ(animator->GetLayerName(1), "Pump");
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);

    animator->SetTrigger("PumpDown");
    // Long enough for the 15-frame stroke to end and return to PumpIdle; otherwise the second
    // trigger below would be refused as a transition to itself.
    Frames(20);
    EXPECT_EQ(receiver->Count("ScalePump"), 0);  // the stroke played on a layer with no weight

    // Weights stop at 1, so 3 is stored as 1.
    animator->SetLayerWeight(1, 3.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
    animator->SetTrigger("PumpDown");
    Frames(20);
    EXPECT_EQ(receiver->Count("ScalePump"), 1);

    animator->SetLayerWeight(0, 0.0f);  // the first layer fires whatever its weight
    animator->SetTrigger("Lifting");
    Frames(20);
    EXPECT_EQ(receiver->Count("ScaleLifting"), 1);

    // A bad index is not fatal: the weight reads 0 with a warning, and the state info comes back
    // with hash 0.
    EXPECT_EQ(animator->GetLayerWeight(5), 0.0f);
    EXPECT_TRUE(Logged(LogType::Warning, "Invalid Layer Index '5'"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(-1).shortNameHash, 0);
}

TEST_F(AnimatorTest, CrossfadeKeepsTheSourceCurrentUntilItEnds) {
    auto controller = Figure();
    controller->layers[0].states[0].transitions[1].duration = 0.25f;  // Idle -> Walk
    Animator* animator = Spawn(Validated(controller));
    animator->SetBool("Walk", true);
    Frames(1);
    EXPECT_TRUE(animator->IsInTransition(0));
    // 10 frames are 0.167 s of a 0.25 s fade: Idle is still the current state while Walk already
    // runs as the next one.
    Frames(10);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_NEAR(animator->GetNextAnimatorStateInfo(0).normalizedTime, 10.0f / 60.0f, 1e-4f);
    // 16 frames are 0.267 s and pass the end of the fade. Walk becomes current and keeps the time
    // it gathered during the fade instead of starting from 0.
    Frames(6);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetCurrentStateName(0), "Walk");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 16.0f / 60.0f, 1e-4f);
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).shortNameHash, 0);
}

TEST_F(AnimatorTest, PlayJumpsToAStateOnItsLayer) {
    Animator* animator = Spawn();
    Frames(30);
    animator->Play("Idle");  // already playing: goes on where it is
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    animator->Play("Idle", 0, 0.0f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    // Layer -1 searches the layers for the name. The jump takes effect without a frame, even on a
    // layer of weight 0.
    animator->Play("PumpDown", -1, 0.5f);  // found on the pump layer
    EXPECT_EQ(animator->GetCurrentStateName(1), "PumpDown");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.5f);

    animator->Play("Fly", 0);
    EXPECT_TRUE(Logged(LogType::Warning, "Animator.GotoState: State could not be found"));
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
}

TEST_F(AnimatorTest, ReenablingStartsOverUnlessTheStateIsKept) {
    Animator* animator = Spawn();
    animator->SetBool("Walk", true);
    animator->SetLayerWeight(1, 1.0f);
    Frames(10);
    animator->gameObject()->SetActive(false);
    Frames(10);  // not evaluated while hidden
    // Coming back resets states, parameters and layer weights to the controller's defaults, before
    // another frame runs.
    animator->gameObject()->SetActive(true);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
    EXPECT_FALSE(animator->GetBool("Walk"));
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);

    // This round disables the component instead of the object. Of its 10 frames one enters Walk
    // and 9 play it, hence 9/60 at the end.
    animator->keepAnimatorStateOnDisable = true;
    animator->SetBool("Walk", true);
    Frames(10);
    animator->SetEnabled(false);
    Frames(10);
    animator->SetEnabled(true);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Walk");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 9.0f / 60.0f, 1e-4f);
}

TEST_F(AnimatorTest, AnEventHandlerMayHideOrDestroyItsAnimator) {
    auto controller = Figure();
    // A frame moves the lift by 1/30, so the step from 0.500 to 0.533 crosses both points, and the
    // first handler runs while the second event is still due.
    controller->layers[0].states[1].events = {{0.52f, "ScaleLifting"}, {0.53f, "ScalePump"}};  // in one frame
    Animator* animator = Spawn(Validated(controller));
    GameObject* object = animator->gameObject();
    receiver->action = [object](std::string_view) { object->SetActive(false); };
    animator->SetTrigger("Lifting");
    Frames(40);
    EXPECT_EQ(receiver->Count("ScaleLifting"), 1);
    EXPECT_EQ(receiver->Count("ScalePump"), 0);  // the hidden animator stopped at once
    object->SetActive(true);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");

    // This runs inside the animator's own update. Afterwards animator and object point to
    // something destroyed, so the test uses neither once the event has fired.
    receiver->action = [object](std::string_view) { Object::DestroyImmediate(object); };
    animator->SetTrigger("Lifting");
    // Must come after action is set, which is meant for the first receiver: Spawn moves receiver
    // to the new object, so the check below does not reach through the destroyed one.
    Spawn();  // another animator ticks after it
    Frames(40);
    // Both objects were named 'Figure'; the lookup must yield the new one and not the destroyed
    // one.
    EXPECT_EQ(GameObject::Find("Figure"), receiver->gameObject());
}

TEST(AnimatorControllerJsonTest, LoadsAnAuthoredController) {
    // Lift stands before Idle, so the default state must be found by name and not just taken as
    // the first. The events are out of order, 0.9 before 0.1. The Lifting condition gives no mode,
    // which is accepted for a trigger.
    const char* text = R"({
        "name": "Lifter",
        "parameters": [{"name": "SpeedLifting", "type": "float", "default": 2},
                       {"name": "LoseType", "type": "int", "default": 1},
                       {"name": "Run", "type": "bool", "default": true},
                       {"name": "Lifting", "type": "trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle",
                    "states": [{"name": "Lift", "length": 0.5, "speedParameter": "SpeedLifting",
                                "events": [{"time": 0.9, "function": "B"}, {"time": 0.1, "function": "A"}],
                                "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 0.9, "duration": 0.1}]},
                               {"name": "Idle", "length": 1, "loop": true, "speed": 1.5}],
                    "anyStateTransitions": [{"to": "Lift", "canTransitionToSelf": true,
                                             "conditions": [{"parameter": "Lifting"},
                                                            {"parameter": "LoseType", "mode": "NotEqual", "threshold": 3}]}]},
                   {"name": "Pump", "weight": 0.5, "states": [{"name": "Rest", "length": 1}]}]})";
    std::string error;
    auto controller = AnimatorControllerFromJsonText(text, error);
    ASSERT_TRUE(controller) << error;
    EXPECT_TRUE(controller->valid());
    EXPECT_EQ(controller->name, "Lifter");
    EXPECT_FLOAT_EQ(controller->parameters[0].defaultFloat, 2.0f);
    EXPECT_EQ(controller->parameters[1].defaultInt, 1);
    EXPECT_TRUE(controller->parameters[2].defaultBool);
    const AnimatorControllerLayer& base = controller->layers[0];
    // The loader has turned names into indexes: 'Idle' is state 1, 'SpeedLifting' is parameter 0
    // and 'LoseType' is parameter 1.
    EXPECT_EQ(base.defaultStateIndex, 1);
    EXPECT_EQ(base.states[0].speedParameterIndex, 0);
    EXPECT_EQ(base.states[0].events[0].functionName, "A");  // sorted by time
    EXPECT_FLOAT_EQ(base.states[0].transitions[0].duration, 0.1f);
    EXPECT_TRUE(base.states[1].loop);
    EXPECT_FLOAT_EQ(base.states[1].speed, 1.5f);
    const AnimatorStateTransition& any = base.anyStateTransitions[0];
    EXPECT_TRUE(any.canTransitionToSelf);
    EXPECT_EQ(any.conditions[1].mode, AnimatorConditionMode::NotEqual);
    EXPECT_EQ(any.conditions[1].parameterIndex, 1);
    // This layer names no default state, so its first one is used.
    EXPECT_EQ(controller->layers[1].defaultStateIndex, 0);
    EXPECT_FLOAT_EQ(controller->layers[1].defaultWeight, 0.5f);
}

struct BadCase {
    const char* json;
    const char* error;  // a part of the message
};

// Mistakes of form are reported with a path such as layers[0].states[0], mistakes of meaning with
// the name of the layer, state, transition or parameter. Either way the result is null.
TEST(AnimatorControllerJsonTest, BadInputNamesWhatIsWrongAndWhere) {
    // Wraps the given members in a single layer named L, so a row spells out only the part it
    // tests.
    auto layer = [](const std::string& inside) { return R"({"layers": [{"name": "L", )" + inside + "}]}"; };
    const std::string rest = R"("states": [{"name": "A", "length": 1}, {"name": "B", "length": 1}])";
    // Some rows hold two mistakes and so fix which is reported: the mode 'Above' comes before the
    // missing parameter X, because form is checked before meaning.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{", "not valid JSON"},
        {"[]", "controller: must be an object"},
        {R"({"layers": []})", "no layers"},
        {R"({"layer": []})", "controller: unknown member \"layer\""},
        {R"({"parameters": [{"name": "p", "type": "double"}], "layers": []})",
         "parameters[0]: \"type\" must be float, int, bool or trigger, not \"double\""},
        {R"({"parameters": [{"name": "p", "type": "int", "default": 1.5}]})", "parameters[0]: \"default\" must be a whole number"},
        {R"({"parameters": [{"name": "p", "type": "bool"}, {"name": "p", "type": "int"}], "layers": [{"name": "L", "states": [{"name": "A", "length": 1}]}]})",
         "parameter 'p': name (or its hash) used twice"},
        {R"({"parameters": [{"type": "bool"}]})", "parameters[0]: \"name\" is missing"},
        {layer(R"("states": [])"), "layer 'L': no states"},
        {layer(R"("states": [{"name": "A"}])"), "layers[0].states[0]: \"length\" is missing"},
        {layer(R"("states": [{"name": "A", "length": 0}])"), "layer 'L': state 'A': length must be above 0 seconds"},
        {layer(R"("states": [{"name": "A", "length": "1"}])"), "layers[0].states[0]: \"length\" must be a number"},
        {layer(R"("states": [{"name": "A", "length": 1, "lopp": true}])"), "layers[0].states[0]: unknown member \"lopp\""},
        {layer(R"("states": [{"name": "A", "length": 1}, {"name": "A", "length": 2}])"), "state 'A': name (or its hash) used twice"},
        {layer(R"("defaultState": "C", )" + rest), "layer 'L': default state 'C': no such state"},
        {layer(R"("weight": 2, )" + rest), "layer 'L': weight must be within 0 and 1"},
        {layer(R"("states": [{"name": "A", "length": 1, "events": [{"time": 1.5, "function": "F"}]}])"),
         "state 'A': event 'F' time must be within 0 and 1"},
        {layer(R"("states": [{"name": "A", "length": 1, "events": [{"time": 0.5}]}])"),
         "layers[0].states[0].events[0]: \"function\" is missing"},
        {layer(R"("states": [{"name": "A", "length": 1, "speedParameter": "S"}])"),
         "state 'A': speed parameter 'S' is not a float parameter"},
        {layer(R"("states": [{"name": "A", "length": 1, "transitions": [{"to": "C", "hasExitTime": true}]}])"),
         "layer 'L': transition from 'A' to 'C': no such state"},
        {layer(R"("anyStateTransitions": [{"to": "B"}], )" + rest), "transition from 'any state' to 'B': needs a condition or an exit time"},
        {layer(R"("anyStateTransitions": [{"to": "B", "conditions": [{"parameter": "X"}]}], )" + rest),
         "transition from 'any state' to 'B': no parameter 'X'"},
        {layer(R"("anyStateTransitions": [{"to": "B", "conditions": [{"parameter": "X", "mode": "Above"}]}], )" + rest),
         "layers[0].anyStateTransitions[0].conditions[0]: \"mode\" must be If, IfNot"},
        {R"({"parameters": [{"name": "t", "type": "trigger"}], "layers": [{"name": "L", "anyStateTransitions": [{"to": "B", "conditions": [{"parameter": "t", "mode": "Greater"}]}], )" +
             rest + "}]}",
         "condition does not fit trigger parameter 't'"},
        {R"({"parameters": [{"name": "i", "type": "int"}], "layers": [{"name": "L", "anyStateTransitions": [{"to": "B", "conditions": [{"parameter": "i", "mode": "Equals", "threshold": 0.5}]}], )" +
             rest + "}]}",
         "threshold of int parameter 'i' must be whole"},
        {layer(R"("states": [{"name": "A", "length": 1, "transitions": [{"to": "B", "hasExitTime": true, "duration": -1}]}, {"name": "B", "length": 1}])"),
         "transition from 'A' to 'B': duration must be 0 or more"},
    };
    for (const auto& [json, expected] : cases) {
        std::string error;
        EXPECT_EQ(AnimatorControllerFromJsonText(json, error), nullptr) << json;
        EXPECT_NE(error.find(expected), std::string::npos) << json << "\n  gave: " << error;
    }
}

TEST_F(AnimatorTest, AControllerThatFailedValidationIsRefused) {
    auto controller = Figure();
    controller->layers[0].states[0].length = -1.0f;
    EXPECT_NE(controller->Validate(), "");
    // Spawn gets the controller directly, because Validated expects an empty error and would fail
    // the test.
    Animator* animator = Spawn(controller);
    EXPECT_EQ(animator->runtimeAnimatorController(), nullptr);
    EXPECT_TRUE(Logged(LogType::Error, "Animator controller 'Figure' did not pass validation"));
    // A source state that does not exist is caught while the controller is built, by an exception,
    // without waiting for Validate.
    EXPECT_THROW(controller->layers[0].AddTransition("Nowhere", "Idle"), std::invalid_argument);
}

}  // namespace engine::animator_test
