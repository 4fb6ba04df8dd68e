/*
 * Forwards building calls to the shared SequenceCore and returns the same handle for chaining. An
 * empty handle does nothing. The core decides whether a change is accepted and its result is
 * dropped here, so a refusal shows only as a logged warning.
 */
#include "engine/tween/Sequence.h"

namespace engine {

Sequence& Sequence::Append(const Tween& tween) {
    if (state) sequence()->Insert(sequence()->duration, tween.state);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // After an interval, lastInsert is where the gap began, so a joined tween runs during the gap.
    if (state) sequence()->Insert(sequence()->lastInsert, tween.state);
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
    if (state) sequence()->Insert(atPosition, tween.state);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (state) sequence()->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (state) sequence()->InsertCallback(sequence()->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    if (state) sequence()->InsertCallback(atPosition, std::move(callback));
    return *this;
}

}  // namespace engine
