#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/RuntimeModule.h"

namespace engine {

class Object;
class TweenCore;

// The runtime's tween module (Runtime::Get().Module<TweenManager>()): it advances every playing
// tween after Update and routines, by the scaled frame time or, for SetUpdate(true), the unscaled
// one. Tweens made during that pass (in a callback) first move on the next frame.
class TweenManager : public RuntimeModule {
public:
    ~TweenManager() override;

    void Add(std::shared_ptr<TweenCore> tween);
    void Reserve(std::size_t count);
    // Kills the top-level tweens and sequences tied to `target`; returns how many.
    int Kill(const Object* target, bool complete);
    // Tweens and sequences neither killed nor nested.
    std::size_t ActiveCount() const;

    void OnAfterRoutines() override;

private:
    void Update(TweenCore& tween, float scaledDelta, float unscaledDelta);

    std::vector<std::shared_ptr<TweenCore>> tweens;
};

}  // namespace engine
