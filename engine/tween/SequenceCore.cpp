/*
 * Lays tweens and callbacks on a timeline and plays them by moving a head over it. The insert
 * methods grow the duration while CanChange allows it; from then on Seek turns a loop number and a
 * fraction into a head time, and Move brings the items up to date with it. The head rests at -1
 * before the start, so that an item at 0 still lies ahead. Callbacks may kill the sequence, hence
 * the checks of active along the way.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace engine {

// Handles can keep a nested tween alive longer than its sequence, so its raw parent pointer must
// be cleared.
SequenceCore::~SequenceCore() {
    for (Item& item : items)
        if (item.tween) item.tween->parent = nullptr;
}

bool SequenceCore::CanChange() const {
    // A nested sequence is closed as well, because its parent has already counted its length.
    if (!active || started || elapsed > 0 || parent) {
        Debug::LogWarning("A sequence cannot be changed once it has started, been nested or been killed");
        return false;
    }
    return true;
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    if (!CanChange()) return false;
    if (!tween || tween.get() == this || !tween->active || tween->parent || tween->started || tween->elapsed > 0) {
        Debug::LogWarning("Only a new tween that is in no sequence can be added to a sequence");
        return false;
    }
    // Must come before TotalDuration() is read below: the layout needs a finite end.
    if (tween->loops < 0) {
        Debug::LogWarning("An endless tween in a sequence plays one loop");
        tween->loops = 1;
    }
    tween->parent = this;
    at = std::max(at, 0.0);
    items.push_back({at, tween, {}});
    lastInsert = at;
    // A tween of 2 seconds at 1 stretches a sequence of 2.5 seconds to 3; one that ends earlier
    // leaves the duration alone.
    duration = std::max(duration, at + tween->TotalDuration());
    return true;
}

bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (!CanChange()) return false;
    at = std::max(at, 0.0);
    items.push_back({at, nullptr, std::move(callback)});
    lastInsert = at;
    duration = std::max(duration, at);
    return true;
}

bool SequenceCore::AppendInterval(double seconds) {
    if (!CanChange()) return false;
    lastInsert = duration;
    duration += std::max(seconds, 0.0);
    return true;
}

void SequenceCore::Seek(std::int64_t loop, double fraction, bool fire) {
    if (loop != headLoop) {
        if (headLoop >= 0) {
            // Finish the loop in progress in its own direction first.
            const bool backward = loopType == LoopType::Yoyo && headLoop % 2 == 1;
            Move(backward ? 0.0 : duration, fire);
            if (!active) return;
            // Returns to before the start without firing, so that the next loop begins from the
            // start values and callbacks at 0 can fire again.
            if (loopType == LoopType::Restart) Move(-1, false);
        }
        headLoop = loop;
    }
    // Linear keeps the layout's times exact.
    const double eased = ease == Ease::Linear || fraction >= 1.0
                             ? fraction
                             : Easing::Evaluate(ease, static_cast<float>(fraction), overshootOrAmplitude, period);
    const double to = eased * duration;
    Move(to, fire);
}

// Going forward, items are visited in the order they were added, not by start time. Going back,
// the order is reversed, so where tweens share a value the earliest one added restores it last.
void SequenceCore::Move(double to, bool fire) {
    const double from = head;
    head = to;
    if (to >= from) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Item& item = items[i];
            if (item.start > to) continue;
            if (!item.tween) {
                // The old head is excluded, so a callback it already reached does not fire twice.
                if (fire && item.start > from) Call(item.callback);
            } else {
                TweenCore& tween = *item.tween;
                const double end = item.start + tween.TotalDuration();
                if (tween.complete && end <= from) continue;  // passed before
                // With a tween from 1 to 3, a head moving from 2 to 5 sends it to its end at 2; a
                // later move from 5 to 6 skips it above.
                tween.Goto(to >= end ? tween.TotalDuration() : to - item.start, fire);
            }
            if (!active) return;
        }
        return;
    }
    for (std::size_t i = items.size(); i-- > 0;) {
        const Item& item = items[i];
        if (!item.tween || item.start > from) continue;  // callbacks fire forward only
        TweenCore& tween = *item.tween;
        if (to < 0) {
            tween.Rewind();
        } else if (!tween.complete || item.start + tween.TotalDuration() > to) {
            // A tween that starts after the new head is held at its own start. One that is
            // complete and ends at or before the new head is left alone.
            tween.Goto(std::max(to - item.start, 0.0), fire);
        }
        if (!active) return;
    }
}

void SequenceCore::ResetValues() {
    Move(-1, false);
    // With no loop in progress, the next Seek has none to finish first.
    headLoop = -1;
}

void SequenceCore::KillNested() {
    for (const Item& item : items)
        if (item.tween) item.tween->Kill(false);
}

void SequenceCore::Abandon() {
    TweenCore::Abandon();
    for (const Item& item : items)
        if (item.tween) item.tween->Abandon();
}

void SequenceCore::Release() {
    TweenCore::Release();
    for (const Item& item : items)
        if (item.tween) item.tween->Release();
    // Also drops the callbacks, and with them any handle to this sequence that they captured.
    items.clear();
}

}  // namespace engine
