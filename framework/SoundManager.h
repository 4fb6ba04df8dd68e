#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "framework/LevelResult.h"
#include "framework/Singleton.h"
#include "framework/SoundData.h"

namespace game {

// Collectible sounds: value n plays ListAudioCollects[n - 1].
enum class TypeSoundIngame { NONE = 0, PICK_COIN = 1, COLLECT_SPEED = 2 };

// The game's one sound service: music with fades, one-shot effects, the footstep loop, the
// balloon-flight loop, the low-time warning and the button click, under the player's switches.
// A value without a sound throws std::out_of_range (the engine logs it, as it logs any escape).
class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr SingletonAttribute singletonAttribute{"SoundManager", true};

    enum class GameSound {
        BGM = 0,
        Footstep = 1,
        Spin = 2,
        Lobby = 3,
        ClockTick = 4,
        RewardClick = 5,
        PhaoHoa = 6,
        Lifting = 7,
        Sell = 8,
        PickBuff = 9,
        Play = 10,
        Balloon_Fly = 11,
        Balloon_Pop = 12,
        Balloon_Pump = 13,
        PopUp = 14,
        Boost_Speed = 15,
        Boost_Lighning = 16,
        Boost_Eplosion = 17,
        Boost_Slow = 18,
        Boost_ThienThach = 19,
        Boost_Ice = 20,
        PkFail = 21,
        PkSend = 22,
        Star = 23,
        Gacha_Spin = 24,
        Fx_Bubble = 25,
        Warning = 26,
    };
    static constexpr int kGameSoundCount = 27;
    static std::string_view GameSoundName(GameSound value);  // "" outside the enum

    // Set with the template.
    engine::Ref<SoundData> soundData;
    engine::Ref<engine::AudioSource> bgMusic;          // music
    engine::Ref<engine::AudioSource> bgFly;            // the balloon-flight loop
    engine::Ref<engine::AudioSource> fxSound;          // one-shot effects and jingles
    engine::Ref<engine::AudioSource> fxSoundFootStep;  // the footstep loop (clip and looping set with it)
    engine::Ref<engine::AudioSource> coffinSource;     // the button click
    engine::Ref<engine::AudioSource> fxSoundWarning;   // the low-time warning (clip set with it)

    // Code-set. Both volumes start at 1 so that a fade begun before the first frame's settings
    // does not silence an unmuted source.
    float bgVol = 1;     // what music fades aim for
    float bgVolFly = 1;  // the flight loop's volume
    bool isPlayFootStep = false;

    void Start() override;

    void PlayFxSound(GameSound soundEnum);
    void PlayFxSound(LevelResult soundEnum);
    void PlayFxSound(TypeSoundIngame soundEnum);
    void StopSound(GameSound soundEnum);
    void StopSound(LevelResult soundEnum);
    void StopSound(TypeSoundIngame soundEnum);

    void PlaySoundButton();  // on coffinSource: sounds even with effects off
    void PlaySoundReward();
    void PlaySoundSpin();
    void PlayBalloonFly();
    void StopBalloonFly();

    void SettingFxSound(bool isOn);
    void SettingMusic(bool isOn);
    void SettingWarning(bool isOn);  // mutes or unmutes the warning and (re)starts it
    void SetVolumeWarning(float volumeSound);

private:
    void PlayOnce(const engine::AudioClipPtr& clip);
    void StartMusic(const std::vector<engine::AudioClipPtr>& tracks, GameSound soundEnum);
    void FadeOutMusic();
    void StartFootStep();
    void StopFootStep();
    void StopEffects();
};

}  // namespace game
