#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Easing.h"

namespace engine {

// How a tween with several loops starts each new loop.
enum class LoopType {
    Restart,  // jumps back to the start
    Yoyo,     // plays back and forth
};

class SequenceCore;

// The state of one tween or sequence, shared by the tween manager, the sequence that holds it and
// every handle to it. Times are seconds; `elapsed` counts from the start, delay included.
class TweenCore {
public:
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // Settings.
    double duration = 0;  // one loop
    double delay = 0;
    int loops = 1;  // -1 for endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshootOrAmplitude = Easing::kDefaultOvershoot;
    float period = 0;
    bool ignoreTimeScale = false;
    bool autoKill = true;
    const Object* target = nullptr;
    std::shared_ptr<LifeToken> targetToken;
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    // State.
    bool active = true;   // not killed
    bool playing = true;  // a paused, completed or killed tween is not
    bool complete = false;
    bool started = false;  // start values read
    SequenceCore* parent = nullptr;  // the sequence that drives it, if any
    double elapsed = 0;

    bool TargetGone() const { return targetToken && !targetToken->alive; }
    // Delay and every loop; an endless tween counts one loop.
    double TotalDuration() const { return delay + duration * (loops < 0 ? 1 : loops); }
    // The outermost sequence holding this tween, or the tween itself.
    TweenCore& Root();

    // Moves to `time` and applies the value there; `fire` runs the callbacks met on the way.
    void Goto(double time, bool fire);
    // Back before the start with the start values applied; no callbacks.
    void Rewind();
    // Completes first (when asked and not endless), then marks it and its nested tweens killed
    // and runs their OnKill, outermost first.
    void Kill(bool completeFirst);
    // A top-level tween that has just completed is killed, or paused when it is kept.
    void Settle();
    // Killed without callbacks (the runtime is going away).
    virtual void Abandon();
    // Drops the callbacks of a killed tween, so that captured handles cannot keep it alive.
    virtual void Release();

protected:
    virtual void Startup() {}
    // Applies `fraction` (0 to 1, yoyo already folded in) of loop `loop`.
    virtual void Seek(std::int64_t loop, double fraction, bool fire) = 0;
    virtual void ResetValues() = 0;
    virtual void KillNested() {}
    // Runs a callback; what it throws is logged and the tween goes on.
    static void Call(const std::function<void()>& callback);

private:
    bool playedOnce = false;  // OnStart ran
};

}  // namespace engine
