/*
 * Assembles the sound object: a clip table, the manager that uses it, and one child object per
 * audio source. The clips are only named here and stored in SoundData; the manager reaches them
 * through its soundData pointer. Two sources are set up in advance with a looping clip, while the
 * other four are left without one. The finished builder is registered as "SoundManager".
 */
#include "content/templates/SoundManagerTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "framework/SoundData.h"
#include "framework/SoundManager.h"

namespace game {
namespace {

using engine::AudioClip;

// Fills single clips and lists alike. A SoundData field not assigned here keeps its default, so a
// new sound needs a line in this function as well as a field.
void FillClips(SoundData& data) {
    data.AudioClickBtn = AudioClip::Create("sfx/click", 0.15f);
    data.AudioReward = AudioClip::Create("sfx/reward", 1.6f);
    data.AudioSpinWheel = AudioClip::Create("sfx/spin_wheel", 4.0f);
    data.AudioWin = AudioClip::Create("jingle/win", 3.2f);
    data.AudioLose = AudioClip::Create("jingle/lose", 2.8f);
    data.AudioClockTick = AudioClip::Create("sfx/clock_tick", 1.0f);
    data.AudioRewardClick = AudioClip::Create("sfx/reward_click", 0.4f);
    data.AudioPhaoHoa = AudioClip::Create("sfx/fireworks", 2.5f);
    data.AudioLifting = AudioClip::Create("sfx/lifting", 0.6f);
    data.AudioSell = AudioClip::Create("sfx/sell", 0.9f);
    data.AudioBuff = AudioClip::Create("sfx/pick_buff", 0.7f);
    data.AudioBalloonPop = AudioClip::Create("sfx/balloon_pop", 0.5f);
    data.AudioPump = AudioClip::Create("sfx/pump", 0.35f);
    data.AudioPopup = AudioClip::Create("sfx/popup", 0.4f);
    data.AudioBalloonRacing = AudioClip::Create("loop/balloon_fly", 6.0f);
    data.AudioPkFail = AudioClip::Create("sfx/pk_fail", 1.2f);
    data.AudioPkSend = AudioClip::Create("sfx/pk_send", 0.8f);
    data.AudioStar = AudioClip::Create("sfx/star", 0.6f);
    data.AudioGachaSpin = AudioClip::Create("sfx/gacha_spin", 2.2f);
    data.AudioFxBubble = AudioClip::Create("sfx/bubble", 0.3f);
    // In the lists below, position is the only thing that tells one clip from another. Code that
    // picks by index depends on this order, so add new clips at the end.
    data.AudioBgs = {AudioClip::Create("music/bg_1", 96.0f), AudioClip::Create("music/bg_2", 104.0f)};
    data.AudiosLobby = {AudioClip::Create("music/lobby_1", 88.0f), AudioClip::Create("music/lobby_2", 92.0f),
                        AudioClip::Create("music/lobby_3", 110.0f)};
    data.AudiosPlay = {AudioClip::Create("music/play_1", 75.0f), AudioClip::Create("music/play_2", 81.0f)};
    // Slow, speed, lightning, meteorite and ice take the indices 0 to 4.
    data.AudioBooster = {AudioClip::Create("sfx/boost_slow", 1.0f), AudioClip::Create("sfx/boost_speed", 1.0f),
                         AudioClip::Create("sfx/boost_lightning", 1.3f), AudioClip::Create("sfx/boost_meteorite", 1.8f),
                         AudioClip::Create("sfx/boost_ice", 1.2f)};
    data.ListAudioCollects = {AudioClip::Create("sfx/pick_coin", 0.3f), AudioClip::Create("sfx/collect_speed", 0.5f)};
}

// The field name only names the child object; the caller still has to store the returned source in
// the matching field.
engine::AudioSource* AddSource(engine::GameObject& root, const std::string& field) {
    return engine::GameObject::Create(field, root.transform())->AddComponent<engine::AudioSource>();
}

engine::GameObject* BuildSoundManager() {
    engine::GameObject* root = engine::GameObject::Create("SoundManager");
    auto* data = root->AddComponent<SoundData>();
    // The table is filled before the manager is added, so the manager is never attached beside an
    // empty one.
    FillClips(*data);
    auto* manager = root->AddComponent<SoundManager>();
    // This pointer and the sources below are set after AddComponent has returned, so nothing that
    // runs during that call can rely on them.
    manager->soundData = data;
    manager->bgMusic = AddSource(*root, "bgMusic");
    manager->bgFly = AddSource(*root, "bgFly");
    manager->fxSound = AddSource(*root, "fxSound");
    manager->fxSoundFootStep = AddSource(*root, "fxSoundFootStep");
    // Footsteps, like the warning further down, have a source of their own, so their loop can run
    // and stop without cutting off another sound.
    manager->fxSoundFootStep->clip = AudioClip::Create("loop/footstep", 0.8f);
    manager->fxSoundFootStep->loop = true;
    manager->coffinSource = AddSource(*root, "coffinSource");
    manager->fxSoundWarning = AddSource(*root, "fxSoundWarning");
    manager->fxSoundWarning->clip = AudioClip::Create("loop/warning", 1.0f);
    manager->fxSoundWarning->loop = true;
    return root;
}

}  // namespace

void RegisterSoundManagerTemplate() { engine::Resources::Register("SoundManager", BuildSoundManager); }

}  // namespace game
