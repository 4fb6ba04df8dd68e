/*
 * Forwards the static tween calls to the current Runtime's TweenManager, which is looked up on
 * each call and not kept here.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
TweenManager& Manager() { return Runtime::Get().Module<TweenManager>(); }
}  // namespace

void Tweens::Init() { Manager(); }

void Tweens::SetTweensCapacity(int tweens, int sequences) {
    // Tweens and sequences share one list, so the counts are added; a negative count becomes 0
    // first, as the cast would make it huge.
    Manager().Reserve(static_cast<std::size_t>(std::max(tweens, 0)) + static_cast<std::size_t>(std::max(sequences, 0)));
}

Sequence Tweens::NewSequence() {
    auto core = std::make_shared<SequenceCore>();
    Manager().Add(core);
    return Sequence(std::move(core));
}

int Tweens::Kill(const Object* target, bool complete) { return Manager().Kill(target, complete); }

Tween Tweens::Add(std::shared_ptr<TweenCore> tween) {
    Manager().Add(tween);
    return Tween(std::move(tween));
}

}  // namespace engine
