// Routines: coroutines started on components and resumed by the frame loop.
#include <stdexcept>
#include <string>

#include "EngineFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace {

using namespace enginetest;
using engine::Coroutine;
using engine::Routine;
using engine::Time;

// Stamps the text with the current frame, so a trace shows when a step ran as well as its order.
// Steps that run before the first frame read "@0".
std::string At(const std::string& what) { return what + " @" + std::to_string(Time::frameCount()); }

// Lives as a local inside a routine, so its destructor runs when the routine returns, throws or is
// destroyed while waiting. Tests read the flag to learn that the routine's locals were released.
struct OnExit {
    bool* flag;
    ~OnExit() {
        if (flag) *flag = true;
    }
};

// Callers set the target to -1 first, so a value still at -1 means that the wait has not ended.
template <class Awaitable>
Routine AwaitThenMark(Awaitable wait, std::int64_t* resumedAt) {
    co_await wait;
    *resumedAt = Time::frameCount();
}

// Never returns by itself, so the flag turns true only once something else has ended the routine.
Routine Count(int* count, bool* exited = nullptr) {
    OnExit exit{exited};
    for (;;) {
        co_await engine::NextFrame();
        ++*count;
    }
}

Routine Steps(Trace* trace) {
    trace->Add("before");
    co_await engine::NextFrame();
    trace->Add("after");
}

Routine Instant(Trace* trace) {
    trace->Add(At("instant"));
    // The co_return is what makes this a coroutine. It never suspends, so a routine that awaits it
    // goes on within the same frame.
    co_return;
}

Routine Leaf(Trace* trace, bool* exited) {
    OnExit exit{exited};
    trace->Add(At("leaf begins"));
    co_await engine::Wait(0.05f);
    trace->Add(At("leaf ends"));
}

Routine Middle(Trace* trace, bool* leafExited) {
    co_await Leaf(trace, leafExited);
    co_await engine::NextFrame();
    trace->Add(At("middle ends"));
}

Routine Outer(Trace* trace, bool* leafExited) {
    co_await Instant(trace);
    trace->Add(At("outer after instant"));
    co_await Middle(trace, leafExited);
    trace->Add(At("outer ends"));
}

// With 0 frames it throws before its first wait, while StartCoroutine is still running. The
// message is taken by value because the throw may come long after the caller's string is gone.
Routine FailAfter(int frames, std::string message) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
    throw std::runtime_error(message);
}

Routine CatchChildFailure(Trace* trace) {
    try {
        co_await FailAfter(1, "child failed");
    } catch (const std::exception& error) {
        trace->Add(At(error.what()));
    }
    co_await engine::NextFrame();
    trace->Add(At("goes on"));
}

// Catches nothing, so the child's exception leaves this routine too and ends up in the log.
Routine PassChildFailureOn() { co_await FailAfter(1, "passed on"); }

// Takes the address of the handle, since StartCoroutine returns it only after the routine has run
// to its first wait. The handle is read after that wait.
Routine StopSelf(engine::Component* owner, const Coroutine* self, Trace* trace) {
    co_await engine::NextFrame();
    owner->StopCoroutine(*self);
    trace->Add("after stop");
    co_await engine::NextFrame();
    trace->Add("never");
}

Routine WatchUntilInactive(engine::Ref<engine::GameObject> watched, bool* exited) {
    OnExit exit{exited};
    // The lambda refers to a parameter, which lives as long as the suspended routine. Once the
    // watched object is destroyed, using the reference throws inside the condition.
    co_await engine::WaitUntil{[&watched] { return !watched->activeSelf(); }};
}

Routine UntilThenWhile(const bool* flag, int* resumed) {
    co_await engine::WaitUntil{[flag] { return *flag; }};
    ++*resumed;
    co_await engine::WaitWhile([flag] { return *flag; });
    ++*resumed;
}

Routine AwaitOperation(std::shared_ptr<engine::AsyncOperation> operation, int* resumed) {
    co_await engine::WaitForOperation{operation};
    ++*resumed;
}

Routine MixedWaits(Trace* trace) {
    co_await engine::NextFrame();
    trace->Add(At("next frame"));
    co_await engine::EndOfFrame();
    trace->Add(At("end of frame"));
    co_await engine::Wait(0);
    trace->Add(At("wait 0"));
}

class RoutineTest : public EngineTest {
protected:
    // The longest run here is 72 frames, or 1.2 seconds, so a fixed step of 10 seconds never comes
    // due.
    RoutineTest() { Time::SetFixedDeltaTime(10.0f); }
    Recorder* host = engine::GameObject::Create("host")->AddComponent<Recorder>("", trace);  // records nothing
};

