/*
 * Tracks what a source is playing from start times alone: nothing ticks here, and each query
 * compares the unscaled clock with a clip's length. The main clip has one start time, while
 * one-shots overlap in a list of their own. Disabling the source stops both.
 */
#include "engine/media/AudioSource.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"

namespace engine {

double AudioSource::Now() { return Runtime::Get().clock.unscaledTime; }

void AudioSource::SetVolume(float value) { vol = std::clamp(value, 0.0f, 1.0f); }

bool AudioSource::CanPlay(std::string_view what) const {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning(fmt::format("{}: can not {} a disabled audio source", name(), what));
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("play")) return;
    // Without a clip the source counts as stopped, and no warning is logged.
    playing = clip != nullptr;
    playStart = Now();
}

void AudioSource::Stop() {
    playing = false;
    oneShots.clear();
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot) {
    if (!oneShot) {
        Debug::LogWarning(fmt::format("{}: PlayOneShot was called with a null AudioClip", name()));
        return;
    }
    if (!CanPlay("play a one-shot on")) return;
    double now = Now();
    // Finished one-shots are dropped only here and in Stop, so the list does not grow with each
    // sound played.
    std::erase_if(oneShots, [now](const OneShot& shot) { return now - shot.startTime >= shot.clip->length; });
    // Copied before the move on the next line empties `oneShot`.
    lastShot = oneShot;
    oneShots.push_back({std::move(oneShot), now});
}

// `playing` stays set after a clip runs out; the elapsed time is what ends it.
bool AudioSource::isPlaying() const { return playing && clip && (loop || Now() - playStart < clip->length); }

std::vector<AudioClipPtr> AudioSource::PlayingOneShots() const {
    std::vector<AudioClipPtr> sounding;
    // One clock reading serves the whole list.
    double now = Now();
    for (const OneShot& shot : oneShots)
        if (now - shot.startTime < shot.clip->length) sounding.push_back(shot.clip);
    return sounding;
}

bool AudioSource::isAudible() const { return !mute && vol > 0 && (isPlaying() || !PlayingOneShots().empty()); }

Tween AudioSource::DOFade(float endValue, float duration) {
    // Going through SetVolume keeps the fade within [0, 1] even if `endValue` is not. The target
    // set here is the key by which DOKill finds the tween.
    return Tweens::To<float>([this] { return vol; }, [this](float value) { SetVolume(value); }, endValue, duration)
        .SetTarget(this);
}

int AudioSource::DOKill(bool complete) { return Tweens::Kill(this, complete); }

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
