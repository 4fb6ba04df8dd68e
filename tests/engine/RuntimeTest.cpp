// The life cycle and frame loop of the engine runtime, and its clock.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>

#include "EngineFixture.h"
#include "engine/core/MainThread.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace {

using namespace enginetest;
using engine::GameObject;
using engine::Object;
using engine::Ref;
using engine::Routine;
using engine::Time;

// One wait object is awaited again on each turn, so it must be reusable. The loop has no end and
// leaves a mark on each frame it resumes in.
template <class Awaitable>
Routine MarkAfter(Awaitable wait, Trace* trace, std::string mark) {
    for (;;) {
        co_await wait;
        trace->Add(mark);
    }
}

class LifeCycleTest : public EngineTest {
protected:
    // Fixed steps are out of the way unless a test asks for them.
    LifeCycleTest() { Time::SetFixedDeltaTime(10.0f); }
};

// On an active object AddComponent runs Awake and OnEnable before it returns, so the first
// component is enabled before the second exists. Start waits for the first frame and does not
// repeat in the second.
TEST_F(LifeCycleTest, ActiveObjectAwakesAndEnablesEachComponentInTurn) {
    GameObject* object = GameObject::Create("object");
    object->AddComponent<Recorder>("first", trace);
    object->AddComponent<Recorder>("second", trace);
    EXPECT_EQ(trace.Take(), (Calls{"first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable"}));
    Frames(2);
    EXPECT_EQ(trace.Take(), (Calls{"first.Start", "second.Start"}));
}

TEST_F(LifeCycleTest, BuildScopeDefersAwakeToItsEndInCreationOrder) {
    Recorder* a = nullptr;
    {
        engine::Runtime::BuildScope outer;
        GameObject* first = GameObject::Create("first");
        GameObject* second = GameObject::Create("second", first->transform());
        // This component is added before the one on "first", yet wakes after it, because the order
        // follows the creation of the objects.
        second->AddComponent<Recorder>("second", trace);
        {
            // The end of a nested scope wakes nothing; only the end of the outermost one does.
            // That is why the value set below is still in time for Awake.
            engine::Runtime::BuildScope inner;
            a = first->AddComponent<Recorder>("first", trace);
        }
        a->value = 5;  // fields set after adding are seen by Awake
        GameObject* hidden = GameObject::Create("hidden");
        hidden->SetActive(false);
        hidden->AddComponent<Recorder>("hidden", trace);
        EXPECT_TRUE(trace.calls.empty());
    }
    EXPECT_EQ(trace.Take(), (Calls{"first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable"}));
    EXPECT_EQ(a->valueSeenInAwake, 5);
    // Find passes over inactive objects, so the null result says nothing about whether the object
    // exists.
    EXPECT_EQ(GameObject::Find("hidden"), nullptr);
}

TEST_F(LifeCycleTest, ComponentOnInactiveObjectAwakesWhenFirstActivated) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    // The child itself is switched on, but the inactive parent keeps it from waking, and its Awake
    // waits for the parent's activation.
    Recorder* child = Spawn("child", false, parent->transform());
    Frames(1);
    EXPECT_TRUE(trace.Take().empty());
    EXPECT_FALSE(child->isActiveAndEnabled());

    parent->SetActive(true);
    EXPECT_EQ(trace.Take(), (Calls{"child.Awake", "child.OnEnable"}));
    Frames(1);
    // Switching off and on again repeats OnDisable and OnEnable only. Awake and Start have had
    // their one run.
    parent->SetActive(false);
    parent->SetActive(true);
    Frames(1);
    EXPECT_EQ(trace.Take(), (Calls{"child.Start", "child.OnDisable", "child.OnEnable"}));
}

