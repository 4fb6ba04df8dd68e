/*
 * Moves one tween to a given time and carries it through start, update, completion and kill. Goto
 * turns the time into a loop and a fraction for the subclass's Seek; Settle then kills or pauses a
 * finished top-level tween. A callback may kill the tween, so active is tested again before more
 * work is done.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Guard.h"
#include "engine/tween/SequenceCore.h"

namespace engine {

TweenCore& TweenCore::Root() {
    TweenCore* root = this;
    while (root->parent) root = root->parent;
    return *root;
}

void TweenCore::Goto(double time, bool fire) {
    elapsed = time;
    if (TargetGone()) return;
    if (time < delay) {
        if (started) ResetValues();
        complete = false;
        return;
    }
    if (!started) {
        Startup();
        started = true;
    }
    if (fire && !playedOnce) {
        playedOnce = true;
        Call(onStart);
        if (!active || TargetGone()) return;
    }

    const double played = time - delay;
    // These defaults describe the end: last loop, fraction 1. With delay 1, duration 2 and 3
    // loops, time 6 gives loop 2, fraction 0.5, while time 7 is done and keeps the defaults.
    std::int64_t loop = loops < 0 ? 0 : loops - 1;
    double fraction = 1.0;
    bool done = loops >= 0;
    if (duration > 0) {
        const double count = std::floor(played / duration);
        // The second test catches a count that rounding left just below loops.
        done = loops >= 0 && (count >= loops || time >= TotalDuration());
        if (!done) {
            loop = static_cast<std::int64_t>(count);
            fraction = std::clamp((played - count * duration) / duration, 0.0, 1.0);
        }
    }
    // With 2 yoyo loops the last has index 1, so the tween finishes at fraction 0, its start.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1.0 - fraction;

    Seek(loop, fraction, fire);
    if (!active) return;
    if (fire && onUpdate) {
        Call(onUpdate);
        if (!active) return;
    }
    if (!done) {
        complete = false;
    } else if (!complete) {
        complete = true;
        if (fire) Call(onComplete);
    }
}

void TweenCore::Rewind() {
    elapsed = 0;
    complete = false;
    if (started && !TargetGone()) ResetValues();
}

void TweenCore::Kill(bool completeFirst) {
    if (!active) return;
    if (completeFirst && loops >= 0) Goto(TotalDuration(), true);
    if (!active) return;
    // Cleared before onKill runs, so a Kill from inside that callback returns at once.
    active = false;
    playing = false;
    Call(onKill);
    KillNested();
}

void TweenCore::Settle() {
    if (!active || !complete || parent) return;
    if (autoKill) {
        Kill(false);
    } else {
        playing = false;
    }
}

void TweenCore::Abandon() {
    active = false;
    playing = false;
}

void TweenCore::Release() {
    onStart = onUpdate = onComplete = onKill = nullptr;
}

void TweenCore::Call(const std::function<void()>& callback) {
    if (callback) Guard("a tween callback", callback);
}

}  // namespace engine
