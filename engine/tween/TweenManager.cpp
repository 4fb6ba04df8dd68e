/*
 * Shares ownership of the tweens and once a frame moves the playing top-level ones, then drops
 * those that were killed or joined a sequence. Callbacks may add tweens during a pass, so the
 * loops that run them go by index up to a count taken beforehand, and erasing waits until the pass
 * is over.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"

namespace engine {

TweenManager::~TweenManager() {
    for (const auto& tween : tweens) {
        tween->Abandon();
        // Callbacks may capture handles to their own tween; dropping them breaks that ownership
        // cycle.
        tween->Release();
    }
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) { tweens.push_back(std::move(tween)); }

void TweenManager::Reserve(std::size_t count) { tweens.reserve(count); }

int TweenManager::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    const std::size_t count = tweens.size();  // tweens made by the callbacks below are spared
    for (std::size_t i = 0; i < count; ++i) {
        // Points at the tween, not its slot in the list, so it stays valid when a callback's Add
        // regrows the vector.
        TweenCore* tween = tweens[i].get();
        if (!tween->active || tween->parent || tween->target != target || tween->TargetGone()) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(tweens.begin(), tweens.end(), [](const auto& t) { return t->active && !t->parent; }));
}

void TweenManager::OnAfterRoutines() {
    const float scaledDelta = Time::deltaTime();
    const float unscaledDelta = Time::unscaledDeltaTime();
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) Update(*tweens[i], scaledDelta, unscaledDelta);
    std::erase_if(tweens, [](const std::shared_ptr<TweenCore>& tween) {
        if (tween->active) return tween->parent != nullptr;  // now driven by its sequence
        tween->Release();
        return true;
    });
}

void TweenManager::Update(TweenCore& tween, float scaledDelta, float unscaledDelta) {
    if (!tween.active || tween.parent || !tween.playing) return;
    // Checked before Goto, so the setter is not run for a destroyed target; onKill still runs.
    if (tween.TargetGone()) {
        tween.Kill(false);
        return;
    }
    // A getter or setter that throws ends only its own tween; otherwise the exception would cut
    // the pass short for the tweens after it.
    try {
        tween.Goto(tween.elapsed + (tween.ignoreTimeScale ? unscaledDelta : scaledDelta), true);
        tween.Settle();
    } catch (const std::exception& error) {
        Debug::LogError(fmt::format("{} in a tween; the tween is killed", error.what()));
        tween.Kill(false);
    } catch (...) {
        Debug::LogError("unknown exception in a tween; the tween is killed");
        tween.Kill(false);
    }
}

}  // namespace engine
