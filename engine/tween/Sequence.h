#pragma once
#include <functional>
#include <memory>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"

namespace engine {

// A handle to a sequence: tweens and callbacks laid out on one timeline (Tweens::NewSequence).
// Build it before it first plays or is nested; its duration is the end of its last item. Its
// start values are read as the play head reaches each tween, so back-to-back tweens chain.
// Killing it kills its tweens.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core) : Tween(std::move(core)) {}

    Sequence& Append(const Tween& tween);  // at the current end
    Sequence& Join(const Tween& tween);    // with the previous item
    Sequence& Insert(float atPosition, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);  // runs as the play head passes it
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);

private:
    SequenceCore* sequence() const { return static_cast<SequenceCore*>(state.get()); }
};

}  // namespace engine