TEST_F(LifeCycleTest, StartRunsOnceBeforeTheFirstUpdate) {
    // Passing true makes the recorder trace its frame hooks as well. Without it only calls such as
    // Awake, OnEnable and Start show up.
    Recorder* recorder = Spawn("r", true);
    trace.Take();
    Frames(2);
    EXPECT_EQ(trace.Take(), (Calls{"r.Start", "r.Update", "r.LateUpdate", "r.Update", "r.LateUpdate"}));

    // A frame passes while it is disabled and leaves no Update behind. Enabling it again goes
    // straight to Update, with no second Start.
    recorder->SetEnabled(false);
    Frames(1);
    recorder->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(trace.Take(), (Calls{"r.OnDisable", "r.OnEnable", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifeCycleTest, ComponentDisabledBeforeItsFirstFrameStartsWhenEnabled) {
    Recorder* recorder = Spawn("r", true);
    recorder->SetEnabled(false);
    // Start is not lost while the component is off. It stays due over these two frames and comes
    // in the first frame after enabling.
    Frames(2);
    recorder->SetEnabled(true);
    trace.Take();
    Frames(1);
    EXPECT_EQ(trace.Take(), (Calls{"r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifeCycleTest, ObjectCreatedDuringUpdateStartsAndUpdatesOnALaterFrame) {
    Recorder* spawner = Spawn("spawner", true);
    // The lambda is mutable because it flips its own captured flag, which limits it to one spawn
    // over both frames.
    spawner->actions["Update"] = [this, spawned = false]() mutable {
        if (!std::exchange(spawned, true)) Spawn("late", true);
    };
    Frames(1);
    // The new object wakes inside the Update that made it but gets no LateUpdate in that frame. In
    // the next one its Start comes before the first Update of the pass.
    EXPECT_EQ(trace.Take(), (Calls{"spawner.Awake", "spawner.OnEnable", "spawner.Start", "spawner.Update", "late.Awake",
                                   "late.OnEnable", "spawner.LateUpdate"}));
    Frames(1);
    EXPECT_EQ(trace.Take(), (Calls{"late.Start", "spawner.Update", "late.Update", "spawner.LateUpdate", "late.LateUpdate"}));
}

TEST_F(LifeCycleTest, FrameRunsItsPassesInOrder) {
    // Brings back short fixed steps, which the constructor had pushed out of reach, so that
    // FixedUpdate has a place in the order.
    Time::SetFixedDeltaTime(0.02f);
    Recorder* recorder = Spawn("r", true);
    GameObject* victim = GameObject::Create("victim");
    victim->AddComponent<Recorder>("victim", trace);
    Ref<GameObject> victimRef = victim;
    recorder->StartCoroutine(MarkAfter(engine::NextFrame(), &trace, "routine"));
    recorder->StartCoroutine(MarkAfter(engine::EndOfFrame(), &trace, "endOfFrame"));
    recorder->actions["Update"] = [&] { Object::Destroy(victimRef.get()); };
    recorder->actions["LateUpdate"] = [&] { trace.Add(victimRef ? "victim answers" : "victim gone"); };
    // Work is posted from another thread, and the join makes sure it is queued before the step
    // begins. It runs inside the step, ahead of the Start calls.
    std::thread([&] { engine::MainThread::Post([&] { trace.Add("posted"); }); }).join();
    trace.Take();

    // 0.05 seconds hold two steps of 0.02 and leave 0.01 over, hence exactly two FixedUpdate
    // calls. The object destroyed in Update still answers in LateUpdate and goes after the
    // end-of-frame routines.
    runtime.Step(0.05);  // two and a half fixed steps
    EXPECT_EQ(trace.Take(), (Calls{"posted", "r.Start", "victim.Start", "r.FixedUpdate", "r.FixedUpdate", "r.Update", "routine",
                                   "r.LateUpdate", "victim answers", "endOfFrame", "victim.OnDisable", "victim.OnDestroy"}));
    EXPECT_EQ(victimRef, nullptr);
}

TEST_F(LifeCycleTest, DestroyTakesEffectAtTheEndOfTheFrameOrAtOnce) {
    enum class State { Active, NeverActive, Deactivated };
    struct Case {
        State state;
        bool immediate;
        Calls expected;
    };
    const Case cases[] = {
        {State::Active, false, {"r.OnDisable", "r.OnDestroy"}},
        {State::Active, true, {"r.OnDisable", "r.OnDestroy"}},
        {State::NeverActive, false, {}},  // never awoken: no OnDestroy
        {State::NeverActive, true, {}},
        {State::Deactivated, false, {"r.OnDestroy"}},
        {State::Deactivated, true, {"r.OnDestroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << int(c.state) << (c.immediate ? " immediate" : " deferred"));
        GameObject* object = GameObject::Create("r");
        // Switched off before the component is added, so it never wakes. The other switch-off
        // further down comes after Awake, and its OnDisable is cleared from the trace, leaving
        // OnDestroy alone to be expected.
        if (c.state == State::NeverActive) object->SetActive(false);
        Recorder* recorder = object->AddComponent<Recorder>("r", trace);
        GameObject* child = GameObject::Create("child", object->transform());
        if (c.state == State::Deactivated) object->SetActive(false);
        Ref<GameObject> ref = object, childRef = child;
        Ref<Recorder> recorderRef = recorder;
        Frames(1);
        trace.Take();

        if (c.immediate) {
            Object::DestroyImmediate(object);
        } else {
            Object::Destroy(object);
            // Until the frame ends the object is only marked: references to it and to its child
            // still work.
            EXPECT_NE(ref, nullptr);
            EXPECT_TRUE(ref->IsDestroyPending());
            EXPECT_EQ(ref->name, "r");  // still answers until the end of the frame
            EXPECT_NE(childRef, nullptr);
            Frames(1);
        }
        EXPECT_EQ(trace.Take(), c.expected);
        // References to the object, its child and its component all turn null together, and using
        // a null one throws instead of reading freed memory.
        EXPECT_EQ(ref, nullptr);
        EXPECT_EQ(childRef, nullptr);
        EXPECT_EQ(recorderRef, nullptr);
        EXPECT_THROW((void)ref->name, engine::NullReferenceException);
    }
}

TEST_F(LifeCycleTest, DestroyingOneComponentLeavesTheObject) {
    Recorder* doomed = Spawn("doomed", true);
    GameObject* object = doomed->gameObject();
    Recorder* kept = object->AddComponent<Recorder>("kept", trace, true);
    Frames(1);
    Object::Destroy(doomed);
    trace.Take();
    Frames(1);
    // A component waiting to be destroyed gets no more updates, though its OnDisable and OnDestroy
    // come only after the passes of that frame. The other component on the object is untouched.
    EXPECT_EQ(trace.Take(), (Calls{"kept.Update", "kept.LateUpdate", "doomed.OnDisable", "doomed.OnDestroy"}));
    EXPECT_EQ(object->GetComponent<Recorder>(), kept);
    EXPECT_EQ(object->GetComponents<Recorder>().size(), 1u);

    Object::Destroy(object->transform());  // a transform is never removed on its own
    Frames(1);
    EXPECT_TRUE(Logged(engine::LogType::Error, "Can't destroy Transform"));
    EXPECT_EQ(object->GetComponent<engine::Transform>(), object->transform());
}

TEST_F(LifeCycleTest, DelayedDestroyWaitsForScaledTime) {
    Ref<GameObject> ref = GameObject::Create("timed");
    // Half a second is 30 frames, so the object is there after 29 and gone when the thirtieth
    // ends.
    Object::Destroy(ref.get(), 0.5f);
    Frames(29);
    EXPECT_NE(ref, nullptr);
    Frames(1);
    EXPECT_EQ(ref, nullptr);
}

TEST_F(LifeCycleTest, ExceptionInAHookIsLoggedAndTheOthersStillRun) {
    Time::SetFixedDeltaTime(0.02f);
    for (const char* hook : {"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"}) {
        SCOPED_TRACE(hook);
        // The same message is thrown for each hook, so the log is emptied first. Otherwise an
        // entry from an earlier round would satisfy the check.
        engine::Debug::Clear();
        GameObject* object = nullptr;
        {
            engine::Runtime::BuildScope scope;  // so that the failing action is in place before Awake
            object = GameObject::Create(hook);
            object->AddComponent<Recorder>("a", trace, true);
            // The failing component sits between one on the same object and one on a later object.
            // If the exception ended the pass, the call on "c" would be missing.
            object->AddComponent<Recorder>("b", trace, true)->actions[hook] = [] { throw std::runtime_error("boom"); };
            GameObject::Create("other")->AddComponent<Recorder>("c", trace, true);
        }
        // Long enough for two fixed steps, so the round for FixedUpdate reaches its hook too.
        runtime.Step(0.05);
        Calls calls = trace.Take();
        for (const char* who : {"a.", "c."})
            EXPECT_NE(std::find(calls.begin(), calls.end(), who + std::string(hook)), calls.end()) << who;
        EXPECT_TRUE(Logged(engine::LogType::Error, "boom"));
        Object::DestroyImmediate(object);
        Object::DestroyImmediate(GameObject::Find("other"));
    }
}

TEST_F(LifeCycleTest, ExceptionFromPostedWorkOrALoadCompletionIsLogged) {
    int runs = 0;
    engine::MainThread::Post([] { throw std::runtime_error("posted failed"); });
    // Queued behind the failing work. Reaching 1 shows that the failure did not stop the queue,
    // and staying at 1 over two frames shows that the queue was emptied.
    engine::MainThread::Post([&] { ++runs; });
    engine::SceneManager::RegisterScene(210, "Completion", [](engine::Scene&) {});
    // The callback is attached before a frame has run, so it is in place when the load completes.
    engine::SceneManager::LoadSceneAsync(210, engine::LoadSceneMode::Additive)->OnCompleted([](engine::AsyncOperation&) {
        throw std::runtime_error("completion failed");
    });
    Spawn("r", true);
    trace.Take();
    Frames(2);
    EXPECT_TRUE(Logged(engine::LogType::Error, "posted failed"));
    EXPECT_TRUE(Logged(engine::LogType::Error, "completion failed"));
    EXPECT_EQ(runs, 1);  // once, not again on a later frame
    EXPECT_EQ(trace.Take(), (Calls{"r.Start", "r.Update", "r.LateUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifeCycleTest, ObjectDestroyedInAwakeGetsNoStartOrUpdate) {
    // the usual guard against a second copy of a kept manager
    {
        engine::Runtime::BuildScope scope;
        Spawn("first", true);
        // The scope holds Awake back until the action is set. Destroy only marks the object, so
        // OnEnable still follows Awake, but Start and Update are skipped and the object goes at
        // the end of the frame.
        Spawn("copy", true)->actions["Awake"] = [] { Object::Destroy(GameObject::Find("copy")); };
    }
    Frames(1);
    EXPECT_EQ(trace.Take(), (Calls{"first.Awake", "first.OnEnable", "copy.Awake", "copy.OnEnable", "first.Start",
                                   "first.Update", "first.LateUpdate", "copy.OnDisable", "copy.OnDestroy"}));
}

TEST_F(LifeCycleTest, ImmediateDestroyInsideAHookLeavesTheWalkSafe) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    Recorder* first = Spawn("first", false, parent->transform());
    Spawn("second", false, parent->transform());
    // Removes a sibling while SetActive is still walking the children. The walk has to skip it, so
    // "second" leaves no call at all, not even OnDestroy, as it never woke.
    first->actions["OnEnable"] = [] { Object::DestroyImmediate(GameObject::Find("second")); };
    parent->SetActive(true);  // second is gone before its turn comes
    EXPECT_EQ(trace.Take(), (Calls{"first.Awake", "first.OnEnable"}));

    GameObject* third = Spawn("third", false, parent->transform())->gameObject();
    // The third object is enabled when it is destroyed here, so the destroy itself brings its
    // OnDisable. That call appears once, since the walk does not reach it again.
    first->actions["OnDisable"] = [third] { Object::DestroyImmediate(third); };
    trace.Take();
    parent->SetActive(false);
    EXPECT_EQ(trace.Take(), (Calls{"first.OnDisable", "third.OnDisable", "third.OnDestroy"}));
    // The action holds a plain pointer to an object that no longer exists, so it must not run
    // again.
    first->actions.clear();

    {
        engine::Runtime::BuildScope scope;
        GameObject* self = GameObject::Create("self");
        self->AddComponent<Recorder>("self", trace)->actions["Awake"] = [self] { Object::DestroyImmediate(self); };
        self->AddComponent<Recorder>("after", trace);
    }
    // Destroyed in its own Awake, the component was never enabled and so gets OnDestroy without
    // OnDisable. The one behind it never woke and is not called at all.
    EXPECT_EQ(trace.Take(), (Calls{"self.Awake", "self.OnDestroy"}));
}

// Frame hooks a class keeps private, or inherits from a base of its own, are still called.
class PrivateHooks : public engine::Component {
public:
    explicit PrivateHooks(Trace& trace) : trace(trace) {}

private:
    // The runtime calls the hook through the base class, so being private here does not hide it.
    void Update() override { trace.Add("private.Update"); }
    Trace& trace;
};

// Declares no hook of its own. Looking only at what the class itself overrides would miss the
// Update it inherits.
class InheritedHooks : public PrivateHooks {
public:
    using PrivateHooks::PrivateHooks;
};

TEST_F(LifeCycleTest, EveryClassWithItsOwnFrameHookIsCalled) {
    GameObject::Create("a")->AddComponent<PrivateHooks>(trace);
    GameObject::Create("b")->AddComponent<InheritedHooks>(trace);
    Frames(1);
    EXPECT_EQ(trace.Take(), (Calls{"private.Update", "private.Update"}));
}

// What one component's Update does to the others takes effect within the same pass.
TEST_F(LifeCycleTest, AnUpdateThatActivatesOrFreesALaterObjectIsSeenInTheSamePass) {
    Recorder* first = Spawn("first", true);
    Recorder* shown = Spawn("shown", true);
    Spawn("freed", true);
    Spawn("last", true);
    // Gets the Start calls over with, so that the object shown again later is ready for Update at
    // once.
    Frames(1);
    shown->gameObject()->SetActive(false);
    trace.Take();
    first->actions["Update"] = [shown] {
        shown->gameObject()->SetActive(true);
        Object::DestroyImmediate(GameObject::Find("freed"));
    };
    Frames(1);
    // The object switched on before its turn is updated in this very pass, and the freed one is
    // not. "last" still gets its call, so removing an entry ahead of it did not make the pass skip
    // one.
    EXPECT_EQ(trace.Take(), (Calls{"first.Update", "shown.OnEnable", "freed.OnDisable", "freed.OnDestroy", "shown.Update",
                                   "last.Update", "first.LateUpdate", "shown.LateUpdate", "last.LateUpdate"}));
}

TEST_F(LifeCycleTest, QuitAskedDuringAFrameHappensWhenItEnds) {
    // Asked in the middle of the Update pass, the quit lets "b" and both LateUpdate calls finish
    // first. Of the three frames requested, only this one runs.
    Spawn("a", true)->actions["Update"] = [this] { runtime.Quit(); };
    Spawn("b", true);
    trace.Take();
    Frames(3);
    EXPECT_TRUE(runtime.hasQuit());
    EXPECT_EQ(trace.Take(), (Calls{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.Quit",
                                   "b.Quit", "a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
}

TEST_F(LifeCycleTest, ApplicationPauseAndQuitReachComponents) {
    Spawn("a");
    Spawn("b");
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    // This component never woke, so it hears neither pause nor quit and gets no OnDestroy.
    hidden->AddComponent<Recorder>("hidden", trace);
    Frames(1);
    trace.Take();

    runtime.SetApplicationPause(true);
    runtime.SetApplicationPause(false);
    EXPECT_EQ(trace.Take(), (Calls{"a.Pause", "b.Pause", "a.Resume", "b.Resume"}));

    runtime.Quit();
    EXPECT_TRUE(runtime.hasQuit());
    // Between frames Quit acts at once. Both components hear of it before the first is disabled,
    // so a quit handler can still rely on the other one.
    EXPECT_EQ(trace.Take(), (Calls{"a.Quit", "b.Quit", "a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
    const auto frames = Time::frameCount();
    // After quitting, asking for more frames is allowed but does not advance the frame count.
    Frames(3);
    EXPECT_EQ(Time::frameCount(), frames);
}

// ---------------------------------------------------------------- time

class FixedCounter : public engine::Component {
public:
    int steps = 0;
    float deltaSeen = 0;
    void FixedUpdate() override {
        ++steps;
        // Inside a fixed step deltaTime reports the length of that step, not the frame's.
        deltaSeen = Time::deltaTime();
    }
};

using TimeTest = EngineTest;

TEST_F(TimeTest, FrameTimeIsCappedAtAThirdOfASecond) {
    // A stall of five seconds counts as a third of one, in scaled and unscaled time alike.
    runtime.Step(5.0);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::time(), 1.0f / 3.0f);
    // A negative step counts as zero time but still as a frame, which makes the count 2.
    runtime.Step(-1.0);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_EQ(Time::frameCount(), 2);
}

TEST_F(TimeTest, SixtyFramesOfASixtiethMakeOneSecond) {
    Frames(60);
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_NEAR(Time::timeAsDouble(), 1.0, 1e-9);
    EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-6f);
    // One second holds 50 steps of 0.02, so the fixed clock ends level with the frame clock. The
    // float clocks get a wider tolerance than the double one.
    EXPECT_NEAR(Time::fixedTime(), 1.0f, 1e-5f);
}

TEST_F(TimeTest, TimeScaleZeroStopsScaledTimeOnly) {
    Frames(6);
    Time::SetTimeScale(0.0f);
    // The first six frames gave 0.1 second to both clocks. These six add another 0.1 to the
    // unscaled clock alone.
    Frames(6);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_NEAR(Time::time(), 0.1f, 1e-6f);
    EXPECT_NEAR(Time::unscaledTime(), 0.2f, 1e-6f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0f / 60.0f, 1e-7f);
    // A negative scale is not taken over: the value still reads 0.
    Time::SetTimeScale(-3.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

struct FixedCase {
    float timeScale;
    int frames;
    double frameSeconds;
    int steps;
};

// Runs the frames of each case and compares the number of fixed steps with the scaled time that
// passed.
class FixedStepTest : public EngineTest, public testing::WithParamInterface<FixedCase> {};

TEST_P(FixedStepTest, FixedStepsFollowScaledTime) {
    const FixedCase& c = GetParam();
    auto* counter = GameObject::Create("counter")->AddComponent<FixedCounter>();
    Time::SetTimeScale(c.timeScale);
    runtime.RunFrames(c.frames, c.frameSeconds);
    EXPECT_EQ(counter->steps, c.steps);
    // Without a step deltaSeen keeps its initial 0, so there is nothing to compare.
    if (c.steps > 0) {
        EXPECT_FLOAT_EQ(counter->deltaSeen, 0.02f);
    }
}

// Sixty frames make 1 second and so 50 steps, at half scale 25; thirty frames at double scale give
// 50 again. Three frames make 0.05 seconds, which is two steps. The single frame of 5 seconds is
// cut to a third, which holds 16 whole steps, or 0.32 seconds.
INSTANTIATE_TEST_SUITE_P(Time, FixedStepTest,
                         testing::Values(FixedCase{1, 60, 1.0 / 60, 50}, FixedCase{1, 3, 1.0 / 60, 2},
                                         FixedCase{0, 60, 1.0 / 60, 0}, FixedCase{2, 30, 1.0 / 60, 50},
                                         FixedCase{0.5f, 60, 1.0 / 60, 25}, FixedCase{1, 1, 5.0, 16}));

}  // namespace
