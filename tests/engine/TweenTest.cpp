/*
 * Checks the easing curves at known points, then drives tweens and sequences frame by frame and
 * compares values and callback order with numbers worked out by hand. Tweens read and write plain
 * locals or transforms through getters and setters, and move only when the runtime steps, so a
 * test builds its tweens, runs some frames and then reads the results. Traced tweens append their
 * events to one shared list, which a test may clear between steps to look at a single frame. Log
 * checks read the global debug entries, which therefore have to be emptied before each test. The
 * last two tests create their own runtimes, to cover a runtime's end and a null target.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace engine::tween_test {

using Calls = std::vector<std::string>;

// ---------------------------------------------------------------- easing

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// The In, Out and InOut forms can be checked against each other. OutQuad at 0.5 is 1 - 0.5 * 0.5 =
// 0.75, and InOutQuad at 0.75 is 1 - 2 * 0.25 * 0.25 = 0.875. Back and elastic curves leave the
// range 0 to 1, such as OutElastic at 0.1 with 1.846, so results must not be clamped.
TEST(EasingTest, KnownValuesOfEachCurve) {
    const std::vector<EaseCase> cases = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.2928932f},       {Ease::OutSine, 0.25f, 0.3826834f},
        {Ease::InOutSine, 0.25f, 0.1464466f},   {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},           {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},       {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},         {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f},     {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},        {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::InQuint, 0.5f, 0.03125f},        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.75f, 0.984375f},   {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.1339746f},       {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InOutCirc, 0.25f, 0.0669873f},   {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},      {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InElastic, 0.5f, -0.0528837f},   {Ease::OutElastic, 0.5f, 0.9783663f},
        {Ease::OutElastic, 0.1f, 1.8461398f},   {Ease::InOutElastic, 0.25f, 0.0257967f},
        {Ease::InOutElastic, 0.75f, 1.0018578f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},     {Ease::OutBounce, 0.9f, 0.988125f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const EaseCase& c : cases) {
        // The expected values are rounded to about seven decimals, hence a small tolerance instead
        // of equality.
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 2e-6f) << "ease " << int(c.ease) << " at " << c.t;
    }
}

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it relies on the eases being contiguous from Linear to
    // InOutBounce. An ease added after InOutBounce would not be covered until the bound is moved.
    for (int e = int(Ease::Linear); e <= int(Ease::InOutBounce); ++e) {
        // The ends are compared exactly, because a tween has to land on its end value without
        // rounding error.
        EXPECT_EQ(Easing::Evaluate(Ease(e), 0.0f), 0.0f) << "ease " << e;
        EXPECT_EQ(Easing::Evaluate(Ease(e), 1.0f), 1.0f) << "ease " << e;
        // Just inside the ends a curve must not jump away from them. The tolerance leaves room for
        // steep ones: a quarter circle like OutCirc is already at about 0.0014 for t = 0.000001.
        EXPECT_NEAR(Easing::Evaluate(Ease(e), 1e-6f), 0.0f, 1e-2f) << "ease " << e;
        EXPECT_NEAR(Easing::Evaluate(Ease(e), 1.0f - 1e-6f), 1.0f, 1e-2f) << "ease " << e;
    }
}

// ---------------------------------------------------------------- tweens

// A fresh runtime on a manual clock of quarter-second frames (exact in binary), with the log on.
class TweenTest : public ::testing::Test {
protected:
    static constexpr double kStep = 0.25;

    // The log is shared by the whole process, so entries from an earlier test could otherwise
    // satisfy a check made with Logged.
    TweenTest() {
        Debug::SetLogEnabled(true);
        Debug::Clear();
    }

    void Frames(int count, double step = kStep) { runtime.RunFrames(count, step); }
    Transform* Spawn(const char* name) { return GameObject::Create(name)->transform(); }
    TweenManager& manager() { return runtime.Module<TweenManager>(); }
    // Matches a part of the message in any entry since the last clear, so a test need not repeat
    // the full wording.
    static bool Logged(LogType type, const std::string& part) {
        for (const auto& entry : Debug::Entries())
            if (entry.type == type && entry.message.find(part) != std::string::npos) return true;
        return false;
    }
    // A linear float tween of `value` to `end`, with its callbacks traced under `label`.
    Tween Traced(const std::string& label, float& value, float end, float duration) {
        // The getter and setter hold a reference to the caller's variable, which must stay alive
        // for as long as frames are run on the tween. The label is copied into each callback.
        return Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, label] { calls.push_back(label + ".start"); })
            .OnComplete([this, label] { calls.push_back(label + ".complete"); })
            .OnKill([this, label] { calls.push_back(label + ".kill"); });
    }

    // Declared before the runtime and so destroyed after it: traced callbacks push into this list
    // through the fixture.
    Calls calls;
    Runtime runtime;
};

// Sixty steps of 1/60 s need not add up to exactly one second in binary, yet the tweens must be
// over by then and sit on the end value to the last bit.
TEST_F(TweenTest, MovesAndScalesArriveExactlyAndCompleteOnceAfterTheLastValue) {
    Transform* parent = Spawn("parent");
    parent->SetPosition({10, 0, 0});
    Transform* moved = Spawn("moved");
    Transform* local = Spawn("local");
    local->SetParent(parent, false);
    moved->SetPosition({0.1f, 0.2f, 0.3f});
    const Vector3 end(1.7f, -2.3f, 0.9f);
    Vector3 atComplete;
    int completions = 0;
    TransformTweens::DOMove(moved, end, 1).OnComplete([&] {
        // Reading the position inside the callback shows that the final value is written before
        // OnComplete runs.
        atComplete = moved->position();
        ++completions;
    });
    TransformTweens::DOLocalMove(local, end, 1);
    TransformTweens::DOScale(moved, 3.3f, 1);

    runtime.RunFrames(60, 1.0 / 60.0);
    EXPECT_EQ(completions, 1);
    for (const Vector3& v : {atComplete, moved->position(), local->localPosition()}) {
        EXPECT_EQ(v.x, end.x);
        EXPECT_EQ(v.y, end.y);
        EXPECT_EQ(v.z, end.z);
    }
    // The local move ends at x = 1.7 under a parent at x = 10, which gives 11.7 in world space.
    EXPECT_FLOAT_EQ(local->position().x, 11.7f);
    EXPECT_EQ(moved->localScale().x, 3.3f);
    EXPECT_EQ(moved->localScale().z, 3.3f);
    // Another second of frames shows that a finished tween neither completes again nor stays in
    // the manager.
    Frames(4);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(manager().ActiveCount(), 0u);
}

TEST_F(TweenTest, ValuesFollowTheEaseWithOutQuadByDefault) {
    float plain = 0, eased = 0, linear = 0;
    Tweens::To<float>([&] { return plain; }, [&](float v) { plain = v; }, 1.0f, 1);
    Tweens::To<float>([&] { return eased; }, [&](float v) { eased = v; }, 1.0f, 1).SetEase(Ease::InCubic);
    Tweens::To<float>([&] { return linear; }, [&](float v) { linear = v; }, 2.0f, 1).SetEase(Ease::Linear);
    // Half of the one-second duration: OutQuad gives 1 - 0.5 * 0.5 = 0.75, InCubic gives 0.5 cubed
    // = 0.125, and linear gives half of 2.
    Frames(2);
    EXPECT_FLOAT_EQ(plain, 0.75f);
    EXPECT_FLOAT_EQ(eased, 0.125f);
    EXPECT_FLOAT_EQ(linear, 1.0f);
}

// A colour-like value with no arithmetic, only a blend of its own.
struct Tint {
    float r = 0, a = 0;
    // The tween has to find and use this function, since the type offers no operators to add or
    // scale with.
    static Tint Lerp(const Tint& from, const Tint& to, float t) { return {from.r + (to.r - from.r) * t, from.a + (to.a - from.a) * t}; }
};

TEST_F(TweenTest, AnyValueTypeTweensBetweenItsEnds) {
    Vector2 point;
    Tint tint{1, 1};
    Tweens::To<Vector2>([&] { return point; }, [&](Vector2 v) { point = v; }, {4, -8}, 1).SetEase(Ease::Linear);
    Tweens::To<Tint>([&] { return tint; }, [&](Tint v) { tint = v; }, {0, 0.5f}, 1).SetEase(Ease::Linear);
    // One frame is a quarter of the way: the point reaches (4, -8) / 4 = (1, -2), r falls from 1
    // to 0.75, and a loses a quarter of 0.5 and reads 0.875.
    Frames(1);
    EXPECT_FLOAT_EQ(point.x, 1);
    EXPECT_FLOAT_EQ(point.y, -2);
    EXPECT_FLOAT_EQ(tint.r, 0.75f);
    EXPECT_FLOAT_EQ(tint.a, 0.875f);
}

TEST_F(TweenTest, DelayRunsBeforeTheStartValueIsRead) {
    float value = 0;
    Traced("a", value, 10, 1).SetDelay(0.5f);
    Frames(1);
    value = 2;  // still waiting: the start is read when the delay is over
    // The delay ends exactly on this frame. The tween starts and takes 2 as its start value, but
    // no time is left over, so the value does not move yet.
    Frames(1);
    EXPECT_EQ(calls, (Calls{"a.start"}));
    EXPECT_FLOAT_EQ(value, 2);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 4);  // a quarter of the way from 2 to 10
    // Now at 1.25 s, one frame short of the end at 0.5 + 1 = 1.5 s, so only the start has been
    // traced.
    Frames(2);
    EXPECT_EQ(calls.size(), 1u);
    Frames(1);
    // After completing, a tween is killed on its own, in this order, unless auto-kill is switched
    // off.
    EXPECT_EQ(calls, (Calls{"a.start", "a.complete", "a.kill"}));
    EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstUpdate) {
    float value = 0;
    Traced("a", value, 5, 0);
    // Even with no duration nothing is written at creation; the value waits for the first frame.
    EXPECT_FLOAT_EQ(value, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(calls, (Calls{"a.start", "a.complete", "a.kill"}));
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    float restart = 0, yoyo = 0, endless = 0;
    int restartDone = 0, yoyoDone = 0;
    Tweens::To<float>([&] { return restart; }, [&](float v) { restart = v; }, 4.0f, 1)
        .SetEase(Ease::Linear)
        .SetLoops(2)
        .OnComplete([&] { ++restartDone; });
    Tweens::To<float>([&] { return yoyo; }, [&](float v) { yoyo = v; }, 4.0f, 1)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++yoyoDone; });
    Tween pulse = Tweens::To<float>([&] { return endless; }, [&](float v) { endless = v; }, 4.0f, 1)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, LoopType::Yoyo);

    Frames(5);  // 1.25 s: into the second loop
    // A quarter into the second loop, the restarted tween is at 4 * 0.25 = 1, while the yoyo one
    // runs back from 4 and is at 3.
    EXPECT_FLOAT_EQ(restart, 1);
    EXPECT_FLOAT_EQ(yoyo, 3);
    EXPECT_FLOAT_EQ(endless, 3);
    Frames(3);  // 2 s: both finite ones done
    EXPECT_FLOAT_EQ(restart, 4);
    // An even number of yoyo loops ends where it began, so the final value is the start value 0
    // and not the end value 4.
    EXPECT_FLOAT_EQ(yoyo, 0);
    EXPECT_EQ(restartDone, 1);
    EXPECT_EQ(yoyoDone, 1);
    Frames(33);  // 10.25 s: an even loop runs forward again
    // Ten full loops have passed. Loop 10, counted from 0, is even and runs forward, so a quarter
    // of it gives 1.
    EXPECT_FLOAT_EQ(endless, 1);
    EXPECT_TRUE(pulse.IsPlaying());
    EXPECT_EQ(pulse.Duration(), std::numeric_limits<float>::infinity());
}

TEST_F(TweenTest, SequenceLaysOutAppendJoinInsertIntervalAndCallbacks) {
    float a = 0, b = 0, c = 0, d = 0;
    Sequence sequence = Tweens::NewSequence();
    // Resulting layout in seconds: a and b at 0 to 0.5, the interval at 0.5 to 0.75, the callback
    // at 0.75, c at 0.25 to 0.5, and d at 0.75 to 1.25. Insert places c at its own time without
    // moving the point where the next Append goes, so d still follows the callback.
    sequence.Append(Traced("a", a, 1, 0.5f))
        .Join(Traced("b", b, 1, 0.5f))
        .AppendInterval(0.25f)
        .AppendCallback([this, sequence] {  // holds its own sequence: released once killed
            calls.push_back(sequence.IsPlaying() ? "callback" : "stopped");
        })
        .Insert(0.25f, Traced("c", c, 1, 0.25f))
        .Append(Traced("d", d, 1, 0.5f));
    sequence.OnComplete([&] { calls.push_back("sequence.complete"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.25f);

    Frames(1);  // 0.25
    EXPECT_EQ(calls, (Calls{"a.start", "b.start", "c.start"}));
    EXPECT_FLOAT_EQ(a, 0.5f);
    // c starts exactly at this time, so it has been traced but has not moved.
    EXPECT_FLOAT_EQ(c, 0);
    calls.clear();
    Frames(1);  // 0.5
    // The inner tweens complete here but are not killed: they stay with the sequence until the
    // sequence itself is killed.
    EXPECT_EQ(calls, (Calls{"a.complete", "b.complete", "c.complete"}));
    calls.clear();
    Frames(1);  // 0.75: the interval is over, the callback and d start
    EXPECT_EQ(calls, (Calls{"callback", "d.start"}));
    EXPECT_FLOAT_EQ(d, 0);
    calls.clear();
    Frames(2);  // 1.25
    // The last inner tween completes before its sequence does, and the kills come after both, in
    // the order of the inner tweens.
    EXPECT_EQ(calls, (Calls{"d.complete", "sequence.complete", "a.kill", "b.kill", "c.kill", "d.kill"}));
    EXPECT_FLOAT_EQ(d, 1);
}

TEST_F(TweenTest, SequencedTweensReadTheirStartWhenTheirTurnComes) {
    Transform* box = Spawn("box");
    Sequence sequence = Tweens::NewSequence();
    // The three tweens share one scale, so the second has the right start only if it is read when
    // the first has ended. The last has no duration and sets its value at the very end of a loop.
    sequence.Append(TransformTweens::DOScale(box, 3, 0.5f).SetEase(Ease::Linear))
        .Append(TransformTweens::DOScale(box, 2, 0.5f).SetEase(Ease::Linear))
        .Append(TransformTweens::DOScale(box, Vector3(5, 6, 7), 0))
        .SetLoops(2, LoopType::Restart);
    Frames(3);  // 0.75: the second scale runs from 3, where the first ended, to 2
    // Halfway from 3 to 2. With a start read at creation, when the scale was 1, it would be 1.5.
    EXPECT_FLOAT_EQ(box->localScale().x, 2.5f);
    Frames(1);  // 1: the second loop starts over from the start values the first loop read
    // The loop boundary falls on this frame, and the restart wins over the (5, 6, 7) set at the
    // end of the first loop.
    EXPECT_FLOAT_EQ(box->localScale().x, 1);
    Frames(4);
    // At 2 s there is no further loop, so the zero-length tween's value stays.
    EXPECT_FLOAT_EQ(box->localScale().z, 7);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, YoyoSequenceGoesBackThroughItsTweens) {
    float a = 0, b = 0;
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Traced("a", a, 1, 0.5f)).Append(Traced("b", b, 1, 0.5f)).SetLoops(2, LoopType::Yoyo);
    // One second forward and a quarter back leaves the sequence at 0.75 s of its layout: a is
    // still complete, and b is halfway.
    Frames(5);  // 1.25: back through b
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0.5f);
    // At 2 s the way back is finished, and both tweens are at their start values.
    Frames(3);
    EXPECT_FLOAT_EQ(a, 0);
    EXPECT_FLOAT_EQ(b, 0);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, KillStopsWithoutCompletingUnlessAskedTo) {
    float plain = 0, completed = 0;
    Tween stopped = Traced("plain", plain, 8, 1);
    Tween finished = Traced("done", completed, 8, 1);
    Frames(2);
    stopped.Kill();
    // Kill(true) first writes the end value and runs OnComplete, then OnKill. The plain kill
    // leaves the value where it was, at half of 8.
    finished.Kill(true);
    EXPECT_EQ(calls, (Calls{"plain.start", "done.start", "plain.kill", "done.complete", "done.kill"}));
    EXPECT_FLOAT_EQ(plain, 4);
    EXPECT_FLOAT_EQ(completed, 8);
    EXPECT_FALSE(stopped.IsActive());
    stopped.Restart();  // a killed tween ignores every call
    stopped.Kill(true);
    Frames(4);
    EXPECT_FLOAT_EQ(plain, 4);
    // Still the five events from before: neither Restart nor Kill(true) on a dead handle ran
    // another callback.
    EXPECT_EQ(calls.size(), 5u);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    Transform* a = Spawn("a");
    Transform* b = Spawn("b");
    float free = 0;
    Tween moveA = TransformTweens::DOMove(a, {4, 0, 0}, 1).SetEase(Ease::Linear);
    Tween scaleA = TransformTweens::DOScale(a, 4, 1);
    Tween moveB = TransformTweens::DOMove(b, {4, 0, 0}, 1).SetEase(Ease::Linear);
    Tween untied = Tweens::To<float>([&] { return free; }, [&](float v) { free = v; }, 1.0f, 1);
    Frames(1);
    // Transform tweens carry their transform as target, so both the move and the scale of a are
    // found, and the count is returned.
    EXPECT_EQ(Tweens::Kill(a), 2);
    // A null target matches nothing; in particular it must not pick up the untied tween, which was
    // given no target.
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
    EXPECT_FALSE(moveA.IsActive());
    EXPECT_FALSE(scaleA.IsActive());
    EXPECT_TRUE(moveB.IsActive());
    EXPECT_TRUE(untied.IsActive());
    Frames(1);
    // a stopped after one frame at 4 * 0.25 = 1, while b went on to 2.
    EXPECT_FLOAT_EQ(a->position().x, 1);
    EXPECT_FLOAT_EQ(b->position().x, 2);
    // With the second argument true, the tweens found are completed first, which takes b from 2 to
    // its end at 4.
    EXPECT_EQ(Tweens::Kill(b, true), 1);
    EXPECT_FLOAT_EQ(b->position().x, 4);
}

TEST_F(TweenTest, DestroyedTargetStopsItsTweensWithoutCompleting) {
    GameObject* object = GameObject::Create("doomed");
    Transform* transform = object->transform();
    bool completed = false, killed = false;
    Tween move = TransformTweens::DOMove(transform, {5, 5, 5}, 1).OnComplete([&] { completed = true; }).OnKill([&] {
        killed = true;
    });
    Sequence sequence = Tweens::NewSequence();
    // The sequence is given the game object as target, while the scale inside it works on the
    // transform; both go away together.
    sequence.Append(TransformTweens::DOScale(transform, 2, 1)).SetTarget(object);
    Frames(1);
    Object::Destroy(object);
    Frames(1);  // gone at the end of this frame
    // The tweens were updated while the object still existed, so the move has not noticed the loss
    // yet.
    EXPECT_TRUE(move.IsActive());
    sequence.Kill(true);  // no write to the destroyed transform
    EXPECT_FALSE(sequence.IsActive());
    // The next update finds the target gone and kills the tween. Only 0.75 s of its one second
    // have passed, so it could not have ended by itself; OnKill runs and OnComplete does not.
    Frames(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);
    EXPECT_EQ(manager().ActiveCount(), 0u);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeScaleIsZero) {
    float scaled = 0, unscaled = 0;
    Tweens::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f);
    // SetUpdate(true) puts the tween on unscaled time, so it passes its 0.5 s within three frames
    // although the time scale is 0.
    Tweens::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.5f).SetUpdate(true);
    Time::SetTimeScale(0);
    Frames(3);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 1);
    Time::SetTimeScale(2);
    // At time scale 2 one frame of 0.25 s counts as 0.5 s, the whole duration of the scaled tween.
    Frames(1);
    EXPECT_FLOAT_EQ(scaled, 1);
}

TEST_F(TweenTest, TweenStartedFromOnCompleteRunsFromTheNextFrame) {
    Transform* figure = Spawn("figure");
    // Sized once and never grown, because the tweens made below keep references to its elements.
    std::vector<float> extra(40, 0);
    Tween walk;
    TransformTweens::DOScale(figure, 2, 0.25f).OnComplete([&] {
        walk = TransformTweens::DOMove(figure, {0, 0, 3}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
            calls.push_back("walked");
        });
        for (float& value : extra)  // enough new tweens to regrow the list mid-pass
            Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.25f);
    });
    Frames(1);
    EXPECT_TRUE(walk.IsActive());
    // The frame that completed the scale must not advance the new move as well, or it would
    // already stand at 1.5.
    EXPECT_FLOAT_EQ(figure->position().z, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(figure->position().z, 1.5f);
    // The last of the added tweens also got its update, so none at the end of the list was
    // skipped.
    EXPECT_FLOAT_EQ(extra.back(), 1);
    Frames(1);
    EXPECT_EQ(calls, (Calls{"walked"}));
    EXPECT_FLOAT_EQ(figure->position().z, 3);
}

TEST_F(TweenTest, KillingASequenceKillsItsTweensOutermostFirst) {
    float a = 0, b = 0;
    Tween first = Traced("a", a, 1, 1);
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(first).Append(Traced("b", b, 1, 1)).OnKill([&] { calls.push_back("sequence.kill"); });
    Frames(1);
    // Refused with a warning: the tween stays active, and ending the sequence is the way to end
    // it.
    first.Kill();  // a sequenced tween is driven by its sequence
    EXPECT_TRUE(first.IsActive());
    EXPECT_TRUE(Logged(LogType::Warning, "controlled by its sequence"));
    sequence.Kill();
    EXPECT_EQ(calls, (Calls{"a.start", "sequence.kill", "a.kill", "b.kill"}));
    EXPECT_FALSE(first.IsActive());
    Frames(8);
    // Two seconds later a still has the quarter it reached before the kill, and b, whose turn
    // never came, has not moved.
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0);
}

TEST_F(TweenTest, SequenceRefusesChangesOnceStartedAndBadItems) {
    float a = 0;
    Tween killed = Traced("k", a, 1, 1);
    killed.Kill();
    Sequence sequence = Tweens::NewSequence();
    // A dead tween and the sequence itself are both turned away, so the duration stays 0. A
    // sequence inside itself could have no finite layout.
    sequence.Append(killed).Append(sequence);
    EXPECT_FLOAT_EQ(sequence.Duration(), 0);
    sequence.AppendInterval(1);
    Frames(1);
    sequence.AppendInterval(1);
    // The second interval came after the first frame had started the sequence, so it was dropped
    // and the length is still 1.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1);
    EXPECT_TRUE(Logged(LogType::Warning, "cannot be changed once it has started"));
}

TEST_F(TweenTest, RewindPausePlayAndRestart) {
    Transform* hint = Spawn("hint");
    hint->SetLocalScale(Vector3::one() * 1.2f);
    Tween pulse = TransformTweens::DOScale(hint, 1, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // Called before the first frame, Rewind has no stored start to go back to; Play is then needed
    // to set the tween running.
    pulse.Rewind();
    pulse.Play();
    Frames(2);
    // Half of the way from 1.2 to 1. The rewind before the first frame must not have spoiled the
    // start value.
    EXPECT_FLOAT_EQ(hint->localScale().x, 1.1f);
    pulse.Rewind();  // back to the start value read when it first played, paused
    EXPECT_FLOAT_EQ(hint->localScale().x, 1.2f);
    EXPECT_FALSE(pulse.IsPlaying());
    Frames(2);
    EXPECT_FLOAT_EQ(hint->localScale().x, 1.2f);
    pulse.Play();
    Frames(1);
    // A quarter of the way: 1.2 - 0.2 / 4 = 1.15.
    EXPECT_FLOAT_EQ(hint->localScale().x, 1.15f);
    pulse.Pause();
    Frames(1);
    EXPECT_FLOAT_EQ(hint->localScale().x, 1.15f);
    pulse.Restart();
    Frames(1);
    // The same value as before the pause is the proof of a restart: merely resuming would have
    // given 1.1.
    EXPECT_FLOAT_EQ(hint->localScale().x, 1.15f);
}

TEST_F(TweenTest, KeptCounterIsReusedWithNewValues) {
    std::vector<int> shown;
    // Without auto-kill the finished tween stays usable, and its handle can be given new values
    // and restarted.
    Tween counter = Tweens::Counter(0, 10, 1, [&](int v) { shown.push_back(v); }).SetEase(Ease::Linear).SetAutoKill(false);
    Frames(4);
    EXPECT_EQ(shown, (std::vector<int>{2, 5, 8, 10}));  // 2.5 rounds to even
    EXPECT_TRUE(counter.IsComplete());
    EXPECT_FALSE(counter.IsPlaying());
    shown.clear();
    counter.ChangeValues(10, 14);
    counter.ChangeValues(1.0f, 2.0f);  // another type: ignored
    counter.Restart();
    Frames(2);
    // Three values for two frames: the new start value 10 is shown too, followed by 10 + 4 / 4 =
    // 11 and then 12. The float pair was refused with a warning and left the range 10 to 14 in
    // place.
    EXPECT_EQ(shown, (std::vector<int>{10, 11, 12}));
    EXPECT_TRUE(Logged(LogType::Warning, "ChangeValues"));
}

TEST_F(TweenTest, RotationsTakeTheShortWayOrEveryTurn) {
    Transform* wheel = Spawn("wheel");
    Transform* lid = Spawn("lid");
    wheel->SetLocalEulerAngles({0, 0, 90});
    lid->SetLocalEulerAngles({0, 0, 90});
    // From 90 to -1710 is -1800 degrees, five full turns. FastBeyond360 makes all of them, while
    // the default mode on the lid compares orientations and finds nothing to turn.
    TransformTweens::DOLocalRotate(wheel, {0, 0, -1710}, 4, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    TransformTweens::DOLocalRotate(lid, {0, 0, -1710}, 4).SetEase(Ease::Linear);  // -1710 is 90 again
    Frames(2);  // an eighth: 90 - 1800 / 8 = -135, which reads 225
    EXPECT_NEAR(wheel->localEulerAngles().z, 225, 1e-3);
    EXPECT_NEAR(lid->localEulerAngles().z, 90, 1e-3);
    Frames(14);
    EXPECT_NEAR(wheel->localEulerAngles().z, 90, 1e-3);
    Transform* box = Spawn("box");
    TransformTweens::DORotate(box, {60, 0, 0}, 1).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_NEAR(box->eulerAngles().x, 30, 1e-3);
    Frames(2);
    EXPECT_TRUE(box->rotation() == Quaternion::Euler(60, 0, 0));
}

TEST_F(TweenTest, PunchScaleSwingsAndReturnsToItsStart) {
    Transform* button = Spawn("button");
    // 8 swings a second over 0.5 s: 4 swings lasting 0.05, 0.1, 0.15 and 0.2 s; elasticity 0 keeps
    // every swing after the first at the start.
    TransformTweens::DOPunchScale(button, {0.5f, 0.5f, 0.5f}, 0.5f, 8, 0).SetEase(Ease::Linear);
    Frames(1, 0.05);
    // The first swing, 0.05 s long, ends at full strength: 1 + 0.5 = 1.5.
    EXPECT_FLOAT_EQ(button->localScale().x, 1.5f);
    Frames(1, 0.05);
    // Halfway through the 0.1 s swing back to the start.
    EXPECT_NEAR(button->localScale().x, 1.25f, 1e-5);
    Frames(1, 0.05);
    EXPECT_NEAR(button->localScale().y, 1.0f, 1e-5);
    // Seven more frames bring the time to 0.5 s; the scale must then be exactly the start value,
    // with no remainder of the swings.
    Frames(7, 0.05);
    EXPECT_EQ(button->localScale().z, 1.0f);
    EXPECT_EQ(manager().ActiveCount(), 0u);

    TransformTweens::DOPunchScale(button, {1, 0, 0}, 1, 4, 1).SetEase(Ease::Linear);
    Frames(1, 0.1);  // the first swing: a tenth of the second
    EXPECT_NEAR(button->localScale().x, 2.0f, 1e-5);
    Frames(2, 0.1);  // the second swing (0.2 s) swings back past the start by the decayed strength
    // 1 - 0.75 = 0.25: by the second of the four swings the strength has dropped from 1 to three
    // quarters, and elasticity 1 lets all of that go to the other side.
    EXPECT_NEAR(button->localScale().x, 0.25f, 1e-5);
}

TEST_F(TweenTest, PathMovesAtConstantSpeedThroughItsPoints) {
    Transform* hand = Spawn("hand");
    // The path begins at the hand's own position, so its legs are 3 and 1 units long. At constant
    // speed it covers 2 units a second; an equal time per leg would reach the corner after 1 s
    // instead of 1.5 s.
    Tween path = TransformTweens::DOPath(hand, {{3, 0, 0}, {3, 1, 0}}, 2).SetEase(Ease::Linear).SetLoops(-1);
    Frames(6);  // 3 of its 4 units
    EXPECT_FLOAT_EQ(hand->position().x, 3);
    EXPECT_FLOAT_EQ(hand->position().y, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(hand->position().y, 0.5f);
    Frames(3);  // a new loop from where it began
    // At 2.5 s the second loop has run for 0.5 s, which is 1 unit along the first leg.
    EXPECT_FLOAT_EQ(hand->position().x, 1);
    EXPECT_FLOAT_EQ(hand->position().y, 0);
    path.Kill();
    path.Rewind();
    // Rewind on a killed tween has no effect; otherwise the hand would be back at 0.
    EXPECT_FLOAT_EQ(hand->position().x, 1);
}

TEST_F(TweenTest, ExceptionsAreLoggedAndAThrowingSetterKillsItsTween) {
    float value = 0;
    Tween noisy = Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1).OnUpdate([] {
        throw std::runtime_error("callback failed");
    });
    // A failure in a callback is only logged, and its tween goes on to the end. A failure in the
    // setter ends the tween, since it can no longer write its value.
    Tween broken = Tweens::To<float>([] { return 0.0f; }, [](float) { throw std::runtime_error("setter failed"); }, 1.0f, 1);
    Frames(1);
    EXPECT_TRUE(Logged(LogType::Error, "callback failed"));
    EXPECT_TRUE(Logged(LogType::Error, "setter failed"));
    EXPECT_TRUE(noisy.IsActive());
    EXPECT_FALSE(broken.IsActive());
    Frames(4);
    EXPECT_FLOAT_EQ(value, 1);
}

TEST(TweenRuntimeTest, NewRuntimeStartsWithoutTweensAndOldHandlesGoInert) {
    float value = 0;
    Tween old;
    {
        Runtime runtime;
        Tweens::SetTweensCapacity(200, 125);
        // The -1 written by OnKill would show up below if ending the runtime ran kill callbacks.
        // It must not, because by then the variables they refer to may be gone.
        old = Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1).OnKill([&] { value = -1; });
        runtime.Step(0.25);
    }
    Runtime runtime;
    EXPECT_EQ(runtime.Module<TweenManager>().ActiveCount(), 0u);
    EXPECT_FALSE(old.IsActive());
    old.Kill(true);
    old.Play();
    // Two seconds in the new runtime would have finished the old tween. The value keeps what the
    // single step gave it, 1 - 0.75 * 0.75 = 0.4375 with the default ease.
    runtime.RunFrames(8, 0.25);
    EXPECT_GT(value, 0);
    EXPECT_LT(value, 1);
}

TEST(TweenRuntimeTest, NullTransformGivesAnEmptyHandle) {
    Runtime runtime;
    Debug::SetLogEnabled(true);
    Debug::Clear();
    Tween none = TransformTweens::DOMove(nullptr, {1, 1, 1}, 1).SetLoops(3).OnComplete([] {});
    none.Kill(true);
    EXPECT_FALSE(none.IsActive());
    // One entry, from DOMove itself: the calls chained on the empty handle and the later Kill do
    // nothing and log nothing.
    EXPECT_EQ(Debug::Entries().size(), 1u);
    EXPECT_EQ(Debug::Entries().front().message, "DOMove: the transform is null");
}

}  // namespace engine::tween_test