TEST_F(RoutineTest, StartRunsToTheFirstWaitAtOnce) {
    host->StartCoroutine(Steps(&trace));
    EXPECT_EQ(trace.Take(), Calls{"before"});
    Frames(1);
    EXPECT_EQ(trace.Take(), Calls{"after"});
    Frames(1);
    EXPECT_TRUE(trace.Take().empty());
}

struct WaitCase {
    float seconds;
    int startFrame;  // 0: before the first frame, else in Update of that frame
    float timeScale;
    std::int64_t resumesAt;
};

class ScaledWaitTest : public RoutineTest, public testing::WithParamInterface<WaitCase> {};

TEST_P(ScaledWaitTest, ResumesOnTheFirstFrameWithEnoughScaledTime) {
    const WaitCase& c = GetParam();
    // The scale is set before either way of starting, so the whole wait runs at it.
    Time::SetTimeScale(c.timeScale);
    std::int64_t resumedAt = -1;
    auto start = [&] { host->StartCoroutine(AwaitThenMark(engine::Wait(c.seconds), &resumedAt)); };
    if (c.startFrame == 0) start();
    // Frames count from 1, so a case with start frame 0 never starts a second routine here.
    host->actions["Update"] = [&] {
        if (Time::frameCount() == c.startFrame) start();
    };
    // Stops one frame short to show that the wait does not end early, then runs the frame in which
    // it must end.
    Frames(static_cast<int>(c.resumesAt) - 1);
    EXPECT_EQ(resumedAt, -1);
    Frames(1);
    EXPECT_EQ(resumedAt, c.resumesAt);
}

// At 1/60 second a frame, 0.02 needs two frames and 0.1 needs six, or twelve at half speed and
// three at double. Started in frame 3, 0.1 ends in frame 9. A wait of zero or less still lasts
// until the next pass over the routines.
INSTANTIATE_TEST_SUITE_P(Routine, ScaledWaitTest,
                         testing::Values(WaitCase{0, 0, 1, 1}, WaitCase{-1, 0, 1, 1}, WaitCase{1.0f / 60, 0, 1, 1},
                                         WaitCase{0.02f, 0, 1, 2}, WaitCase{0.1f, 0, 1, 6}, WaitCase{0.5f, 0, 1, 30},
                                         WaitCase{0, 3, 1, 4}, WaitCase{0.1f, 3, 1, 9}, WaitCase{0.1f, 0, 0.5f, 12},
                                         WaitCase{0.1f, 0, 2, 3}));

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaitsButNotRealtimeWaits) {
    Time::SetTimeScale(0);
    std::int64_t scaledAt = -1, realtimeAt = -1;
    host->StartCoroutine(AwaitThenMark(engine::Wait(0.1f), &scaledAt));
    host->StartCoroutine(AwaitThenMark(engine::WaitRealtime(0.1f), &realtimeAt));
    // The realtime wait ends in frame 6 as usual. The scaled one gathers nothing for 66 frames and
    // then needs six more, which gives 72.
    Frames(66);
    EXPECT_EQ(realtimeAt, 6);
    EXPECT_EQ(scaledAt, -1);
    Time::SetTimeScale(1);
    Frames(6);
    EXPECT_EQ(scaledAt, 72);
}

TEST_F(RoutineTest, NextFrameEndOfFrameAndWaitZeroResumeWhereTheyShould) {
    Recorder* recorder = Spawn("r", true);
    // The exchange returns the old value of the flag, so only the first Update starts the routine.
    recorder->actions["Update"] = [&, started = false]() mutable {
        if (!std::exchange(started, true)) recorder->StartCoroutine(MixedWaits(&trace));
    };
    trace.Take();
    Frames(3);
    // The end of frame awaited after Update in frame 2 still comes in frame 2, behind LateUpdate.
    // The zero wait begins after that frame's routines have had their turn, so it ends in frame 3.
    EXPECT_EQ(trace.Take(), (Calls{"r.Start", "r.Update", "r.LateUpdate",                              // frame 1
                                   "r.Update", "next frame @2", "r.LateUpdate", "end of frame @2",    // frame 2
                                   "r.Update", "wait 0 @3", "r.LateUpdate"}));                        // frame 3
}

