#pragma once
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/ValueTween.h"

namespace engine {

// A handle to a tween or sequence. It stays safe to use after the tween has completed or been
// killed (every call is then ignored), and an empty handle ignores every call too. Setters return
// the handle: `tween.SetEase(Ease::OutQuint).OnComplete(done)`.
//
// A new tween plays at once, from its getter's value when it first updates (after its delay),
// and is killed when it completes unless SetAutoKill(false). A tween in a sequence is driven by
// it: its own Play, Pause, Rewind, Restart, Complete and Kill do nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : state(std::move(core)) {}

    bool IsActive() const { return state && state->active; }  // not killed
    bool IsPlaying() const;
    bool IsComplete() const { return IsActive() && state->complete; }
    // One loop, or every loop (infinity when endless); the delay is not counted.
    float Duration(bool includeLoops = true) const;

    Tween& SetEase(Ease ease, float overshootOrAmplitude = Easing::kDefaultOvershoot, float period = 0.0f);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1 for endless
    Tween& SetDelay(float seconds);
    // True: the tween runs on unscaled time, so it goes on while the time scale is 0.
    Tween& SetUpdate(bool ignoreTimeScale);
    Tween& SetAutoKill(bool autoKill);
    // Ties the tween to a scene object: Tweens::Kill(target) finds it, and once the object is
    // destroyed the tween stops without completing (its OnKill still runs).
    Tween& SetTarget(const Object* target);

    Tween& OnStart(std::function<void()> callback);  // once, when it first plays after its delay
    Tween& OnUpdate(std::function<void()> callback);  // after each update's value is set
    Tween& OnComplete(std::function<void()> callback);  // after the final value is set
    Tween& OnKill(std::function<void()> callback);

    void Play();
    void Pause();
    // Back to the start (delay included) with the start values applied, paused.
    void Rewind();
    void Restart();
    // Jumps to the end and runs OnComplete; an endless tween cannot complete.
    void Complete();
    // Stops it for good; with `complete`, it first jumps to the end and runs OnComplete.
    void Kill(bool complete = false);

    // New start and end values of a tween made by Tweens::To or Tweens::Counter with this type;
    // the tween goes back to its start without pausing (follow with Restart to replay a kept one).
    template <class T>
    Tween& ChangeValues(const T& start, const T& end);

protected:
    friend class Sequence;  // nests other handles' tweens

    // The tween, when it can still be controlled on its own.
    TweenCore* Controllable() const;
    static void WarnWrongType();

    std::shared_ptr<TweenCore> state;
};

template <class T>
Tween& Tween::ChangeValues(const T& start, const T& end) {
    if (TweenCore* core = Controllable()) {
        if (auto* value = dynamic_cast<ValueTween<T>*>(core)) {
            value->ChangeValues(start, end);
        } else {
            WarnWrongType();
        }
    }
    return *this;
}

}  // namespace engine
