/*
 * Implements the handle through which code sets up and controls a shared TweenCore. Setters take
 * effect only while the tween is active and return the handle, so a chain on an empty one does
 * nothing. Playback calls go through Controllable, which also refuses a tween inside a sequence,
 * since the sequence's play head drives it. Copies of a handle that share a core see each other's
 * changes.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>

#include "engine/core/Debug.h"

namespace engine {

bool Tween::IsPlaying() const {
    if (!IsActive()) return false;
    // A nested tween plays when the outermost sequence does, so the root's flag is the one that
    // counts.
    const TweenCore& root = state->Root();
    return root.active && root.playing;
}

// Needs only a state, so a killed tween still reports its length. The delay is not included.
float Tween::Duration(bool includeLoops) const {
    if (!state) return 0.0f;
    if (!includeLoops) return static_cast<float>(state->duration);
    if (state->loops < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(state->duration * state->loops);
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (IsActive()) {
        state->ease = ease;
        state->overshootOrAmplitude = overshootOrAmplitude;
        state->period = period;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (IsActive()) {
        // Any negative count becomes -1, for endless, and 0 becomes 1.
        state->loops = loops < 0 ? -1 : std::max(loops, 1);
        state->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (IsActive()) state->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (IsActive()) state->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (IsActive()) state->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (IsActive()) {
        state->target = target;
        // The pointer alone cannot show that its object is gone, so the object's life token is
        // kept beside it.
        state->targetToken = target ? target->lifeToken() : nullptr;
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    // There is one slot for each kind of callback, so a second call replaces the first.
    if (IsActive()) state->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (IsActive()) state->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (IsActive()) state->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (IsActive()) state->onKill = std::move(callback);
    return *this;
}

void Tween::Play() {
    // A completed tween stays where it is; Restart plays it again.
    if (TweenCore* core = Controllable(); core && !core->complete) core->playing = true;
}

void Tween::Pause() {
    if (TweenCore* core = Controllable()) core->playing = false;
}

void Tween::Rewind() {
    if (TweenCore* core = Controllable()) {
        core->playing = false;
        core->Rewind();
    }
}

void Tween::Restart() {
    if (TweenCore* core = Controllable()) {
        core->Rewind();
        // Set whatever the flag was before, so a paused tween starts running too.
        core->playing = true;
    }
}

void Tween::Complete() {
    TweenCore* core = Controllable();
    // An endless tween has no end to jump to.
    if (!core || core->loops < 0) return;
    // The total covers all loops, so this goes to the end of the last one, firing callbacks on the
    // way.
    core->Goto(core->TotalDuration(), true);
    core->Settle();
}

void Tween::Kill(bool complete) {
    if (TweenCore* core = Controllable()) core->Kill(complete);
}

// Gives null, after a warning, for a nested tween: moving it by itself would put it out of step
// with its sequence.
TweenCore* Tween::Controllable() const {
    if (!IsActive()) return nullptr;
    if (state->parent) {
        Debug::LogWarning("A tween in a sequence is controlled by its sequence");
        return nullptr;
    }
    return state.get();
}

void Tween::WarnWrongType() { Debug::LogWarning("ChangeValues was given another type than the tween's values"); }

}  // namespace engine