TEST_F(RoutineTest, WaitUntilAndWaitWhileCheckFromTheNextFrame) {
    bool ready = true;
    std::int64_t untilAt = -1, whileAt = -1;
    auto start = [&] {
        host->StartCoroutine(AwaitThenMark(engine::WaitUntil{[&] { return ready; }}, &untilAt));
        host->StartCoroutine(AwaitThenMark(engine::WaitWhile{[&] { return !ready; }}, &whileAt));
    };
    // The conditions already hold, yet neither routine resumes inside the call, because the first
    // check is made by the next frame.
    start();
    EXPECT_EQ(untilAt, -1);
    Frames(1);
    EXPECT_EQ(untilAt, 1);
    EXPECT_EQ(whileAt, 1);

    ready = false;
    untilAt = whileAt = -1;
    start();
    // These are frames 2 to 4 with the conditions unmet, so the frame after ready turns true is
    // number 5.
    Frames(3);
    EXPECT_EQ(untilAt, -1);
    EXPECT_EQ(whileAt, -1);
    ready = true;
    Frames(1);
    EXPECT_EQ(untilAt, 5);
    EXPECT_EQ(whileAt, 5);
}

TEST_F(RoutineTest, AwaitingAnOperationResumesWhenItIsDone) {
    engine::SceneManager::RegisterScene(200, "RoutineScene", [](engine::Scene&) {});
    auto load = engine::SceneManager::LoadSceneAsync(200, engine::LoadSceneMode::Additive);
    std::int64_t loadedAt = -1, doneAt = -1, nullAt = -1;
    host->StartCoroutine(AwaitThenMark(engine::WaitForOperation{load}, &loadedAt));
    host->StartCoroutine(AwaitThenMark(engine::WaitForOperation{nullptr}, &nullAt));
    EXPECT_EQ(nullAt, 0);  // nothing to wait for
    Frames(1);
    EXPECT_EQ(loadedAt, 1);
    host->StartCoroutine(AwaitThenMark(engine::WaitForOperation{load}, &doneAt));
    EXPECT_EQ(doneAt, 1);  // already done: no wait
}

TEST_F(RoutineTest, WaitsWrittenInTheAwaitReleaseWhatTheyHoldOnce) {
    engine::SceneManager::RegisterScene(201, "RoutineScene", [](engine::Scene&) {});
    auto load = engine::SceneManager::LoadSceneAsync(201, engine::LoadSceneMode::Additive);
    bool flag = false;
    int resumed = 0;
    host->StartCoroutine(AwaitOperation(load, &resumed));
    host->StartCoroutine(UntilThenWhile(&flag, &resumed));
    // This one and the next are stopped while suspended, so the wait object inside the await
    // expression is destroyed along with the routine instead of after a resume.
    host->StopCoroutine(host->StartCoroutine(AwaitOperation(load, &resumed)));  // ended while waiting
    host->StopCoroutine(host->StartCoroutine(UntilThenWhile(&flag, &resumed)));
    // Frame 1 finishes the load and lets WaitUntil through, which makes two. WaitWhile then holds
    // until the flag drops, and frame 2 adds the third. The two stopped routines add nothing.
    flag = true;
    Frames(1);
    flag = false;
    Frames(1);
    EXPECT_EQ(resumed, 3);
    // Only the local pointer may be left. A wait that kept its copy would raise the count, and one
    // that released it twice would upset it.
    EXPECT_EQ(load.use_count(), 1);
}

TEST_F(RoutineTest, AwaitingARoutineRunsItAndResumesWhenItEnds) {
    bool leafExited = false;
    host->StartCoroutine(Outer(&trace, &leafExited));
    // Outer, Instant, Middle and Leaf all run inside StartCoroutine, up to the first real wait,
    // which is Leaf's.
    EXPECT_EQ(trace.Take(), (Calls{"instant @0", "outer after instant @0", "leaf begins @0"}));
    // The leaf waits 0.05 seconds, three frames. Middle adds one frame of its own, and Outer
    // resumes in the frame in which Middle ends, without a further delay.
    Frames(2);
    EXPECT_TRUE(trace.Take().empty());
    Frames(1);
    EXPECT_EQ(trace.Take(), Calls{"leaf ends @3"});
    EXPECT_TRUE(leafExited);
    Frames(1);
    EXPECT_EQ(trace.Take(), (Calls{"middle ends @4", "outer ends @4"}));
}

TEST_F(RoutineTest, StoppingAnOuterRoutineEndsTheOneItAwaits) {
    bool leafExited = false;
    Coroutine outer = host->StartCoroutine(Outer(&trace, &leafExited));
    Frames(1);
    host->StopCoroutine(outer);
    // Only the outer handle was stopped, yet the leaf two levels down has released its locals by
    // the time the call returns.
    EXPECT_TRUE(leafExited);
    Frames(5);
    EXPECT_EQ(trace.Take(), (Calls{"instant @0", "outer after instant @0", "leaf begins @0"}));
}

