/*
 * Plays and stops the game's audio by looking a GameSound up in a constant table that says which
 * clip or track list it uses and what stopping it means. One-shots share fxSound, music runs on
 * bgMusic with fades, and the footstep and flight loops have sources of their own. Start applies
 * the player's saved switches; SettingFxSound and SettingMusic also store the volumes that later
 * fades aim for. The template must have set soundData and the sources before sounds are played.
 */
#include "framework/SoundManager.h"

#include <array>
#include <fmt/format.h>
#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "framework/PlayerDataManager.h"
#include "services/Analytics.h"

namespace game {
namespace {

using GameSound = SoundManager::GameSound;
using engine::AudioClipPtr;

constexpr float kFadeSeconds = 1.0f;

enum class PlayKind { None, Once, Booster, Music, Footstep };
enum class StopKind { None, Effects, MusicFadeOut, Footstep };

// What one GameSound value plays and what stopping it does; None throws out_of_range.
struct SoundRule {
    std::string_view name;
    PlayKind play = PlayKind::None;
    // A pointer to member lets the table be built at compile time, while the clip itself is looked
    // up in soundData at play time. With PlayKind::Once it must not be null, as it is applied
    // without a test.
    AudioClipPtr SoundData::*clip = nullptr;                 // Once
    std::vector<AudioClipPtr> SoundData::*tracks = nullptr;  // Music
    int booster = -1;                                        // Booster: element of AudioBooster
    StopKind stop = StopKind::None;
};

constexpr SoundRule Once(std::string_view name, AudioClipPtr SoundData::*clip, StopKind stop = StopKind::None) {
    return {name, PlayKind::Once, clip, nullptr, -1, stop};
}
constexpr SoundRule Music(std::string_view name, std::vector<AudioClipPtr> SoundData::*tracks, StopKind stop) {
    return {name, PlayKind::Music, nullptr, tracks, -1, stop};
}
// The element is given outright because AudioBooster's order differs from the enum's: Boost_Speed
// comes first in the enum but plays element 1, and Boost_Slow plays element 0.
constexpr SoundRule Booster(std::string_view name, int element) {
    return {name, PlayKind::Booster, nullptr, nullptr, element, StopKind::None};
}
constexpr SoundRule Silent(std::string_view name) { return {name}; }

// Entries stand in GameSound order, since RuleOf uses the enum value as index: Boost_Ice is 20 and
// its rule is element 20. One entry too few would still compile and leave the last element with no
// name and no sound, so a new value needs its rule at the same position and a higher
// kGameSoundCount.
constexpr std::array<SoundRule, SoundManager::kGameSoundCount> kRules = {{
    Music("BGM", &SoundData::AudioBgs, StopKind::MusicFadeOut),
    {"Footstep", PlayKind::Footstep, nullptr, nullptr, -1, StopKind::Footstep},
    Once("Spin", &SoundData::AudioSpinWheel, StopKind::Effects),
    Music("Lobby", &SoundData::AudiosLobby, StopKind::MusicFadeOut),
    Once("ClockTick", &SoundData::AudioClockTick, StopKind::Effects),
    Once("RewardClick", &SoundData::AudioRewardClick, StopKind::Effects),
    Once("PhaoHoa", &SoundData::AudioPhaoHoa),
    Once("Lifting", &SoundData::AudioLifting),
    Once("Sell", &SoundData::AudioSell),
    Once("PickBuff", &SoundData::AudioBuff),
    Music("Play", &SoundData::AudiosPlay, StopKind::None),
    Silent("Balloon_Fly"),  // the flight loop has its own operations
    Once("Balloon_Pop", &SoundData::AudioBalloonPop),
    Once("Balloon_Pump", &SoundData::AudioPump),
    Once("PopUp", &SoundData::AudioPopup),
    Booster("Boost_Speed", 1),
    Booster("Boost_Lighning", 2),
    Silent("Boost_Eplosion"),
    Booster("Boost_Slow", 0),
    Booster("Boost_ThienThach", 3),
    Booster("Boost_Ice", 4),
    Once("PkFail", &SoundData::AudioPkFail),
    Once("PkSend", &SoundData::AudioPkSend),
    Once("Star", &SoundData::AudioStar),
    Once("Gacha_Spin", &SoundData::AudioGachaSpin),
    Once("Fx_Bubble", &SoundData::AudioFxBubble),
    Silent("Warning"),
}};

[[noreturn]] void OutOfRange(std::string_view value) {
    throw std::out_of_range(fmt::format("soundEnum: {} is out of range", value));
}

const SoundRule& RuleOf(GameSound value) {
    auto index = static_cast<int>(value);
    if (index < 0 || index >= SoundManager::kGameSoundCount) OutOfRange(std::to_string(index));
    return kRules[static_cast<std::size_t>(index)];
}

}  // namespace

std::string_view SoundManager::GameSoundName(GameSound value) {
    auto index = static_cast<int>(value);
    return index < 0 || index >= kGameSoundCount ? std::string_view() : kRules[static_cast<std::size_t>(index)].name;
}

// The switches are read once here, so a later change has to come through SettingFxSound or
// SettingMusic.
void SoundManager::Start() {
    bool soundOn = true;
    bool musicOn = true;
    if (PlayerDataManager* data = PlayerDataManager::Instance) {
        soundOn = data->GetSoundSetting();
        musicOn = data->GetMusicSetting();
    } else {
        engine::Debug::LogError("SoundManager: PlayerDataManager is not created; sound and music stay on");
    }
    SettingFxSound(soundOn);
    SettingMusic(musicOn);
    isPlayFootStep = false;
}

void SoundManager::PlayFxSound(GameSound soundEnum) {
    const SoundRule& rule = RuleOf(soundEnum);
    switch (rule.play) {
        case PlayKind::Once:
            PlayOnce((*soundData).*rule.clip);
            break;
        case PlayKind::Booster: {
            const auto& boosters = soundData->AudioBooster;
            // The list is filled with the template and may be shorter than five; a missing element
            // throws with the sound's name instead of reading past the end.
            if (static_cast<std::size_t>(rule.booster) >= boosters.size()) OutOfRange(rule.name);
            PlayOnce(boosters[static_cast<std::size_t>(rule.booster)]);
            break;
        }
        case PlayKind::Music:
            StartMusic((*soundData).*rule.tracks, soundEnum);
            break;
        case PlayKind::Footstep:
            StartFootStep();
            break;
        case PlayKind::None:
            OutOfRange(rule.name);
    }
}

void SoundManager::PlayFxSound(LevelResult soundEnum) {
    switch (soundEnum) {
        case LevelResult::Win:
            PlayOnce(soundData->AudioWin);
            return;
        case LevelResult::Lose:
            PlayOnce(soundData->AudioLose);
            return;
        default:
            OutOfRange(fmt::format("LevelResult {}", static_cast<int>(soundEnum)));
    }
}

void SoundManager::PlayFxSound(TypeSoundIngame soundEnum) {
    auto value = static_cast<int>(soundEnum);
    const auto& collects = soundData->ListAudioCollects;
    // Valid values run from 1 to the list's size: with two clips, COLLECT_SPEED (2) plays element
    // 1, while NONE (0) throws.
    if (value < 1 || static_cast<std::size_t>(value) > collects.size())
        OutOfRange(fmt::format("TypeSoundIngame {}", value));
    PlayOnce(collects[static_cast<std::size_t>(value - 1)]);
}

void SoundManager::StopSound(GameSound soundEnum) {
    const SoundRule& rule = RuleOf(soundEnum);
    switch (rule.stop) {
        case StopKind::Effects:
            StopEffects();
            break;
        case StopKind::MusicFadeOut:
            FadeOutMusic();
            break;
        case StopKind::Footstep:
            StopFootStep();
            break;
        case StopKind::None:
            OutOfRange(rule.name);
    }
}

// The value does not matter: one-shots share fxSound, so StopEffects cuts off whatever effects are
// sounding there.
void SoundManager::StopSound(LevelResult /*soundEnum*/) { StopEffects(); }

void SoundManager::StopSound(TypeSoundIngame /*soundEnum*/) { StopEffects(); }

void SoundManager::PlaySoundButton() { coffinSource->PlayOneShot(soundData->AudioClickBtn); }

void SoundManager::PlaySoundReward() { PlayOnce(soundData->AudioReward); }

void SoundManager::PlaySoundSpin() { PlayOnce(soundData->AudioSpinWheel); }

void SoundManager::PlayBalloonFly() {
    bgFly->loop = true;
    bgFly->clip = soundData->AudioBalloonRacing;
    bgFly->SetVolume(bgVolFly);
    // Ends a fade-out still running from StopBalloonFly, which would otherwise pull the volume to
    // 0 and then stop the loop just started.
    bgFly->DOKill();
    bgFly->DOFade(bgVolFly, kFadeSeconds);
    bgFly->Play();
}

void SoundManager::StopBalloonFly() {
    // The callback runs after the fade, by when the source may be gone, so it holds a Ref to the
    // source and not `this`.
    engine::Ref<engine::AudioSource> source = bgFly;
    source->DOFade(0, kFadeSeconds).OnComplete([source] {
        if (engine::AudioSource* fly = source.get()) fly->Stop();
    });
}

void SoundManager::SettingFxSound(bool isOn) {
    float volume = isOn ? 1.0f : 0.0f;
    for (const auto* source : {&fxSound, &fxSoundFootStep, &bgFly}) {
        (*source)->SetVolume(volume);
        (*source)->mute = !isOn;
    }
    // Kept for PlayBalloonFly, which sets and fades to this volume, so a switched-off loop stays
    // at 0.
    bgVolFly = volume;
}

void SoundManager::SettingMusic(bool isOn) {
    bgVol = isOn ? 1.0f : 0.0f;
    bgMusic->SetVolume(bgVol);
    bgMusic->mute = !isOn;
}

void SoundManager::SettingWarning(bool isOn) {
    fxSoundWarning->mute = !isOn;
    fxSoundWarning->Play();
}

void SoundManager::SetVolumeWarning(float volumeSound) { fxSoundWarning->SetVolume(volumeSound); }

void SoundManager::PlayOnce(const AudioClipPtr& clip) { fxSound->PlayOneShot(clip); }

void SoundManager::StartMusic(const std::vector<AudioClipPtr>& tracks, GameSound soundEnum) {
    if (tracks.empty()) {
        engine::Debug::LogError(fmt::format("SoundManager: no music track for {}", GameSoundName(soundEnum)));
        return;
    }
    // Random::Range must leave out its upper bound here: three tracks need an index of 0 to 2.
    const AudioClipPtr& track = tracks[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(tracks.size())))];
    bgMusic->loop = true;
    bgMusic->clip = track;
    bgMusic->SetVolume(0);
    // A FadeOutMusic less than a second old would otherwise finish and stop the new track.
    bgMusic->DOKill();
    bgMusic->DOFade(bgVol, kFadeSeconds);
    bgMusic->Play();
}

void SoundManager::FadeOutMusic() {
    engine::Ref<engine::AudioSource> source = bgMusic;
    source->DOFade(0, kFadeSeconds).OnComplete([source] {
        if (engine::AudioSource* music = source.get()) music->Stop();
    });
}

void SoundManager::StartFootStep() {
    // Repeated calls would play the clip and log again; the flag lets just the first through until
    // StopFootStep clears it.
    if (isPlayFootStep) return;
    isPlayFootStep = true;
    fxSoundFootStep->Play();
    Analytics::LogFirstLogJoystick();
}

void SoundManager::StopFootStep() {
    fxSoundFootStep->Stop();
    isPlayFootStep = false;
}

void SoundManager::StopEffects() { fxSound->Stop(); }

}  // namespace game
