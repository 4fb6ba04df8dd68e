#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/AudioClip.h"
#include "engine/tween/Tween.h"

namespace engine {

// A sound player on an object, state only: what it plays, how loud, muted or not. Playback runs
// on unscaled time, as audio does not follow the time scale; front ends and the dump read it.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;
    bool mute = false;

    float volume() const { return vol; }
    void SetVolume(float value);  // clamped to [0, 1]

    // Starts `clip` from its beginning; a clip already playing restarts.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // Plays `oneShot` once over whatever plays, at this source's volume; the clip field is untouched.
    void PlayOneShot(AudioClipPtr oneShot);

    // The clip is playing: looping, or started less than its length ago.
    bool isPlaying() const;
    // The one-shots still sounding, oldest first.
    std::vector<AudioClipPtr> PlayingOneShots() const;
    // The last one-shot asked for, sounding or not; null before the first.
    const AudioClipPtr& lastOneShot() const { return lastShot; }
    // Something plays, unmuted and above volume 0.
    bool isAudible() const;

    // Fades the volume to `endValue` over `duration` seconds (scaled time), tied to this source.
    Tween DOFade(float endValue, float duration);
    // Kills this source's tweens; their OnComplete runs only when `complete` is set.
    int DOKill(bool complete = false);

    void OnDisable() override;

private:
    struct OneShot {
        AudioClipPtr clip;
        double startTime;
    };
    bool CanPlay(std::string_view what) const;
    static double Now();

    float vol = 1.0f;
    bool playing = false;
    double playStart = 0;
    std::vector<OneShot> oneShots;
    AudioClipPtr lastShot;
};

}  // namespace engine