TEST_F(RoutineTest, ChildFailureReachesTheAwaitingRoutine) {
    host->StartCoroutine(CatchChildFailure(&trace));
    host->StartCoroutine(PassChildFailureOn());
    Frames(2);
    EXPECT_EQ(trace.Take(), (Calls{"child failed @1", "goes on @2"}));
    // A failure that the awaiting routine caught is not logged. Only the one that left its
    // outermost routine is.
    EXPECT_FALSE(Logged(engine::LogType::Error, "child failed"));
    EXPECT_TRUE(Logged(engine::LogType::Error, "passed on"));
}

TEST_F(RoutineTest, ExceptionInARoutineIsLoggedAndOthersGoOn) {
    int count = 0;
    host->StartCoroutine(Count(&count));
    // Throws during the call itself. The exception must be logged there and not come out of
    // StartCoroutine into the caller.
    host->StartCoroutine(FailAfter(0, "failed at start"));
    EXPECT_TRUE(Logged(engine::LogType::Error, "failed at start"));
    host->StartCoroutine(FailAfter(1, "failed later"));
    Frames(3);
    EXPECT_TRUE(Logged(engine::LogType::Error, "failed later"));
    EXPECT_EQ(count, 3);
}

TEST_F(RoutineTest, FailingWaitConditionIsLoggedAndEndsTheRoutine) {
    int count = 0;
    bool exited = false;
    engine::Ref<engine::GameObject> target = engine::GameObject::Create("target");
    host->StartCoroutine(Count(&count));
    host->StartCoroutine(WatchUntilInactive(target, &exited));
    Frames(1);
    host->actions["Update"] = [&] {  // and the next check starts routines before it fails
        for (int i = 0; i < 16; ++i) host->StartCoroutine(Count(&count));
    };
    // Destroyed at once, so the reference is already dead when frame 2 checks the condition.
    engine::Object::DestroyImmediate(target.get());
    Frames(1);
    EXPECT_TRUE(Logged(engine::LogType::Error, "NullReferenceException"));
    EXPECT_TRUE(exited);
    // The first counter ran in frames 1 and 2. The sixteen started during frame 2 wait for frame
    // 3, so they add nothing yet.
    EXPECT_EQ(count, 2);
}

TEST_F(RoutineTest, StopFromInsideEndsAtTheNextSuspension) {
    Coroutine self;
    self = host->StartCoroutine(StopSelf(host, &self, &trace));
    // Stopping does not cut off code that is running, so "after stop" is still recorded. The
    // routine ends at its next wait, and "never" stays out of the trace.
    Frames(3);
    EXPECT_EQ(trace.Take(), Calls{"after stop"});
}

TEST_F(RoutineTest, StoppingAFinishedOrUnknownRoutineIsHarmless) {
    int count = 0;
    Coroutine finished = host->StartCoroutine(Instant(&trace));
    Coroutine counting = host->StartCoroutine(Count(&count));
    // A handle to a finished routine is stopped right away and again a frame later, then an empty
    // one. The counter reaching 2 shows that none of these hit the routine that is still running.
    host->StopCoroutine(finished);
    Frames(1);
    host->StopCoroutine(finished);
    host->StopCoroutine(Coroutine{});
    Frames(1);
    EXPECT_EQ(count, 2);
    host->StopCoroutine(counting);
    host->StopCoroutine(counting);
    Frames(1);
    EXPECT_EQ(count, 2);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
    engine::GameObject* parent = engine::GameObject::Create("parent");
    // The host is a child here, so it is the parent's deactivation that has to reach its routines.
    host->transform()->SetParent(parent->transform());
    int count = 0;
    bool exited = false;
    host->StartCoroutine(Count(&count, &exited));
    host->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(count, 2);

    host->SetEnabled(true);
    parent->SetActive(false);
    EXPECT_TRUE(exited);
    parent->SetActive(true);
    // Deactivation ended the routine for good. Activating the parent again does not revive it, so
    // the count stays at 2.
    Frames(2);
    EXPECT_EQ(count, 2);

    parent->SetActive(false);
    // On an inactive object the routine is not started at all: the caller gets an invalid handle
    // and an error is logged.
    EXPECT_FALSE(host->StartCoroutine(Count(&count)).valid());
    EXPECT_TRUE(Logged(engine::LogType::Error, "inactive"));
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutines) {
    int count = 0;
    bool exited = false;
    host->StartCoroutine(Count(&count, &exited));
    engine::Object::Destroy(host->gameObject());
    Frames(1);
    EXPECT_EQ(count, 1);  // still ran in the frame of the destroy
    EXPECT_TRUE(exited);
    Frames(2);
    EXPECT_EQ(count, 1);
}

}  // namespace
